#pragma once

#include <string>

class QAbstractItemModel;

namespace tarnvik {

// A table as it is shown, for a spreadsheet: UTF-8 with a byte-order mark, the header row, then
// every row's display texts in the model's order, fields as RFC 4180 quotes them, lines ended by
// CR LF.
std::string TableCsv(const QAbstractItemModel& model);

}  // namespace tarnvik
