// 工具 → 选股扫描…: the whole-market scan, which shares the market folder with the chart window
// and opens the stocks it lists there.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/market_desk.h"
#include "widgets/qt_text.h"

namespace tarnvik {

void MainWindow::setUpMarketScan() {
    market_ = new MarketDesk(effects_, this);
    connect(market_, &MarketDesk::stockChosen, this,
            [this](const QString& file, const StockSignal& signal) {
                onOpenChart();
                chartWindow_->openScannedStock(file, signal);
            });

    // 工具: after 盈亏计算….
    for (QAction* item : menuBar()->actions()) {
        if (item->objectName() != QStringLiteral("N4") || !item->menu()) continue;
        QAction* scan = item->menu()->addAction(FromUtf8("选股扫描…"));
        scan->setObjectName(QStringLiteral("NScan"));
        connect(scan, &QAction::triggered, this, &MainWindow::onOpenMarketScan);
    }
}

void MainWindow::onOpenMarketScan() {
    market_->showScanDialog();
}

}  // namespace tarnvik
