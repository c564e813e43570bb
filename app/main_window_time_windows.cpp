// The time windows of the projection pages outside their logs: marked on the perpetual calendar
// and exported as a calendar file or a table, exactly as the companion writes them.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>

#include "app/app_texts.h"
#include "app/main_window.h"
#include "app/time_window_book.h"
#include "app/ui_effects.h"
#include "projections/time_window_export.h"
#include "widgets/chn_calendar.h"
#include "widgets/date_time_picker.h"

namespace tarnvik {
namespace {

const QString kCalendarType = QStringLiteral("iCalendar 日历文件 (*.ics)");
const QString kTableType = QStringLiteral("CSV 表格 (*.csv)");

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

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

void Tform1::setUpTimeWindows() {
    timeWindows_ = std::make_unique<TimeWindowBook>();

    // Each date command's run is noted beside the lines it appended, from the same inputs.
    const auto record = [this](QPushButton* button, ProjectionPage page, DateCommand command,
                               auto inputs) {
        connect(button, &QPushButton::clicked, this, [this, page, command, inputs] {
            const auto [first, second] = inputs();
            timeWindows_->Record(page, {command, first, second});
            chnclndr1->SetMarks(timeWindows_->Marks());
        });
    };
    const auto none = [] { return std::pair<DateValue, DateValue>(0, 0); };
    const auto start = [this] {
        return std::pair<DateValue, DateValue>(ChnCalendarPicker1->DateTime(), 0);
    };
    const auto span = [this] {
        return std::pair(ChnCalendarPicker1->DateTime(), ChnCalendarPicker2->DateTime());
    };
    const auto focal = [this] {
        return std::pair<DateValue, DateValue>(chnclndrpckr1->DateTime(), 0);
    };
    record(btn7, ProjectionPage::kWave, DateCommand::kIndex, none);
    record(btn6, ProjectionPage::kWave, DateCommand::kStock, start);
    record(btn9, ProjectionPage::kWave, DateCommand::kWave, span);
    record(btn15, ProjectionPage::kSpiral, DateCommand::kSpiralTime, focal);
    record(btn19, ProjectionPage::kSpiral, DateCommand::kFibonacci, focal);
    record(btn17, ProjectionPage::kSpiral, DateCommand::kSolarMonth, focal);
    record(btn18, ProjectionPage::kSpiral, DateCommand::kLucas, focal);
    record(btn20, ProjectionPage::kSpiral, DateCommand::kCarolan, focal);
    for (const auto& [clear, page] :
         {std::pair(btn16, ProjectionPage::kWave), std::pair(btn2, ProjectionPage::kSpiral)}) {
        connect(clear, &QPushButton::clicked, this, [this, page] {
            timeWindows_->Clear(page);
            chnclndr1->SetMarks(timeWindows_->Marks());
        });
    }

    // 系统: the export and its reminder switch below the existing submenus.
    QMenu* system = mm1->actions().front()->menu();
    system->addSeparator();
    exportTimeWindowsAction = system->addAction(Text("导出时间窗口…"));
    exportTimeWindowsAction->setObjectName(QStringLiteral("NExportWindows"));
    connect(exportTimeWindowsAction, &QAction::triggered, this, &Tform1::exportTimeWindows);
    remindDayBeforeAction = system->addAction(Text("导出的日历提前一天提醒"));
    remindDayBeforeAction->setObjectName(QStringLiteral("NRemindDayBefore"));
    remindDayBeforeAction->setCheckable(true);
}

void Tform1::exportTimeWindows() {
    const QString caption = Text(texts::kApplicationTitle);
    std::optional<ProjectionPage> page;
    if (pgc1->currentWidget() == ts2) page = ProjectionPage::kWave;
    if (pgc1->currentWidget() == ts6) page = ProjectionPage::kSpiral;
    if (!page) {
        effects_.showMessage(this, caption, Text(texts::kExportWhichPage));
        return;
    }
    const std::vector<DateCommandRun>& runs = timeWindows_->Runs(*page);
    if (runs.empty()) {
        effects_.showMessage(this, caption, Text(texts::kExportNothing));
        return;
    }
    const QString proposed =
        lastExportName_.isEmpty() ? Text(texts::kExportFileName) : lastExportName_;
    std::optional<UiEffects::TypedFileName> chosen =
        effects_.askSaveFileNameOfType(this, proposed, kCalendarType + ";;" + kTableType);
    if (!chosen || chosen->fileName.isEmpty()) return;
    QString fileName = chosen->fileName;
    const std::string bytes = WantsCalendar(fileName, chosen->filter)
                                  ? TimeWindowsICalendar(runs, remindDayBeforeAction->isChecked())
                                  : TimeWindowsCsv(runs);
    lastExportName_ = fileName;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit())
        effects_.showError(this, caption,
                           Text(texts::kExportFailed).arg(fileName, file.errorString()));
}

}  // namespace tarnvik
