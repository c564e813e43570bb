// What the window remembers between runs: taken from its widgets and given back to them.
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include "app/chart_window.h"
#include "app/main_window.h"
#include "app/market_desk.h"
#include "app/output_log.h"
#include "app/position_calculator_dialog.h"
#include "widgets/chn_calendar.h"
#include "widgets/date_time_picker.h"

namespace tarnvik {
namespace {

LogLook LookOf(const OutputLog& log) {
    return {log.font(), log.palette().color(QPalette::Text), log.palette().color(QPalette::Base)};
}

void ApplyLook(OutputLog& log, const LogLook& look) {
    log.setFont(look.font);
    QPalette palette = log.palette();
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::Base, look.background);
    log.setPalette(palette);
}

// A stored frame that no screen shows any more (a monitor was removed) is not restored.
bool OnSomeScreen(const QRect& geometry) {
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry)) return true;
    return false;
}

}  // namespace

WindowState MainWindow::state() const {
    WindowState state;
    state.decimals = fourDecimalsButton->isChecked() ? 4 : 2;
    const OutputLog* logs[] = {priceLog, waveLog, spiralLog};
    for (std::size_t i = 0; i < state.logs.size(); ++i)
        state.logs[i] = LookOf(*logs[i]);
    state.geometry = normalGeometry();
    const DateTimePicker* pickers[] = {waveStartPicker, waveEndPicker, focalDatePicker};
    for (std::size_t i = 0; i < state.pickers.size(); ++i)
        state.pickers[i] = pickers[i]->dateTime();
    state.saveFolder = saveFolder_;
    state.feeRates = calculator_ ? std::optional(calculator_->rateTexts()) : calculatorRates_;
    state.marksVisible = perpetualCalendar->marksVisible();
    state.remindDayBefore = remindDayBeforeAction->isChecked();
    state.chart = chartWindow_ ? chartWindow_->state() : chartState_;
    state.marketFolder = market_->folder();
    state.scan = market_->scanParameters();
    return state;
}

void MainWindow::applyState(const WindowState& state) {
    (state.decimals == 4 ? fourDecimalsButton : twoDecimalsButton)->setChecked(true);
    OutputLog* logs[] = {priceLog, waveLog, spiralLog};
    for (std::size_t i = 0; i < state.logs.size(); ++i)
        if (state.logs[i]) ApplyLook(*logs[i], *state.logs[i]);
    if (state.geometry && OnSomeScreen(*state.geometry)) setGeometry(*state.geometry);
    DateTimePicker* pickers[] = {waveStartPicker, waveEndPicker, focalDatePicker};
    for (std::size_t i = 0; i < state.pickers.size(); ++i) {
        const std::optional<QDateTime>& value = state.pickers[i];
        if (value && *value >= pickers[i]->minimumDateTime() &&
            *value <= pickers[i]->maximumDateTime())
            pickers[i]->setDateTime(*value);
    }
    saveFolder_ = state.saveFolder;
    calculatorRates_ = state.feeRates;
    if (calculator_ && state.feeRates) calculator_->setRateTexts(*state.feeRates);
    perpetualCalendar->setMarksVisible(state.marksVisible);
    remindDayBeforeAction->setChecked(state.remindDayBefore);
    chartState_ = state.chart;
    if (chartWindow_) chartWindow_->applyState(state.chart);
    market_->setFolder(state.marketFolder);
    market_->setScanParameters(state.scan);
}

}  // namespace tarnvik
