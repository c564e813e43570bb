// The chart window, opened from the 工具 menu: it reads the price page's boxes and appends to the
// pages' logs through the main window.
#include <QLineEdit>
#include <QRadioButton>

#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/output_log.h"

namespace tarnvik {

void Tform1::NChartClick() {
    if (!chartWindow_) {
        ChartHost host;
        host.priceBoxes = [this] {
            return PriceInputs{edt2->text().toStdString(), edt1->text().toStdString(),
                               rb1Four->isChecked() ? 4 : 2};
        };
        host.appendToLog = [this](LogPage page, const std::vector<std::string>& lines) {
            OutputLog* log = page == LogPage::kPrice ? mmo1 : page == LogPage::kWave ? mmo2 : mmo5;
            log->AddLines(lines);
        };
        chartWindow_ = new ChartWindow(effects_, std::move(host), this);
        chartWindow_->setWindowFlag(Qt::Window);
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

}  // namespace tarnvik
