/*
 * A main window that shows one quotes file as a bar chart and lets the user pick bars and draw
 * price levels and date projections on it. Loading goes through load, which reads the file, saves
 * the previous security's chart state, resets the picks and one-off drawings, and restores the new
 * security's state. openFile adds the remembered price unit and the recent-files list. The bar
 * menu sets the high, low, focal and wave-end picks that the 画线 menu's commands read. updateMarks
 * copies picks and drawings into the chart widget's marks and refreshes the chart and status line.
 */
#include "app/chart_window.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

#include "app/app_texts.h"
#include "app/chart_workbench.h"
#include "app/scan_parameters.h"
#include "app/score_dialog.h"
#include "app/ui_effects.h"
#include "projections/date_commands.h"
#include "quotes/quotes_reader.h"
#include "widgets/chart_widget.h"
#include "widgets/png_file.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr QSize kDefaultSize(1100, 680);
constexpr const char* kFileFilter = "行情文件 (*.day *.csv *.txt *.tsv);;所有文件 (*)";
constexpr const char* kPickBarsFirst = "请先在图上右键单击K线，选定高点和低点。";
constexpr const char* kPickFocalFirst = "请先在图上右键单击K线，选定焦点。";
constexpr const char* kPickWaveFirst = "请先在图上右键单击K线，选定波浪起点（焦点）和终点。";
constexpr const char* kHowToOpen = "打开行情文件：文件 → 打开，或把文件拖到窗口上";
constexpr const char* kOpenFileFirst = "请先打开行情文件。";

// The units offered under 价格单位, in menu order. Each becomes one checkable action whose data holds
// the unit.
constexpr PriceUnit kPriceUnits[] = {PriceUnit::kFen, PriceUnit::kLi};

// "0.001元", as the menu and the status line name a unit.
QString UnitName(PriceUnit unit) {
    return FromUtf8(std::string(PriceUnitText(unit)) + "元");
}

// Pairs a price command with its caption; each entry becomes one 画线 menu action calling
// drawPriceCommand.
struct PriceItem {
    PriceCommand command;
    const char* caption;
};
constexpr PriceItem kPriceItems[] = {
    {PriceCommand::kHighDown, "高点下跌"},
    {PriceCommand::kLowUp, "低点上涨"},
    {PriceCommand::kResistance, "阻力线"},
    {PriceCommand::kSupport, "支撑线"},
};

}  // namespace

ChartWindow::ChartWindow(UiEffects& effects, ChartHost host, QWidget* parent)
    : QMainWindow(parent), effects_(effects), host_(std::move(host)) {
    setWindowTitle(FromUtf8("K线图"));
    setAcceptDrops(true);
    chart_ = new ChartWidget(this);
    setCentralWidget(chart_);
    status_ = new QLabel(this);
    statusBar()->addWidget(status_, 1);
    connect(chart_, &ChartWidget::barMenuRequested, this, &ChartWindow::showBarMenu);
    chart_->style().emptyText = FromUtf8(kHowToOpen);

    // The order matters: buildMenus creates recentMenu_ and unitGroup_, which applyState and
    // updateStatus use afterwards.
    buildMenus();
    applyState({});
    setUpMarketFolder();
    setUpWorkbench();
    updateStatus();
}

// Closing the main window ends the program without closing this one first.
ChartWindow::~ChartWindow() {
    saveChartState();
}

ChartWindowState ChartWindow::state() const {
    ChartWindowState state;
    state.maximized = isMaximized();
    // While maximized, geometry() is the screen-filling size, so normalGeometry() is saved
    // instead. An invalid rectangle leaves the size unset, and applyState then uses the default.
    const QRect normal = state.maximized ? normalGeometry() : geometry();
    if (normal.isValid()) state.size = normal.size();
    state.recentFiles = recent_;
    return state;
}

void ChartWindow::applyState(const ChartWindowState& state) {
    // Example: a saved 1600×1000 on a screen whose available area is 1366×728 becomes 1366×728.
    // With no saved size, 1100×680 is used and bounded the same way.
    QSize size = state.size.value_or(kDefaultSize);
    // A size saved on a larger screen (or by hand) never outgrows this one.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    // Applied when the window is shown; the size above stays its normal size.
    setWindowState(state.maximized ? windowState() | Qt::WindowMaximized
                                   : windowState() & ~Qt::WindowMaximized);
    // Keeps only the first kRecentFileCount entries of the saved list.
    recent_ = state.recentFiles.mid(0, kRecentFileCount);
    rebuildRecentMenu();
}

void ChartWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(FromUtf8("文件"));
    QAction* open = file->addAction(FromUtf8("打开…"), this, &ChartWindow::openByDialog);
    open->setShortcut(QKeySequence::Open);
    recentMenu_ = file->addMenu(FromUtf8("最近打开"));
    rebuildRecentMenu();
    QAction* save = file->addAction(FromUtf8("导出图片…"), this, &ChartWindow::exportByDialog);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    file->addAction(FromUtf8("关闭"), this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(FromUtf8("查看"));
    QAction* fit = view->addAction(FromUtf8("全部显示"), this, [this] {
        chart_->view().FitAll();
        chart_->refresh();
    });
    fit->setShortcut(QKeySequence(Qt::Key_F));
    QAction* log = view->addAction(FromUtf8("对数坐标"));
    log->setCheckable(true);
    log->setShortcut(QKeySequence(Qt::Key_L));
    connect(log, &QAction::toggled, this, [this](bool on) {
        chart_->view().setScale(on ? PriceScale::kLogarithmic : PriceScale::kLinear);
        chart_->refresh();
    });
    QAction* redUp = view->addAction(FromUtf8("红涨绿跌"));
    redUp->setCheckable(true);
    redUp->setChecked(true);
    connect(redUp, &QAction::toggled, this, [this](bool on) {
        chart_->style().redUp = on;
        chart_->refresh();
    });
    QAction* volume = view->addAction(FromUtf8("成交量"));
    volume->setCheckable(true);
    volume->setChecked(true);
    connect(volume, &QAction::toggled, this, [this](bool on) {
        chart_->view().setShowVolume(on);
        chart_->refresh();
    });
    QAction* terms = view->addAction(FromUtf8("节气"));
    terms->setCheckable(true);
    connect(terms, &QAction::toggled, this, [this](bool on) {
        chart_->style().solarTerms = on;
        chart_->refresh();
    });
    // The file name says which unit a day file counts in; a file named otherwise may need the
    // other one.
    QMenu* units = view->addMenu(FromUtf8("价格单位"));
    unitGroup_ = new QActionGroup(this);
    for (const PriceUnit unit : kPriceUnits) {
        QAction* action = units->addAction(UnitName(unit));
        action->setCheckable(true);
        action->setData(static_cast<int>(unit));
        unitGroup_->addAction(action);
        // Connected to triggered, not toggled, so the setChecked calls in updateStatus do not
        // reload the file.
        connect(action, &QAction::triggered, this, [this, unit] { setPriceUnit(unit); });
    }
    buildViewMenu(view);

    QMenu* tools = menuBar()->addMenu(FromUtf8("画线"));
    for (const PriceItem& item : kPriceItems)
        tools->addAction(FromUtf8(item.caption), this,
                         [this, c = item.command] { drawPriceCommand(c); });
    QAction* pricePage = tools->addAction(FromUtf8("使用价格页的高点和低点"));
    pricePage->setCheckable(true);
    connect(pricePage, &QAction::toggled, this, &ChartWindow::setUsePricePage);
    tools->addSeparator();
    // The date commands that read a picked date, the focal ones first.
    for (const bool focal : {true, false})
        for (const DateCommandRow& row : kDateCommands)
            if (row.dateCount > 0 && (row.kind == DateCommandKind::kFocal) == focal)
                tools->addAction(FromUtf8(row.caption), this,
                                 [this, command = DateCommand(row)] { drawDateCommand(command); });
    tools->addSeparator();
    QAction* toLog = tools->addAction(FromUtf8("同时写入日志"));
    toLog->setCheckable(true);
    connect(toLog, &QAction::toggled, this, &ChartWindow::setAppendToLog);
    tools->addAction(FromUtf8("清除画线"), this, &ChartWindow::clearDrawings);
    // The drawing tools and undo, redo and delete are appended to this same 画线 menu.
    buildDrawingTools(tools);

    QMenu* utilities = menuBar()->addMenu(FromUtf8("工具"));
    utilities->addAction(FromUtf8("时间窗口检验…"), this, &ChartWindow::openScoreDialog);
}

void ChartWindow::openScoreDialog() {
    if (fileName_.isEmpty()) return message(FromUtf8(kOpenFileFirst));
    // The dialog is created once and kept. Its signal paints the time windows and hit bars it
    // finds onto this chart.
    if (!scoreDialog_) {
        scoreDialog_ = new ScoreDialog(effects_, this);
        connect(scoreDialog_, &ScoreDialog::chartMarksChanged, this,
                [this](const std::vector<BarSpan>& windows, const std::vector<int>& hitBars) {
                    chart_->marks().windowBands = windows;
                    chart_->marks().hitBars = hitBars;
                    chart_->refresh();
                });
    }
    rescoreShownSeries();
    scoreDialog_->show();
    scoreDialog_->raise();
    scoreDialog_->activateWindow();
}

void ChartWindow::rescoreShownSeries() {
    if (!scoreDialog_) return;
    // The dialog gets its own shared copy of the shown bars, so it keeps working on them after
    // this window loads another file.
    scoreDialog_->setSubject({std::make_shared<const std::vector<DailyBar>>(shownSeries().bars),
                              fileName_, shownPeriod(), shownAdjustment()});
}

QString ChartWindow::shownPeriod() const {
    return FromUtf8(PeriodTitle(period()));
}

QString ChartWindow::shownAdjustment() const {
    return FromUtf8(AdjustmentTitle(adjustment()));
}

void ChartWindow::showBarMenu(int bar, const QPoint& globalPos) {
    if (bar < 0) return;
    QMenu menu(this);
    menu.addAction(FromUtf8("设为高点"), this, [this, bar] { pickHigh(bar); });
    menu.addAction(FromUtf8("设为低点"), this, [this, bar] { pickLow(bar); });
    menu.addAction(FromUtf8("设为焦点（波浪起点）"), this, [this, bar] { pickFocal(bar); });
    menu.addAction(FromUtf8("设为波浪终点"), this, [this, bar] { pickWaveEnd(bar); });
    menu.exec(globalPos);
}

bool ChartWindow::openFile(const QString& path) {
    // A unit chosen earlier for this file, keyed by absolute path, is applied again. Otherwise
    // nullopt leaves the unit to ReadQuotesFile.
    const auto chosen = chosenUnits_.find(QFileInfo(path).absoluteFilePath());
    if (!load(path, chosen == chosenUnits_.end() ? std::nullopt
                                                 : std::optional<PriceUnit>(chosen->second)))
        return false;
    // Only a successful load enters the recent list.
    rememberRecent(path);
    return true;
}

bool ChartWindow::setPriceUnit(PriceUnit unit) {
    if (fileName_.isEmpty()) return false;
    const PriceUnit before = series_.unit;
    // Reloads the file in the new unit. If the reload fails, the current series stays as it was.
    if (unit != series_.unit && !load(fileName_, unit)) {
        updateStatus();  // the menu shows the unit in use again
        return false;
    }
    // keepDrawingsOnTheirPrices runs only when the unit really changed, and it gets the unit the
    // drawings were made in.
    if (unit != before) keepDrawingsOnTheirPrices(before);
    // Stored even when the unit is unchanged, so reopening this file uses it.
    chosenUnits_[QFileInfo(fileName_).absoluteFilePath()] = unit;
    return true;
}

bool ChartWindow::load(const QString& path, std::optional<PriceUnit> unit) {
    const std::string file = path.toStdString();
    QuotesReadResult result = ReadQuotesFile(file, unit);
    // A failed read leaves everything shown so far untouched.
    if (!result.ok()) {
        effects_.showError(this, FromUtf8(texts::kApplicationTitle),
                           FromUtf8(QuotesFileMessage(file, result.error)));
        return false;
    }
    saveChartState();  // the security shown until now
    series_ = std::move(result.series);
    fileName_ = path;
    // Picks and one-off drawings are bar indices and levels of the old series; left in place they
    // would point at other days of the new file.
    high_.reset(), low_.reset(), focal_.reset(), waveEnd_.reset();
    levelDrawing_ = {}, windowDrawing_ = {};
    // The previous security's state is saved before series_ and fileName_ change, and the new
    // state is restored only after they are replaced.
    restoreChartState();
    reshow(Reshow::kFresh);
    setWindowTitle(FromUtf8("K线图 - ") + QFileInfo(path).fileName());
    updateStatus();
    followOpenFile();
    return true;
}

void ChartWindow::openByDialog() {
    if (const auto name = effects_.askOpenFileName(this, FromUtf8(kFileFilter))) openFile(*name);
}

bool ChartWindow::exportPng(const QString& path) {
    // The crosshair is removed from a copy of the marks, so the exported picture has no pointer
    // lines while the chart on screen keeps them.
    const QImage image = RenderChart(
        chart_->view(),
        [&] {
            ChartMarks marks = chart_->marks();
            marks.crosshair.reset();
            return marks;
        }(),
        chart_->style());
    if (!SavePngFile(image, path)) {
        effects_.showError(this, FromUtf8(texts::kApplicationTitle),
                           FromUtf8("无法写入文件 ") + path);
        return false;
    }
    return true;
}

void ChartWindow::exportByDialog() {
    // Proposes the quotes file's name with .png; for example, data.day gives data.png.
    const QString proposed = fileName_.isEmpty() ? FromUtf8("chart.png")
                                                 : QFileInfo(fileName_).completeBaseName() + ".png";
    if (const auto name = effects_.askSaveFileName(this, proposed)) exportPng(*name);
}

void ChartWindow::pickHigh(int bar) {
    high_ = bar;
    updateMarks();
}
void ChartWindow::pickLow(int bar) {
    low_ = bar;
    updateMarks();
}
void ChartWindow::pickFocal(int bar) {
    focal_ = bar;
    updateMarks();
}
void ChartWindow::pickWaveEnd(int bar) {
    waveEnd_ = bar;
    updateMarks();
}

void ChartWindow::drawPriceCommand(PriceCommand command) {
    // Starts from the price page's boxes when the host provides them, otherwise from empty inputs.
    PriceInputs inputs = host_.priceBoxes ? host_.priceBoxes() : PriceInputs{};
    // Levels on a chart priced in li need the third decimal; the price page's 4 stay 4.
    if (!fileName_.isEmpty())
        inputs.decimals = std::max(inputs.decimals, UnitDecimals(series_.unit));
    if (!usePricePage_) {
        if (!high_ || !low_) return message(FromUtf8(kPickBarsFirst));
        // The high is the high pick's bar high and the low is the low pick's bar low.
        const double high = bars()[static_cast<std::size_t>(*high_)].high;
        const double low = bars()[static_cast<std::size_t>(*low_)].low;
        // The picked bars become a drawing that stays on them; a golden section takes its
        // command from its direction, so a command against it draws the levels unanchored.
        if (command == PriceCommand::kResistance) {
            // A resistance line hangs on the low bar and a support line on the high bar.
            addDrawing(DrawingTool::kResistance, {{*low_, low}});
            return;
        }
        if (command == PriceCommand::kSupport) {
            addDrawing(DrawingTool::kSupport, {{*high_, high}});
            return;
        }
        // Equal picks count as the high being later.
        const bool highIsLater = *high_ >= *low_;
        // Example: low picked at bar 10 and high at bar 30 make highIsLater true. 高点下跌 then
        // becomes a golden section anchored low first, high second, while 低点上涨 falls through to
        // the unanchored levels.
        if (highIsLater == (command == PriceCommand::kHighDown)) {
            addDrawing(DrawingTool::kGoldenSection,
                       highIsLater
                           ? std::vector<std::pair<int, double>>{{*low_, low}, {*high_, high}}
                           : std::vector<std::pair<int, double>>{{*high_, high}, {*low_, low}});
            return;
        }
        inputs.high = PriceText(high);
        inputs.low = PriceText(low);
    }
    // Reached with the page's own high and low when 使用价格页的高点和低点 is on, or with the picked prices
    // for a command against the direction. The levels replace the previous level drawing.
    apply(DrawPriceCommand(command, inputs), true, LogPage::kPrice);
}

void ChartWindow::drawDateCommand(DateCommand command) {
    // A command of the picked bars' dates becomes a drawing that stays on them.
    if (command->dateCount >= 2) {
        // A two-date command needs valid dates on both the focal and wave-end picks, and becomes a
        // wave drawing between their closes.
        if (!dateOfBar(focal_) || !dateOfBar(waveEnd_)) return message(FromUtf8(kPickWaveFirst));
        const auto closeOf = [this](int bar) {
            return bars()[static_cast<std::size_t>(bar)].close;
        };
        addDrawing(DrawingTool::kWave,
                   {{*focal_, closeOf(*focal_)}, {*waveEnd_, closeOf(*waveEnd_)}});
        return;
    }
    if (command->dateCount >= 1) {
        if (!dateOfBar(focal_)) return message(FromUtf8(kPickFocalFirst));
        const double close = bars()[static_cast<std::size_t>(*focal_)].close;
        // A one-date command becomes a time window on the focal bar's close.
        addDrawing(DrawingTool::kTimeWindow, {{*focal_, close}}, std::string(command->name));
        return;
    }
    // A command that reads no date draws its windows without picks. Focal commands log to the
    // spiral page and all others to the wave page.
    apply(DrawDateCommand(DateCommandRun{command}), false,
          command->kind == DateCommandKind::kFocal ? LogPage::kSpiral : LogPage::kWave);
}

void ChartWindow::clearDrawings() {
    levelDrawing_ = {};
    windowDrawing_ = {};
    // drawingsChanged runs only when Clear reports removed drawings, so clearing an empty book
    // schedules no save. updateMarks runs either way to drop the one-off drawings.
    if (drawingBook().Clear()) drawingsChanged();
    updateMarks();
}

void ChartWindow::setUsePricePage(bool use) {
    usePricePage_ = use;
}

void ChartWindow::setAppendToLog(bool append) {
    appendToLog_ = append;
}

void ChartWindow::apply(Drawing drawing, bool levels, LogPage page) {
    // Only output is shown and logged. A message or an error appears in a box, and the previous
    // one-off drawing stays.
    switch (drawing.outcome) {
        case PriceOutcome::Kind::kMessage:
            return effects_.showMessage(this, FromUtf8(texts::kApplicationTitle),
                                        FromUtf8(drawing.message));
        case PriceOutcome::Kind::kError:
            return effects_.showError(this, FromUtf8(texts::kApplicationTitle),
                                      FromUtf8(drawing.message));
        case PriceOutcome::Kind::kSilent:
            return;
        case PriceOutcome::Kind::kOutput:
            break;
    }
    if (appendToLog_ && host_.appendToLog) host_.appendToLog(page, drawing.logLines);
    (levels ? levelDrawing_ : windowDrawing_) = std::move(drawing);
    updateMarks();
}

void ChartWindow::message(const QString& text) {
    effects_.showMessage(this, FromUtf8(texts::kApplicationTitle), text);
}

std::optional<DateTime> ChartWindow::dateOfBar(std::optional<int> bar) const {
    // A pick outside the bars, or a date TryEncodeDate refuses, gives nothing; the time part is
    // always 0.
    if (!bar || *bar < 0 || *bar >= static_cast<int>(bars().size())) return std::nullopt;
    const CivilDate d = bars()[static_cast<std::size_t>(*bar)].date;
    const std::optional<int> day = TryEncodeDate(d.year, d.month, d.day);
    if (!day) return std::nullopt;
    return DateTime{*day, 0};
}

void ChartWindow::updateMarks() {
    ChartMarks& marks = chart_->marks();
    marks.levels = levelDrawing_.levels;
    marks.windows = windowDrawing_.windows;
    // Picks are rebuilt from scratch each time, so a cleared pick disappears from the chart.
    marks.picks.clear();
    if (high_) marks.picks.push_back({*high_, "高", true});
    if (low_) marks.picks.push_back({*low_, "低", false});
    if (focal_) marks.picks.push_back({*focal_, "焦点", true});
    if (waveEnd_) marks.picks.push_back({*waveEnd_, "终点", true});
    updateWorkbenchMarks();
    chart_->refresh();
    updateStatus();
}

QString ChartWindow::statusText() const {
    if (fileName_.isEmpty()) return FromUtf8(kHowToOpen);
    QString text = QFileInfo(fileName_).fileName() + FromUtf8("  ") + shownPeriod() +
                   FromUtf8("  ") + shownAdjustment() + FromUtf8("  共 ") +
                   QString::number(bars().size()) + FromUtf8(" 根K线");
    // Only the first skipped bar's reason is shown, together with the count of skipped bars.
    if (series_.skippedBars > 0)
        text += FromUtf8("，跳过 ") + QString::number(series_.skippedBars) + FromUtf8(" 根（") +
                FromUtf8(series_.firstSkippedReason) + FromUtf8("）");
    text += FromUtf8("  价格单位 ") + UnitName(series_.unit);
    text += FromUtf8("  右键单击K线选定高点、低点、焦点");
    return text;
}

void ChartWindow::updateStatus() {
    status_->setText(statusText());
    if (!unitGroup_) return;
    // With no file open the units are disabled and unchecked; otherwise only the series' unit is
    // checked.
    unitGroup_->setEnabled(!fileName_.isEmpty());
    for (QAction* action : unitGroup_->actions())
        action->setChecked(!fileName_.isEmpty() &&
                           action->data().toInt() == static_cast<int>(series_.unit));
}

void ChartWindow::rememberRecent(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // An existing entry moves to the front instead of being duplicated. Example: opening B with
    // the list [A, B, C] gives [B, A, C].
    recent_.removeAll(absolute);
    recent_.prepend(absolute);
    while (recent_.size() > kRecentFileCount)
        recent_.removeLast();
    rebuildRecentMenu();
}

void ChartWindow::rebuildRecentMenu() {
    recentMenu_->clear();
    for (const QString& path : recent_)
        recentMenu_->addAction(path, this, [this, path] { openFile(path); });
    recentMenu_->setEnabled(!recent_.isEmpty());
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    // The score dialog closes with this window, and the chart state is saved before the base class
    // handles the close.
    if (scoreDialog_) scoreDialog_->close();
    saveChartState();
    QMainWindow::closeEvent(event);
}

void ChartWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only a drag whose first URL is a local file is accepted.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void ChartWindow::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        // Only the first dropped file is opened.
        openFile(urls.first().toLocalFile());
        event->acceptProposedAction();
    }
}

}  // namespace tarnvik
