// The tool windows of the 工具 menu. The chart window reads the price page's boxes and appends to
// the pages' logs through the main window; the position calculator stands on its own.
#include "app/chart_window.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/position_calculator_dialog.h"
#include "app/price_page.h"

namespace tarnvik {

void MainWindow::onOpenChart() {
    if (!chartWindow_) {
        ChartHost host;
        host.priceBoxes = [this] { return pricePage_->priceBoxes(); };
        host.appendToLog = [this](LogPage page, const std::vector<std::string>& lines) {
            if (page == LogPage::kPrice)
                pricePage_->appendLines(lines);
            else
                (page == LogPage::kWave ? wavePage_ : spiralPage_)->appendLines(lines);
        };
        host.recordRun = [this](LogPage page, const DateCommandRun& run) {
            (page == LogPage::kSpiral ? spiralPage_ : wavePage_)->noteRun(run);
        };
        host.market = market_;
        chartWindow_ = new ChartWindow(effects_, std::move(host), this);
        chartWindow_->setWindowFlag(Qt::Window);
        chartWindow_->applyState(chartState_);
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

void MainWindow::onOpenPositionCalculator() {
    // Not modal, so the logs stay readable beside it; one instance keeps what was typed.
    if (!calculator_) {
        calculator_ = new PositionCalculatorDialog(this);
        if (calculatorRates_) calculator_->setRateTexts(*calculatorRates_);
    }
    calculator_->show();
    calculator_->raise();
    calculator_->activateWindow();
}

}  // namespace tarnvik
