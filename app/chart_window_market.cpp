// The chart window's market folder: the list of its codes beside the chart, PageUp and PageDown
// through it, the scan dialog, and following the open file as a terminal updates it.
#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

#include "app/chart_window.h"
#include "app/file_follower.h"
#include "app/market_desk.h"
#include "app/market_list_panel.h"
#include "app/ui_effects.h"
#include "quotes/quotes_reader.h"
#include "scan/stock_signal.h"
#include "widgets/chart_widget.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

constexpr const char* kChartAsItWas = "，图表保持原样";

// The menu of the bar with this title, made at the end of the bar when there is none.
QMenu* MenuTitled(QMenuBar* bar, const QString& title) {
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == title) return action->menu();
    return bar->addMenu(title);
}

std::optional<int> BarOfDate(const std::vector<DailyBar>& bars, std::optional<CivilDate> date) {
    if (!date) return std::nullopt;
    const auto found = std::find_if(bars.begin(), bars.end(),
                                    [&](const DailyBar& bar) { return bar.date == *date; });
    if (found == bars.end()) return std::nullopt;
    return static_cast<int>(found - bars.begin());
}

}  // namespace

void ChartWindow::setUpMarketFolder() {
    desk_ = host_.market;
    if (!desk_) {
        desk_ = new MarketDesk(effects_, this);
        connect(desk_, &MarketDesk::stockChosen, this, &ChartWindow::openScannedStock);
    }

    marketList_ = new MarketListPanel(this);
    marketDock_ = new QDockWidget(FromUtf8("代码列表"), this);
    marketDock_->setObjectName(QStringLiteral("marketDock"));
    marketDock_->setWidget(marketList_);
    addDockWidget(Qt::LeftDockWidgetArea, marketDock_);
    marketDock_->hide();
    connect(marketList_, &MarketListPanel::openRequested, this, &ChartWindow::openFile);
    connect(marketList_, &MarketListPanel::scanRequested, desk_,
            [this](const QString& folder) { desk_->showScanDialog(folder); });
    connect(marketList_, &MarketListPanel::listed, this, [this](const QString& error) {
        if (!error.isEmpty()) statusBar()->showMessage(error);
    });

    follower_ = new FileFollower(kFileSettleTime, this);
    connect(follower_, &FileFollower::changed, this, &ChartWindow::reloadFile);
    connect(follower_, &FileFollower::vanished, this, [this](const QString& file) {
        statusBar()->showMessage(FromUtf8("文件已不存在：") + QFileInfo(file).fileName() +
                                 FromUtf8(kChartAsItWas));
    });

    // 文件: the folder and the walk through it after 打开….
    QMenu* file = menuBar()->actions().front()->menu();
    QAction* before = recentMenu_->menuAction();
    auto* openFolderAction = new QAction(FromUtf8("打开数据目录…"), this);
    connect(openFolderAction, &QAction::triggered, this, &ChartWindow::openFolderByDialog);
    auto* previous = new QAction(FromUtf8("上一个品种"), this);
    previous->setShortcut(QKeySequence(Qt::Key_PageUp));
    connect(previous, &QAction::triggered, this, [this] { stepSecurity(-1); });
    auto* next = new QAction(FromUtf8("下一个品种"), this);
    next->setShortcut(QKeySequence(Qt::Key_PageDown));
    connect(next, &QAction::triggered, this, [this] { stepSecurity(1); });
    file->insertActions(before, {openFolderAction, previous, next});

    MenuTitled(menuBar(), FromUtf8("查看"))->addAction(marketDock_->toggleViewAction());
    MenuTitled(menuBar(), FromUtf8("工具"))->addAction(FromUtf8("选股扫描…"), desk_, [this] {
        desk_->showScanDialog();
    });

    // The folder of the last run comes back as it was left.
    if (!desk_->folder().isEmpty()) openFolder(desk_->folder());
}

void ChartWindow::openFolder(const QString& folder) {
    desk_->setFolder(folder);
    marketList_->setFolder(folder);
    marketList_->setCurrentFile(fileName_);
    marketDock_->setWindowTitle(FromUtf8("代码列表 - ") + QFileInfo(folder).fileName());
    marketDock_->show();
}

void ChartWindow::openFolderByDialog() {
    if (const std::optional<QString> folder = effects_.askFolder(this, desk_->folder()))
        openFolder(*folder);
}

bool ChartWindow::stepSecurity(int steps) {
    return marketList_->step(steps);
}

void ChartWindow::followOpenFile() {
    follower_->follow(fileName_);
    marketList_->setCurrentFile(fileName_);
    statusBar()->clearMessage();
}

bool ChartWindow::reloadFile() {
    if (fileName_.isEmpty()) return false;
    const std::string file = fileName_.toStdString();
    QuotesReadResult result = ReadQuotesFile(file, series_.unit);
    if (!result.ok()) {
        statusBar()->showMessage(FromUtf8(QuotesFileMessage(file, result.error)) +
                                 FromUtf8(kChartAsItWas));
        return false;
    }
    // The view keeps its place, moved on by the new bars when the last one was in view, as a
    // terminal follows the day; picks and drawings stay on their days.
    series_ = std::move(result.series);
    reshow(Reshow::kFollow);
    statusBar()->clearMessage();
    return true;
}

bool ChartWindow::openScannedStock(const QString& file, const StockSignal& signal) {
    if (!openFile(file)) return false;
    // The swing's two ends as the price commands take them, its last turn as the focal date:
    // 画线 → 高点下跌 or 低点上涨 and the window command draw what the scan measured.
    const bool endsHigh = signal.end.kind == TurnKind::kHigh;
    high_ = BarOfDate(bars(), endsHigh ? signal.end.date : signal.start.date);
    low_ = BarOfDate(bars(), endsHigh ? signal.start.date : signal.end.date);
    focal_ = BarOfDate(bars(), signal.end.date);
    updateMarks();
    // The swing's levels and the scan's windows from its last turn, as drawings that stay.
    if (high_ && low_) drawPriceCommand(endsHigh ? PriceCommand::kHighDown : PriceCommand::kLowUp);
    if (focal_) drawDateCommand(desk_->scanParameters().command);
    return true;
}

}  // namespace tarnvik
