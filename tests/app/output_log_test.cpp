#include <QtTest>

#include "app/output_log.h"

using namespace tarnvik;

class OutputLogTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyLinesAreLines() {
        OutputLog log;
        QVERIFY(log.Lines().isEmpty());
        log.Add(QString());
        QCOMPARE(log.Lines(), QStringList{QString()});
        log.AddLines({"", "a", "", " "});
        QCOMPARE(log.Lines(), (QStringList{"", "", "a", "", " "}));
        log.Clear();
        QVERIFY(log.Lines().isEmpty());
        log.Add("x");
        QCOMPARE(log.Lines(), QStringList{"x"});
    }

    void longLinesStayOneLine() {
        OutputLog log;
        log.resize(200, 100);
        const QString line(500, QChar(u'字'));
        log.Add(line);
        log.Add("next");
        QCOMPARE(log.Lines(), (QStringList{line, "next"}));
    }

    void userEditsCount() {
        OutputLog log;
        log.Add("abc");
        log.selectAll();
        QTest::keyClick(&log, Qt::Key_Delete);  // the user empties the box
        QVERIFY(log.Lines().isEmpty());
        QTest::keyClicks(&log, "typed");
        QCOMPARE(log.Lines(), QStringList{"typed"});
    }
};

QTEST_MAIN(OutputLogTest)
#include "output_log_test.moc"
