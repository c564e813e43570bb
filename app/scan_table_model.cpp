/*
 * Keeps the listed stocks of a scan in a vector that grows by appended batches, one row per stock,
 * with the columns of the Column enum. Under the display role a cell shows the text already
 * formatted in the stock's SignalTexts. Under kSortRole it gives a value from the StockSignal
 * instead, so a sorting proxy compares numbers and dates rather than strings. Header captions come
 * from kHeaders by column index.
 */
#include "app/scan_table_model.h"

#include <array>

#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

// Holds one caption per Column, in enum order; headerData picks a caption by section.
constexpr std::array<const char*, ScanTableModel::kColumnCount> kHeaders = {
    "代码", "最后日期", "收盘", "波段", "黄金位", "距离 %", "时间窗口", "还有几天"};

// Packs a date as yyyymmdd, so integer order is date order: 2024-03-01 becomes 20240301.
qlonglong DayNumber(const CivilDate& date) {
    return date.year * 10000LL + date.month * 100 + date.day;
}

// "高点 2024-03-01": the kind of the swing's last turn and its date.
QString SwingText(const SignalTexts& texts) {
    return FromUtf8(texts.turn == 'H' ? "高点 " : "低点 ") + FromUtf8(texts.turnDate);
}

// "16.180 (0.382)": the level and its ratio.
QString LevelText(const SignalTexts& texts) {
    return FromUtf8(texts.level) + QStringLiteral(" (") + FromUtf8(texts.ratio) + u')';
}

QVariant DisplayOf(const ScannedStock& s, int column) {
    const SignalTexts& t = s.texts;
    switch (column) {
        case ScanTableModel::kCode:
            return FromUtf8(t.code);
        case ScanTableModel::kLastDate:
            return FromUtf8(t.lastDate);
        case ScanTableModel::kClose:
            return FromUtf8(t.close);
        case ScanTableModel::kSwing:
            return SwingText(t);
        case ScanTableModel::kLevel:
            return LevelText(t);
        case ScanTableModel::kDistance:
            return FromUtf8(t.distance);
        case ScanTableModel::kWindow:
            return FromUtf8(t.windowDate);
        case ScanTableModel::kWeekdays:
            return FromUtf8(t.weekdays);
        default:
            return {};
    }
}

QVariant SortKeyOf(const ScannedStock& s, int column) {
    const StockSignal& signal = s.signal;
    switch (column) {
        case ScanTableModel::kCode:
            return FromUtf8(s.texts.code);
        case ScanTableModel::kLastDate:
            return DayNumber(signal.lastDate);
        case ScanTableModel::kClose:
            return signal.close;
        // By the turn's date; a high after a low on one day.
        case ScanTableModel::kSwing:
            // For a turn on 2024-03-01, a low gives 40480602 and a high gives 40480603. Doubling
            // leaves room for the flag without reaching the next day's 40480604.
            return DayNumber(signal.end.date) * 2 + (signal.end.kind == TurnKind::kHigh ? 1 : 0);
        case ScanTableModel::kLevel:
            return static_cast<double>(signal.level.price);
        case ScanTableModel::kDistance:
            return signal.distancePercent;
        case ScanTableModel::kWindow:
            // A signal without a window day sorts as 0.
            return signal.windowDay.value_or(0);
        case ScanTableModel::kWeekdays:
            return signal.windowWeekdays;
        default:
            return {};
    }
}

}  // namespace

void ScanTableModel::clear() {
    // Skips the reset when the vector is already empty, sparing attached views a needless reset.
    if (stocks_.empty()) return;
    beginResetModel();
    stocks_.clear();
    endResetModel();
}

void ScanTableModel::append(const std::vector<ScannedStock>& stocks) {
    if (stocks.empty()) return;
    const int first = rowCount();
    // Announces rows first through first plus count minus one, so 10 rows plus 3 new ones announce
    // rows 10 to 12. The empty check above keeps the last row from falling below the first.
    beginInsertRows({}, first, first + static_cast<int>(stocks.size()) - 1);
    stocks_.insert(stocks_.end(), stocks.begin(), stocks.end());
    endInsertRows();
}

int ScanTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(stocks_.size());
}

int ScanTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ScanTableModel::data(const QModelIndex& index, int role) const {
    // stock() does not check the row, so rows out of range stop here.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ScannedStock& s = stock(index.row());
    switch (role) {
        case Qt::DisplayRole:
            return DisplayOf(s, index.column());
        case kSortRole:
            return SortKeyOf(s, index.column());
        case Qt::TextAlignmentRole:
            // Code and swing keep the default alignment; the other columns hold numbers and are
            // right-aligned.
            if (index.column() == kCode || index.column() == kSwing) return {};
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::ToolTipRole:
            return index.column() == kCode ? s.file : QVariant();
        default:
            return {};
    }
}

QVariant ScanTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Everything except the horizontal display captions, such as the vertical row numbers, goes to
    // the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return FromUtf8(kHeaders[static_cast<std::size_t>(section)]);
}

}  // namespace tarnvik
