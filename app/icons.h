#pragma once

#include <QIcon>

namespace tarnvik {

class MainWindow;

// The program's own icon: the window frame, the task bar and the launcher show it.
QIcon AppIcon();

// Puts the icons on the window, on its five tabs and on the menu items that carry one. The
// icons are scalable, so they stay sharp at any device pixel ratio.
void ApplyIcons(MainWindow& window);

}  // namespace tarnvik
