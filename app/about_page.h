#pragma once

#include <QWidget>

class QMenu;

namespace tarnvik {

// 关于 (ts4): the emblem (img1), the studio's label (lbl10) and the read-only text of what the
// program does (redt1), which takes what the window grows by.
class AboutPage : public QWidget {
    Q_OBJECT
  public:
    AboutPage(QMenu& editMenu, QWidget* parent = nullptr);
};

}  // namespace tarnvik
