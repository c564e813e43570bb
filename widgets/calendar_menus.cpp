/*
 * Fills the calendar's month and year pop-up menus and adds the marks check item. Every action
 * gets an object name; pickable ones also get a tag in their data and a connection that passes the
 * tag to the MenuPick callback. The 今日 items call MenuToday instead. Each connection uses the menu
 * as its context object, so it ends when the menu is destroyed.
 */
#include "widgets/calendar_menus.h"

#include <QAction>
#include <QMenu>
#include <array>

namespace tarnvik {
namespace {

// Indexed by month minus one.
constexpr std::array<const char*, 12> kMonthNames = {"一月", "二月", "三月",   "四月",
                                                     "五月", "六月", "七月",   "八月",
                                                     "九月", "十月", "十一月", "十二月"};
// The century loop runs from 10 to 1810 in steps of 100: 19 sub-menus.
constexpr int kFirstCentury = 10;  // the 历史日期 items: every tenth year in centuries
constexpr int kLastCentury = 1810;
constexpr int kFirstDecade = 1900;  // the decade items: every year
constexpr int kLastDecade = 2090;

// Example: ("MenuYear_", 1990) gives "MenuYear_1990".
QString Name(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

void AddToday(QMenu& menu, const char* name, const char* separatorName, const MenuToday& today) {
    QAction* item = menu.addAction(QStringLiteral("今日"));
    item->setObjectName(QString::fromLatin1(name));
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);  // the default item is shown in bold
    menu.setDefaultAction(item);
    // The callback is captured by copy, so the caller's std::function need not outlive the menu.
    QObject::connect(item, &QAction::triggered, &menu, [today] { today(); });
    menu.addSeparator()->setObjectName(QString::fromLatin1(separatorName));
}

void AddPick(QMenu& menu, const QString& caption, const QString& name, int tag,
             const MenuPick& pick) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    // The tag stored here is what MenuTag reads back.
    item->setData(tag);
    QObject::connect(item, &QAction::triggered, &menu, [pick, tag] { pick(tag); });
}

QMenu* AddSubMenu(QMenu& parent, const QString& caption, const QString& name) {
    QMenu* sub = parent.addMenu(caption);
    sub->setObjectName(name);
    // The sub-menu and its action carry the same name, so a lookup by name can find either one.
    sub->menuAction()->setObjectName(name);
    return sub;
}

}  // namespace

void FillMonthMenu(QMenu& menu, const MenuToday& today, const MenuPick& pick) {
    AddToday(menu, "MenuMonth_ToDay", "MenuMonth_ToDay_", today);
    for (int m = 1; m <= 12; ++m)
        AddPick(menu, QString::fromUtf8(kMonthNames[static_cast<std::size_t>(m - 1)]),
                Name("MenuMonth_", m - 1), m, pick);
}

void FillYearMenu(QMenu& menu, const MenuToday& today, const MenuPick& pick) {
    AddToday(menu, "MenuYear_ToDay", "MenuYear_ToDay_1", today);
    QMenu* history =
        AddSubMenu(menu, QStringLiteral("历史日期"), QStringLiteral("MenuYear_History"));
    for (int s = kFirstCentury; s <= kLastCentury; s += 100) {
        // Captioned by the century's start, holding its ten multiples of ten up to the next.
        QMenu* century =
            AddSubMenu(*history, QString::number(s - 10), Name("MenuYear_History_", s));
        for (int y = s; y <= s + 90; y += 10)
            AddPick(*century, QString::number(y), Name("MenuYear_History_", y), y, pick);
    }
    menu.addSeparator()->setObjectName(QStringLiteral("MenuYear_ToDay_2"));
    // Twenty decade sub-menus from 1900 to 2090, each holding its ten years.
    for (int d = kFirstDecade; d <= kLastDecade; d += 10) {
        QMenu* decade = AddSubMenu(menu, QString::number(d), Name("MenuYear_", d));
        for (int y = d; y <= d + 9; ++y)
            AddPick(*decade, QString::number(y), Name("MenuYear_", y), y, pick);
    }
}

QAction* AddMarksItem(QMenu& menu, bool checked, const std::function<void(bool)>& toggled) {
    QAction* item = menu.addAction(QStringLiteral("显示时间窗口"));
    item->setObjectName(QStringLiteral("MenuMarks"));
    item->setCheckable(true);
    item->setChecked(checked);
    // The initial setChecked comes before the connection, so the starting state is not reported to
    // toggled.
    QObject::connect(item, &QAction::toggled, &menu, [toggled](bool on) { toggled(on); });
    return item;
}

int MenuTag(const QAction& action) {
    // An item without data holds an invalid QVariant, whose toInt is 0.
    return action.data().toInt();
}

}  // namespace tarnvik
