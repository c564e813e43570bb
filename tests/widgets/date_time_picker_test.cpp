/*
 * Each test builds a fresh DateTimePicker and puts it on one side of the 1582 gap. It then enters
 * a date one way (typing, stepping, the calendar drop-down or setting a date value) and checks
 * which edge of the gap the picker lands on: 1582-10-15 when the request came from an earlier
 * date, 1582-10-04 when it came from a later one.
 */
#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QtTest>

#include "widgets/date_time_picker.h"

using namespace tarnvik;

// The ten days the calendar skipped in 1582 (10-05 to 10-14) cannot be picked by any way into
// the picker: it moves on in the direction the date was going.
class DateTimePickerTest : public QObject {
    Q_OBJECT

  private slots:
    void typedDaysMoveOn() {
        DateTimePicker picker;
        picker.setDateTime(QDateTime(QDate(1582, 10, 4), QTime(9, 30)));
        picker.setSelectedSection(QDateTimeEdit::DaySection);
        // Typing 08 over the 4th asks for 10-08, which is inside the gap and later than the
        // current date, so the picker goes on to the 15th.
        QTest::keyClicks(&picker, QStringLiteral("08"));
        QCOMPARE(picker.date(), QDate(1582, 10, 15));
        QCOMPARE(picker.time(), QTime(9, 30));  // the time of day stays
        QCOMPARE(picker.dateValue(),
                 (DateTime{*TryEncodeDate(1582, 10, 15), *TryEncodeTime(9, 30, 0)}));
        // Back from the later days.
        picker.setDate(QDate(1582, 10, 25));
        picker.setSelectedSection(QDateTimeEdit::DaySection);
        // From the 25th, typing 12 asks for an earlier day in the gap, so the picker falls back to
        // the 4th.
        QTest::keyClicks(&picker, QStringLiteral("12"));
        QCOMPARE(picker.date(), QDate(1582, 10, 4));
    }

    void steppingJumpsTheGap() {
        DateTimePicker picker;
        picker.setDate(QDate(1582, 10, 4));
        picker.setCurrentSection(QDateTimeEdit::DaySection);
        picker.stepBy(1);
        QCOMPARE(picker.date(), QDate(1582, 10, 15));
        picker.stepBy(-1);
        QCOMPARE(picker.date(), QDate(1582, 10, 4));
        picker.setDate(QDate(1582, 9, 7));
        picker.setCurrentSection(QDateTimeEdit::MonthSection);
        // Month steps count too: 09-07 plus a month is 10-07, and further down 11-09 minus a month
        // is 10-09.
        picker.stepBy(1);
        QCOMPARE(picker.date(), QDate(1582, 10, 15));
        picker.setDate(QDate(1582, 11, 9));
        picker.stepBy(-1);
        QCOMPARE(picker.date(), QDate(1582, 10, 4));
    }

    void theDropDownCannotChooseThem() {
        DateTimePicker picker;
        picker.setDate(QDate(1582, 9, 20));
        QCalendarWidget* calendar = picker.calendarWidget();
        QVERIFY(calendar->dateTextFormat(QDate(1582, 10, 9)).fontStrikeOut());
        QVERIFY(!calendar->dateTextFormat(QDate(1582, 10, 15)).fontStrikeOut());
        // The signal is emitted directly in place of a mouse click; seen from 09-20 the 9th lies
        // ahead, so the picker takes the 15th.
        emit calendar->clicked(QDate(1582, 10, 9));
        QCOMPARE(picker.date(), QDate(1582, 10, 15));
        emit calendar->clicked(QDate(1582, 10, 14));
        QCOMPARE(picker.date(), QDate(1582, 10, 4));
        emit calendar->clicked(QDate(1582, 10, 16));
        QCOMPARE(picker.date(), QDate(1582, 10, 16));
    }

    void aValueSetInTheGapMovesOnToo() {
        DateTimePicker picker;
        picker.setDateValue({*TryEncodeDate(1582, 10, 12), 0});
        QCOMPARE(picker.date(), QDate(1582, 10, 4));  // coming from 2000-01-01, later
        picker.setDate(QDate(1500, 1, 1));
        picker.setDateValue({*TryEncodeDate(1582, 10, 12), 0});
        QCOMPARE(picker.date(), QDate(1582, 10, 15));
    }
};

QTEST_MAIN(DateTimePickerTest)
#include "date_time_picker_test.moc"
