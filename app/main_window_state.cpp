// What the window remembers between runs: taken from its pages and given back to them.
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "app/calendar_page.h"
#include "app/chart_window.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/market_desk.h"
#include "app/output_log.h"
#include "app/position_calculator_dialog.h"
#include "app/price_page.h"
#include "app/time_window_desk.h"
#include "widgets/chn_calendar.h"

namespace tarnvik {
namespace {

// Reads the font and the Text and Base colours, the same three that ApplyLook writes back.
LogLook LookOf(const OutputLog& log) {
    return {log.font(), log.palette().color(QPalette::Text), log.palette().color(QPalette::Base)};
}

void ApplyLook(OutputLog& log, const LogLook& look) {
    log.setFont(look.font);
    // Works on a copy of the log's palette, so roles other than Text and Base keep their values.
    QPalette palette = log.palette();
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::Base, look.background);
    log.setPalette(palette);
}

// A stored frame that no screen shows any more (a monitor was removed) is not restored.
bool OnSomeScreen(const QRect& geometry) {
    // Any overlap with any screen's available area counts, so a frame that is only partly visible
    // is still restored.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(geometry)) return true;
    return false;
}

// The remembered pickers in WindowState's order: 波段起点, 波段终点, 选择焦点.
struct PagePicker {
    DateCommandPage* page;
    std::size_t index;
};

}  // namespace

// The local arrays are indexed by state.logs.size() and state.pickers.size(), so they must hold as
// many entries, in the same order.
WindowState MainWindow::state() const {
    WindowState state;
    state.decimals = pricePage_->decimals();
    const OutputLog* logs[] = {&pricePage_->log(), &wavePage_->log(), &spiralPage_->log()};
    for (std::size_t i = 0; i < state.logs.size(); ++i)
        state.logs[i] = LookOf(*logs[i]);
    state.geometry = normalGeometry();
    const PagePicker pickers[] = {{wavePage_, 0}, {wavePage_, 1}, {spiralPage_, 0}};
    for (std::size_t i = 0; i < state.pickers.size(); ++i)
        state.pickers[i] = pickers[i].page->pickedDate(pickers[i].index);
    state.saveFolder = pricePage_->saveFolder();
    // An open calculator gives its live texts; otherwise the rates kept by applyState are
    // returned. The chart state below follows the same rule.
    state.feeRates = calculator_ ? std::optional(calculator_->rateTexts()) : calculatorRates_;
    state.marksVisible = calendarPage_->calendar().marksVisible();
    state.remindDayBefore = timeWindows_->remindDayBefore();
    state.chart = chartWindow_ ? chartWindow_->state() : chartState_;
    state.marketFolder = market_->folder();
    state.scan = market_->scanParameters();
    return state;
}

// Optional fields that are absent are skipped, leaving the pages' current values.
void MainWindow::applyState(const WindowState& state) {
    pricePage_->setDecimals(state.decimals);
    OutputLog* logs[] = {&pricePage_->log(), &wavePage_->log(), &spiralPage_->log()};
    for (std::size_t i = 0; i < state.logs.size(); ++i)
        if (state.logs[i]) ApplyLook(*logs[i], *state.logs[i]);
    // Without a usable stored frame, the window keeps the centred position set in the constructor.
    if (state.geometry && OnSomeScreen(*state.geometry)) setGeometry(*state.geometry);
    const PagePicker pickers[] = {{wavePage_, 0}, {wavePage_, 1}, {spiralPage_, 0}};
    for (std::size_t i = 0; i < state.pickers.size(); ++i)
        if (state.pickers[i]) pickers[i].page->setPickedDate(pickers[i].index, *state.pickers[i]);
    pricePage_->setSaveFolder(state.saveFolder);
    // Kept even when no calculator is open, so state() can return them unchanged.
    calculatorRates_ = state.feeRates;
    if (calculator_ && state.feeRates) calculator_->setRateTexts(*state.feeRates);
    calendarPage_->calendar().setMarksVisible(state.marksVisible);
    timeWindows_->setRemindDayBefore(state.remindDayBefore);
    chartState_ = state.chart;
    if (chartWindow_) chartWindow_->applyState(state.chart);
    market_->setFolder(state.marketFolder);
    market_->setScanParameters(state.scan);
}

}  // namespace tarnvik
