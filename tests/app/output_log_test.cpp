/*
 * Exercises OutputLog as a line store behind a text box. lines() is checked after add, addLines,
 * clear, resizing and user typing. saveToFile is checked under a file-size limit that makes the
 * disk look full, then again once the limit is gone.
 */
#include <QtTest>

#include "app/output_log.h"
#ifndef Q_OS_WIN
#include "../support/file_size_limit.h"
#endif

using namespace tarnvik;

class OutputLogTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyLinesAreLines() {
        OutputLog log;
        QVERIFY(log.lines().isEmpty());
        // An empty string still adds one line, so lines() holds one empty entry rather than
        // staying empty.
        log.add(QString());
        QCOMPARE(log.lines(), QStringList{QString()});
        // Blank and whitespace-only lines are kept as they are and appended after the existing
        // empty one, giving five lines.
        log.addLines({"", "a", "", " "});
        QCOMPARE(log.lines(), (QStringList{"", "", "a", "", " "}));
        log.clear();
        QVERIFY(log.lines().isEmpty());
        log.add("x");
        QCOMPARE(log.lines(), QStringList{"x"});
    }

    void longLinesStayOneLine() {
        OutputLog log;
        // The box is made narrow and the line is 500 wide characters, so on screen it must wrap;
        // lines() must still return it whole.
        log.resize(200, 100);
        const QString line(500, QChar(u'字'));
        log.add(line);
        log.add("next");
        QCOMPARE(log.lines(), (QStringList{line, "next"}));
    }

    void userEditsCount() {
        OutputLog log;
        log.add("abc");
        log.selectAll();
        QTest::keyClick(&log, Qt::Key_Delete);  // the user empties the box
        QVERIFY(log.lines().isEmpty());
        // Typing into the emptied box gives one line, so lines() follows the box's text, not only
        // what add() put in.
        QTest::keyClicks(&log, "typed");
        QCOMPARE(log.lines(), QStringList{"typed"});
    }

#ifndef Q_OS_WIN
    // On a full disk the last buffer's write fails only when flushed: the save must say so and
    // keep the old file, never leave it cut short behind a success.
    void aFullDiskFailsTheSaveAndKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        QFile old(path);
        // The old file holds exactly five bytes, which are compared byte for byte after the failed
        // save.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
        old.close();
        OutputLog log;
        // 200 lines of mixed text come to well over the 1000-byte limit set below.
        for (int i = 0; i < 200; ++i)
            log.add(QStringLiteral("高点下跌 0.382  12.34 第%1行").arg(i));
        std::optional<QString> error;
        {
            // The limit lasts only for this block, so the second save at the end runs without it.
            const test::FileSizeLimit diskFull(1000);
            error = log.saveToFile(path);
        }
        QVERIFY(error.has_value());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old\r\n"));
        // Only log.txt is left in the folder: the failed save leaves no other file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"log.txt"});
        // With the limit gone, the same save returns no error.
        QVERIFY(!log.saveToFile(path).has_value());
    }
#endif
};

QTEST_MAIN(OutputLogTest)
#include "output_log_test.moc"
