// 大盘波浪 and 螺旋历法: the command table's date commands, each on a button of its page.
#include "app/date_command_page.h"

#include <QPushButton>
#include <algorithm>
#include <span>
#include <string_view>

#include "app/output_log.h"
#include "app/page_anchors.h"
#include "app/page_parts.h"
#include "projections/date_commands.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

namespace tarnvik {
namespace {

// The buttons' object names, kept from the window's first version for tests and automation,
// and their hints; a page's buttons stand in this order. A command not named here still gets
// its button, below these, named by its companion name and without a hint.
struct DateButtonName {
    DateCommand command;
    std::string_view objectName;
    const char* hint;
};
constexpr DateButtonName kDateButtonNames[] = {
    {DateCommandNamed("stock"), "btn6", "输入波段起点即可↓"},
    {DateCommandNamed("index"), "btn7", "1990-1-30以来的所有时间窗口↓"},
    {DateCommandNamed("wave"), "btn9", "输入起点 终点↓"},
    {DateCommandNamed("spiral"), "btn15", "1990-1-30以来的所有时间窗口↓"},
    {DateCommandNamed("fibonacci"), "btn19", ""},
    {DateCommandNamed("solar-month"), "btn17", ""},
    {DateCommandNamed("lucas"), "btn18", ""},
    {DateCommandNamed("carolan"), "btn20", ""},
};

// 大盘波浪's pickers are passed over by the Tab key; 螺旋历法's focal date is green and bold and
// offers the edit menu.
enum class PickerStyle { kSkippedByTab, kFocal };

struct PickerPlace {
    const char* labelName;
    const char* caption;
    QRect label;
    const char* pickerName;
    QRect picker;
    PickerStyle style;
};

// Where a page's date-command buttons stand: one column, top to bottom.
struct ButtonColumn {
    int left;
    int top;
    int pitch;  // from one button's top to the next one's
    QSize size;
};

struct PageShape {
    const char* objectName;
    const char* logName;
    bool logOpensWithEmptyLine;
    std::span<const PickerPlace> pickers;
    ButtonColumn column;
    const char* clearName;
    QRect clear;
};

constexpr PickerPlace kWavePickers[] = {
    {"lbl1",
     "波段起点",
     {712, 32, 121, 29},
     "ChnCalendarPicker1",
     {712, 65, 121, 29},
     PickerStyle::kSkippedByTab},
    {"lbl2",
     "波段终点",
     {712, 98, 121, 29},
     "ChnCalendarPicker2",
     {712, 131, 121, 29},
     PickerStyle::kSkippedByTab},
};
constexpr PickerPlace kSpiralPickers[] = {
    {"lbl16",
     "选择焦点",
     {728, 32, 121, 25},
     "chnclndrpckr1",
     {728, 72, 121, 20},
     PickerStyle::kFocal},
};

// The clear button of 大盘波浪 stands inside the page: laid down at 360 it would hang 17 px
// below the bottom edge. 螺旋历法's column stands one place higher than the window was laid down
// with for the same reason.
constexpr PageShape kWaveShape = {
    .objectName = "ts2",
    .logName = "mmo2",
    .logOpensWithEmptyLine = false,
    .pickers = kWavePickers,
    .column = {.left = 712, .top = 208, .pitch = 48, .size = {121, 33}},
    .clearName = "btn16",
    .clear = {712, 341, 121, 33},
};
constexpr PageShape kSpiralShape = {
    .objectName = "ts6",
    .logName = "mmo5",
    .logOpensWithEmptyLine = true,
    .pickers = kSpiralPickers,
    .column = {.left = 728, .top = 117, .pitch = 43, .size = {121, 33}},
    .clearName = "btn2",
    .clear = {728, 332, 121, 33},
};

constexpr const PageShape& ShapeOf(ProjectionPage page) {
    return page == ProjectionPage::kWave ? kWaveShape : kSpiralShape;
}

constexpr bool EveryCommandFindsItsDates() {
    for (const DateCommandRow& row : kDateCommands)
        if (static_cast<std::size_t>(row.dateCount) > ShapeOf(PageOf(row.kind)).pickers.size())
            return false;
    return true;
}
static_assert(EveryCommandFindsItsDates(), "a date command reads more dates than its page picks");

// The page's buttons, top to bottom: every row of the table that belongs on the page.
std::vector<DateButtonName> ButtonsOf(ProjectionPage page) {
    std::vector<DateButtonName> buttons;
    for (const DateButtonName& named : kDateButtonNames)
        if (PageOf(named.command->kind) == page) buttons.push_back(named);
    for (const DateCommandRow& row : kDateCommands) {
        const DateCommand command(row);
        const bool named = std::ranges::any_of(
            kDateButtonNames, [command](const DateButtonName& n) { return n.command == command; });
        if (PageOf(row.kind) == page && !named) buttons.push_back({command, row.name, ""});
    }
    return buttons;
}

// The column's pitch: closer than laid out when more buttons must fit above 清屏.
int PitchOf(const PageShape& shape, int buttons) {
    if (buttons < 2) return shape.column.pitch;
    const int room = shape.clear.top() - shape.column.top - shape.column.size.height();
    return std::min(shape.column.pitch, room / (buttons - 1));
}

}  // namespace

DateCommandPage::DateCommandPage(ProjectionPage which, QMenu& editMenu, QWidget* parent)
    : QWidget(parent), which_(which) {
    const PageShape& shape = ShapeOf(which);
    setObjectName(QString::fromLatin1(shape.objectName));
    resize(kPageSize);  // a page not shown yet is not resized by its tab widget

    log_ = PageLog(this, shape.logName);
    if (shape.logOpensWithEmptyLine) log_->add(QString());
    AttachEditMenu(log_, editMenu);

    for (const PickerPlace& place : shape.pickers) {
        FramedLabel(this, place.labelName, FromUtf8(place.caption), place.label);
        DateTimePicker* picker = PagePicker(this, place.pickerName, place.picker);
        if (place.style == PickerStyle::kSkippedByTab) {
            picker->setFocusPolicy(Qt::ClickFocus);
        } else {
            picker->setFont(FaceFont(kNewSongFace, 12, true));
            QPalette green = picker->palette();
            green.setColor(QPalette::Text, QColor(0, 128, 0));
            picker->setPalette(green);
            AttachEditMenu(picker, editMenu);
        }
        pickers_.push_back(picker);
    }

    const ButtonColumn& column = shape.column;
    const std::vector<DateButtonName> buttons = ButtonsOf(which);
    int top = column.top;
    const int pitch = PitchOf(shape, static_cast<int>(buttons.size()));
    for (const DateButtonName& b : buttons) {
        QPushButton* button = PageButton(this, b.objectName, FromUtf8(b.command->caption),
                                         {{column.left, top}, column.size}, FromUtf8(b.hint));
        connect(button, &QPushButton::clicked, this, [this, command = b.command] { run(command); });
        top += pitch;
    }

    QPushButton* clear = PageButton(this, shape.clearName, FromUtf8("清屏"), shape.clear);
    connect(clear, &QPushButton::clicked, this, [this] {
        log_->clear();
        emit logCleared();
    });

    // The log takes what the window grows by; the rest keeps to the right edge.
    auto* anchors = new PageAnchors(*this, kPageSize);
    anchors->anchor(log_, PageAnchors::Anchor::kGrowBoth);
    anchors->keepOthersRight();
}

QDateTime DateCommandPage::pickedDate(std::size_t picker) const {
    return pickers_.at(picker)->dateTime();
}

bool DateCommandPage::setPickedDate(std::size_t picker, const QDateTime& date) {
    DateTimePicker* target = pickers_.at(picker);
    if (date < target->minimumDateTime() || date > target->maximumDateTime()) return false;
    target->setDateTime(date);
    return true;
}

void DateCommandPage::run(DateCommand command) {
    if (PageOf(command->kind) != which_) return;  // its dates are the other page's
    DateCommandRun run{command};
    if (command->dateCount >= 1) run.first = pickers_.at(0)->dateValue();
    if (command->dateCount >= 2) run.second = pickers_.at(1)->dateValue();
    log_->addLines(DateCommandLines(run));
    emit commandRun(run);
}

void DateCommandPage::appendLines(const std::vector<std::string>& lines) {
    log_->addLines(lines);
}

}  // namespace tarnvik
