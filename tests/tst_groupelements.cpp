// The complete diagram: every element of the group the entered elements
// generate, drawn once, in layers that do not depend on the order of entry,
// with labels that never cover one another.
#include "model/diagramgroup.h"
#include "model/groupelements.h"
#include "model/operationtext.h"
#include "model/spacegrouptype.h"
#include "output/outputsize.h"
#include "render/display.h"
#include "render/frame.h"
#include "render/symbolset.h"
#include "session/words.h"
#include "surface.h"
#include "tablesdiagram.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace Module1;
using surface::Scene;

namespace {

// Makes the scene's diagram anew: the entries in its log and the rest
// derived from them.
bool enter(Scene& scene, const QStringList& entries, bool monoclinic) {
    const auto d = surface::rebuilt(
        monoclinic ? CrystalSystem::monoclinic : CrystalSystem::orthorhombic, entries);
    if (!d) return false;
    scene.diagram = *d;
    return true;
}

// The scene's diagram becomes the Tables' diagram of the type.
bool enterTables(Scene& scene, int number) {
    const auto d = tablesDiagram(number);
    if (!d) return false;
    scene.diagram = *d;
    return true;
}

// The standard canvas with every element of the group drawn.
Scene allElements() {
    Scene scene;
    scene.display.allsym = 1;
    return scene;
}

// The element a symbol draws, with the plane symbol drawn at its place.
DrawnElement elementOf(const Symbol& s) {
    DrawnElement e = *entryElement(s.element);
    e.glide = s.glide;
    return e;
}

std::vector<DrawnElement> drawnElements(const Scene& scene) {
    const SymbolLayers layers = diagramSymbols(scene.diagram, scene.display);
    std::vector<DrawnElement> drawn;
    for (const auto* layer : {&layers.planes, &layers.points})
        for (const Symbol& s : *layer)
            drawn.push_back(elementOf(s));
    return drawn;
}

// A symbol in the fields of the entry that would draw it, e for a double glide
// written as glide 4: "m31", "g314", "s3110", "i0111".
QString symbolText(const DrawnElement& e) {
    const auto digits = [&e] {
        return QStringLiteral("%1%2%3").arg(e.at[0]).arg(e.at[1]).arg(e.at[2]);
    };
    switch (e.kind) {
    case DrawnElement::Kind::plane:
        return e.glide == 0
                   ? QStringLiteral("m%1%2").arg(e.axis).arg(e.at[e.axis - 1])
                   : QStringLiteral("g%1%2%3").arg(e.axis).arg(e.at[e.axis - 1]).arg(e.glide);
    case DrawnElement::Kind::axis:
        return (e.screw ? QStringLiteral("s%1") : QStringLiteral("r%1")).arg(e.axis) + digits();
    default:
        return QStringLiteral("i0") + digits();
    }
}

// Whether a drawn symbol shows the operation: its own operations, and a glide
// that coincides with a mirror, which the Tables show by the mirror.
bool shows(const DrawnElement& symbol, const DrawnElement& element) {
    if (symbol == element) return true;
    if (placeOf(symbol) != placeOf(element) || symbol.kind != DrawnElement::Kind::plane)
        return false;
    if (symbol.glide == 0) return true;
    return symbol.glide == doubleGlide && (element.glide == 1 || element.glide == 2);
}

bool monoclinicNumber(int number) {
    return number <= 15;
}

// The types the elements can build: 3 to 74, but Fdd2 and Fddd, whose
// d-glides lie at eighths of the cell.
QList<int> buildableNumbers() {
    QList<int> numbers;
    for (int n = 3; n <= 74; ++n)
        if (n != 43 && n != 70) numbers << n;
    return numbers;
}

struct Named {
    const char* name;
    int number;
};
const Named tableGroups[] = {{"P21/c", 14}, {"C2/c", 15}, {"Pmn21", 31}, {"Pnma", 62}, {"Pbca", 61},
                             {"Cmcm", 63},  {"Cmce", 64}, {"Fmmm", 69},  {"Ibam", 72}};

QImage projectionPicture(const Scene& scene, Integer projection) {
    return surface::paint(scene, [&](Graphics& g) {
        clearwin(g);
        display(g, projection);
    });
}

} // namespace

class TestGroupElements : public QObject {
    Q_OBJECT

  private slots:
    void everyOperationDrawnOnce_data();
    void everyOperationDrawnOnce();
    void elementsOffTheQuarters_data();
    void elementsOffTheQuarters();
    void tablesDiagrams_data();
    void tablesDiagrams();
    void enteredElementsAreNotDrawnAgain();
    void entryElements_data();
    void entryElements();
    void descriptions_data();
    void descriptions();
    void orderOfEntryDoesNotMatter_data();
    void orderOfEntryDoesNotMatter();
    void labelsKeptApart_data();
    void labelsKeptApart();
    void impliedElementsInLighterInk();
    void planesBeneathAxes();
};

void TestGroupElements::everyOperationDrawnOnce_data() {
    QTest::addColumn<int>("number");
    for (int n : buildableNumbers())
        QTest::newRow(qPrintable(QStringLiteral("No. %1").arg(n))) << n;
}

// Every drawn symbol stands for operations of the group, and every operation
// of the group is shown by some symbol.
void TestGroupElements::everyOperationDrawnOnce() {
    QFETCH(int, number);
    Scene scene = allElements();
    QVERIFY(enterTables(scene, number));
    const auto group = closure(tablesOperations(number));
    QVERIFY(group);
    QCOMPARE(*closure(diagramOperations(scene.diagram)), *group);
    QVERIFY(groupElements(*group).undrawable.empty());

    const std::vector<DrawnElement> drawn = drawnElements(scene);
    for (const DrawnElement& symbol : drawn)
        for (const GroupOperation& op : elementOperations(symbol))
            QVERIFY2(std::find(group->begin(), group->end(), op) != group->end(),
                     qPrintable(symbolText(symbol)));
    for (const GroupOperation& op : *group) {
        if (isTranslation(op)) continue;
        const auto element = operationElement(op);
        QVERIFY(element);
        QVERIFY2(std::any_of(drawn.begin(), drawn.end(),
                             [&](const DrawnElement& s) { return shows(s, *element); }),
                 qPrintable(QString::fromStdString(triplet(op))));
    }
    // One symbol for each place.
    std::set<DrawnElement> places;
    for (const DrawnElement& symbol : drawn)
        QVERIFY2(places.insert(placeOf(symbol)).second, qPrintable(symbolText(symbol)));
}

void TestGroupElements::elementsOffTheQuarters_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("Fdd2") << 43;
    QTest::newRow("Fddd") << 70;
}

// The d-glides of Fdd2 and Fddd lie at eighths: the old symbols cannot draw
// them, and the space-group window names them by the Tables' lines.
void TestGroupElements::elementsOffTheQuarters() {
    QFETCH(int, number);
    const auto group = closure(tablesOperations(number));
    QVERIFY(group);
    const GroupElements elements = groupElements(*group);
    QVERIFY(!elements.undrawable.empty());
    for (const GroupOperation& op : elements.undrawable)
        QVERIFY(!operationElement(op));
    const QStringList listed = Words::listingLines(elementListing(*group, {}));
    QVERIFY(std::any_of(listed.begin(), listed.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("implied  d("));
    }));
}

void TestGroupElements::tablesDiagrams_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("expected");
    // Read off the Tables' diagrams of the standard settings.
    const auto row = [](const char* name, int number, const char* symbols) {
        QTest::newRow(name) << number << QString::fromLatin1(symbols).split(QLatin1Char(' '));
    };
    row("P21/c", 14, "i0000 s2001 g212");
    row("C2/c", 15, "r2001 i0000 g202 s2101 i0110 g213");
    row("Pmn21", 31, "s3100 g203 m10");
    row("Pbca", 61, "s3100 s2001 s1010 i0000 g311 g212 g111");
    row("Pnma", 62, "s3100 s2000 s1011 i0000 g311 m21 g113");
    row("Cmcm", 63, "s3000 r2001 r1000 i0000 m31 g202 m10 s3110 s2101 s1010 i0110 g213 g111");
    row("Cmce", 64, "s3010 s2001 r1000 i0000 g314 g212 m10 s3100 r2101 s1010 i0110 g203 g111");
    row("Fmmm", 69,
        "r3000 r2000 r1000 i0000 m30 m20 m10 s3010 s2001 r1011 i0011 g314 g214 g114 "
        "s3100 r2101 s1001 i0101 r3110 s2100 s1010 i0110");
    row("Ibam", 72, "r3000 r2001 r1001 i0000 m30 g202 g102 s3110 s2100 s1010 i0111 g313 g211 g111");
}

void TestGroupElements::tablesDiagrams() {
    QFETCH(int, number);
    QFETCH(QStringList, expected);
    Scene scene = allElements();
    QVERIFY(enterTables(scene, number));
    QStringList drawn;
    for (const DrawnElement& e : drawnElements(scene))
        drawn << symbolText(e);
    drawn.sort();
    expected.sort();
    QCOMPARE(drawn, expected);
}

// An element the student entered is drawn once, as entered; its copies a
// half cell away are its own symbol's, and a plane at 1/2 is the plane at 0.
void TestGroupElements::enteredElementsAreNotDrawnAgain() {
    Scene scene = allElements();
    QVERIFY(enter(scene, {QStringLiteral("m32"), QStringLiteral("i0222")}, false));
    const SymbolLayers layers = diagramSymbols(scene.diagram, scene.display);
    QCOMPARE(layers.planes.size(), std::size_t(1));
    QCOMPARE(layers.points.size(), std::size_t(2)); // the centre, and the 2 ∥ c it makes
    QVERIFY(!layers.planes[0].implied);
    QCOMPARE(layers.planes[0].element.place(), 2);
    const auto centre =
        std::find_if(layers.points.begin(), layers.points.end(),
                     [](const Symbol& s) { return s.element.kind == Element::Kind::centre; });
    QVERIFY(centre != layers.points.end());
    QVERIFY(!centre->implied);
    QCOMPARE(centre->element.point[0], 2);
    // Without the implied elements only the entries are drawn.
    scene.display.allsym = 0;
    QCOMPARE(diagramSymbols(scene.diagram, scene.display).points.size(), std::size_t(1));
}

void TestGroupElements::entryElements_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("mirror at 1/2 is the mirror at 0") << "m12"
                                                      << "m10";
    QTest::newRow("n glide at 1/4") << "g213"
                                    << "g213";
    QTest::newRow("screw axis") << "s2101"
                                << "s2101";
    QTest::newRow("rotation axis at 1/2") << "r3220"
                                          << "r3000";
    QTest::newRow("centre") << "i0121"
                            << "i0101";
}

void TestGroupElements::entryElements() {
    QFETCH(QString, entry);
    QFETCH(QString, symbol);
    const auto e = entryElement(entry.toStdString());
    QVERIFY(e);
    QCOMPARE(symbolText(*e), symbol);
    QVERIFY(!entryElement("L3"));
    // A glide whose dialog has not yet given its code has added nothing.
    QVERIFY(!entryElement("g12"));
    // Entering the element again draws the same symbol.
    QCOMPARE(symbolText(*entryElement(elementEntry(*e))), symbol);
}

void TestGroupElements::descriptions_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("words");
    QTest::newRow("mirror") << "m10" << QString::fromUtf8("mirror \u27c2 a at x = 0");
    QTest::newRow("n glide") << "g213" << QString::fromUtf8("n-glide \u27c2 b at y = \u00bc");
    QTest::newRow("c glide") << "g212" << QString::fromUtf8("c-glide \u27c2 b at y = \u00bc");
    QTest::newRow("b glide normal to a")
        << "g111" << QString::fromUtf8("b-glide \u27c2 a at x = \u00bc");
    QTest::newRow("screw axis") << "s2001"
                                << QString::fromUtf8("2\u2081 screw axis \u2225 b at 0, y, \u00bc");
    QTest::newRow("rotation axis")
        << "r3110" << QString::fromUtf8("2-fold rotation axis \u2225 c at \u00bc, \u00bc, z");
    QTest::newRow("centre") << "i0110"
                            << QString::fromUtf8("inversion centre 1\u0304 at \u00bc, \u00bc, 0");
}

void TestGroupElements::descriptions() {
    QFETCH(QString, symbol);
    QFETCH(QString, words);
    const auto e = entryElement(symbol.toStdString());
    QVERIFY(e);
    QCOMPARE(Words::elementName(*e), words);
    DrawnElement doubleGlidePlane = *entryElement("g311");
    doubleGlidePlane.glide = doubleGlide;
    QCOMPARE(Words::elementName(doubleGlidePlane),
             QString::fromUtf8("e-glide (double glide) \u27c2 c at z = \u00bc"));
}

void TestGroupElements::orderOfEntryDoesNotMatter_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Integer>("implied");
    for (const Named& g : tableGroups)
        for (Integer implied : {0, 1})
            QTest::newRow(qPrintable(
                QStringLiteral("%1, implied %2").arg(QLatin1String(g.name)).arg(implied)))
                << g.number << implied;
}

// The same group entered in two orders gives the same picture in every
// projection, with the positions shown.
void TestGroupElements::orderOfEntryDoesNotMatter() {
    QFETCH(int, number);
    QFETCH(Integer, implied);
    const QStringList forward = entryTexts(tablesEntries(number));
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    Scene scene;
    scene.display.allsym = implied;
    scene.display.eqpos = 1;
    for (Integer projection = 1; projection <= 3; ++projection) {
        QVERIFY(enter(scene, forward, monoclinicNumber(number)));
        const QImage first = projectionPicture(scene, projection);
        QVERIFY(enter(scene, backward, monoclinicNumber(number)));
        const QImage second = projectionPicture(scene, projection);
        QVERIFY2(first == second, qPrintable(QStringLiteral("projection %1").arg(projection)));
    }
}

void TestGroupElements::labelsKeptApart_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("width");
    for (const Named& g : tableGroups)
        for (int width : {400, 3200})
            QTest::newRow(
                qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(g.name)).arg(width)))
                << g.number << width;
}

// No label covers another or the corner stamp, in every projection, on the
// screen's canvas and in a large saved picture.
void TestGroupElements::labelsKeptApart() {
    QFETCH(int, number);
    QFETCH(int, width);
    Scene scene;
    QVERIFY(enterTables(scene, number));
    scene.display.allsym = 1;
    scene.display.eqpos = 1;
    scene.geometry = outputGeometry({width, width * 3 / 4, width / 400}, scene.preferences);
    const Geometry& geo = scene.geometry;
    for (Integer projection = 1; projection <= 3; ++projection) {
        QImage image(int(geo.width), int(geo.height), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Graphics g(painter);
        surface::show(g, scene);
        g.setFontSize(width == 400 ? surface::canvasFont : outputFontSize(geo, scene.preferences));
        display(g, projection);
        const auto& labels = g.labels();
        QVERIFY(labels.size() > 4);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labels[i].rect.intersects(labels[j].rect),
                         qPrintable(QStringLiteral("projection %1: \"%2\" and \"%3\"")
                                        .arg(projection)
                                        .arg(labels[i].text, labels[j].text)));
    }
}

// Elements the student did not enter are drawn in the lighter ink, entered
// ones in the ink of the diagram.
void TestGroupElements::impliedElementsInLighterInk() {
    // A mirror normal to c at 0 and C centering: the n glide coincides with
    // the mirror; the centering adds nothing else normal to c. A 2-fold axis
    // along c at the origin brings, with C, one at 1/4, 1/4.
    Scene scene = allElements();
    QVERIFY(enter(scene, {QStringLiteral("L3"), QStringLiteral("r3000")}, false));
    const QImage picture = projectionPicture(scene, 1);
    // The entered lens at the origin corner's copy (1/2, 1/2) and the implied
    // one at (1/4, 1/4).
    const Geometry& geo = scene.geometry;
    const auto at = [&geo](double h, double v) {
        return QPoint(int(geo.xw(Single(h))), int(geo.yh(Single(v))));
    };
    QCOMPARE(picture.pixelColor(at(0.5, 0.5)), inkColor);
    QCOMPARE(picture.pixelColor(at(0.25, 0.25)), impliedColor);
    scene.display.allsym = 0;
    const QImage entered = projectionPicture(scene, 1);
    QCOMPARE(entered.pixel(at(0.25, 0.25)), qRgb(255, 255, 255));
}

// An axis entered before a plane through it is still whole: planes are drawn
// first, whatever the order of the log.
void TestGroupElements::planesBeneathAxes() {
    Scene scene;
    scene.display.allsym = 0;
    QVERIFY(enter(scene, {QStringLiteral("r3000")}, false));
    const QImage axisAlone = projectionPicture(scene, 1);
    QVERIFY(enter(scene, {QStringLiteral("r3000"), QStringLiteral("g101")}, false));
    const QImage withPlane = projectionPicture(scene, 1);
    // The lens at the frame's centre, where the glide's dashes cross it.
    const QPoint centre(int(scene.geometry.xw(0.5f)), int(scene.geometry.yh(0.5f)));
    for (int dy = -6; dy <= 6; ++dy)
        QCOMPARE(withPlane.pixel(centre + QPoint(0, dy)), axisAlone.pixel(centre + QPoint(0, dy)));
}

QTEST_MAIN(TestGroupElements)
#include "tst_groupelements.moc"
