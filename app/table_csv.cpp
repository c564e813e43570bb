/*
 * Builds CSV text from a Qt item model. It writes one header line from the horizontal header data,
 * then each row's display data. Every field goes through CsvField, and CR LF ends each line.
 */
#include "app/table_csv.h"

#include <QAbstractItemModel>

#include "projections/icalendar_text.h"

namespace tarnvik {
namespace {

void AppendRow(std::string& csv, int columns, auto&& textOf) {
    for (int column = 0; column < columns; ++column) {
        if (column > 0) csv += ',';
        csv += CsvField(textOf(column).toString().toStdString());
    }
    csv += "\r\n";
}

}  // namespace

std::string TableCsv(const QAbstractItemModel& model) {
    std::string csv = "\xEF\xBB\xBF";
    const int columns = model.columnCount();
    AppendRow(csv, columns, [&](int column) {
        return model.headerData(column, Qt::Horizontal, Qt::DisplayRole);
    });
    // Only top-level rows are written, because rowCount and index use the default root parent.
    for (int row = 0; row < model.rowCount(); ++row)
        AppendRow(csv, columns, [&](int column) { return model.index(row, column).data(); });
    return csv;
}

}  // namespace tarnvik
