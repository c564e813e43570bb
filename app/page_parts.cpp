/*
 * Helpers that build page widgets as children of the page, which therefore owns them. Each helper
 * sets the object name from a Latin-1 view and places the widget absolutely. PageLog and
 * PagePicker also give their widget a fixed font or a starting value.
 */
#include "app/page_parts.h"

#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/output_log.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"

namespace tarnvik {

QLabel* FramedLabel(QWidget* page, std::string_view objectName, const QString& text,
                    QRect geometry) {
    auto* label = new QLabel(text, page);
    // The explicit length lets the view be used without a terminating null.
    label->setObjectName(QString::fromLatin1(objectName.data(), qsizetype(objectName.size())));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

QPushButton* PageButton(QWidget* page, std::string_view objectName, const QString& caption,
                        QRect geometry, const QString& hint) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(objectName.data(), qsizetype(objectName.size())));
    button->setGeometry(geometry);
    // With an empty hint the tooltip stays unset.
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}

OutputLog* PageLog(QWidget* page, std::string_view objectName) {
    auto* log = new OutputLog(page);
    log->setObjectName(QString::fromLatin1(objectName.data(), qsizetype(objectName.size())));
    // The log covers the full page height and the left 660 pixels, leaving 218 of kPageSize's 878
    // for the controls to its right.
    log->setGeometry(0, 0, 660, 376);
    log->setFont(FaceFont(kSongFace, 16));
    return log;
}

DateTimePicker* PagePicker(QWidget* page, std::string_view objectName, QRect geometry) {
    auto* picker = new DateTimePicker(page);
    picker->setObjectName(QString::fromLatin1(objectName.data(), qsizetype(objectName.size())));
    picker->setGeometry(geometry);
    // Today's date at 00:00.
    picker->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    return picker;
}

void AttachEditMenu(QWidget* widget, QMenu& editMenu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        widget, &QWidget::customContextMenuRequested, widget,
        [widget, menu = &editMenu](const QPoint& pos) { menu->popup(widget->mapToGlobal(pos)); });
}

}  // namespace tarnvik
