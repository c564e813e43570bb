#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace tarnvik {

// A page's output log: an ordered list of text lines in a scrolling box the user may also edit.
// Commands only append and clear; what stands in the box is what saving writes. Long lines wrap
// on the screen but stay one line.
class OutputLog : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit OutputLog(QWidget* parent = nullptr);

    // Appends lines in one edit, then scrolls the last into view. An empty text is an empty line.
    void add(const QString& line);
    void addLines(const std::vector<std::string>& utf8Lines);
    void clear();

    // Every line, in order. A log that was never written to (or was cleared, or emptied by the
    // user) has no lines; a log holding one empty line has one.
    QStringList lines() const;

    // Writes every line followed by CR LF, in GB18030 (the bytes of GBK wherever GBK holds the
    // text, so nothing typed is lost), without byte-order mark. The file is replaced only when
    // it was written completely; on failure the old file stays and the returned text says why.
    std::optional<QString> saveToFile(const QString& fileName) const;

  private:
    void appendBlocks(const QStringList& lines);
    bool hasNoLines_ = true;
    bool appending_ = false;
};

}  // namespace tarnvik
