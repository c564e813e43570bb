/*
 * Ties the date-command pages to a TimeWindowBook and the calendar, so each run or log clear on a
 * page updates the book and at once redraws every mark. The system menu gets an export action and
 * a checkable reminder switch. Export takes the current tab's runs and asks for a name and type.
 * It picks the format from the name and writes the bytes through ExportFile.
 */
#include "app/time_window_desk.h"
#include "app/export_file.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

#include "app/app_texts.h"
#include "app/calendar_page.h"
#include "app/date_command_page.h"
#include "app/ui_effects.h"
#include "projections/time_window_export.h"
#include "widgets/chn_calendar.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

const QString kCalendarType = QStringLiteral("iCalendar 日历文件 (*.ics)");
const QString kTableType = QStringLiteral("CSV 表格 (*.csv)");

// The format follows the name's suffix; a name without one takes the type chosen in the dialog.
bool WantsCalendar(QString& fileName, const QString& chosenType) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QStringLiteral("ics")) return true;
    if (suffix == QStringLiteral("csv")) return false;
    // Any chosen type but the table's counts as a calendar. Example: "plan" with the table type
    // becomes "plan.csv", and "plan.txt" with the calendar type becomes "plan.txt.ics".
    const bool calendar = chosenType != kTableType;
    fileName += calendar ? QStringLiteral(".ics") : QStringLiteral(".csv");
    return calendar;
}

}  // namespace

TimeWindowDesk::TimeWindowDesk(UiEffects& effects, QMenu& system, const QTabWidget& pages,
                               std::initializer_list<DateCommandPage*> datePages,
                               CalendarPage& calendar, QWidget* window)
    : QObject(window), effects_(effects), pages_(pages), calendar_(calendar), window_(window) {
    system.addSeparator();
    QAction* exportAction = system.addAction(FromUtf8("导出时间窗口…"));
    exportAction->setObjectName(QStringLiteral("NExportWindows"));
    connect(exportAction, &QAction::triggered, this, &TimeWindowDesk::exportShowingPage);
    remindDayBefore_ = system.addAction(FromUtf8("导出的日历提前一天提醒"));
    remindDayBefore_->setObjectName(QStringLiteral("NRemindDayBefore"));
    remindDayBefore_->setCheckable(true);

    for (DateCommandPage* page : datePages) {
        connect(page, &DateCommandPage::commandRun, this, [this, page](const DateCommandRun& run) {
            book_.Record(page->which(), run);
            showMarks();
        });
        // Clearing a page's log drops its runs from the book, so their marks leave the calendar
        // here too.
        connect(page, &DateCommandPage::logCleared, this, [this, page] {
            book_.Clear(page->which());
            showMarks();
        });
    }
}

bool TimeWindowDesk::remindDayBefore() const {
    return remindDayBefore_->isChecked();
}

void TimeWindowDesk::setRemindDayBefore(bool remind) {
    remindDayBefore_->setChecked(remind);
}

void TimeWindowDesk::showMarks() {
    // All marks are rebuilt from the whole book each time, not patched.
    calendar_.calendar().setMarks(book_.Marks());
}

void TimeWindowDesk::exportShowingPage() {
    const QString caption = FromUtf8(texts::kApplicationTitle);
    const auto* page = qobject_cast<const DateCommandPage*>(pages_.currentWidget());
    // Any tab that is not a DateCommandPage shows a message, and nothing is written.
    if (!page) {
        effects_.showMessage(window_, caption, FromUtf8(texts::kExportWhichPage));
        return;
    }
    const std::vector<DateCommandRun>& runs = book_.Runs(page->which());
    if (runs.empty()) {
        effects_.showMessage(window_, caption, FromUtf8(texts::kExportNothing));
        return;
    }
    const QString proposed =
        lastExportName_.isEmpty() ? FromUtf8(texts::kExportFileName) : lastExportName_;
    std::optional<UiEffects::TypedFileName> chosen =
        effects_.askSaveFileNameOfType(window_, proposed, kCalendarType + ";;" + kTableType);
    // Cancelling and giving an empty name both end quietly, with no message.
    if (!chosen || chosen->fileName.isEmpty()) return;
    QString fileName = chosen->fileName;
    const std::string bytes = WantsCalendar(fileName, chosen->filter)
                                  ? TimeWindowsICalendar(runs, remindDayBefore_->isChecked())
                                  : TimeWindowsCsv(runs);
    // The name is kept with any suffix WantsCalendar added, before writing, so it is proposed next
    // time even if the write fails.
    lastExportName_ = fileName;
    ExportFile(effects_, window_, caption, fileName, bytes);
}

}  // namespace tarnvik
