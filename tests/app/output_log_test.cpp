#include <QtTest>

#include "app/output_log.h"

using namespace tarnvik;

class OutputLogTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyLinesAreLines() {
        OutputLog log;
        QVERIFY(log.lines().isEmpty());
        log.add(QString());
        QCOMPARE(log.lines(), QStringList{QString()});
        log.addLines({"", "a", "", " "});
        QCOMPARE(log.lines(), (QStringList{"", "", "a", "", " "}));
        log.clear();
        QVERIFY(log.lines().isEmpty());
        log.add("x");
        QCOMPARE(log.lines(), QStringList{"x"});
    }

    void longLinesStayOneLine() {
        OutputLog log;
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
        QTest::keyClicks(&log, "typed");
        QCOMPARE(log.lines(), QStringList{"typed"});
    }
};

QTEST_MAIN(OutputLogTest)
#include "output_log_test.moc"
