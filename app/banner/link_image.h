#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace tarnvik {

class UiEffects;

// Only web pages may be opened from a banner: its link comes from a downloaded file, and a local
// file, a program or another scheme must not be started by a click.
bool IsOpenableLink(const QString& link);

// A banner picture with a hand cursor that opens its URL in the browser when clicked. The picture
// is drawn at its own size from the top-left corner and cut off at the widget's edges; the widget
// keeps the size it is given. Without a picture it draws nothing.
class LinkImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl)

  public:
    explicit LinkImage(UiEffects& effects, QWidget* parent = nullptr);

    QString url() const { return url_; }
    void setUrl(const QString& url) { url_ = url; }

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

  signals:
    // The ordinary click; the URL is opened after it has been handled.
    void clicked();
    // A picture came or went.
    void pictureChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    UiEffects& effects_;
    QString url_;
    QImage picture_;
    bool pressed_ = false;
};

}  // namespace tarnvik
