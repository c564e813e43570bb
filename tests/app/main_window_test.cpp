#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "app/main_window.h"
#include "app/output_log.h"
#include "fake_effects.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"

using namespace tarnvik;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Decodes GBK with Qt's own converter, independent of the program's.
QString DecodeGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(bytes);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    FakeEffects effects;
    std::unique_ptr<Tform1> window;

    void typeInto(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

  private slots:
    void initTestCase() { InstallFaceSubstitutions(); }

    void init() {
        effects = FakeEffects();
        window = std::make_unique<Tform1>(effects);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void windowGeometryAndPages() {
        QCOMPARE(window->windowTitle(), QString("Tarnvik股票预测 V 6.0"));
        QCOMPARE(window->size(), QSize(880, 488));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->mm1->height(), 22);
        for (QAction* action : window->mm1->actions())  // none pushed into an overflow menu
            QVERIFY(window->mm1->rect().contains(window->mm1->actionGeometry(action)));
        QCOMPARE(window->TopPnl->height(), 49);
        QCOMPARE(window->pgc1->height(), 398);
        QCOMPARE(window->pgc1->tabPosition(), QTabWidget::South);
        const QStringList captions = {"数值运算", "大盘波浪", "螺旋历法", "万年历", "关于"};
        const QList<QWidget*> pages = {window->ts1, window->ts2, window->ts6, window->ts7,
                                       window->ts4};
        QCOMPARE(window->pgc1->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(window->pgc1->tabText(i), captions[i]);
            QCOMPARE(window->pgc1->widget(i), pages[i]);
        }
        QCOMPARE(window->pgc1->currentWidget(), window->ts1);
        window->pgc1->setCurrentWidget(window->ts2);  // lay out a page that has been shown
        QCOMPARE(window->ts2->size(), QSize(878, 376));
        // Every widget of every page lies inside its page, reachable by the mouse.
        for (QWidget* page : pages) {
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(QRect(0, 0, 878, 376).contains(child->geometry()),
                         qPrintable(child->objectName()));
        }
        QCOMPARE(window->mmo1->geometry(), QRect(0, 0, 660, 376));
        QCOMPARE(window->edt2->geometry(), QRect(688, 60, 144, 22));
        QCOMPARE(window->ChnCalendarPicker1->geometry(), QRect(712, 65, 121, 29));
        QCOMPARE(window->chnclndrpckr1->geometry(), QRect(728, 72, 121, 20));
        QCOMPARE(window->redt1->geometry(), QRect(205, 0, 673, 376));
    }

    void menusAndPageSelection() {
        const QStringList topLevel = {"系统", " ", "工具", " ", "万年历", "关于"};
        const QList<QAction*> actions = window->mm1->actions();
        QCOMPARE(actions.size(), topLevel.size());
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions[i]->text(), topLevel[i]);
        QVERIFY(!actions[1]->isEnabled());  // N3
        QVERIFY(actions[3]->isEnabled());   // N13
        actions[1]->trigger();
        actions[3]->trigger();
        QCOMPARE(window->pgc1->currentWidget(), window->ts1);  // spacers do nothing

        const std::pair<const char*, QWidget*> selections[] = {
            {"N12", window->ts2},
            {"N24", window->ts6},
            {"N20", window->ts7},
            {"N11", window->ts1},
        };
        for (const auto& [name, page] : selections) {
            window->findChild<QAction*>(name)->trigger();
            QCOMPARE(window->pgc1->currentWidget(), page);
        }
        window->N16Click();
        QCOMPARE(window->pgc1->currentWidget(), window->ts4);

        window->findChild<QAction*>("N7")->trigger();
        window->findChild<QAction*>("N5")->trigger();
        window->findChild<QAction*>("N15")->trigger();
        QCOMPARE(effects.programs.size(), 2u);
        QCOMPARE(effects.programs[0], UiEffects::Program::kTextEditor);
        QCOMPARE(effects.programs[1], UiEffects::Program::kCalculator);
        QCOMPARE(effects.urls.size(), 1u);
        QCOMPARE(effects.urls[0].scheme(), QString("https"));
    }

    void startState() {
        QVERIFY(window->mmo1->Lines().isEmpty());
        QVERIFY(window->mmo2->Lines().isEmpty());
        QCOMPARE(window->mmo5->Lines(), QStringList{QString()});
        for (TcDateTimePicker* picker :
             {window->ChnCalendarPicker1, window->ChnCalendarPicker2, window->chnclndrpckr1})
            QCOMPARE(picker->date(), QDate(2013, 5, 17));
        QVERIFY(window->rb1Two->isChecked());
        for (QPushButton* b : {window->btn1, window->btn3, window->btn4, window->btn5})
            QVERIFY(b->isEnabled());
        QCOMPARE(window->ProfileName, QString("qvbn"));
        QVERIFY(!window->RzClockStatus1->text().isEmpty());
        const QString about = window->redt1->toPlainText();
        QVERIFY(about.contains("说明:本程序有十六项主要功能\n        \n一、黄金分割法预测价格"));
        QVERIFY(
            about.endsWith("                    奇系列引发谷值\n满月焦点{\n"
                           "                   偶系列引发峰值"));
    }

    void priceCommandThroughTheWidgets() {
        typeInto(window->edt2, "20");
        typeInto(window->edt1, "10");
        QTest::mouseClick(window->btn1, Qt::LeftButton);
        QStringList lines = window->mmo1->Lines();
        QCOMPARE(lines.size(), 4 + 13 + 1);
        QCOMPARE(lines[4], QString("第   1  下跌阻力位  0.191 → 18.09"));
        QVERIFY(!window->btn1->isEnabled());
        QVERIFY(window->btn3->isEnabled());

        // 4 decimals, low up: appended after the first block.
        window->rb1Four->setChecked(true);
        QTest::mouseClick(window->btn3, Qt::LeftButton);
        lines = window->mmo1->Lines();
        QCOMPARE(lines[18], QString("〓〓〓〓〓〓〓〓〓〓〓低点上涨〓〓〓〓〓〓〓〓〓〓〓"));
        QCOMPARE(lines[22], QString("第   1  上涨目标位  0.191 → 11.9100"));
        QVERIFY(!window->btn3->isEnabled());

        // Any edit enables all four again, even to the same value.
        typeInto(window->edt1, "10");
        for (QPushButton* b : {window->btn1, window->btn3, window->btn4, window->btn5})
            QVERIFY(b->isEnabled());

        // The clear button leaves exactly the empty line and the header, also when pressed twice.
        window->btn1->setEnabled(false);
        QTest::mouseClick(window->btn8, Qt::LeftButton);
        QTest::mouseClick(window->btn8, Qt::LeftButton);
        QCOMPARE(window->mmo1->Lines(), (QStringList{"", "以下数值由Tarnvik计算程序自动生成"}));
        QVERIFY(window->btn1->isEnabled());
        QVERIFY(effects.boxes.empty());
    }

    void priceMessagesLeaveTheLogAndButtonAlone() {
        QTest::mouseClick(window->btn1, Qt::LeftButton);  // both boxes empty
        QTest::mouseClick(window->btn3, Qt::LeftButton);
        QCOMPARE(effects.boxes.size(), 2u);
        QCOMPARE(effects.boxes[0].text, QString("高点不能为空！"));
        QCOMPARE(effects.boxes[1].text, QString("低点不能为空！"));
        QCOMPARE(effects.boxes[0].caption, QString("Tarnvik股票预测6.0"));
        QVERIFY(!effects.boxes[0].error);

        window->edt2->setText("1.2.3");
        window->edt1->setText("1");
        QTest::mouseClick(window->btn5, Qt::LeftButton);
        QCOMPARE(effects.boxes.size(), 3u);
        QVERIFY(effects.boxes[2].error);
        QCOMPARE(effects.boxes[2].text, QString("'1.2.3' is not a valid floating point value."));
        QVERIFY(window->btn5->isEnabled());
        QVERIFY(window->mmo1->Lines().isEmpty());
    }

    void inputFilterKeepsTheCaret() {
        QLineEdit* box = window->edt2;
        typeInto(box, "123");
        box->setCursorPosition(2);
        QTest::keyClick(box, Qt::Key_A);  // "12a3", caret 3
        QCOMPARE(box->text(), QString("123"));
        QCOMPARE(box->cursorPosition(), 3);
        box->setCursorPosition(1);
        QTest::keyClick(box, Qt::Key_Minus);
        QCOMPARE(box->text(), QString("123"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("0"));
        box->selectAll();
        QTest::keyClicks(box, "-");
        QCOMPARE(box->text(), QString("-0"));
    }

    // A box emptied by the user holds the filter's 0, selected, so what is typed next replaces
    // it; a lone minus keeps its 0 selected the same way.
    void clearedBoxReadsWhatIsTypedNext_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("20") << "20"
                            << "20";
        QTest::newRow("negative") << "-5"
                                  << "-5";
        QTest::newRow("point") << ".5"
                               << ".5";
        QTest::newRow("letters") << "ab7"
                                 << "7";
    }
    void clearedBoxReadsWhatIsTypedNext() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QLineEdit* box = window->edt2;  // 输入高点
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, "3456.78");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("0"));
        QCOMPARE(box->selectedText(), QString("0"));
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), expected);

        // Emptied by Backspace alone, the other box does the same.
        QTest::mouseClick(window->edt1, Qt::LeftButton);
        QTest::keyClicks(window->edt1, "1");
        QTest::keyClick(window->edt1, Qt::Key_Backspace);
        QTest::keyClicks(window->edt1, "1");
        QCOMPARE(window->edt1->text(), QString("1"));
    }

    void savingWritesGbkWithCrLf() {
        QTemporaryDir dir;
        const QString path = dir.filePath("price.txt");
        window->btn8Click();
        window->mmo1->Add("用户输入 abc");
        effects.saveNames = {path, path};
        window->N2Click();
        QCOMPARE(DecodeGbk(ReadFile(path)),
                 QString("\r\n以下数值由Tarnvik计算程序自动生成\r\n用户输入 abc\r\n"));
        QVERIFY(!ReadFile(path).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(ReadFile(path).left(2), QByteArray("\r\n"));

        // The dialog proposes nothing the first time, then the last name.
        window->mmo1->Clear();
        window->N2Click();
        QCOMPARE(effects.proposedNames, (std::vector<QString>{QString(), path}));
        QCOMPARE(ReadFile(path), QByteArray());  // zero lines, empty file
        QVERIFY(effects.boxes.empty());
    }

    // What GBK cannot hold is saved in GB18030 and reads back whole; GBK text stays GBK. (The
    // euro sign keeps GBK's byte 0x80, which strict GB18030 decoders such as this one reject.)
    void savingKeepsWhatGbkCannotHold() {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        const QString typed = QString::fromUtf8("高点 😀 𠀀 한국어");
        window->mmo1->Add(typed);
        effects.saveNames = {path};
        window->N2Click();
        QStringDecoder decoder("GB18030");
        QVERIFY(decoder.isValid());
        QCOMPARE(decoder.decode(ReadFile(path)), typed + "\r\n");
        QVERIFY(ReadFile(path).startsWith("\xB8\xDF\xB5\xE3 "));
        QVERIFY(effects.boxes.empty());
    }

    void savingFailuresAreReportedAndLoseNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        window->mmo1->Add("first");
        effects.saveNames = {path};
        window->N2Click();
        QCOMPARE(ReadFile(path), QByteArray("first\r\n"));

        window->N2Click();  // cancelled: nothing written
        QCOMPARE(effects.boxes.size(), 1u);
        QCOMPARE(effects.boxes[0].text, QString("保存文件名为空！"));

        // A name that cannot be written: the stop box with the reason; the log keeps its lines.
        effects.saveNames = {dir.filePath("no/such/dir/file.txt"), dir.path()};
        window->N2Click();
        window->N2Click();
        QCOMPARE(effects.boxes.size(), 3u);
        for (std::size_t i = 1; i < 3; ++i) {
            QVERIFY(effects.boxes[i].error);
            QVERIFY(effects.boxes[i].text.startsWith("Cannot create file"));
            QVERIFY(effects.boxes[i].text.endsWith("."));
        }
        QCOMPARE(window->mmo1->Lines(), QStringList{"first"});
        QCOMPARE(ReadFile(path), QByteArray("first\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    }

    void fontAndColourChangeOnlyThePriceLog() {
        window->pgc1->setCurrentWidget(window->ts2);  // whichever page is showing
        const QFont mmo2Font = window->mmo2->font();
        QFont chosen = FaceFont("黑体", 20, true);
        effects.fonts = {chosen, std::nullopt};
        window->N9Click();
        window->N9Click();  // cancelled
        QCOMPARE(window->mmo1->font(), chosen);
        QCOMPARE(window->mmo2->font(), mmo2Font);
        QCOMPARE(effects.initialFonts[0].family(), QString("宋体"));
        QCOMPARE(effects.initialFonts[0].pixelSize(), 19);
        QVERIFY(!effects.initialFonts[0].bold());
        QCOMPARE(effects.initialFonts[1], chosen);

        // The colour dialog starts on the log's background: OK at once keeps it, never black.
        const QColor ground = window->mmo1->palette().color(QPalette::Base);
        QCOMPARE(ground, QColor(Qt::white));
        effects.colors = {QColor(), QColor(Qt::yellow), std::nullopt};
        window->N10Click();
        QCOMPARE(window->mmo1->palette().color(QPalette::Base), ground);
        window->N10Click();
        window->N10Click();  // cancelled
        QCOMPARE(window->mmo1->palette().color(QPalette::Base), QColor(Qt::yellow));
        QVERIFY(window->mmo2->palette().color(QPalette::Base) != QColor(Qt::yellow));
        QCOMPARE(effects.initialColors, (std::vector<QColor>{ground, ground, QColor(Qt::yellow)}));
    }

    void wavePageButtonsAppendTheirRuns() {
        window->pgc1->setCurrentWidget(window->ts2);
        QTest::mouseClick(window->btn7, Qt::LeftButton);
        QCOMPARE(window->mmo2->Lines().size(), 758);
        QCOMPARE(window->mmo2->Lines()[2],
                 QString("1991 年 01月 30日 (农历 1990年 腊月 十五  星期三 )"));

        // The picked time of day (set in the drop-down's time editor) carries into the dates.
        window->ChnCalendarPicker1->setDate(QDate(2013, 5, 17));
        window->ChnCalendarPicker1->TimeEditor()->setTime(QTime(18, 44));
        QCOMPARE(window->ChnCalendarPicker1->time(), QTime(18, 44));
        QCOMPARE(window->ChnCalendarPicker1->TimeEditor()->parentWidget()->objectName(),
                 QString("qt_calendar_navigationbar"));
        window->ChnCalendarPicker2->setDateTime(QDateTime(QDate(2013, 8, 25), QTime(18, 44)));
        QTest::mouseClick(window->btn9, Qt::LeftButton);
        QStringList lines = window->mmo2->Lines();
        QCOMPARE(lines.size(), 758 + 51);
        QCOMPARE(lines[758 + 2],
                 QString("第 1 时间位为 2013年06月05日  距起点  19.10天 （0.191黄金位）"));

        window->ChnCalendarPicker1->setDate(QDate(2013, 5, 18));  // a Saturday
        QTest::mouseClick(window->btn6, Qt::LeftButton);
        lines = window->mmo2->Lines();
        QCOMPARE(lines.size(), 758 + 51 + 56);
        QVERIFY(lines[758 + 51 + 1].startsWith("2013 年 05月 17日"));
    }

    void spiralPageButtonsAppendTheirRuns() {
        window->pgc1->setCurrentWidget(window->ts6);
        window->chnclndrpckr1->setDateTime(QDateTime(QDate(2013, 5, 17), QTime(18, 44)));
        const std::pair<QPushButton*, int> buttons[] = {
            {window->btn19, 76}, {window->btn18, 107}, {window->btn15, 86},
            {window->btn20, 45}, {window->btn17, 129},
        };
        int expected = 1;  // the log's first empty line
        for (const auto& [button, count] : buttons) {
            QTest::mouseClick(button, Qt::LeftButton);
            expected += count;
            QCOMPARE(window->mmo5->Lines().size(), expected);
        }
        const QStringList lines = window->mmo5->Lines();
        QVERIFY(lines.contains("F 2 距焦点 1.00 天的时间为 2013年05月16日  星期四"));
        QVERIFY(lines.contains("F 2 距焦点 .00 天的时间为 2013年05月17日  星期五"));
        QCOMPARE(lines[2], QString("斐波那契推演"));
    }

    void clearButtonsOfTheDatePages() {
        window->mmo2->Add("x");
        QTest::mouseClick(window->btn16, Qt::LeftButton);
        QVERIFY(window->mmo2->Lines().isEmpty());
        window->pgc1->setCurrentWidget(window->ts6);
        QTest::mouseClick(window->btn2, Qt::LeftButton);
        QVERIFY(window->mmo5->Lines().isEmpty());
    }

    void editMenuActsOnTheFocusedWidget() {
        window->pgc1->setCurrentWidget(window->ts2);
        window->mmo2->Add("copy me");
        window->mmo2->setFocus();
        window->mmo2->selectAll();
        QApplication::clipboard()->clear();
        window->findChild<QAction*>("NCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("copy me"));

        // In the read-only about text cut and paste change nothing.
        window->pgc1->setCurrentWidget(window->ts4);
        window->redt1->setFocus();
        window->redt1->selectAll();
        const QString about = window->redt1->toPlainText();
        window->NCutClick();
        window->NPasteClick();
        QCOMPARE(window->redt1->toPlainText(), about);

        window->pgc1->setCurrentWidget(window->ts1);
        window->edt2->setFocus();
        QApplication::clipboard()->setText("42");
        window->NPasteClick();
        QCOMPARE(window->edt2->text(), QString("42"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
