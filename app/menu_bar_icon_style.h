#pragma once

#include <QProxyStyle>

namespace tarnvik {

// A menu bar item that has an icon shows the icon and, to its right, the caption. Plain Qt styles
// show the icon alone, which would leave the bar's 万年历 and 关于 without their captions.
// Items are also kept low enough for a bar of the given height.
class MenuBarIconStyle : public QProxyStyle {
  public:
    explicit MenuBarIconStyle(int barHeight) : barHeight_(barHeight) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    int barHeight_;
};

}  // namespace tarnvik
