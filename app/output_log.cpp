#include "app/output_log.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/gbk.h"
#include "widgets/whole_file.h"

namespace tarnvik {

OutputLog::OutputLog(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setFocusPolicy(Qt::ClickFocus);  // skipped by the Tab key
    // A log can grow to thousands of lines; an undo history of every append is of no use.
    setUndoRedoEnabled(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // The user emptied the box: it holds no lines any more.
        if (!appending_) hasNoLines_ = document()->isEmpty();
    });
}

void OutputLog::add(const QString& line) {
    appendBlocks({line});
}

void OutputLog::addLines(const std::vector<std::string>& utf8Lines) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(utf8Lines.size()));
    for (const std::string& line : utf8Lines)
        lines.append(QString::fromStdString(line));
    appendBlocks(lines);
}

void OutputLog::appendBlocks(const QStringList& lines) {
    if (lines.isEmpty()) return;
    appending_ = true;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        // The first line of an empty log goes into the document's first block; every other line
        // opens a block of its own, so an empty line is kept as one.
        if (hasNoLines_)
            hasNoLines_ = false;
        else
            cursor.insertBlock();
        cursor.insertText(line);
    }
    cursor.endEditBlock();
    appending_ = false;
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void OutputLog::clear() {
    appending_ = true;
    QPlainTextEdit::clear();
    appending_ = false;
    hasNoLines_ = true;
}

QStringList OutputLog::lines() const {
    QStringList lines;
    if (hasNoLines_) return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

std::optional<QString> OutputLog::saveToFile(const QString& fileName) const {
    std::string text;
    for (const QString& line : lines()) {
        text += line.toStdString();
        text += "\r\n";
    }
    const std::string bytes = Utf8ToGb18030(text);
    if (const auto error = WriteWholeFile(
            fileName, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))))
        return QStringLiteral("Cannot create file \"%1\". %2").arg(fileName, *error);
    return std::nullopt;
}

}  // namespace tarnvik
