#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <string_view>

class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace tarnvik {

class DateTimePicker;
class OutputLog;

// The pieces the window's pages are built from, each placed absolutely at the size below.

// Every page is laid out for this size; a larger window gives the logs the difference.
inline constexpr QSize kPageSize(878, 376);

inline const QString kSongFace = QStringLiteral("宋体");
inline const QString kNewSongFace = QStringLiteral("新宋体");

QLabel* FramedLabel(QWidget* page, std::string_view objectName, const QString& text,
                    QRect geometry);
QPushButton* PageButton(QWidget* page, std::string_view objectName, const QString& caption,
                        QRect geometry, const QString& hint = {});
// A log filling the page's left part, in 宋体 16.
OutputLog* PageLog(QWidget* page, std::string_view objectName);
// Today at midnight until remembered dates are applied.
DateTimePicker* PagePicker(QWidget* page, std::string_view objectName, QRect geometry);

// A right click on the widget opens the window's edit menu (剪切, 复制, 粘贴) there.
void AttachEditMenu(QWidget* widget, QMenu& editMenu);

}  // namespace tarnvik
