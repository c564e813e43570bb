// The time windows of the projection pages outside their logs: marked on the perpetual calendar
// and exported as a calendar file or a table, exactly as the companion writes them.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "app/app_texts.h"
#include "app/calendar_page.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/time_window_book.h"
#include "app/ui_effects.h"
#include "projections/time_window_export.h"
#include "widgets/chn_calendar.h"
#include "widgets/qt_text.h"
#include "widgets/whole_file.h"

namespace tarnvik {
namespace {

const QString kCalendarType = QStringLiteral("iCalendar 日历文件 (*.ics)");
const QString kTableType = QStringLiteral("CSV 表格 (*.csv)");

// The format follows the name's suffix; a name without one takes the type chosen in the dialog.
bool WantsCalendar(QString& fileName, const QString& chosenType) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QStringLiteral("ics")) return true;
    if (suffix == QStringLiteral("csv")) return false;
    const bool calendar = chosenType != kTableType;
    fileName += calendar ? QStringLiteral(".ics") : QStringLiteral(".csv");
    return calendar;
}

}  // namespace

void MainWindow::setUpTimeWindows() {
    // 系统: the export and its reminder switch below the existing submenus.
    QMenu* system = menuBar()->actions().front()->menu();
    system->addSeparator();
    QAction* exportAction = system->addAction(FromUtf8("导出时间窗口…"));
    exportAction->setObjectName(QStringLiteral("NExportWindows"));
    connect(exportAction, &QAction::triggered, this, &MainWindow::exportTimeWindows);
    remindDayBefore_ = system->addAction(FromUtf8("导出的日历提前一天提醒"));
    remindDayBefore_->setObjectName(QStringLiteral("NRemindDayBefore"));
    remindDayBefore_->setCheckable(true);

    // Each page's runs: the last of each command is marked until the page's log is cleared.
    for (DateCommandPage* page : {wavePage_, spiralPage_}) {
        connect(page, &DateCommandPage::commandRun, this, [this, page](const DateCommandRun& run) {
            timeWindows_.Record(page->which(), run);
            showTimeWindowMarks();
        });
        connect(page, &DateCommandPage::logCleared, this, [this, page] {
            timeWindows_.Clear(page->which());
            showTimeWindowMarks();
        });
    }
}

void MainWindow::showTimeWindowMarks() {
    calendarPage_->calendar().setMarks(timeWindows_.Marks());
}

void MainWindow::exportTimeWindows() {
    const QString caption = FromUtf8(texts::kApplicationTitle);
    const auto* page = qobject_cast<const DateCommandPage*>(pages_->currentWidget());
    if (!page) {
        effects_.showMessage(this, caption, FromUtf8(texts::kExportWhichPage));
        return;
    }
    const std::vector<DateCommandRun>& runs = timeWindows_.Runs(page->which());
    if (runs.empty()) {
        effects_.showMessage(this, caption, FromUtf8(texts::kExportNothing));
        return;
    }
    const QString proposed =
        lastExportName_.isEmpty() ? FromUtf8(texts::kExportFileName) : lastExportName_;
    std::optional<UiEffects::TypedFileName> chosen =
        effects_.askSaveFileNameOfType(this, proposed, kCalendarType + ";;" + kTableType);
    if (!chosen || chosen->fileName.isEmpty()) return;
    QString fileName = chosen->fileName;
    const std::string bytes = WantsCalendar(fileName, chosen->filter)
                                  ? TimeWindowsICalendar(runs, remindDayBefore_->isChecked())
                                  : TimeWindowsCsv(runs);
    lastExportName_ = fileName;
    if (const auto error = WriteWholeFile(
            fileName, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        effects_.showError(this, caption, FromUtf8(texts::kExportFailed).arg(fileName, *error));
}

}  // namespace tarnvik
