// Every key keeps its rows apart and its labels off its symbols in every
// language the program speaks: a longer caption wraps within its row.
#include "keywhole.h"
#include "render/hexagonalkey.h"
#include "render/key.h"
#include "render/squarekey.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace Module1;

namespace {

struct Key {
    QSize size;
    int rows;
    void (*draw)(QPainter&, KeyMarks*);
};

const Key keys[] = {
    {keySize, 4, [](QPainter& p, KeyMarks* m) { drawKey(p, m); }},
    {squareKeySize, 7, [](QPainter& p, KeyMarks* m) { drawSquareKey(p, m); }},
    {hexagonalKeySize, 8, [](QPainter& p, KeyMarks* m) { drawHexagonalKey(p, m); }},
};
const char* const keyNames[] = {"three projections", "tetragonal", "trigonal and hexagonal"};

} // namespace

class TestKeyLanguages : public QObject {
    Q_OBJECT

  private slots:
    void keyWhole_data();
    void keyWhole();
};

void TestKeyLanguages::keyWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    const QStringList languages =
        QString::fromLatin1(QUARZEL_FINISHED_LANGUAGES).split(QLatin1Char(','));
    for (const QString& language : languages)
        for (int k = 0; k < int(std::size(keys)); ++k)
            QTest::addRow("%s, %s", qPrintable(language), keyNames[k]) << language << k;
}

void TestKeyLanguages::keyWhole() {
    QFETCH(QString, language);
    QFETCH(int, key);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/quarzel_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    KeyMarks marks;
    const Key& k = keys[key];
    const QStringList faults = keyFaults(k.size, k.rows, k.draw, marks);
    if (const QByteArray folder = qgetenv("QUARZEL_KEY_PICTURES"); !folder.isEmpty()) {
        QImage picture(k.size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        k.draw(painter, nullptr);
        picture.save(
            QStringLiteral("%1/%2-%3.png").arg(QString::fromLocal8Bit(folder), language).arg(key));
    }
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(!marks.empty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char(';'))));
}

QTEST_MAIN(TestKeyLanguages)
#include "tst_keylanguages.moc"
