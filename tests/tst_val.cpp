/*
 * Runs tables of texts through two readers and compares the numbers that come back. Val takes the
 * number a text begins with and gives 0 if there is none; coordinateValue reads fractions as well
 * and otherwise agrees with Val. Each _data slot fills the rows, and the slot of the same name
 * runs once for each row.
 */
#include "model/coordinatetext.h"
#include "model/val.h"

#include <QTest>

#include <cmath>

using Module1::coordinateValue;
using Module1::Val;

class TestVal : public QObject {
    Q_OBJECT

  private slots:
    void leadingNumber_data();
    void leadingNumber();
    void typedCoordinate_data();
    void typedCoordinate();
    void fractionOverZero();
};

void TestVal::leadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal") << "0.25" << 0.25;
    QTest::newRow("no leading zero") << ".1" << 0.1;
    QTest::newRow("negative") << "-0.5" << -0.5;
    QTest::newRow("plus sign") << "+2" << 2.0;
    QTest::newRow("exponent") << "1e-1" << 0.1;
    QTest::newRow("blanks first") << "   7.5" << 7.5;
    QTest::newRow("text after the number") << "0.3 and more" << 0.3;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blank") << "  " << 0.0;
    QTest::newRow("word") << "abc" << 0.0;
    QTest::newRow("number after text") << "x=0.2" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    // 1e999 is beyond the range of a double; 0 is expected here, not infinity.
    QTest::newRow("too large to hold") << "1e999" << 0.0;
    // Reading stops at the comma, which leaves the leading 0.
    QTest::newRow("comma is not a decimal point") << "0,5" << 0.0;
}

void TestVal::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference, but an expected 0 is met only by exactly
    // 0.
    QCOMPARE(Val(text), value);
}

// A coordinate typed as the Tables write it is read exactly; any other text
// reads as the leading number it always did.
void TestVal::typedCoordinate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("half") << "1/2" << 0.5;
    QTest::newRow("negative quarter") << "-1/4" << -0.25;
    QTest::newRow("three eighths") << "3/8" << 0.375;
    QTest::newRow("third") << "1/3" << 1.0 / 3;
    QTest::newRow("blanks around") << "  1 / 2 " << 0.5;
    // U+2212 is the typographic minus, a different character from the hyphen in "-1/4".
    QTest::newRow("minus sign") << "\u22121/4" << -0.25;
    QTest::newRow("one half sign") << "\u00bd" << 0.5;
    QTest::newRow("one quarter sign") << "\u00bc" << 0.25;
    QTest::newRow("three quarters sign") << "\u00be" << 0.75;
    QTest::newRow("negative half sign") << "-\u00bd" << -0.5;
    // A whole number before the sign is added to it: 1 + 0.25 = 1.25.
    QTest::newRow("whole and a quarter") << "1\u00bc" << 1.25;
    QTest::newRow("decimal as before") << "0.25" << 0.25;
    QTest::newRow("point first as before") << ".1" << 0.1;
    QTest::newRow("word as before") << "abc" << 0.0;
    QTest::newRow("empty as before") << "" << 0.0;
    QTest::newRow("comma as before") << "0,5" << 0.0;
}

void TestVal::typedCoordinate() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(coordinateValue(text), value);
}

// Nothing is over zero: such a coordinate is refused as no place at all.
void TestVal::fractionOverZero() {
    // A plain floating-point division would give infinity, for which isnan is false.
    QVERIFY(std::isnan(coordinateValue(QStringLiteral("1/0"))));
}

QTEST_APPLESS_MAIN(TestVal)
#include "tst_val.moc"
