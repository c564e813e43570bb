#pragma once

#include <functional>

class QAction;
class QMenu;

// The month and year pop-up menus of the perpetual calendar. Every item has an object name;
// a pickable month or year carries its number as tag (the action's data).
namespace tarnvik {

using MenuToday = std::function<void()>;
using MenuPick = std::function<void(int tag)>;

// 今日 (the default item), a separator, then the twelve month names with tags 1 to 12.
void FillMonthMenu(QMenu& menu, const MenuToday& today, const MenuPick& pick);

// 今日, a separator, 历史日期 with every tenth year from 10 to 1900 in centuries, a separator, then
// the decades 1900 to 2090 with each of their years.
void FillYearMenu(QMenu& menu, const MenuToday& today, const MenuPick& pick);

// The check item 显示时间窗口 (object name MenuMarks): shows or hides the time windows marked
// in the grid; toggled(checked) follows each change of its check.
QAction* AddMarksItem(QMenu& menu, bool checked, const std::function<void(bool)>& toggled);

// The tag of an item; 0 for an item without one.
int MenuTag(const QAction& action);

}  // namespace tarnvik
