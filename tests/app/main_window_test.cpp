/*
 * Drives the main window through its widgets, menus and a FakeEffects object that answers dialogs
 * from queued replies and records boxes, program starts and URLs. Before every test, init builds a
 * fresh effects object and window, shows the window and waits until it is exposed, so layouts and
 * geometry are real. Widgets are found by object name, and text is typed as key events so the
 * boxes' input filter runs. The tests check log lines, geometry at several sizes, the round trip
 * of remembered state, and saved files decoded with Qt's own GBK and GB18030 decoders.
 */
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

#include "app/banner/banner_settings.h"
#include "app/banner/link_image.h"
#include "app/calendar_page.h"
#include "app/chart_window.h"
#include "app/date_command_page.h"
#include "app/main_window.h"
#include "app/output_log.h"
#include "app/position_calculator_dialog.h"
#include "app/price_page.h"
#include "fake_effects.h"
#include "projections/date_commands.h"
#include "widgets/chn_calendar.h"
#include "widgets/date_time_picker.h"
#include "widgets/font_faces.h"
#include "widgets/qt_text.h"

using namespace tarnvik;

namespace {

// Returns empty bytes when the file cannot be opened, which compares the same as an existing empty
// file.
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

// Each test starts from a fresh effects object and window made in init, so queued replies and
// recorded boxes never carry over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Passed to every new window. Tests fill its queues before triggering a command and read its
    // vectors afterwards.
    FakeEffects effects;
    // Reset in cleanup, so each test's window is destroyed before init builds the next one.
    std::unique_ptr<MainWindow> window;

    // The window's widgets by the object names they keep.
    template <class Widget = QWidget>
    Widget* child(const char* name) const {
        // findChild searches the whole widget tree recursively, by object name.
        auto* found = window->findChild<Widget*>(QLatin1String(name));
        // A missing name stops the whole run with that name, instead of handing back a null that
        // fails later.
        if (!found) qFatal("no %s", name);
        return found;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QTabWidget* pages() const { return child<QTabWidget>("pgc1"); }
    // 保留2位 or 保留4位 of the decimals group.
    QRadioButton* decimalsButton(int decimals) const {
        const QString caption = QStringLiteral("保留%1位").arg(decimals);
        // The radio buttons are told apart only by their caption. For example, 4 looks for 保留4位
        // among the children of rb1.
        for (QRadioButton* b : child("rb1")->findChildren<QRadioButton*>())
            if (b->text() == caption) return b;
        qFatal("no decimals button for %d", decimals);
    }

    void typeInto(QLineEdit* box, const QString& text) {
        // Focus comes first so that the key events go to this box.
        box->setFocus();
        box->selectAll();
        // Deleting the selection leaves the filter's 0 selected (see
        // clearedBoxReadsWhatIsTypedNext), so the typed characters replace it rather than follow
        // it.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

  private slots:
    // Runs once, before any window is built, so every window in the run sees the same font faces.
    void initTestCase() { InstallFaceSubstitutions(); }

    void init() {
        // Must come before the window is built, because the window is handed this object.
        effects = FakeEffects();
        window = std::make_unique<MainWindow>(effects);
        window->show();
        // Without waiting for exposure, sizes and geometries would not yet be laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup() { window.reset(); }

    void windowGeometryAndPages() {
        QCOMPARE(window->windowTitle(), QString("Tarnvik股票预测 V 6.0"));
        QCOMPARE(window->size(), QSize(880, 488));
        // The minimum equals the opening size, so the window can grow but never shrink below
        // 880x488.
        QCOMPARE(window->minimumSize(), QSize(880, 488));  // opens at its smallest
        QVERIFY(window->maximumWidth() >= 2560 && window->maximumHeight() >= 1440);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(window->menuBar()->height(), 22);
        // If an action's geometry leaves the bar's rectangle, it has been pushed into the overflow
        // menu.
        for (QAction* action : window->menuBar()->actions())  // none pushed into an overflow menu
            QVERIFY(window->menuBar()->rect().contains(window->menuBar()->actionGeometry(action)));
        // No banner pictures here: the strip gives its room to the pages.
        QVERIFY(!child("TopPnl")->isVisible());
        QCOMPARE(child("TopPnl")->height(), 0);
        // With the strip at height 0, the pages start at y 0 and take all 447 rows of the central
        // area.
        QCOMPARE(pages()->geometry(), QRect(0, 0, 880, 447));
        QCOMPARE(pages()->tabPosition(), QTabWidget::South);
        const QStringList captions = {"数值运算", "大盘波浪", "螺旋历法", "万年历", "关于"};
        const QList<QWidget*> pageList = {&window->pricePage(), &window->wavePage(),
                                          &window->spiralPage(), &window->calendarPage(),
                                          child("ts4")};
        QCOMPARE(pages()->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(pages()->tabText(i), captions[i]);
            QCOMPARE(pages()->widget(i), pageList[i]);
        }
        QCOMPARE(pages()->currentWidget(), &window->pricePage());
        // A page is laid out only once it has been current. Until then it keeps an older size, as
        // redt1 shows below.
        pages()->setCurrentWidget(&window->wavePage());  // lay out a page that has been shown
        // 376 rows of page plus the 49 the hidden strip gives up.
        QCOMPARE(window->wavePage().size(), QSize(878, 376 + 49));  // with the strip's room
        // Every widget of every page lies inside its page, reachable by the mouse.
        for (QWidget* page : pageList) {
            // Only direct children are checked, because their geometry is in the page's own
            // coordinates.
            for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(QRect(0, 0, 878, 376 + 49).contains(child->geometry()),
                         qPrintable(child->objectName()));
        }
        QCOMPARE(window->pricePage().log().geometry(), QRect(0, 0, 660, 376 + 49));
        QCOMPARE(child<QLineEdit>("edt2")->geometry(), QRect(688, 60, 144, 22));
        QCOMPARE(child<DateTimePicker>("ChnCalendarPicker1")->geometry(), QRect(712, 65, 121, 29));
        QCOMPARE(child<DateTimePicker>("chnclndrpckr1")->geometry(), QRect(728, 72, 121, 20));
        QCOMPARE(child<QTextEdit>("redt1")->geometry(), QRect(205, 0, 673, 376));  // not shown yet
    }

    // The strip shows once a banner has a picture and gives its room back when none has.
    void bannerStripTakesRoomOnlyForPictures() {
        // Any non-null picture makes the strip show, whatever its size.
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        child<LinkImage>("img3")->setPicture(picture);
        QVERIFY(child("TopPnl")->isVisible());
        QCOMPARE(child("TopPnl")->geometry(), QRect(0, 0, 880, 49));
        // The pages move down by the strip's 49 rows and shrink from 447 to 398.
        QCOMPARE(pages()->geometry(), QRect(0, 49, 880, 398));
        const QImage shown = window->grab().toImage();
        const QPoint corner = child<LinkImage>("img3")->mapTo(window.get(), QPoint(0, 0));
        // grab paints the whole window, so the pixel at img3's top-left corner shows its picture.
        QCOMPARE(shown.pixelColor(corner), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(child<LinkImage>("img2")->mapTo(window.get(), QPoint(0, 0))),
                 QColor(Qt::white));  // the banner without a picture shows nothing

        // A null image removes the picture. img2 never had one, so no banner has a picture and the
        // strip hides again.
        child<LinkImage>("img3")->setPicture(QImage());
        QVERIFY(!child("TopPnl")->isVisible());
        QCOMPARE(pages()->geometry(), QRect(0, 0, 880, 447));
    }

    void rememberedStateIsGivenBackToTheWidgets() {
        // Starts from the window's current state, so fields left unset keep the window's own
        // values.
        WindowState state = window->state();
        QCOMPARE(state.decimals, 2);
        // The price log's remembered font is the one the log really shows.
        QCOMPARE(state.logs[WindowState::kPriceLog]->font, window->pricePage().log().font());
        state.decimals = 4;
        state.logs[WindowState::kWaveLog] =
            LogLook{FaceFont(QStringLiteral("宋体"), 20), QColor(1, 2, 3), QColor(250, 240, 230)};
        // The first picker, kept as the default, stays unset here and so keeps today's date, as
        // checked below.
        state.pickers[WindowState::kWaveEnd] = QDateTime(QDate(2020, 3, 4), QTime(9, 30));
        state.pickers[WindowState::kFocalDate] = QDateTime(QDate(2020, 3, 5), QTime(0, 0));
        state.geometry = QRect(window->geometry().topLeft(), QSize(1000, 600));
        // The default rate texts are taken first and only stampDuty is changed, so the other rates
        // stay valid.
        state.feeRates = DefaultRateTexts();
        state.feeRates->stampDuty = "0.001";
        state.marksVisible = false;
        state.remindDayBefore = true;
        window->applyState(state);
        QVERIFY(!window->calendarPage().calendar().marksVisible());
        QVERIFY(child<QAction>("NRemindDayBefore")->isChecked());
        QVERIFY(decimalsButton(4)->isChecked());
        QCOMPARE(window->wavePage().log().font(), state.logs[WindowState::kWaveLog]->font);
        QCOMPARE(window->wavePage().log().palette().color(QPalette::Base), QColor(250, 240, 230));
        QCOMPARE(child<DateTimePicker>("ChnCalendarPicker1")->date(),
                 QDate::currentDate());  // nothing stored
        QCOMPARE(child<DateTimePicker>("ChnCalendarPicker2")->dateTime(),
                 QDateTime(QDate(2020, 3, 4), QTime(9, 30)));
        QCOMPARE(window->size(), QSize(1000, 600));
        // The calculator dialog is created on first use and shows the rates applied above.
        window->findChild<QAction*>("NPnl")->trigger();  // the calculator opens with the rates
        QCOMPARE(window->findChild<PositionCalculatorDialog*>()->stampDutyEdit->text(),
                 QString("0.001"));
        const WindowState back = window->state();
        QCOMPARE(back.decimals, 4);
        // The unstored first picker reads back as today at midnight; the two stored ones come back
        // as they were given.
        QCOMPARE(back.pickers, (std::array<std::optional<QDateTime>, 3>{
                                   QDateTime(QDate::currentDate(), QTime(0, 0)),
                                   *state.pickers[WindowState::kWaveEnd],
                                   *state.pickers[WindowState::kFocalDate]}));
        QCOMPARE(back.feeRates->stampDuty, std::string("0.001"));
        QCOMPARE(back.marksVisible, false);
        QCOMPARE(back.remindDayBefore, true);
        QCOMPARE(back.geometry->size(), QSize(1000, 600));
    }

    // From the smallest size up to a large screen: nothing leaves its parent, no two siblings
    // overlap, the logs, the calendar and the banner strip grow, buttons keep their size.
    void layoutGrowsWithoutOverlap_data() {
        // Each row resizes the window to this size. The smallest row checks the starting layout
        // itself.
        QTest::addColumn<QSize>("size");
        QTest::newRow("smallest") << QSize(880, 488);
        QTest::newRow("a little wider") << QSize(881, 488);
        QTest::newRow("taller only") << QSize(880, 900);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("2560x1440") << QSize(2560, 1440);
    }
    void layoutGrowsWithoutOverlap() {
        QFETCH(QSize, size);
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // A picture in img2 shows the strip, so in this test the pages keep 376 rows plus growth,
        // not 376 plus 49.
        child<LinkImage>("img2")->setPicture(picture);
        const QList<QWidget*> pageList = {&window->pricePage(), &window->wavePage(),
                                          &window->spiralPage(), &window->calendarPage(),
                                          child("ts4")};
        // Sizes are taken before the resize, so buttons can be checked for a fixed size
        // afterwards.
        QMap<QWidget*, QSize> buttonSizes;
        for (QPushButton* button : window->findChildren<QPushButton*>())
            buttonSizes[button] = button->size();
        window->resize(size);
        // For the 1280x800 row this is 400x312, so every page must become 1278x688.
        const QSize grown = size - QSize(880, 488);
        for (QWidget* page : pageList) {
            pages()->setCurrentWidget(page);
            // Lets the newly current page receive its resize and lay out before it is measured.
            QCoreApplication::processEvents();
            QCOMPARE(page->size(), QSize(878, 376) + grown);
            const QList<QWidget*> children =
                page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* child : children) {
                QVERIFY2(page->rect().contains(child->geometry()), qPrintable(child->objectName()));
                // Each pair is checked both ways. A widget is skipped only against itself.
                for (QWidget* other : children)
                    QVERIFY2(child == other || !child->geometry().intersects(other->geometry()),
                             qPrintable(child->objectName() + " / " + other->objectName()));
            }
        }
        // The logs and the calendar take all the growth in both directions. redt1 starts 13 pixels
        // wider than the other logs.
        for (auto [log, base] : {std::pair<QWidget*, QSize>{&window->pricePage().log(), {660, 376}},
                                 {&window->wavePage().log(), {660, 376}},
                                 {&window->spiralPage().log(), {660, 376}},
                                 {child<QTextEdit>("redt1"), {673, 376}},
                                 {&window->calendarPage().calendar(), {878, 376}}})
            QCOMPARE(log->size(), base + grown);
        QCOMPARE(child("TopPnl")->size(), QSize(size.width(), 49));
        // img3 reaches the window's last column, for example 1279 at width 1280.
        QCOMPARE(child<LinkImage>("img3")->geometry().right(), size.width() - 1);
        // x minus the right edge of img2 is 3, which leaves two empty columns between the banners
        // at every size.
        QCOMPARE(child<LinkImage>("img3")->x() - child<LinkImage>("img2")->geometry().right(),
                 3);  // gap kept
        // Buttons keep the size they had at 880x488, whatever the window's size.
        for (auto [button, before] : buttonSizes.asKeyValueRange())
            QCOMPARE(button->size(), before);
        const QRect central = window->centralWidget()->rect();
        QVERIFY(central.contains(pages()->geometry()));
        QVERIFY(!pages()->geometry().intersects(child("TopPnl")->geometry()));
    }

    void toolsMenuOpensOnePositionCalculator() {
        QAction* action = window->findChild<QAction*>("NPnl");
        QVERIFY(action);
        QCOMPARE(action->text(), QString("盈亏计算…"));
        // The third top-level entry, 工具 in the menu order checked in menusAndPageSelection.
        const QList<QAction*> tools = window->menuBar()->actions()[2]->menu()->actions();
        QVERIFY(tools.contains(action));
        action->trigger();
        auto* dialog = window->findChild<PositionCalculatorDialog*>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());  // the logs stay usable beside it
        dialog->buyPriceEdit->setText("10");
        dialog->close();
        // Closing only hides the dialog. Triggering again shows the same one, with what was typed
        // still there.
        action->trigger();  // the same dialog again, with what was typed
        QCOMPARE(window->findChildren<PositionCalculatorDialog*>().size(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->buyPriceEdit->text(), QString("10"));
    }

    void menusAndPageSelection() {
        // Both spacers carry a single space as their caption.
        const QStringList topLevel = {"系统", " ", "工具", " ", "万年历", "关于"};
        const QList<QAction*> actions = window->menuBar()->actions();
        QCOMPARE(actions.size(), topLevel.size());
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions[i]->text(), topLevel[i]);
        QVERIFY(!actions[1]->isEnabled());  // spacerAfterSystem
        // The second spacer is enabled, yet triggering it, like the disabled one, leaves the
        // current page alone.
        QVERIFY(actions[3]->isEnabled());   // spacerAfterTools
        actions[1]->trigger();
        actions[3]->trigger();
        QCOMPARE(pages()->currentWidget(), &window->pricePage());  // spacers do nothing

        // The last entry returns to the price page, so each selection is seen as a real change of
        // page.
        const std::pair<const char*, QWidget*> selections[] = {
            {"N12", &window->wavePage()},
            {"N24", &window->spiralPage()},
            {"N20", &window->calendarPage()},
            {"N11", &window->pricePage()},
        };
        for (const auto& [name, page] : selections) {
            window->findChild<QAction*>(name)->trigger();
            QCOMPARE(pages()->currentWidget(), page);
        }
        // The signal is emitted directly, because really opening the menu would need a popup to be
        // shown.
        emit child<QAction>("N16")->menu()->aboutToShow();  // 关于 selects its page on opening
        QCOMPARE(pages()->currentWidget(), child("ts4"));

        // Starts the text editor, then the calculator, then opens the URL, in this order. The
        // recorded order of programs checks the first two.
        window->findChild<QAction*>("N7")->trigger();
        window->findChild<QAction*>("N5")->trigger();
        window->findChild<QAction*>("N15")->trigger();
        QCOMPARE(effects.programs.size(), 2u);
        QCOMPARE(effects.programs[0], UiEffects::Program::kTextEditor);
        QCOMPARE(effects.programs[1], UiEffects::Program::kCalculator);
        QCOMPARE(effects.urls.size(), 1u);
        QCOMPARE(effects.urls[0].scheme(), QString("https"));
        // programsInstalled is still true, so every start succeeded and no box was shown.
        QVERIFY(effects.boxes.empty());

        // Nothing installed to start: said in a box, not passed over in silence.
        effects.programsInstalled = false;
        // With programsInstalled false, startProgram returns false for each program, and each
        // failure gives its own box.
        window->findChild<QAction*>("N7")->trigger();
        window->findChild<QAction*>("N5")->trigger();
        QCOMPARE(effects.boxes.size(), 2u);
        QCOMPARE(effects.boxes[0].text, QString("没有找到可用的记事本程序（文本编辑器），"
                                                "请先安装一个，例如 gedit 或 mousepad。"));
        QCOMPARE(effects.boxes[1].text,
                 QString("没有找到可用的计算器程序，"
                         "请先安装一个，例如 gnome-calculator 或 galculator。"));
        // The box caption is 6.0 without the "V " of the window title.
        QCOMPARE(effects.boxes[1].caption, QString("Tarnvik股票预测6.0"));
    }

    void startState() {
        QVERIFY(window->pricePage().log().lines().isEmpty());
        QVERIFY(window->wavePage().log().lines().isEmpty());
        // Unlike the other two logs, the spiral log starts with one empty line.
        // spiralPageButtonsAppendTheirRuns counts it.
        QCOMPARE(window->spiralPage().log().lines(), QStringList{QString()});
        for (DateTimePicker* picker :
             {child<DateTimePicker>("ChnCalendarPicker1"),
              child<DateTimePicker>("ChnCalendarPicker2"), child<DateTimePicker>("chnclndrpckr1")})
            QCOMPARE(picker->date(), QDate::currentDate());
        QVERIFY(decimalsButton(2)->isChecked());
        for (QPushButton* b : {button("btn1"), button("btn3"), button("btn4"), button("btn5")})
            QVERIFY(b->isEnabled());
        QCOMPARE(FromUtf8(kProfileName), QString("qvbn"));  // the banners' profile
        // Only checks that the clock has put some text into the status label.
        QVERIFY(!child<QLabel>("RzClockStatus1")->text().isEmpty());
        const QString about = child<QTextEdit>("redt1")->toPlainText();
        QVERIFY(about.contains("说明:本程序有十六项主要功能\n        \n一、黄金分割法预测价格"));
        QVERIFY(
            about.endsWith("                    奇系列引发谷值\n满月焦点{\n"
                           "                   偶系列引发峰值"));
    }

    void priceCommandThroughTheWidgets() {
        // High 20 goes into edt2 and low 10 into edt1.
        typeInto(child<QLineEdit>("edt2"), "20");
        typeInto(child<QLineEdit>("edt1"), "10");
        QTest::mouseClick(button("btn1"), Qt::LeftButton);
        QStringList lines = window->pricePage().log().lines();
        // 4 header lines, 13 levels and 1 closing line.
        QCOMPARE(lines.size(), 4 + 13 + 1);
        // 20 − 0.191 × (20 − 10) = 18.09, shown with the default 2 decimals.
        QCOMPARE(lines[4], QString("第   1  下跌阻力位  0.191 → 18.09"));
        // Only the button that ran is disabled. The others can still run on the same input.
        QVERIFY(!button("btn1")->isEnabled());
        QVERIFY(button("btn3")->isEnabled());

        // 4 decimals, low up: appended after the first block. Another number of decimals is
        // another result, so the used button works again.
        decimalsButton(4)->setChecked(true);
        // Changing the decimals re-enables btn1, because its result would now differ.
        QVERIFY(button("btn1")->isEnabled());
        QTest::mouseClick(button("btn3"), Qt::LeftButton);
        lines = window->pricePage().log().lines();
        // The second block starts right after the first block's 18 lines.
        QCOMPARE(lines[18], QString("〓〓〓〓〓〓〓〓〓〓〓低点上涨〓〓〓〓〓〓〓〓〓〓〓"));
        // 10 + 0.191 × 10 = 11.91, written to 4 decimals. It sits 4 header lines into the block.
        QCOMPARE(lines[22], QString("第   1  上涨目标位  0.191 → 11.9100"));
        QVERIFY(!button("btn3")->isEnabled());

        // Clicking the button goes through the same change of decimals as setChecked, and
        // re-enables btn3.
        QTest::mouseClick(decimalsButton(2), Qt::LeftButton);
        QVERIFY(button("btn3")->isEnabled());
        QTest::mouseClick(button("btn3"), Qt::LeftButton);
        QVERIFY(window->pricePage().log().lines().contains("第   1  上涨目标位  0.191 → 11.91"));
        QVERIFY(!button("btn3")->isEnabled());

        // Any edit enables all four again, even to the same value.
        typeInto(child<QLineEdit>("edt1"), "10");
        // Retyping the same value still counts as an edit.
        for (QPushButton* b : {button("btn1"), button("btn3"), button("btn4"), button("btn5")})
            QVERIFY(b->isEnabled());

        // The clear button leaves exactly the empty line and the header, also when pressed twice.
        button("btn1")->setEnabled(false);
        // btn1 was disabled by hand above so that the clear can be seen to re-enable it. The
        // second click checks that clearing is idempotent.
        QTest::mouseClick(button("btn8"), Qt::LeftButton);
        QTest::mouseClick(button("btn8"), Qt::LeftButton);
        QCOMPARE(window->pricePage().log().lines(),
                 (QStringList{"", "以下数值由Tarnvik计算程序自动生成"}));
        QVERIFY(button("btn1")->isEnabled());
        QVERIFY(effects.boxes.empty());
    }

    void priceMessagesLeaveTheLogAndButtonAlone() {
        // Neither box holds text, so both commands stop at the empty-field message.
        QTest::mouseClick(button("btn1"), Qt::LeftButton);  // both boxes empty
        QTest::mouseClick(button("btn3"), Qt::LeftButton);
        QCOMPARE(effects.boxes.size(), 2u);
        QCOMPARE(effects.boxes[0].text, QString("高点不能为空！"));
        QCOMPARE(effects.boxes[1].text, QString("低点不能为空！"));
        QCOMPARE(effects.boxes[0].caption, QString("Tarnvik股票预测6.0"));
        // Empty input gives a plain message box, not an error box.
        QVERIFY(!effects.boxes[0].error);

        // setText bypasses the key filter, so a malformed number reaches the parse.
        child<QLineEdit>("edt2")->setText("1.2.3");
        child<QLineEdit>("edt1")->setText("1");
        QTest::mouseClick(button("btn5"), Qt::LeftButton);
        QCOMPARE(effects.boxes.size(), 3u);
        QVERIFY(effects.boxes[2].error);
        QCOMPARE(effects.boxes[2].text, QString("'1.2.3' is not a valid floating point value."));
        // A failed parse leaves the button enabled and the log untouched.
        QVERIFY(button("btn5")->isEnabled());
        QVERIFY(window->pricePage().log().lines().isEmpty());
    }

    void inputFilterKeepsTheCaret() {
        QLineEdit* box = child<QLineEdit>("edt2");
        typeInto(box, "123");
        box->setCursorPosition(2);
        // The letter is dropped and the caret stays at 3, where typing left it.
        QTest::keyClick(box, Qt::Key_A);  // "12a3", caret 3
        QCOMPARE(box->text(), QString("123"));
        QCOMPARE(box->cursorPosition(), 3);
        box->setCursorPosition(1);
        // A minus after the first character is refused.
        QTest::keyClick(box, Qt::Key_Minus);
        QCOMPARE(box->text(), QString("123"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        // Emptying the box leaves the filter's 0, not an empty text.
        QCOMPARE(box->text(), QString("0"));
        box->selectAll();
        QTest::keyClicks(box, "-");
        // A minus typed over the selected 0 keeps the 0 after it.
        QCOMPARE(box->text(), QString("-0"));
    }

    // A box emptied by the user holds the filter's 0, selected, so what is typed next replaces
    // it; a lone minus keeps its 0 selected the same way.
    void clearedBoxReadsWhatIsTypedNext_data() {
        // The box is emptied first, then typed is entered with the filter's 0 selected.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("20") << "20"
                            << "20";
        QTest::newRow("negative") << "-5"
                                  << "-5";
        QTest::newRow("point") << ".5"
                               << ".5";
        // The letters are refused one by one, so only the digit replaces the 0.
        QTest::newRow("letters") << "ab7"
                                 << "7";
    }
    void clearedBoxReadsWhatIsTypedNext() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QLineEdit* box = child<QLineEdit>("edt2");  // 输入高点
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, "3456.78");
        // Ctrl+A selects the whole text, so Backspace empties the box in one step.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("0"));
        // The 0 stays selected, so the next key replaces it instead of being appended.
        QCOMPARE(box->selectedText(), QString("0"));
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), expected);

        // Emptied by Backspace alone, the other box does the same.
        QTest::mouseClick(child<QLineEdit>("edt1"), Qt::LeftButton);
        // Here the box is emptied by deleting its only character, not by Ctrl+A.
        QTest::keyClicks(child<QLineEdit>("edt1"), "1");
        QTest::keyClick(child<QLineEdit>("edt1"), Qt::Key_Backspace);
        QTest::keyClicks(child<QLineEdit>("edt1"), "1");
        QCOMPARE(child<QLineEdit>("edt1")->text(), QString("1"));
    }

    void savingWritesGbkWithCrLf() {
        QTemporaryDir dir;
        const QString path = dir.filePath("price.txt");
        // Clearing leaves the empty line and the header, so the file must begin with a bare CRLF.
        button("btn8")->click();
        window->pricePage().log().add("用户输入 abc");
        // Two names are queued: one for this save and one for the second save below.
        effects.saveNames = {path, path};
        child<QAction>("N2")->trigger();
        // Every line ends in CRLF, including the last, and the leading empty line gives the
        // opening \r\n.
        QCOMPARE(DecodeGbk(ReadFile(path)),
                 QString("\r\n以下数值由Tarnvik计算程序自动生成\r\n用户输入 abc\r\n"));
        // No UTF-8 byte-order mark is written.
        QVERIFY(!ReadFile(path).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(ReadFile(path).left(2), QByteArray("\r\n"));

        // The dialog proposes nothing the first time, then the last name.
        window->pricePage().log().clear();
        // Saving an empty log still writes the file, truncating it to zero bytes.
        child<QAction>("N2")->trigger();
        // The first proposal is a null string. The second is the path used last.
        QCOMPARE(effects.proposedNames, (std::vector<QString>{QString(), path}));
        QCOMPARE(ReadFile(path), QByteArray());  // zero lines, empty file
        QVERIFY(effects.boxes.empty());
    }

    // What GBK cannot hold is saved in GB18030 and reads back whole; GBK text stays GBK. (The
    // euro sign keeps GBK's byte 0x80, which strict GB18030 decoders such as this one reject.)
    void savingKeepsWhatGbkCannotHold() {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        // An emoji, a CJK character outside the basic plane and Hangul, none of which GBK can
        // encode.
        const QString typed = QString::fromUtf8("高点 😀 𠀀 한국어");
        window->pricePage().log().add(typed);
        effects.saveNames = {path};
        child<QAction>("N2")->trigger();
        QStringDecoder decoder("GB18030");
        QVERIFY(decoder.isValid());
        // Decoding the whole file as GB18030 gives back the exact text plus CRLF, so nothing was
        // dropped or replaced.
        QCOMPARE(decoder.decode(ReadFile(path)), typed + "\r\n");
        QVERIFY(ReadFile(path).startsWith("\xB8\xDF\xB5\xE3 "));
        QVERIFY(effects.boxes.empty());
    }

    void savingFailuresAreReportedAndLoseNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        window->pricePage().log().add("first");
        effects.saveNames = {path};
        child<QAction>("N2")->trigger();
        // The first save succeeds, so the later failures can be seen to leave this file as it was.
        QCOMPARE(ReadFile(path), QByteArray("first\r\n"));

        // saveNames is now empty, so the dialog counts as cancelled and only the message box
        // appears.
        child<QAction>("N2")->trigger();  // cancelled: nothing written
        QCOMPARE(effects.boxes.size(), 1u);
        QCOMPARE(effects.boxes[0].text, QString("保存文件名为空！"));

        // A name that cannot be written: the stop box with the reason; the log keeps its lines.
        effects.saveNames = {dir.filePath("no/such/dir/file.txt"), dir.path()};
        // The first name lies in a directory that does not exist. The second is the directory
        // itself. Neither can be created as a file.
        child<QAction>("N2")->trigger();
        child<QAction>("N2")->trigger();
        QCOMPARE(effects.boxes.size(), 3u);
        for (std::size_t i = 1; i < 3; ++i) {
            QVERIFY(effects.boxes[i].error);
            QVERIFY(effects.boxes[i].text.startsWith("Cannot create file"));
            QVERIFY(effects.boxes[i].text.endsWith("."));
        }
        // The failed saves do not clear the log.
        QCOMPARE(window->pricePage().log().lines(), QStringList{"first"});
        QCOMPARE(ReadFile(path), QByteArray("first\r\n"));
        // No partial file appears beside kept.txt.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    }

    void fontAndColourChangeOnlyThePriceLog() {
        // The font command changes the price log whichever page is current.
        pages()->setCurrentWidget(&window->wavePage());  // whichever page is showing
        const QFont mmo2Font = window->wavePage().log().font();
        QFont chosen = FaceFont("黑体", 20, true);
        // The first dialog returns chosen, and the second is cancelled with nullopt.
        effects.fonts = {chosen, std::nullopt};
        child<QAction>("N9")->trigger();
        child<QAction>("N9")->trigger();  // cancelled
        QCOMPARE(window->pricePage().log().font(), chosen);
        QCOMPARE(window->wavePage().log().font(), mmo2Font);
        // The first dialog starts from the price log's default font: 宋体 at 19 pixels, not bold.
        QCOMPARE(effects.initialFonts[0].family(), QString("宋体"));
        QCOMPARE(effects.initialFonts[0].pixelSize(), 19);
        QVERIFY(!effects.initialFonts[0].bold());
        // The second dialog starts from the font chosen before.
        QCOMPARE(effects.initialFonts[1], chosen);

        // The colour dialog starts on the log's background: OK at once keeps it, never black.
        const QColor ground = window->pricePage().log().palette().color(QPalette::Base);
        QCOMPARE(ground, QColor(Qt::white));
        // The invalid colour makes FakeEffects return the initial colour, as if OK were pressed at
        // once. Then yellow, then a cancel.
        effects.colors = {QColor(), QColor(Qt::yellow), std::nullopt};
        child<QAction>("N10")->trigger();
        QCOMPARE(window->pricePage().log().palette().color(QPalette::Base), ground);
        child<QAction>("N10")->trigger();
        child<QAction>("N10")->trigger();  // cancelled
        QCOMPARE(window->pricePage().log().palette().color(QPalette::Base), QColor(Qt::yellow));
        QVERIFY(window->wavePage().log().palette().color(QPalette::Base) != QColor(Qt::yellow));
        // The second dialog still starts on white, because the first left the background
        // unchanged.
        QCOMPARE(effects.initialColors, (std::vector<QColor>{ground, ground, QColor(Qt::yellow)}));
    }

    void wavePageButtonsAppendTheirRuns() {
        pages()->setCurrentWidget(&window->wavePage());
        // This run reads no picker. It gives 758 lines, the third of which is a fixed date.
        QTest::mouseClick(button("btn7"), Qt::LeftButton);
        QCOMPARE(window->wavePage().log().lines().size(), 758);
        QCOMPARE(window->wavePage().log().lines()[2],
                 QString("1991 年 01月 30日 (农历 1990年 腊月 十五  星期三 )"));

        // The picked time of day (set in the drop-down's time editor) carries into the dates.
        child<DateTimePicker>("ChnCalendarPicker1")->setDate(QDate(2013, 5, 17));
        // The time is set through the editor in the calendar's navigation bar, and the picker's
        // time follows it.
        child<DateTimePicker>("ChnCalendarPicker1")->timeEditor()->setTime(QTime(18, 44));
        QCOMPARE(child<DateTimePicker>("ChnCalendarPicker1")->time(), QTime(18, 44));
        QCOMPARE(
            child<DateTimePicker>("ChnCalendarPicker1")->timeEditor()->parentWidget()->objectName(),
            QString("qt_calendar_navigationbar"));
        child<DateTimePicker>("ChnCalendarPicker2")
            ->setDateTime(QDateTime(QDate(2013, 8, 25), QTime(18, 44)));
        // 17 May to 25 August at 18:44 spans 100 days, and 0.191 × 100 = 19.10 days lands on 5
        // June.
        QTest::mouseClick(button("btn9"), Qt::LeftButton);
        QStringList lines = window->wavePage().log().lines();
        // Later runs append to the log rather than clearing it.
        QCOMPARE(lines.size(), 758 + 51);
        QCOMPARE(lines[758 + 2],
                 QString("第 1 时间位为 2013年06月05日  距起点  19.10天 （0.191黄金位）"));

        child<DateTimePicker>("ChnCalendarPicker1")->setDate(QDate(2013, 5, 18));  // a Saturday
        QTest::mouseClick(button("btn6"), Qt::LeftButton);
        lines = window->wavePage().log().lines();
        QCOMPARE(lines.size(), 758 + 51 + 56);
        // Starting from Saturday 18 May, the run's first line lists 17 May.
        QVERIFY(lines[758 + 51 + 1].startsWith("2013 年 05月 17日"));
    }

    // Each date command of the table has one button on its page, captioned as the table says,
    // and each that reads a date is in the chart window's 画线 menu. A page holds no other
    // button than these and its 清屏.
    void everyDateCommandHasItsButtonAndMenuItem() {
        // Opening the chart makes it a child of the window, so findChild reaches its menu bar.
        window->onOpenChart();
        auto* chart = window->findChild<ChartWindow*>();
        QVERIFY(chart);
        QStringList drawItems;
        for (QAction* menu : chart->menuBar()->actions())
            if (menu->text() == QStringLiteral("画线"))
                for (QAction* item : menu->menu()->actions())
                    drawItems << item->text();
        for (const DateCommandRow& row : kDateCommands) {
            const QString caption = FromUtf8(row.caption);
            // Each command's page is chosen by PageOf: the spiral page or else the wave page.
            QWidget* page = PageOf(row.kind) == ProjectionPage::kSpiral ? &window->spiralPage()
                                                                        : &window->wavePage();
            int buttons = 0;
            for (const QPushButton* b : page->findChildren<QPushButton*>())
                buttons += b->text() == caption;
            QVERIFY2(buttons == 1, qPrintable(FromUtf8(row.name)));
            // Only commands that read at least one date have an item in 画线.
            QCOMPARE(drawItems.count(caption), row.dateCount > 0 ? 1 : 0);
        }
        for (const DateCommandPage* page : {&window->wavePage(), &window->spiralPage()}) {
            const auto rows = std::ranges::count_if(kDateCommands, [page](const auto& row) {
                return PageOf(row.kind) == page->which();
            });
            // Each page has one button per command of its kind, plus its clear button.
            QCOMPARE(page->findChildren<QPushButton*>().size(), rows + 1);
        }
    }

    void spiralPageButtonsAppendTheirRuns() {
        pages()->setCurrentWidget(&window->spiralPage());
        // One focal date and time feed all five runs below.
        child<DateTimePicker>("chnclndrpckr1")
            ->setDateTime(QDateTime(QDate(2013, 5, 17), QTime(18, 44)));
        const std::pair<QPushButton*, int> buttons[] = {
            {button("btn19"), 76}, {button("btn18"), 107}, {button("btn15"), 86},
            {button("btn20"), 45}, {button("btn17"), 129},
        };
        // 1 + 76 + 107 + 86 + 45 + 129 = 444 lines after the last click.
        int expected = 1;  // the log's first empty line
        for (const auto& [button, count] : buttons) {
            QTest::mouseClick(button, Qt::LeftButton);
            expected += count;
            QCOMPARE(window->spiralPage().log().lines().size(), expected);
        }
        const QStringList lines = window->spiralPage().log().lines();
        QVERIFY(lines.contains("F 2 距焦点 1.00 天的时间为 2013年05月16日  星期四"));
        // A zero distance is written as .00, without a leading zero.
        QVERIFY(lines.contains("F 2 距焦点 .00 天的时间为 2013年05月17日  星期五"));
        // The first run's heading follows the starting empty line and one more line.
        QCOMPARE(lines[2], QString("斐波那契推演"));
    }

    void clearButtonsOfTheDatePages() {
        window->wavePage().log().add("x");
        QTest::mouseClick(button("btn16"), Qt::LeftButton);
        // Unlike the price page's btn8, these clear buttons leave no line at all.
        QVERIFY(window->wavePage().log().lines().isEmpty());
        pages()->setCurrentWidget(&window->spiralPage());
        QTest::mouseClick(button("btn2"), Qt::LeftButton);
        QVERIFY(window->spiralPage().log().lines().isEmpty());
    }

    void editMenuActsOnTheFocusedWidget() {
        pages()->setCurrentWidget(&window->wavePage());
        window->wavePage().log().add("copy me");
        window->wavePage().log().setFocus();
        window->wavePage().log().selectAll();
        // The clipboard is cleared first, so the text found afterwards must come from the copy.
        QApplication::clipboard()->clear();
        window->findChild<QAction*>("NCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("copy me"));

        // In the read-only about text cut and paste change nothing.
        pages()->setCurrentWidget(child("ts4"));
        // Cut and paste work on the focused widget, which is read-only here.
        child<QTextEdit>("redt1")->setFocus();
        child<QTextEdit>("redt1")->selectAll();
        const QString about = child<QTextEdit>("redt1")->toPlainText();
        child<QAction>("NCut")->trigger();
        child<QAction>("NPaste")->trigger();
        QCOMPARE(child<QTextEdit>("redt1")->toPlainText(), about);

        pages()->setCurrentWidget(&window->pricePage());
        child<QLineEdit>("edt2")->setFocus();
        // Paste goes into the focused edt2, and its filter accepts the digits.
        QApplication::clipboard()->setText("42");
        child<QAction>("NPaste")->trigger();
        QCOMPARE(child<QLineEdit>("edt2")->text(), QString("42"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
