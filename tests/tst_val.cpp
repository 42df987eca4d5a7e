#include "model/val.h"

#include <QTest>

using Module1::Val;

class TestVal : public QObject {
    Q_OBJECT

  private slots:
    void leadingNumber_data();
    void leadingNumber();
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
    QTest::newRow("too large to hold") << "1e999" << 0.0;
    QTest::newRow("comma is not a decimal point") << "0,5" << 0.0;
}

void TestVal::leadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Val(text), value);
}

QTEST_APPLESS_MAIN(TestVal)
#include "tst_val.moc"
