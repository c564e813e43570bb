#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "app/scan_runner.h"

namespace tarnvik {

// The listed stocks of a scan as a table: the figures as the companion prints them, and under
// kSortRole the values to sort by, numbers as numbers and dates as day counts.
class ScanTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column {
        kCode,
        kLastDate,
        kClose,
        kSwing,
        kLevel,
        kDistance,
        kWindow,
        kWeekdays,
        kColumnCount
    };
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void clear();
    void append(const std::vector<ScannedStock>& stocks);
    const ScannedStock& stock(int row) const { return stocks_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<ScannedStock> stocks_;
};

}  // namespace tarnvik
