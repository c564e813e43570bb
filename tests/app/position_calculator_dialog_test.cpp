/*
 * Drives PositionCalculatorDialog through its line edits with simulated keystrokes and reads the
 * result labels by key. Checks cover the default rate texts and the computed cost, fees, net,
 * return and break-even. They also cover the profit and loss colours, the problem message shown
 * for bad input, and a round trip through setRateTexts and rateTexts.
 */
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/position_calculator_dialog.h"

using namespace tarnvik;

class PositionCalculatorDialogTest : public QObject {
    Q_OBJECT
  private:
    // Looks up the label for a result key such as "net" or "cost" and returns its text, which is
    // empty when nothing was computed.
    static QString shown(const PositionCalculatorDialog& dialog, const char* key) {
        return dialog.resultLabel(QString::fromLatin1(key))->text();
    }
    // Replaces the edit's text as a user would (select all, Backspace, then type), so the dialog
    // sees the same edits the keyboard would give.
    static void type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

  private slots:
    void startsWithTheDefaultRatesAndAsksForTheTrade() {
        PositionCalculatorDialog dialog;
        QCOMPARE(dialog.commissionEdit->text(), QString("0.00025"));
        QCOMPARE(dialog.minimumCommissionEdit->text(), QString("5"));
        QCOMPARE(dialog.stampDutyEdit->text(), QString("0.0005"));
        QCOMPARE(dialog.transferFeeEdit->text(), QString("0.00001"));
        // A fresh dialog has no buy price, so that is the problem reported and no net is shown.
        QCOMPARE(dialog.problemLabel->text(), QString("买入价格不能为空"));
        QVERIFY(shown(dialog, "net").isEmpty());
    }

    void profitRedLossGreenAsTheUserTypes() {
        PositionCalculatorDialog dialog;
        type(dialog.buyPriceEdit, "10");
        type(dialog.sellPriceEdit, "11");
        type(dialog.sharesEdit, "1000");
        QVERIFY(dialog.problemLabel->text().isEmpty());
        // Buying 1000 at 10: 10000.00 plus the 5.00 minimum commission (2.50 at the rate is below
        // it) plus a 0.10 transfer fee gives 10005.10.
        QCOMPARE(shown(dialog, "cost"), QString("10005.10"));
        QCOMPARE(shown(dialog, "stamp_duty"), QString("5.50"));
        // Selling at 11: 11000.00 less 5.00 commission, 5.50 stamp duty and a 0.11 transfer fee is
        // 10989.39, and 10989.39 - 10005.10 = 984.29.
        QCOMPARE(shown(dialog, "net"), QString("984.29"));
        // 984.29 / 10005.10 is about 9.838 %, shown with two decimals.
        QCOMPARE(shown(dialog, "return_percent"), QString("9.84%"));
        // The sale must cover 10005.10 plus the 5.00 minimum commission, with 0.051 % taken off
        // the proceeds. That is about 10.0152 per share, shown as the next fen up, 10.02.
        QCOMPARE(shown(dialog, "break_even"), QString("10.02"));
        QVERIFY(dialog.resultLabel("net")->styleSheet().contains("#d01010"));

        // 9500.00 less 5.00, 0.10 (0.095 half up) and 4.75 is 9490.15.
        type(dialog.sellPriceEdit, "9.5");
        QCOMPARE(shown(dialog, "net"), QString("-514.95"));
        QVERIFY(dialog.resultLabel("net")->styleSheet().contains("#108010"));

        // Two fees round up together at 20500.00: the break-even is the fen below.
        type(dialog.buyPriceEdit, "20479.095");
        type(dialog.sellPriceEdit, "20499.99");
        type(dialog.sharesEdit, "1");
        // At 20499.99 the net is exactly 0.00, so the break-even must be this price and not the
        // fen above.
        QCOMPARE(shown(dialog, "net"), QString("0.00"));
        QCOMPARE(shown(dialog, "break_even"), QString("20499.99"));
    }

    void badInputSaysWhatAndComputesNothing() {
        PositionCalculatorDialog dialog;
        type(dialog.buyPriceEdit, "10");
        type(dialog.sellPriceEdit, "11");
        type(dialog.sharesEdit, "100.5");
        // A fractional share count gives the share-range message and clears every result.
        QCOMPARE(dialog.problemLabel->text(),
                 QString("股数须为1到1000000000之间的整数（一手为100股）"));
        QVERIFY(shown(dialog, "net").isEmpty());
        QVERIFY(shown(dialog, "cost").isEmpty());

        type(dialog.sharesEdit, "1000000001");  // one more than the limit it names
        // One past the upper bound gives the same message as a fraction does.
        QCOMPARE(dialog.problemLabel->text(),
                 QString("股数须为1到1000000000之间的整数（一手为100股）"));

        type(dialog.sharesEdit, "100");
        type(dialog.stampDutyEdit, "x");
        // Once shares are valid again, the non-numeric stamp-duty rate becomes the problem
        // reported, and the results stay cleared.
        QCOMPARE(dialog.problemLabel->text(), QString("印花税率为0到1之间的小数，最多8位小数"));
        QVERIFY(shown(dialog, "net").isEmpty());
    }

    void rateTextsComeBack() {
        PositionCalculatorDialog dialog;
        PositionTexts rates = DefaultRateTexts();
        rates.commission = "0.0002";
        rates.minimumCommission = "0";
        // rateTexts() returns the texts just set, including a zero minimum commission.
        dialog.setRateTexts(rates);
        QCOMPARE(dialog.rateTexts().commission, std::string("0.0002"));
        QCOMPARE(dialog.rateTexts().minimumCommission, std::string("0"));
    }
};

QTEST_MAIN(PositionCalculatorDialogTest)
#include "position_calculator_dialog_test.moc"
