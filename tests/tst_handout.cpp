/*
 * Makes handout PDFs and reads them back with the command line tools pdftotext, pdfinfo, pdffonts
 * and pdftoppm, so the checks rest on the finished file as well as on what the writer reports. A
 * document gets a diagram, its words come from handoutText, and handoutPdf turns both into bytes
 * and fills a result with the layout. The direct tests hold that layout against the text and
 * pixels read back. The menu tests go through the shared main window instead, where scripted steps
 * answer the modal dialogs, and so they need the application opened first.
 */
#include "app/app.h"
#include "elemententry.h"
#include "legibility.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "output/handoutpage.h"
#include "output/printing.h"
#include "session/document.h"
#include "tablesdiagram.h"
#include "windows/handouttext.h"
#include "windows/window1.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Module1;

// Lets addColumn and QFETCH carry the enum inside a QVariant. The macro has to stand at global
// scope, ahead of the first use of the type in a test table.
Q_DECLARE_METATYPE(Module1::HandoutContent)

namespace {

// Gives what the program wrote to standard output. A program that does not start, or runs longer
// than 60 seconds, gives an empty string, so a caller notices it only as text that is not found.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A text without its white space: the reader of the file guesses the
// spaces from the letters' places, and a long row goes on over lines.
QString flat(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Takes the number from pdfinfo's line, so "Pages:   2" gives 2. Without such a line the result is
// -1, which no real page count equals.
int pageCount(const QString& pdf) {
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The fonts the document names that it does not carry.
QStringList fontsNotEmbedded(const QString& pdf) {
    QStringList missing;
    const QStringList lines = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    // The first two lines of pdffonts are the column titles and a row of dashes.
    for (const QString& line : lines.mid(2)) {
        // The type can be one word or two, so the emb column is counted from the end: ID, object,
        // uni, sub, emb makes it the fifth from last. The object ID takes two fields of its own.
        // The empty piece after the last line break has no fields and is passed over.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // name type [subtype] encoding emb sub uni object ID
        if (fields.size() >= 7 && fields[fields.size() - 5] != QLatin1String("yes"))
            missing << fields.first();
    }
    return missing;
}

// The margins of 15 mm are used again in inkStaysInItsPlaces to find the layout's corner on the
// picture, so the two must change together.
QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

// One written page together with what it was made from, so that a test can compare the words put
// in with the text read back.
struct Written {
    QString text; // pdftotext's, every page
    HandoutResult result;
    HandoutText words;
    QString file;
};

// Each call writes page.pdf in the given folder, so a second call with the same folder replaces
// the file that an earlier Written names. The text and the layout of the earlier one stay good.
// The folder must outlive any use of the file, since QTemporaryDir removes it when destroyed.
Written writePage(const QTemporaryDir& folder, const Document& document, HandoutContent content,
                  const QPageLayout& page = a4()) {
    Written w;
    w.words = handoutText(document);
    const Drawing drawing{document.diagram(), document.display(), Preferences{}};
    const QByteArray pdf = handoutPdf(drawing, w.words, content, page, w.result);
    w.file = folder.filePath(QStringLiteral("page.pdf"));
    QFile file(w.file);
    if (file.open(QIODevice::WriteOnly)) file.write(pdf);
    file.close();
    // With -layout the entries of a table row stay on one line, in reading order, and the last "-"
    // sends the text to standard output, where run picks it up.
    w.text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), w.file, QStringLiteral("-")});
    return w;
}

// Allows half a layout unit on each side for rounding. At 1200 units an inch that is far below
// anything visible.
bool inside(const QRectF& inner, const QRectF& outer) {
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like another with
// _data added supplies the rows for it, and the test then runs once for each row.
class TestHandout : public QObject {
    Q_OBJECT

  private slots:
    void page_data();
    void page();
    void inkStaysInItsPlaces_data();
    void inkStaysInItsPlaces();
    void blankPageHoldsOnlyTheStart();
    void exerciseHeadingGivesNothingAway();
    void cancelledPageIsNotWritten();
    void savePageFromMenu();
    void printPageFromMenu();
};

void TestHandout::page_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<HandoutContent>("content");
    const std::pair<const char*, HandoutContent> contents[] = {
        {"diagrams", HandoutContent::diagrams},
        {"operations", HandoutContent::operations},
        {"whole", HandoutContent::whole},
        {"blank", HandoutContent::blank}};
    // Four groups times four contents make 16 rows, with names such as "62 whole" that can be
    // given on the command line to run one alone.
    for (const int number : {14, 62, 64, 42})
        for (const auto& [name, content] : contents)
            QTest::addRow("%d %s", number, name) << number << content;
}

// The page read back: its heading, its pages, the rows of its tables and
// its fonts; the diagrams inside the margins, apart from each other, the
// key and the text, and legible.
void TestHandout::page() {
    QFETCH(int, number);
    QFETCH(HandoutContent, content);
    Document document;
    document.setDiagram(tablesDiagram(number).value());
    QTemporaryDir folder;
    const Written w = writePage(folder, document, content);
    // Comes first because a page that could not be made would fail the later checks with less
    // telling messages.
    QVERIFY2(w.result.problem.isEmpty(), qPrintable(w.result.problem));
    const QString text = flat(w.text);
    QVERIFY(!w.words.heading.isEmpty());
    for (const QString& line : w.words.heading)
        QVERIFY2(text.contains(flat(line)), qPrintable(line + QStringLiteral(" in ") + text));
    QVERIFY(w.words.heading.first().contains(QStringLiteral("(No. %1)").arg(number)));
    QCOMPARE(pageCount(w.file), w.result.layout.pages);
    QCOMPARE(fontsNotEmbedded(w.file), QStringList());

    // The tables: the operations from the second option on, the Wyckoff
    // positions on the whole page, each row whole.
    QCOMPARE(w.words.tables.size(), std::size_t(3));
    const QStringList& operations = w.words.tables[0];
    const QStringList& wyckoff = w.words.tables[2];
    const bool withOperations =
        content == HandoutContent::operations || content == HandoutContent::whole;
    // The first entry is checked both ways: it must be there when the content asks for it and
    // absent otherwise. The rows below it are looked for only when the table is expected.
    QCOMPARE(text.contains(flat(operations.first())), withOperations);
    for (const QString& row : operations.mid(1))
        if (withOperations) QVERIFY2(text.contains(flat(row)), qPrintable(row));
    QCOMPARE(text.contains(flat(wyckoff.first())), content == HandoutContent::whole);
    for (const QString& row : wyckoff.mid(1))
        if (content == HandoutContent::whole) QVERIFY2(text.contains(flat(row)), qPrintable(row));

    const HandoutLayout& layout = w.result.layout;
    QCOMPARE(layout.diagrams.size(), std::size_t(3));
    // The three diagrams and the key are four rectangles. With j starting at i + 1 each of the six
    // pairs is compared once, and no rectangle with itself.
    std::vector<QRectF> drawn = layout.diagrams;
    drawn.push_back(layout.key);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        QVERIFY(inside(drawn[i], layout.area));
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            QVERIFY(!drawn[i].intersects(drawn[j]));
        // Only the first page's text is compared with the drawings. Later pages are measured in
        // the same area, so their lines may have the same coordinates as a diagram without
        // touching it.
        for (const QRectF& line : layout.text.front())
            QVERIFY(!line.intersects(drawn[i]));
    }
    for (const auto& pageText : layout.text)
        for (const QRectF& line : pageText)
            QVERIFY(inside(line, layout.area));
    for (std::size_t v = 0; v < 3; ++v) {
        // An empty list means that the marks are legible. Otherwise the message carries every
        // fault of this projection, not just the first.
        const QStringList faults = legibility::faults(layout.marks[v]);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

void TestHandout::inkStaysInItsPlaces_data() {
    QTest::addColumn<int>("number");
    for (const int number : {14, 62, 64, 42})
        QTest::addRow("%d", number) << number;
}

// The first page as printed: every dark pixel belongs to the heading, its
// rule, a name, a line of text, a projection's cell or the key. Symbols that
// the diagrams repeat beyond their margins stay off the page.
void TestHandout::inkStaysInItsPlaces() {
    QFETCH(int, number);
    Document document;
    document.setDiagram(tablesDiagram(number).value());
    QTemporaryDir folder;
    const Written w = writePage(folder, document, HandoutContent::operations);
    // At 50 dots an inch an A4 page is only about 413 by 585 pixels, which keeps the visit to
    // every pixel quick.
    const int dpi = 50;
    // With -singlefile no page number is added to the name, so the root "page" becomes page.png,
    // the name read just below.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-r"),
         QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), QStringLiteral("-singlefile"), w.file,
         folder.filePath(QStringLiteral("page"))});
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // The writer's 1200 pixels an inch, from inside the 15 mm margins.
    const double scale = dpi / 1200.0;
    // Layout coordinates start at the corner of the margins, the picture's at the edge of the
    // paper. One pixel is 24 layout units and the margin about 29.5 pixels, so the layout point
    // (1200, 1200) lands near pixel (79.5, 79.5).
    const QPointF corner(15 / 25.4 * dpi, 15 / 25.4 * dpi);
    const HandoutLayout& layout = w.result.layout;
    std::vector<QRectF> places = layout.text.front();
    places.insert(places.end(), layout.diagrams.begin(), layout.diagrams.end());
    places.push_back(layout.key);
    places.push_back(layout.rule);
    QRegion allowed;
    for (const QRectF& place : places) {
        const QRectF shown(place.topLeft() * scale + corner, place.size() * scale);
        // Rounds outwards and then adds a pixel on each side for smoothed edges. A place from 29.5
        // to 40.2 covers pixels 29 to 40, and 28 to 41 after the widening.
        allowed += shown.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    QStringList stray;
    // Pixels of gray 128 and lighter do not count, so the faint rim of a smoothed line is no stray
    // ink.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128 && !allowed.contains(QPoint(x, y)))
                stray << QStringLiteral("(%1,%2)").arg(x).arg(y);
    QVERIFY2(stray.isEmpty(), qPrintable(stray.mid(0, 20).join(QLatin1Char(' '))));
}

// The blank page draws the frames and the start as a diagram without
// entries would, under the heading of the group.
void TestHandout::blankPageHoldsOnlyTheStart() {
    Document group, empty;
    group.setDiagram(tablesDiagram(64).value());
    // The same group number with no entries, to be the measure of what the blank page may draw.
    empty.setDiagram(enteredDiagram(64, {}).value());
    QTemporaryDir folder;
    const Written blank = writePage(folder, group, HandoutContent::blank);
    QVERIFY(flat(blank.text).contains(flat(QStringLiteral("Cmce (No. 64)"))));
    const Written start = writePage(folder, empty, HandoutContent::diagrams);
    const Written full = writePage(folder, group, HandoutContent::diagrams);
    for (std::size_t v = 0; v < 3; ++v) {
        const DrawnMarks& a = blank.result.layout.marks[v];
        const DrawnMarks& b = start.result.layout.marks[v];
        QCOMPARE(a.strokes.size(), b.strokes.size());
        QCOMPARE(a.ovals.size(), b.ovals.size());
        // The full page must have more strokes than the blank one. Without this the equal counts
        // above could also come from a group that had nothing to leave out.
        QVERIFY(full.result.layout.marks[v].strokes.size() > a.strokes.size());
    }
}

// In an exercise under way the heading names the type asked for and its
// system, not its full symbol, which tells which elements to enter.
void TestHandout::exerciseHeadingGivesNothingAway() {
    Document document;
    document.setDiagram(tablesDiagram(62).value());
    ExerciseState exercise;
    exercise.target = 62;
    document.setExercise(exercise);
    const HandoutText words = handoutText(document);
    // Compares the whole list, so any further heading line, the full symbol included, would fail
    // here.
    QCOMPARE(words.heading,
             (QStringList{QStringLiteral("Pnma (No. 62)"), QStringLiteral("orthorhombic")}));
    // Once the exercise has ended there is nothing left to hide, and the full symbol comes back
    // into the heading.
    exercise.ended = true;
    document.setExercise(exercise);
    QVERIFY(
        handoutText(document).heading.contains(QStringLiteral("P 2\u2081/n 2\u2081/m 2\u2081/a")));
}

void TestHandout::cancelledPageIsNotWritten() {
    Document document;
    document.setDiagram(tablesDiagram(64).value());
    HandoutResult result;
    // The last argument is asked during the work whether to go on, and here says no every time.
    // Stopping is told apart from failing: stopped is set, problem stays empty and no bytes come
    // back.
    const QByteArray pdf =
        handoutPdf({document.diagram(), document.display(), Preferences{}}, handoutText(document),
                   HandoutContent::whole, a4(), result, [](double) { return false; });
    QVERIFY(result.stopped);
    QVERIFY(result.problem.isEmpty());
    QVERIFY(pdf.isEmpty());
}

namespace {

// A step that picks the radio button with this object name and accepts the dialog. If the button
// is missing the dialog is rejected, so the test goes on to fail instead of hanging in a modal
// loop. The step keeps only the pointer, so the name must outlive it, as a string literal does.
ModalScript::Step choose(const char* option) {
    return [option](QDialog* dialog) {
        auto* button = dialog->findChild<QRadioButton*>(QLatin1String(option));
        if (!button) return dialog->reject();
        button->click();
        dialog->accept();
    };
}

// Works on the document of the one main window, so the group stays set for whatever runs next.
void showGroup(int number) {
    mainWindow().document().setDiagram(tablesDiagram(number).value());
}

} // namespace

void TestHandout::savePageFromMenu() {
    showGroup(62);
    // The paper the page setup chose last.
    Preferences preferences = mainWindow().preferences();
    // Kept to be put back below, because the window and its preferences are shared with the tests
    // that follow.
    const Preferences before = preferences;
    preferences.psettings =
        pageSetupText(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    mainWindow().setPreferences(preferences);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pnma.pdf"));
    {
        // The script must exist before the menu item is triggered, since the item's modal dialogs
        // hold up this function until they are answered. The steps are used in order: first the
        // options, then the file name.
        const ModalScript script({choose("PageWhole"), ModalScript::saveAs(file)});
        triggerItem(QStringLiteral("FileSavePage"));
        QCOMPARE(script.answered().size(), 2);
    }
    const QString text = flat(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}));
    QVERIFY2(text.contains(flat(QStringLiteral("Pnma (No. 62) P 2\u2081/n 2\u2081/m 2\u2081/a"))),
             qPrintable(text));
    QVERIFY(text.contains(flat(QStringLiteral("Wyckoff positions"))));
    // Letter is 8.5 by 11 inches, at 72 points an inch 612 by 792. An A4 page here would mean that
    // the page setup was not used.
    QVERIFY(
        run(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("612 x 792 pts (letter)")));
    mainWindow().setPreferences(before);
    // Cancelled at the options, nothing is asked further or written.
    const QString other = folder.filePath(QStringLiteral("other.pdf"));
    {
        // The second step is there to catch a file dialog that should not open. One answer in the
        // count shows that it was left unused.
        const ModalScript script({ModalScript::cancel(), ModalScript::saveAs(other)});
        triggerItem(QStringLiteral("FileSavePage"));
        QCOMPARE(script.answered().size(), 1);
    }
    QVERIFY(!QFile::exists(other));
}

void TestHandout::printPageFromMenu() {
    showGroup(64);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("cmce.pdf"));
    {
        // The second step sends the print job to a PDF file, so the test needs no real printer and
        // can read the result back. Any other dialog in its place is rejected.
        const ModalScript script({choose("PageOperations"), [file](QDialog* dialog) {
                                      auto* print = qobject_cast<QPrintDialog*>(dialog);
                                      if (!print) return dialog->reject();
                                      print->printer()->setOutputFormat(QPrinter::PdfFormat);
                                      print->printer()->setOutputFileName(file);
                                      // As the dialog's Print button ends it, with
                                      // the printer already set to a file.
                                      print->done(QDialog::Accepted);
                                  }});
        triggerItem(QStringLiteral("FilePrintPage"));
        QCOMPARE(script.answered().size(), 2);
    }
    const QString text = flat(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}));
    QVERIFY2(text.contains(flat(QStringLiteral("Cmce (No. 64)"))), qPrintable(text));
    QVERIFY(text.contains(flat(QStringLiteral("Symmetry operations"))));
    // The operations option must not bring the table that belongs to the whole page.
    QVERIFY(!text.contains(flat(QStringLiteral("Wyckoff positions"))));
}

// The menu tests reach for mainWindow(), so the application is built and opened before any test
// runs. The number of failed tests becomes the exit code, zero when all pass.
int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestHandout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_handout.moc"
