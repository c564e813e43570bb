// The chart window's 查看 choices of what the bars are: 不复权/前复权/后复权 with the security's
// events file, 日线/周线/月线, the moving averages and the turning points. Every switch prepares
// the shown bars anew; the drawings stay on their dates and prices.
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "app/app_texts.h"
#include "app/chart_window.h"
#include "app/chart_workbench.h"
#include "app/score_dialog.h"
#include "app/ui_effects.h"
#include "chart/averages.h"
#include "chart/chart_state_file.h"
#include "chart/ex_rights_marks.h"
#include "series/events_reader.h"
#include "series/moving_average.h"
#include "widgets/chart_widget.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

// The order here is the order of the menu entries; each entry stores its enum as an int in its
// data, which updateViewMenu compares with the workbench's value to check the right one.
constexpr Adjustment kAdjustments[] = {Adjustment::kNone, Adjustment::kForward, Adjustment::kBack};
constexpr Period kPeriods[] = {Period::kDay, Period::kWeek, Period::kMonth};
// One checkable MA entry per length, checked when the length is in the workbench's averages (all
// four by default).
constexpr int kAverageLengths[] = {5, 10, 20, 60};
constexpr const char* kEventsFilter = "除权数据 (*.csv *.txt *.tsv);;所有文件 (*)";
// Inclusive bounds in percent, checked by setTurnThreshold before dividing by 100, so 8 becomes a
// fraction of 0.08.
constexpr double kLeastTurnPercent = 0.1;
constexpr double kMostTurnPercent = 99;

// Day, and any period other than week or month, steps the time axis by weekdays.
TimeAxis::Step StepOf(Period period) {
    return period == Period::kWeek    ? TimeAxis::Step::kWeek
           : period == Period::kMonth ? TimeAxis::Step::kMonth
                                      : TimeAxis::Step::kWeekday;
}

}  // namespace

// These accessors read bench_ unchecked, so buildViewMenu (which creates it) must run before any
// of them.
const BarSeries& ChartWindow::shownSeries() const {
    return bench_->shown.series;
}

const std::vector<DailyBar>& ChartWindow::bars() const {
    return bench_->shown.series.bars;
}

Adjustment ChartWindow::adjustment() const {
    return bench_->adjustment;
}

Period ChartWindow::period() const {
    return bench_->period;
}

QString ChartWindow::eventsFile() const {
    return bench_->eventsFile;
}

DrawingBook& ChartWindow::drawingBook() {
    return bench_->book;
}

void ChartWindow::buildViewMenu(QMenu* view) {
    // The workbench is created here if no earlier step made it, so the loops below can read its
    // averages.
    if (!bench_) bench_ = std::make_unique<ChartWorkbench>();
    view->addSeparator();
    adjustmentGroup_ = new QActionGroup(this);
    for (const Adjustment adjustment : kAdjustments) {
        QAction* action = view->addAction(FromUtf8(AdjustmentTitle(adjustment)));
        action->setCheckable(true);
        action->setData(static_cast<int>(adjustment));
        adjustmentGroup_->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, adjustment] { setAdjustment(adjustment); });
    }
    view->addAction(FromUtf8("除权事件文件…"), this, &ChartWindow::chooseEventsFile);
    view->addSeparator();
    periodGroup_ = new QActionGroup(this);
    for (const Period period : kPeriods) {
        QAction* action = view->addAction(FromUtf8(PeriodTitle(period)));
        action->setCheckable(true);
        action->setData(static_cast<int>(period));
        periodGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [this, period] { setPeriod(period); });
    }
    view->addSeparator();
    for (const int length : kAverageLengths) {
        QAction* action = view->addAction(QStringLiteral("MA%1").arg(length));
        action->setCheckable(true);
        // Checked before the toggled signal is connected, so the initial state does not call
        // setAverage.
        action->setChecked(std::find(bench_->averages.begin(), bench_->averages.end(), length) !=
                           bench_->averages.end());
        connect(action, &QAction::toggled, this,
                [this, length](bool on) { setAverage(length, on); });
    }
    view->addSeparator();
    turnsAction_ = view->addAction(FromUtf8("转折点"));
    turnsAction_->setCheckable(true);
    // setTurningPoints sets the check only when it differs, so a call from code does not loop back
    // through this signal.
    connect(turnsAction_, &QAction::toggled, this, &ChartWindow::setTurningPoints);
    view->addAction(FromUtf8("转折点阈值…"), this, &ChartWindow::askTurnThreshold);
    updateViewMenu();
}

// With no file open both groups are disabled and nothing is checked; otherwise the entry whose
// data matches the workbench is checked, which also undoes a click that an exclusive group checked
// but the setter refused.
void ChartWindow::updateViewMenu() {
    const bool open = !fileName_.isEmpty();
    for (QActionGroup* group : {adjustmentGroup_, periodGroup_}) {
        // A group not built yet is skipped.
        if (!group) continue;
        group->setEnabled(open);
        for (QAction* action : group->actions()) {
            const int chosen = group == adjustmentGroup_ ? static_cast<int>(bench_->adjustment)
                                                         : static_cast<int>(bench_->period);
            action->setChecked(open && action->data().toInt() == chosen);
        }
    }
}

// On failure the error is shown and the previous events and file name stay; on success both are
// replaced. Callers mark the state dirty and reshow.
bool ChartWindow::readEventsFile(const QString& path) {
    const EventsReadResult read = ReadExRightsEventsFile(path.toStdString());
    if (!read.ok()) {
        effects_.showError(
            this, FromUtf8(texts::kApplicationTitle),
            FromUtf8(EventsFileMessage(QFileInfo(path).fileName().toStdString(), read.error)));
        return false;
    }
    bench_->events = read.events;
    bench_->eventsFile = path;
    return true;
}

bool ChartWindow::chooseEventsFile() {
    if (fileName_.isEmpty()) {
        message(FromUtf8("请先打开行情文件。"));
        return false;
    }
    const std::optional<QString> path = effects_.askOpenFileName(this, FromUtf8(kEventsFilter));
    // A cancelled dialog or an unreadable file returns false with nothing changed.
    if (!path || !readEventsFile(*path)) return false;
    bench_->stateDirty = true;
    reshow(Reshow::kSamePlace);
    return true;
}

bool ChartWindow::setAdjustment(Adjustment adjustment) {
    if (fileName_.isEmpty()) return false;
    // Once per security the events file is asked for; the state file remembers it.
    if (adjustment != Adjustment::kNone && bench_->eventsFile.isEmpty()) {
        const std::optional<QString> path = effects_.askOpenFileName(this, FromUtf8(kEventsFilter));
        if (!path || !readEventsFile(*path)) {
            updateViewMenu();  // the menu shows the adjustment in use again
            return false;
        }
    }
    // Choosing the adjustment already in use only resyncs the menu and counts as success.
    if (adjustment == bench_->adjustment) {
        updateViewMenu();
        return true;
    }
    bench_->adjustment = adjustment;
    bench_->stateDirty = true;
    reshow(Reshow::kSamePlace);
    return true;
}

void ChartWindow::setPeriod(Period period) {
    // The same period only resyncs the menu. A new period reshows fresh, since the old view's
    // slots do not match the new bar count.
    if (fileName_.isEmpty() || period == bench_->period) return updateViewMenu();
    bench_->period = period;
    bench_->stateDirty = true;
    reshow(Reshow::kFresh);
}

// Erasing before pushing keeps each length once; sorting keeps them ascending, e.g. turning on 10
// with {5, 20} gives {5, 10, 20}. Not marked dirty: saveChartState writes only period, adjustment,
// events file and drawings.
void ChartWindow::setAverage(int length, bool on) {
    std::vector<int>& lengths = bench_->averages;
    std::erase(lengths, length);
    if (on) lengths.push_back(length);
    std::sort(lengths.begin(), lengths.end());
    updateMarks();
}

void ChartWindow::setTurningPoints(bool on) {
    // The zigzag is computed in reshow whether shown or not, so switching only changes the marks.
    bench_->turns = on;
    if (turnsAction_ && turnsAction_->isChecked() != on) turnsAction_->setChecked(on);
    updateMarks();
}

bool ChartWindow::setTurnThreshold(double percent) {
    // The negated form also rejects NaN; 0.05 or 100 returns false with the threshold unchanged.
    if (!(percent >= kLeastTurnPercent && percent <= kMostTurnPercent)) return false;
    bench_->turnPercent = percent;
    bench_->zigzag = FindTurningPoints(bars(), percent / 100);
    updateMarks();
    return true;
}

void ChartWindow::askTurnThreshold() {
    const std::optional<QString> text =
        effects_.askText(this, FromUtf8("转折点阈值"), FromUtf8("价格回转幅度（%）："),
                         QString::number(bench_->turnPercent));
    if (!text) return;
    bool ok = false;
    // "8%" becomes 8; text that does not parse sets ok false and gets the same message as an
    // out-of-range value.
    const double percent = text->trimmed().remove(QLatin1Char('%')).toDouble(&ok);
    if (!ok || !setTurnThreshold(percent))
        message(FromUtf8("转折点阈值须在 0.1 % 与 99 % 之间，而不是 ") + *text);
}

void ChartWindow::reshow(Reshow how) {
    ChartWorkbench& b = *bench_;
    // Picks go by their days; the view keeps its scale and panes whatever the bars.
    const auto dayOf = [this](std::optional<int> bar) -> std::optional<CivilDate> {
        if (!bar || *bar < 0 || *bar >= static_cast<int>(bars().size())) return std::nullopt;
        return bars()[static_cast<std::size_t>(*bar)].date;
    };
    const auto high = dayOf(high_), low = dayOf(low_), focal = dayOf(focal_),
               waveEnd = dayOf(waveEnd_), crosshair = dayOf(b.crosshairBar);
    const ChartView& old = chart_->view();
    const int oldCount = old.barCount();
    // E.g. 100 old bars with bar 99 visible: the last bar was in view, so kFollow moves the view
    // on by the bars added.
    const bool lastInView = old.lastVisibleBar() >= oldCount - 1;
    // Slot width, left edge, scale and volume are read before setBars so they can be put back on
    // the view afterwards.
    const double slotWidth = old.slotWidth();
    const double leftEdge = old.leftEdge();
    const PriceScale scale = old.scale();
    const bool volume = old.showVolume();

    ShownBars shown = PrepareShownBars(series_, b.events, b.adjustment, b.period);
    // When the events cannot be applied the chart falls back to unadjusted bars with no events;
    // the events and file name stay in the workbench.
    if (!shown.ok()) {
        effects_.showError(this, FromUtf8(texts::kApplicationTitle),
                           FromUtf8(EventsFileMessage(
                               QFileInfo(b.eventsFile).fileName().toStdString(), shown.error)));
        b.adjustment = Adjustment::kNone;
        shown = PrepareShownBars(series_, {}, b.adjustment, b.period);
    }
    b.shown = std::move(shown);
    // The frame maps days to shown bars for the picks and drawings below.
    b.frame = AnchorFrame(series_.bars, b.shown, b.adjustment);
    b.zigzag = FindTurningPoints(bars(), b.turnPercent / 100);
    // A range refers to old bar indexes, so it is dropped rather than moved.
    b.range.reset();
    b.rangeStart.reset();

    chart_->setBars(bars(), series_.unit, StepOf(b.period));
    ChartView& view = chart_->view();
    view.setScale(scale);
    view.setShowVolume(volume);
    // kFresh or an empty old chart leaves the view as setBars laid it out.
    if (how != Reshow::kFresh && oldCount > 0) {
        // Zooming by the ratio of old to new slot width restores the old width, anchored at the
        // price pane's left edge.
        view.ZoomAt(view.layout().price.left, slotWidth / view.slotWidth());
        // E.g. kFollow with 100 old bars and 102 new: added is 2 and, with the last bar in view,
        // the left edge moves 2 slots right; kSamePlace always adds 0.
        const int added = how == Reshow::kFollow ? std::max(0, view.barCount() - oldCount) : 0;
        view.PanSlots(leftEdge + (lastInView ? added : 0) - view.leftEdge());
    }
    const auto barOf = [&](std::optional<CivilDate> day) {
        return day ? b.frame.ShownBarOf(*day) : std::nullopt;
    };
    // A pick whose day has no shown bar becomes empty.
    high_ = barOf(high), low_ = barOf(low), focal_ = barOf(focal), waveEnd_ = barOf(waveEnd);
    b.crosshairBar = barOf(crosshair);
    placeDrawings();
    updateViewMenu();
    updateMarks();
    // Scores are redone only while their dialog is visible.
    if (scoreDialog_ && scoreDialog_->isVisible()) rescoreShownSeries();
}

void ChartWindow::placeDrawings() {
    bench_->figures = PlaceDrawings(bench_->book.drawings(), bench_->frame);
}

// Rebuilds every workbench mark on the chart from the workbench; does nothing before buildViewMenu
// created it.
void ChartWindow::updateWorkbenchMarks() {
    if (!bench_) return;
    ChartWorkbench& b = *bench_;
    ChartMarks& marks = chart_->marks();
    marks.drawings = b.figures;
    marks.selectedDrawing = b.book.selected();
    marks.averages = b.averages.empty()
                         ? std::vector<AverageLine>()
                         : ComputeAverages(bars(), b.averages, kVolumeAverageLengths);
    marks.exRights = ExRightsMarks(b.shown);
    marks.turns.clear();
    marks.runningExtreme.reset();
    // Pivots and the running extreme are shown only with turning points on, though computed either
    // way.
    if (b.turns) {
        marks.turns = b.zigzag.pivots;
        marks.runningExtreme = b.zigzag.runningExtreme;
    }
    marks.range.reset();
    // A finished range shows its statistics; a start alone shows a one-bar box with the prompt for
    // the end point.
    if (b.range)
        marks.range = RangeBox{b.range->firstBar, b.range->lastBar,
                               RangeStatsLines(*b.range, UnitDecimals(series_.unit))};
    else if (b.rangeStart)
        marks.range = RangeBox{*b.rangeStart, *b.rangeStart, {"区间统计：再按空格键选定终点"}};
    marks.title.clear();
    if (!fileName_.isEmpty()) {
        // The key is the title when it has at most 12 characters and no '/', otherwise the file's
        // base name; non-daily periods and adjustments are appended after two spaces.
        std::string title = b.stateKey;
        if (title.size() > 12 || title.find('/') != std::string::npos)
            title = QFileInfo(fileName_).completeBaseName().toStdString();
        if (b.period != Period::kDay) title += "  " + std::string(PeriodTitle(b.period));
        if (b.adjustment != Adjustment::kNone)
            title += "  " + std::string(AdjustmentTitle(b.adjustment));
        marks.title = title;
    }
}

// A day file read again in the other unit: its numbers are the same, its prices ten times
// larger or smaller, and the drawings' anchors with them so they stay on their bars.
void ChartWindow::keepDrawingsOnTheirPrices(PriceUnit before) {
    // One more decimal before than now gives a factor of 10; one fewer gives 0.1. Each anchor is
    // rounded to the new unit.
    const double factor = std::pow(10.0, UnitDecimals(before) - UnitDecimals(series_.unit));
    std::vector<ChartDrawing> drawings = bench_->book.drawings();
    // With no drawings nothing changes and drawingsChanged is not called.
    if (drawings.empty()) return;
    for (ChartDrawing& drawing : drawings)
        for (Anchor& anchor : drawing.anchors)
            anchor.price = RoundToUnit(anchor.price * factor, series_.unit);
    // The book is reset with the changed copies, then drawingsChanged is called.
    bench_->book.Reset(std::move(drawings));
    drawingsChanged();
}

}  // namespace tarnvik
