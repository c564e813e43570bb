// The chart window's 画线 tools: drawings placed by clicks (or a drag) on the bars, kept in the
// security's DrawingBook with undo and redo, each appending its lines to its page's log when
// asked, and 最近波段 from the zigzag's last swing.
#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/app_texts.h"
#include "app/chart_window.h"
#include "app/chart_workbench.h"
#include "app/ui_effects.h"
#include "chart/date_drawing.h"
#include "chart/drawing_hit.h"
#include "chart/magnet.h"
#include "projections/date_commands.h"
#include "widgets/chart_widget.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

// The price page's own message for a pair whose high is not above its low.
constexpr int kSaveDelayMs = 800;
// Measured as the straight-line distance from the press, so a wobble of 5 pixels still counts as a
// click.
constexpr double kDragToDraw = 6;  // pixels the mouse moves before a press becomes a drag

// Pairs a drawing tool with the caption on its menu entry and toolbar button. buildDrawingTools
// makes one checkable action per entry, in this order.
struct ToolItem {
    DrawingTool tool;
    const char* caption;
};
constexpr ToolItem kToolItems[] = {
    {DrawingTool::kGoldenSection, "黄金分割"},
    {DrawingTool::kTimeWindow, "时间窗口"},
    {DrawingTool::kWave, "波浪"},
    {DrawingTool::kResistance, "阻力线"},
    {DrawingTool::kSupport, "支撑线"},
};

// The date commands a 时间窗口 or 最近波段 projects from one date: the focal commands and
// 个股推演.
std::vector<DateCommand> OneDateCommands() {
    std::vector<DateCommand> commands;
    // Keeps only the rows that read exactly one date; commands that read two dates need a wave's
    // two ends.
    for (const DateCommandRow& row : kDateCommands)
        if (row.dateCount == 1) commands.emplace_back(row);
    return commands;
}

// Chooses the log page for a drawing. Price tools go to the price page and waves to the wave page.
// A time window goes to the spiral page when its date command is focal, and to the wave page
// otherwise.
LogPage PageOf(const ChartDrawing& drawing) {
    switch (drawing.tool) {
        case DrawingTool::kGoldenSection:
        case DrawingTool::kResistance:
        case DrawingTool::kSupport:
            return LogPage::kPrice;
        case DrawingTool::kWave:
            return LogPage::kWave;
        case DrawingTool::kTimeWindow:
            break;
    }
    // A time window whose stored command name is not found goes to the wave page.
    const std::optional<DateCommand> command = FindDateCommand(drawing.dateCommand);
    return command && (*command)->kind == DateCommandKind::kFocal ? LogPage::kSpiral
                                                                  : LogPage::kWave;
}

double Distance(const QPointF& a, const QPointF& b) {
    // Euclidean distance in widget pixels. Example: from (0,0) to (3,4) is 5, which is below
    // kDragToDraw.
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

void ChartWindow::setUpWorkbench() {
    // The constructor reaches buildDrawingTools through buildMenus before this runs, so whichever
    // comes first creates the workbench.
    if (!bench_) bench_ = std::make_unique<ChartWorkbench>();
    chart_->installEventFilter(this);
    // A single-shot timer restarted by every change, so a burst of edits saves the chart state
    // once, kSaveDelayMs after the last edit.
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMs);
    connect(saveTimer_, &QTimer::timeout, this, &ChartWindow::saveChartState);
}

void ChartWindow::buildDrawingTools(QMenu* tools) {
    if (!bench_) bench_ = std::make_unique<ChartWorkbench>();
    QToolBar* bar = addToolBar(FromUtf8("画线"));
    bar->setObjectName(QStringLiteral("drawingTools"));
    tools->addSeparator();
    toolGroup_ = new QActionGroup(this);
    // ExclusiveOptional lets the checked tool be unchecked again, leaving no tool active; a plain
    // exclusive group would not allow that.
    toolGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const ToolItem& item : kToolItems) {
        QAction* action = new QAction(FromUtf8(item.caption), this);
        action->setCheckable(true);
        action->setData(static_cast<int>(item.tool));
        toolGroup_->addAction(action);
        // Checking a tool starts it. Unchecking cancels the pending drawing through Escape, and
        // the marks are redrawn when Escape reports a change. Afterwards the action's check
        // follows the book's pending state rather than the click itself.
        connect(action, &QAction::triggered, this, [this, action, tool = item.tool](bool on) {
            if (on)
                beginDrawing(tool);
            else if (bench_->book.Escape())
                updateMarks();
            action->setChecked(bench_->book.pending().has_value());
        });
        tools->addAction(action);
        bar->addAction(action);
    }
    QMenu* swing = tools->addMenu(FromUtf8("最近波段"));
    // Adds one submenu entry per one-date command, each drawing the last swing with that command.
    for (const DateCommand command : OneDateCommands())
        swing->addAction(FromUtf8(command->shortName), this,
                         [this, command] { drawLastSwing(std::string(command->name)); });
    QAction* swingAction = swing->menuAction();
    bar->addAction(swingAction);
    // Clicking the submenu's own toolbar button uses the fibonacci command without opening the
    // list.
    connect(swingAction, &QAction::triggered, this,
            [this] { drawLastSwing(std::string(DateCommandNamed("fibonacci")->name)); });

    magnetAction_ = new QAction(FromUtf8("磁铁"), this);
    magnetAction_->setCheckable(true);
    magnetAction_->setToolTip(FromUtf8("磁铁：点选吸附到K线的开高低收；按住 Shift 吸附到波段极值"));
    // Connected to toggled, so setMagnet also runs when the check is set from code. setMagnet sets
    // the check only when it differs, which ends the round trip.
    connect(magnetAction_, &QAction::toggled, this, &ChartWindow::setMagnet);
    tools->addAction(magnetAction_);
    bar->addAction(magnetAction_);
    bar->addSeparator();

    QAction* undoAction = new QAction(FromUtf8("撤销"), this);
    undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction, &QAction::triggered, this, &ChartWindow::undo);
    QAction* redoAction = new QAction(FromUtf8("重做"), this);
    redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(redoAction, &QAction::triggered, this, &ChartWindow::redo);
    QAction* deleteAction = new QAction(FromUtf8("删除选中画线"), this);
    deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(deleteAction, &QAction::triggered, this, &ChartWindow::deleteSelected);
    tools->addSeparator();
    for (QAction* action : {undoAction, redoAction, deleteAction}) {
        tools->addAction(action);
        bar->addAction(action);
    }
}

void ChartWindow::beginDrawing(DrawingTool tool) {
    if (fileName_.isEmpty()) {
        message(FromUtf8("请先打开行情文件。"));
        return;
    }
    bench_->book.BeginDrawing(tool);
    // A press left over from an earlier tool must not turn this tool's first click into the end of
    // a drag.
    bench_->toolPress.reset();
    if (toolGroup_)
        for (QAction* action : toolGroup_->actions())
            action->setChecked(action->data().toInt() == static_cast<int>(tool));
    statusBar()->showMessage(tool == DrawingTool::kTimeWindow
                                 ? FromUtf8("单击焦点K线，再选择时间命令；Esc 取消")
                                 : FromUtf8("在图上单击K线放置画线的端点；Esc 取消"));
}

void ChartWindow::setMagnet(bool on) {
    bench_->magnet = on;
    // Comparing first stops setChecked from emitting toggled again when the call came from the
    // action itself.
    if (magnetAction_ && magnetAction_->isChecked() != on) magnetAction_->setChecked(on);
}

std::optional<std::size_t> ChartWindow::addDrawing(DrawingTool tool,
                                                   std::vector<std::pair<int, double>> at,
                                                   const std::string& dateCommand) {
    ChartWorkbench& b = *bench_;
    // Refuses the drawing when no file is open or when the point count differs from what the tool
    // takes. drawLastSwing, for example, passes two points for a golden section and one for a time
    // window.
    if (fileName_.isEmpty() || at.size() != AnchorCount(tool)) return std::nullopt;
    ChartDrawing drawing;
    drawing.tool = tool;
    // Only a time window keeps its date command, so for other tools the duplicate check below
    // compares an empty name.
    if (tool == DrawingTool::kTimeWindow) drawing.dateCommand = dateCommand;
    drawing.colour = b.book.NextColour();
    for (const auto& [bar, price] : at) {
        // Any point off the loaded bars refuses the whole drawing; place passes -1 for a date that
        // is no longer shown.
        if (bar < 0 || bar >= static_cast<int>(bars().size())) return std::nullopt;
        // A bar's own price pins to the day that made it.
        const DailyBar& shown = bars()[static_cast<std::size_t>(bar)];
        std::optional<Anchor> anchor;
        // Fields are tried in the order high, low, close, open. A price equal to both a bar's high
        // and its close therefore pins to the high, and a price matching none is kept as a free
        // price at that bar.
        for (const PriceField field :
             {PriceField::kHigh, PriceField::kLow, PriceField::kClose, PriceField::kOpen})
            if (!anchor && FieldOf(shown, field) == price)
                anchor = b.frame.AnchorOfField(bar, field);
        drawing.anchors.push_back(anchor ? *anchor : b.frame.AnchorAt(bar, price));
    }
    // The same drawing twice (a scanned stock opened again) is the one already there.
    const auto& drawings = b.book.drawings();
    for (std::size_t k = 0; k < drawings.size(); ++k)
        if (drawings[k].tool == drawing.tool && drawings[k].anchors == drawing.anchors &&
            drawings[k].dateCommand == drawing.dateCommand) {
            // A duplicate is selected and logged again rather than added, and its existing index
            // is returned.
            b.book.Select(k);
            updateMarks();
            logDrawing(k);
            return k;
        }
    // What the price page would say stops the drawing with the page's words.
    const DrawingFigure figure = PlaceDrawing(drawing, b.frame);
    // For a golden section, the silent outcome means the high is not above the low. It is reported
    // with the price page's message instead of being dropped without a word.
    if (tool == DrawingTool::kGoldenSection && figure.outcome == PriceOutcome::Kind::kSilent) {
        message(FromUtf8(kHighBelowLowMessage));
        return std::nullopt;
    }
    // Any other outcome that is not output refuses the drawing. An error gets the error box, a
    // message gets the message box, and an empty message shows nothing.
    if (figure.outcome != PriceOutcome::Kind::kOutput) {
        if (figure.outcome == PriceOutcome::Kind::kError)
            effects_.showError(this, FromUtf8(texts::kApplicationTitle), FromUtf8(figure.message));
        else if (!figure.message.empty())
            message(FromUtf8(figure.message));
        return std::nullopt;
    }
    // Added only after placement produced output, so a refused drawing never enters the book.
    const std::size_t index = b.book.Add(std::move(drawing));
    afterDrawingAdded(index);
    return index;
}

void ChartWindow::afterDrawingAdded(std::size_t index) {
    // drawingsChanged runs first and places the drawings, before logDrawing reads bench_->figures
    // at this index.
    drawingsChanged();
    if (toolGroup_)
        for (QAction* action : toolGroup_->actions())
            action->setChecked(false);
    statusBar()->clearMessage();
    logDrawing(index);
}

void ChartWindow::logDrawing(std::size_t index) {
    // Nothing is logged unless 同时写入日志 is on, or when no figure has been placed for this index.
    if (!appendToLog_ || index >= bench_->figures.size()) return;
    const ChartDrawing& drawing = bench_->book.drawings()[index];
    const DrawingFigure& figure = bench_->figures[index];
    const LogPage page = PageOf(drawing);
    std::vector<std::string> lines = figure.logLines;
    // The log gets what the price page would print for these prices typed in its boxes: its
    // four decimals stay four, though the chart prints the unit's.
    const int pageDecimals = host_.priceBoxes ? host_.priceBoxes().decimals : 0;
    if (figure.priceCommand) {
        // Starts from extreme values so the first anchor sets both. With a single anchor, high and
        // low are the same price.
        double high = -1e300, low = 1e300;
        for (const Anchor& anchor : drawing.anchors) {
            high = std::max(high, bench_->frame.ShownPrice(anchor));
            low = std::min(low, bench_->frame.ShownPrice(anchor));
        }
        // A price-command figure's lines are computed again from the anchors' current shown
        // prices, so a dragged drawing logs its present ends.
        lines =
            DrawPriceCommand(*figure.priceCommand, {PriceText(high), PriceText(low), pageDecimals})
                .logLines;
    }
    // Each host callback is optional, and an unset one is skipped.
    if (host_.appendToLog) host_.appendToLog(page, lines);
    if (figure.run && host_.recordRun) host_.recordRun(page, *figure.run);
}

void ChartWindow::drawingsChanged() {
    placeDrawings();
    // Every change marks the state dirty and restarts the timer, so saveChartState runs once the
    // drawings have stayed unchanged for kSaveDelayMs.
    bench_->stateDirty = true;
    if (saveTimer_) saveTimer_->start();
    updateMarks();
}

bool ChartWindow::undo() {
    // undo, redo and deleteSelected pass on the book's result. They redraw and schedule a save
    // only when the book reports a change.
    if (!bench_->book.Undo()) return false;
    drawingsChanged();
    return true;
}

bool ChartWindow::redo() {
    if (!bench_->book.Redo()) return false;
    drawingsChanged();
    return true;
}

bool ChartWindow::deleteSelected() {
    if (!bench_->book.RemoveSelected()) return false;
    drawingsChanged();
    return true;
}

bool ChartWindow::drawLastSwing(const std::string& dateCommand) {
    if (fileName_.isEmpty()) {
        message(FromUtf8("请先打开行情文件。"));
        return false;
    }
    const std::vector<TurningPoint>& pivots = bench_->zigzag.pivots;
    // A swing needs two confirmed pivots. The message names the zigzag's turn percentage so the
    // user sees which threshold found too few.
    if (pivots.size() < 2) {
        message(FromUtf8("K线中还没有两个确认的转折点（阈值 ") +
                QString::number(bench_->turnPercent) + FromUtf8(" %），无法确定最近波段。"));
        return false;
    }
    // From the pivot before to the last one: 高点下跌 when it ended high, 低点上涨 when low.
    const TurningPoint& start = pivots[pivots.size() - 2];
    const TurningPoint& end = pivots.back();
    // The golden section runs from the second-to-last pivot to the last. If it is refused, no time
    // window is added.
    if (!addDrawing(DrawingTool::kGoldenSection, {{start.bar, start.price}, {end.bar, end.price}}))
        return false;
    // The time window sits on the last pivot. The result is true only when both drawings were
    // added or were already there.
    return addDrawing(DrawingTool::kTimeWindow, {{end.bar, end.price}}, dateCommand).has_value();
}

std::optional<std::string> ChartWindow::chooseDateCommand(const QPoint& globalPos) {
    QMenu menu(this);
    for (const DateCommand command : OneDateCommands())
        menu.addAction(FromUtf8(command->shortName))->setData(FromUtf8(command->name));
    const QAction* chosen = menu.exec(globalPos);
    // Dismissing the menu gives no command, which drops the time window.
    if (!chosen) return std::nullopt;
    return chosen->data().toString().toStdString();
}

// The left button places a tool's anchors, selects a drawing or drags its anchor; the right
// button's click opens the bar's menu and its drag shows 区间统计. Anything else goes on to the
// chart, which pans and moves its crosshair.
bool ChartWindow::mouseOnChart(QEvent* event) {
    // Returning true keeps the chart from handling the context-menu event itself.
    if (event->type() == QEvent::ContextMenu) return true;  // opened on the button's release
    auto* mouse = static_cast<QMouseEvent*>(event);
    ChartWorkbench& b = *bench_;
    const ChartView& view = chart_->view();
    const QPointF pos = mouse->position();
    // Shift snaps to swing extremes even with the magnet off. The magnet alone snaps to a bar's
    // open, high, low or close. Otherwise the point is free.
    const SnapMode mode = mouse->modifiers() & Qt::ShiftModifier ? SnapMode::kSwing
                          : b.magnet                             ? SnapMode::kBar
                                                                 : SnapMode::kFree;
    const auto anchorAt = [&](const QPointF& at) -> std::optional<Anchor> {
        const std::optional<SnapPoint> point = SnapToBars(view, at.x(), at.y(), mode);
        // A snap beyond the last bar, such as in the empty space right of the chart, gives no
        // anchor.
        if (!point || point->bar >= view.barCount()) return std::nullopt;
        return AnchorOfSnap(b.frame, *point);
    };
    // A tool's next anchor: the last one adds the drawing, checked as addDrawing checks it.
    const auto place = [&](const QPointF& at) {
        const std::optional<Anchor> anchor = anchorAt(at);
        if (!anchor || !b.book.pending()) return;
        ChartDrawing drawing = *b.book.pending();
        // While more than one anchor is still missing, this one is stored and the drawing stays
        // pending. Example: a two-point tool's first click stores an anchor, and its second click
        // goes on to finish the drawing.
        if (drawing.anchors.size() + 1 < AnchorCount(drawing.tool)) {
            b.book.PlaceAnchor(*anchor);
            return;
        }
        // Escape clears the pending drawing so that nothing stays pending whether or not the add
        // succeeds. The copy taken above still holds the anchors.
        b.book.Escape();
        std::optional<std::string> command;
        if (drawing.tool == DrawingTool::kTimeWindow) {
            command = chooseDateCommand(mouse->globalPosition().toPoint());
            // Closing the date menu without a choice drops the drawing; updateMarks removes its
            // preview.
            if (!command) return updateMarks();
        }
        std::vector<std::pair<int, double>> at2;
        // Anchors are turned back into shown bar indices and prices so the drawing passes through
        // addDrawing's checks. A date that is not shown becomes -1, which addDrawing refuses.
        for (const Anchor& a : drawing.anchors)
            at2.emplace_back(b.frame.ShownBarOf(a.date).value_or(-1), b.frame.ShownPrice(a));
        const int bar = b.frame.ShownBarOf(anchor->date).value_or(-1);
        at2.emplace_back(bar, b.frame.ShownPrice(*anchor));
        // A refused drawing still needs its preview cleared.
        if (!addDrawing(drawing.tool, std::move(at2), command.value_or(std::string())))
            updateMarks();
    };

    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A right press only records where it started; the release decides between the bar
            // menu and a finished range.
            if (mouse->button() == Qt::RightButton) {
                b.rightPress = pos.toPoint();
                b.rightDragged = false;
                return true;
            }
            // With no file open, the left button goes on to the chart.
            if (mouse->button() != Qt::LeftButton || fileName_.isEmpty()) return false;
            if (b.book.pending()) {
                // Remembered so that a release far from this point places the other end of a drag.
                b.toolPress = pos.toPoint();
                place(pos);
                updateMarks();
                return true;
            }
            // A hit selects the drawing; a hit on one of its anchors also starts dragging that
            // anchor.
            if (const auto hit = HitDrawing(b.figures, view, pos.x(), pos.y(), kHitTolerance)) {
                b.book.Select(hit->drawing);
                if (hit->anchor) b.book.BeginDrag(hit->drawing, *hit->anchor);
                updateMarks();
                return true;
            }
            // A press on empty chart clears the selection but returns false, so the chart can
            // still pan.
            if (b.book.selected()) {
                b.book.Select(std::nullopt);
                updateMarks();
            }
            return false;
        case QEvent::MouseMove:
            b.crosshairBar = view.BarAtX(pos.x());
            if (b.rightPress && (mouse->buttons() & Qt::RightButton)) {
                // Once the pointer has moved more than kDragToDraw from the press, the right
                // button counts as a drag for the rest of the press, even if the pointer comes
                // back.
                if (Distance(pos, *b.rightPress) > kDragToDraw) b.rightDragged = true;
                const auto first = view.BarAtX(b.rightPress->x());
                const auto last = view.BarAtX(pos.x());
                // showRange gets the bars under the press and under the pointer, which may come in
                // either order.
                if (b.rightDragged && first && last) showRange(*first, *last);
                return false;
            }
            // During an anchor drag the drawings are placed again on every move, but the save is
            // scheduled only at the release.
            if (b.book.dragging()) {
                if (const auto anchor = anchorAt(pos)) {
                    b.book.DragTo(*anchor);
                    placeDrawings();
                    updateMarks();
                }
                return true;
            }
            // The preview appears only after the first anchor. It is appended after updateMarks
            // has rebuilt the marks, so it lasts until the next rebuild.
            if (b.book.pending() && !b.book.pending()->anchors.empty()) {
                if (const auto anchor = anchorAt(pos))
                    if (const auto preview = b.book.Preview(*anchor)) {
                        updateMarks();
                        chart_->marks().drawings.push_back(PlaceDrawing(*preview, b.frame));
                    }
            }
            return false;
        case QEvent::MouseButtonRelease:
            // A right release without a drag opens the bar menu. When no bar is under the pointer
            // it passes -1, which showBarMenu ignores.
            if (mouse->button() == Qt::RightButton && b.rightPress) {
                const bool dragged = b.rightDragged;
                b.rightPress.reset();
                if (!dragged) {
                    const auto bar = view.BarAtX(pos.x());
                    showBarMenu(bar ? *bar : -1, mouse->globalPosition().toPoint());
                }
                return true;
            }
            if (mouse->button() != Qt::LeftButton) return false;
            if (b.book.dragging()) {
                // The drag's end is the change that drawingsChanged schedules for saving.
                b.book.EndDrag();
                drawingsChanged();
                return true;
            }
            // Pressed on one bar and released on another: the drag's two ends.
            if (b.book.pending() && b.toolPress && !b.book.pending()->anchors.empty() &&
                Distance(pos, *b.toolPress) > kDragToDraw)
                place(pos);
            b.toolPress.reset();
            // While a tool is pending, the release is kept from the chart.
            return b.book.pending().has_value();
        default:
            return false;
    }
}

}  // namespace tarnvik
