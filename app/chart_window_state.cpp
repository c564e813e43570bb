// The chart window's per-security state file: read when a security opens, written shortly after
// each change, when another security opens and when the window closes.
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include "app/app_texts.h"
#include "app/chart_window.h"
#include "app/chart_workbench.h"
#include "app/ui_effects.h"
#include "chart/chart_state_file.h"
#include "widgets/qt_text.h"

namespace tarnvik {

QString ChartWindow::stateFolder() const {
    if (!host_.stateFolder.isEmpty()) return host_.stateFolder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarnvik/charts");
}

void ChartWindow::restoreChartState() {
    ChartWorkbench& b = *bench_;
    b.stateKey = SecurityKey(QFileInfo(fileName_).absoluteFilePath().toStdString());
    b.period = Period::kDay;
    b.adjustment = Adjustment::kNone;
    b.eventsFile.clear();
    b.events.clear();
    b.crosshairBar.reset();
    b.range.reset();
    b.rangeStart.reset();
    b.toolPress.reset();
    b.stateDirty = false;

    const ChartStateLoad load = LoadChartState(stateFolder().toStdString(), b.stateKey);
    b.stateReadOnly = load.readOnly;
    // A damaged file was set aside: the chart opens all the same, with what could be read.
    if (!load.message.empty())
        effects_.showMessage(this, FromUtf8(texts::kApplicationTitle), FromUtf8(load.message));
    const ChartState& state = load.state;
    if (state.period) b.period = *state.period;
    if (!state.eventsFile.empty() && readEventsFile(FromUtf8(state.eventsFile)) && state.adjustment)
        b.adjustment = *state.adjustment;
    b.book.Reset(state.drawings);
}

void ChartWindow::saveChartState() {
    if (!bench_) return;
    ChartWorkbench& b = *bench_;
    if (saveTimer_) saveTimer_->stop();
    if (b.stateKey.empty() || !b.stateDirty || b.stateReadOnly) return;
    ChartState state;
    state.period = b.period;
    state.adjustment = b.adjustment;
    state.eventsFile = b.eventsFile.toStdString();
    state.drawings = b.book.drawings();
    const std::string error = SaveChartState(stateFolder().toStdString(), b.stateKey, state);
    if (!error.empty()) {
        // Kept dirty: the next change or the close tries again.
        statusBar()->showMessage(FromUtf8("画线未能保存：") + FromUtf8(error));
        return;
    }
    b.stateDirty = false;
}

}  // namespace tarnvik
