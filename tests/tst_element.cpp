// Log entries read into their fields and written back.
#include "model/element.h"

#include <QTest>

using namespace Module1;

Q_DECLARE_METATYPE(Element::Kind)

class TestElement : public QObject {
    Q_OBJECT

  private slots:
    void entries_data();
    void entries();
    void refused_data();
    void refused();
    void centerings();
};

// Each kind of entry: its fields, and the same text written back.
void TestElement::entries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Element::Kind>("kind");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QList<int>>("point");
    QTest::addColumn<int>("glide");
    QTest::addColumn<int>("centering");
    using K = Element::Kind;
    QTest::newRow("mirror") << "m21" << K::mirror << 2 << QList<int>{0, 1, 0} << 0 << 0;
    QTest::newRow("glide") << "g213" << K::glide << 2 << QList<int>{0, 1, 0} << 3 << 0;
    QTest::newRow("glide at a half") << "g322" << K::glide << 3 << QList<int>{0, 0, 2} << 2 << 0;
    QTest::newRow("rotation") << "r2001" << K::rotation << 2 << QList<int>{0, 0, 1} << 0 << 0;
    QTest::newRow("screw") << "s3110" << K::screw << 3 << QList<int>{1, 1, 0} << 0 << 0;
    QTest::newRow("centre") << "i0121" << K::centre << 0 << QList<int>{1, 2, 1} << 0 << 0;
    QTest::newRow("centering") << "L5" << K::centering << 0 << QList<int>{0, 0, 0} << 0 << 5;
    QTest::newRow("primitive") << "L0" << K::centering << 0 << QList<int>{0, 0, 0} << 0 << 0;
    QTest::newRow("rhombohedral") << "L6" << K::centering << 0 << QList<int>{0, 0, 0} << 0 << 6;
    QTest::newRow("a 4_1 axis") << "4+(0,0,1/4) 0,1/2,z" << K::general << 0 << QList<int>{0, 0, 0}
                                << 0 << 0;
    QTest::newRow("a d-glide at an eighth")
        << "d(1/4,1/4,0) x,y,1/8" << K::general << 0 << QList<int>{0, 0, 0} << 0 << 0;
}

void TestElement::entries() {
    QFETCH(QString, entry);
    QFETCH(Element::Kind, kind);
    QFETCH(int, axis);
    QFETCH(QList<int>, point);
    QFETCH(int, glide);
    QFETCH(int, centering);
    const auto e = Element::parse(entry.toStdString());
    QVERIFY(e);
    QCOMPARE(e->kind, kind);
    QCOMPARE(e->axis, axis);
    QCOMPARE((QList<int>{e->point[0], e->point[1], e->point[2]}), point);
    QCOMPARE(e->glide, glide);
    QCOMPARE(e->centering, centering);
    QCOMPARE(QString::fromStdString(e->text()), entry);
}

// What no dialog writes: unfinished entries, unknown letters, fields out of
// range, letters among the digits.
void TestElement::refused_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("empty") << "";
    QTest::newRow("unfinished plane") << "m2";
    QTest::newRow("unfinished glide") << "g21";
    QTest::newRow("unfinished axis") << "r20";
    QTest::newRow("too long") << "m210";
    QTest::newRow("unknown letter") << "x21";
    QTest::newRow("no axis d") << "m41";
    QTest::newRow("plane at three quarters") << "m23";
    QTest::newRow("glide without a glide") << "g210";
    QTest::newRow("glide code 4") << "g214";
    QTest::newRow("centre with an axis") << "i1000";
    QTest::newRow("axis without a direction") << "r0000";
    QTest::newRow("centering 7") << "L7";
    QTest::newRow("a letter for a digit") << "r2a01";
    QTest::newRow("a line of the Tables miswritten") << "4+ 0, 0, z";
    QTest::newRow("the identity") << "1";
    QTest::newRow("a translation") << "t(1/2,1/2,0)";
    QTest::newRow("a 4-fold screw by a third") << "4+(0,0,1/3) 0,0,z";
    QTest::newRow("a glide by a third") << "g(1/3,1/3,0) x,y,0";
}

void TestElement::refused() {
    QFETCH(QString, entry);
    QVERIFY(!Element::parse(entry.toStdString()));
}

// The translations each centering adds, in 48ths; F's third is the sum of
// two, R's (2/3,1/3,1/3) and (1/3,2/3,2/3) of obverse hexagonal axes.
void TestElement::centerings() {
    using T = std::vector<std::array<int, 3>>;
    QCOMPARE(centeringTranslations(0), T{});
    QCOMPARE(centeringTranslations(1), (T{{0, 24, 24}}));
    QCOMPARE(centeringTranslations(2), (T{{24, 0, 24}}));
    QCOMPARE(centeringTranslations(3), (T{{24, 24, 0}}));
    QCOMPARE(centeringTranslations(4), (T{{24, 24, 24}}));
    QCOMPARE(centeringTranslations(5), (T{{24, 24, 0}, {24, 0, 24}}));
    QCOMPARE(centeringTranslations(6), (T{{32, 16, 16}, {16, 32, 32}}));
    QCOMPARE(Element::parse("L6")->centeringLetter(), 'R');
    QCOMPARE(axesInPlane(1), (std::array<int, 2>{2, 3}));
    QCOMPARE(axesInPlane(2), (std::array<int, 2>{1, 3}));
    QCOMPARE(axesInPlane(3), (std::array<int, 2>{1, 2}));
}

QTEST_GUILESS_MAIN(TestElement)
#include "tst_element.moc"
