/*
 * Shows a clickable banner picture. setPicture stores the image, repaints and signals the change,
 * and paintEvent draws it from the top-left corner. A left press followed by a left release inside
 * the widget counts as a click: it emits clicked and then passes the link to UiEffects, but only
 * when IsOpenableLink accepts it.
 */
#include "app/banner/link_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "app/ui_effects.h"

namespace tarnvik {

bool IsOpenableLink(const QString& link) {
    // StrictMode makes a link with stray characters invalid instead of quietly repairing it. A
    // link with no host, such as "http:foo", is refused too.
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

LinkImage::LinkImage(UiEffects& effects, QWidget* parent) : QWidget(parent), effects_(effects) {
    setCursor(Qt::PointingHandCursor);
}

void LinkImage::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
    emit pictureChanged();
}

void LinkImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void LinkImage::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms the click; a press of any other button clears an earlier armed press.
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void LinkImage::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget cancels the click, so pressing and then dragging off the
    // picture opens nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
    if (!click) return;
    emit clicked();
    // The link is parsed again with StrictMode, so the URL opened is the same one IsOpenableLink
    // checked.
    if (IsOpenableLink(url_)) effects_.openUrl(QUrl(url_, QUrl::StrictMode));
}

}  // namespace tarnvik
