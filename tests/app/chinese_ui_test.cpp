/*
 * Checks that UseChineseForQt, called on the running application, makes Qt's built-in button and
 * calendar texts Chinese. The widgets are built only after the call has succeeded.
 */
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include "app/chinese_ui.h"

using namespace tarnvik;

// Run under LANG=C: Qt's own texts turn Chinese only through the program's choice.
class ChineseUiTest : public QObject {
    Q_OBJECT
  private slots:
    void qtTextsAreChineseOnAnEnglishMachine() {
        QVERIFY(UseChineseForQt(*QCoreApplication::instance()));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QString("确定"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QString("取消"));

        QCalendarWidget calendar;
        // QLocale counts months from 1 and weekdays from Monday as 1, so this is May and Monday in
        // short form.
        QCOMPARE(calendar.locale().standaloneMonthName(5), QString("五月"));
        QCOMPARE(calendar.locale().dayName(1, QLocale::ShortFormat), QString("周一"));
    }
};

QTEST_MAIN(ChineseUiTest)
#include "chinese_ui_test.moc"
