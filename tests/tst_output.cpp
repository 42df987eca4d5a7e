#include "app/app.h"
#include "elemententry.h"
#include "mainwindow.h"
#include "modalscript.h"
#include "output/outputsize.h"
#include "output/pictures.h"
#include "output/plotdrawing.h"
#include "output/printing.h"
#include "questions.h"
#include "render/graphics.h"
#include "session/document.h"
#include "windows/canvas.h"
#include "windows/savebusy.h"
#include "windows/window1.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace Module1;

namespace {

Window1& window() {
    return mainWindow();
}

// What the canvases draw with: their size, margins and scale.
Geometry screenGeometry() {
    return window().canvasGeometry();
}

// The preferences in force with another saving factor.
void setSavingFactor(Integer factor) {
    // Starts from the preferences in force, so that setting them again changes nothing but the
    // factor. A factor of 0 stands for half the window size.
    Preferences preferences = window().preferences();
    preferences.ipf = factor;
    window().setPreferences(preferences);
}

// The frame's blue counts as dark too: pure blue has a grey value of 39. Checks for dark lines
// therefore sample points away from the frame.
bool isDark(QRgb pixel) {
    return qGray(pixel) < 128;
}
bool isBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}

int darkIn(const QImage& image, const QRect& area) {
    int count = 0;
    // Clipping keeps pixel() inside the image; an area wholly outside it counts 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += isDark(image.pixel(x, y));
    return count;
}

// The saved pictures as they would be read back from their files.
std::array<QImage, 3> decoded(const PlotPictures& plots) {
    // QVERIFY2 leaves its function with a plain return, which would not compile in a function
    // returning an array, hence the lambda. After a failure the test is marked as failed, but
    // decoding still goes on below.
    [&plots] { QVERIFY2(plots.problem.isEmpty(), qPrintable(plots.problem)); }();
    std::array<QImage, 3> images;
    for (std::size_t v = 0; v < 3; ++v)
        images[v] = QImage::fromData(plots.png[v], "PNG");
    return images;
}

void resizeContent(int width, int height) {
    mainWindow().setContentSize(width, height);
    QTRY_COMPARE(mainWindow().content()->size(), QSize(width, height));
}

// A save file on a disk with room for so many more bytes: it takes what fits,
// saying nothing, and refuses the rest, as a full disk does.
class FullDisk : public QSaveFile {
  public:
    // The file is not opened here; the test hands it to savePicture() as it is.
    FullDisk(const QString& name, qint64 room) : QSaveFile(name), room(room) {}

  protected:
    qint64 writeData(const char* data, qint64 length) override {
        // Reached only by a write after the room has run out. The write that used up the last
        // bytes returned a short count without an error, so the caller learns the reason only if
        // it tries to write the rest.
        if (room == 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 taken = QSaveFile::writeData(data, std::min(length, room));
        // A failed write returns -1, which must not be subtracted, or the disk would gain a byte.
        room -= std::max<qint64>(taken, 0);
        return taken;
    }

  private:
    qint64 room;
};

// While it lives, the system lets no file of this process grow past so many
// bytes: a write beyond them fails with "File too large".
class FileSizeLimit {
  public:
    // By default SIGXFSZ ends the process. Ignoring it lets the oversized write return an error
    // instead, and the former handler is kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        // Only the soft limit is lowered. The hard limit stays, as an unprivileged process could
        // not raise it again and the destructor could not restore the old state.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes first and the handler second, so that no write meets the low limit with
        // the default signal action back in force.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    // A copy's destructor would lift the limit while the first object still counts on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before{};
    void (*handler)(int);
};

// Reads a message box's text and presses its only button.
ModalScript::Step readMessage(QString& text) {
    // The step keeps a reference to `text`, which must outlive the script that runs it.
    return [&text](QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // A dialog of another kind is rejected so that its event loop ends and the test fails on
        // its checks instead of hanging.
        if (!box) return dialog->reject();
        text = box->text();
        box->buttons().first()->click();
    };
}

// A file that cannot be opened reads as empty, so the contains() and startsWith() checks made on
// the result fail for it.
QByteArray contentsOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs `work` on every pass of the event loop while it lives, so that it
// runs in the middle of a save.
class DuringSave {
  public:
    explicit DuringSave(std::function<void()> work) {
        // The timer is also the connection's context, so the work cannot run once this object is
        // gone. What the work captures by reference must live at least as long.
        QObject::connect(&timer, &QTimer::timeout, &timer, std::move(work));
        // An interval of 0 makes the timer fire whenever the event loop has handled its pending
        // events.
        timer.start(0);
        saveProgressInterval = 0;
    }
    // Also puts back showAfter, which the constructor leaves alone: busySaveCanBeCancelled() sets
    // it to 0 before creating this object and relies on this line to undo it.
    ~DuringSave() {
        saveProgressInterval = 30;
        SaveBusy::showAfter = 500;
    }
    DuringSave(const DuringSave&) = delete;
    DuringSave& operator=(const DuringSave&) = delete;

  private:
    QTimer timer;
};

} // namespace

class TestOutput : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void pictureSizes_data();
    void pictureSizes();
    void pageSizes_data();
    void pageSizes();
    void outputFont_data();
    void outputFont();
    void picturesAreDrawnEnlarged();
    void stampUnderEachPicture_data();
    void stampUnderEachPicture();
    void pictureThatCannotBeMade();
    void savePictureIsAllOrNothing();
    void savePictureNamesTheCause_data();
    void savePictureNamesTheCause();

    void saveSkipsCancelledDialog();
    void saveAtHalfWindowSize();
    void impliedElementsAreSaved();
    void saveFailureIsReported_data();
    void saveFailureIsReported();
    void saveRefusedSizeOffersNothing();
    void saveDialogOffersThreeTypes();
    void savedFormatFollowsTypeAndName_data();
    void savedFormatFollowsTypeAndName();
    void otherPictureKindIsRefused();
    void suffixAddedToExistingFileAsks();
    void busySaveCanBeCancelled_data();
    void busySaveCanBeCancelled();
    void paintDuringSaveSeesTheScreen();
    void closeDuringSaveIsHonouredAfter();

    void printedPagesShowTheThreeProjections();
    void printingAtScaleZeroStillDrawsLines();
    void printingToPdfGivesThreePages();
    void printDialogsCancelled();
    void pageSetupIsRemembered();
};

void TestOutput::init() {
    resizeContent(800, 600);
    openMainWindow();
}

void TestOutput::pictureSizes_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<Integer>("factor");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<Integer>("scale");
    QTest::newRow("800 x 600 times 4")
        << QSize(800, 600) << Integer(4) << QSize(3200, 2400) << Integer(4);
    QTest::newRow("800 x 600 times 1")
        << QSize(800, 600) << Integer(1) << QSize(800, 600) << Integer(1);
    // A window taller than wide uses only half its height: 800 / 2 = 400.
    QTest::newRow("taller than wide")
        << QSize(600, 800) << Integer(1) << QSize(600, 400) << Integer(1);
    // The size halves but the scale stays at 1, so lines are as thick as on the screen.
    QTest::newRow("1/2: half the window at scale 1")
        << QSize(800, 600) << Integer(0) << QSize(400, 300) << Integer(1);
    // Both reductions apply: the width is 600 / 2 = 300, the height 800 / 2 / 2 = 200.
    QTest::newRow("1/2, taller than wide")
        << QSize(600, 800) << Integer(0) << QSize(300, 200) << Integer(1);
    QTest::newRow("1920 x 1080 times 5")
        << QSize(1920, 1080) << Integer(5) << QSize(9600, 5400) << Integer(5);
}

void TestOutput::pictureSizes() {
    QFETCH(QSize, window);
    QFETCH(Integer, factor);
    QFETCH(QSize, picture);
    QFETCH(Integer, scale);
    const OutputSize size = pictureSize(window.width(), window.height(), factor);
    QCOMPARE(QSize(int(size.width), int(size.height)), picture);
    QCOMPARE(size.scale, scale);
}

void TestOutput::pageSizes_data() {
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QSize>("diagram");
    QTest::addColumn<Integer>("scale");
    // The expected scales are the page width over the window's 800 without the fraction: 5100 /
    // 800 = 6.375 gives 6, 6600 / 800 = 8.25 gives 8, and 400 / 800 = 0.5 gives 0.
    QTest::newRow("portrait 5100 x 6600: upper half")
        << QSize(5100, 6600) << QSize(5100, 3300) << Integer(6);
    QTest::newRow("landscape: the whole area")
        << QSize(6600, 5100) << QSize(6600, 5100) << Integer(8);
    QTest::newRow("smaller than the window") << QSize(400, 500) << QSize(400, 250) << Integer(0);
}

void TestOutput::pageSizes() {
    QFETCH(QSize, page);
    QFETCH(QSize, diagram);
    QFETCH(Integer, scale);
    const OutputSize size = pageSize(page.width(), page.height(), 800, 600);
    QCOMPARE(QSize(int(size.width), int(size.height)), diagram);
    QCOMPARE(size.scale, scale);
}

void TestOutput::outputFont_data() {
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<Integer>("scale");
    QTest::addColumn<Integer>("fontStep");
    QTest::addColumn<QSize>("margins");
    QTest::addColumn<double>("font");
    // The margins are a tenth of the surface in each direction, whatever the scale: 3200 x 2400
    // gives 320 and 240.
    QTest::newRow("saved 3200 x 2400")
        << QSize(3200, 2400) << Integer(4) << Integer(2) << QSize(320, 240) << 128.0;
    QTest::newRow("saved 800 x 600")
        << QSize(800, 600) << Integer(1) << Integer(2) << QSize(80, 60) << 32.0;
    QTest::newRow("printed 5100 x 3300")
        << QSize(5100, 3300) << Integer(6) << Integer(2) << QSize(510, 330) << 177.0;
    // Raising the font step from 2 to 6 at scale 4 adds 16 to the 128 of the first row; the
    // margins do not depend on it.
    QTest::newRow("font +2 at scale 4")
        << QSize(3200, 2400) << Integer(4) << Integer(6) << QSize(320, 240) << 144.0;
}

void TestOutput::outputFont() {
    QFETCH(QSize, surface);
    QFETCH(Integer, scale);
    QFETCH(Integer, fontStep);
    QFETCH(QSize, margins);
    QFETCH(double, font);
    const Geometry screen = screenGeometry();
    // Default preferences with only the font step changed keep the expected sizes independent of
    // what the window has in force.
    Preferences preferences;
    preferences.ifont = fontStep;
    const Geometry geo = outputGeometry({surface.width(), surface.height(), scale}, preferences);
    QCOMPARE(QSize(int(geo.xbord), int(geo.ybord)), margins);
    QCOMPARE(outputFontSize(geo, preferences), font);
    QVERIFY(screenGeometry() == screen);
}

// The three pictures are the window size times the saving factor, drawn with
// the enlarged geometry, and the screen geometry is back afterwards.
void TestOutput::picturesAreDrawnEnlarged() {
    enterElement("m10");
    const Geometry screen = screenGeometry();
    const auto images = decoded(
        drawPictures(mainWindow().drawing(), pictureSize(800, 600, 4), stampText(QDateTime())));
    QVERIFY(screenGeometry() == screen);
    for (const QImage& picture : images) {
        QCOMPARE(picture.size(), QSize(3200, 2400));
        QVERIFY(!picture.hasAlphaChannel());
        QCOMPARE(picture.pixel(5, 5), qRgb(255, 255, 255));
    }
    // The frame's left edge lies at the margin of 320; pens are 8 wide.
    const QImage& ab = images[0];
    QVERIFY(isBlue(ab.pixel(320, 600)));
    QVERIFY(!isBlue(ab.pixel(300, 600)));
    // ab: the mirror across the middle at row 1200, 8 pixels thick.
    QVERIFY(isDark(ab.pixel(1600, 1200)) && isDark(ab.pixel(1600, 1197)));
    QVERIFY(!isDark(ab.pixel(1600, 1210)));
    // ca: the same mirror upright at column 1600.
    QVERIFY(isDark(images[2].pixel(1600, 1000)));
    QVERIFY(!isDark(images[1].pixel(1600, 1000)));
    // Each picture starts white: nothing of ab is left in bc or ca.
    QVERIFY(!isDark(images[1].pixel(1600, 1200)) && !isDark(images[2].pixel(2200, 1200)));
}

void TestOutput::stampUnderEachPicture_data() {
    QTest::addColumn<bool>("stamped");
    QTest::newRow("time stamp") << true;
    QTest::newRow("no time stamp") << false;
}

// The stamp is centred on the bottom edge in half the base font, the same in
// all three pictures.
void TestOutput::stampUnderEachPicture() {
    QFETCH(bool, stamped);
    Drawing drawing = mainWindow().drawing();
    drawing.preferences.istamp = stamped;
    const QString stamp = stampText(QDateTime(QDate(2026, 12, 13), QTime(19, 45)));
    QVERIFY(stamp.contains("19") && stamp.contains("45"));
    const auto images = decoded(drawPictures(drawing, pictureSize(800, 600, 4), stamp));
    const QRect band(800, 2400 - 64, 1600, 64); // glyphs of size 64 above the bottom edge
    const QImage strip = images[0].copy(0, 2300, 3200, 100);
    for (const QImage& picture : images) {
        QCOMPARE(darkIn(picture, band) > 100, stamped);
        QCOMPARE(darkIn(picture, QRect(0, 2300, 700, 100)), 0);
        QCOMPARE(darkIn(picture, QRect(2500, 2300, 700, 100)), 0);
        QCOMPARE(picture.copy(0, 2300, 3200, 100), strip);
    }
}

void TestOutput::pictureThatCannotBeMade() {
    const Geometry screen = screenGeometry();
    const PlotPictures plots = drawPictures(mainWindow().drawing(), {40000, 600, 5}, QString());
    QVERIFY(plots.problem.contains("40000"));
    QVERIFY(plots.problem.contains("32767"));
    for (const QByteArray& png : plots.png)
        QVERIFY(png.isEmpty());
    QVERIFY(screenGeometry() == screen);
}

void TestOutput::savePictureIsAllOrNothing() {
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString good = folder.filePath("ab.png");
    // savePicture() returns an empty string on success and the reason as text otherwise.
    QCOMPARE(savePicture(encodePicture(picture), good), QString());
    QCOMPARE(QImage(good).size(), QSize(40, 30));
    // Replacing an existing file.
    picture = QImage(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QCOMPARE(savePicture(encodePicture(picture), good), QString());
    QCOMPARE(QImage(good).size(), QSize(20, 10));
    // A folder that does not exist: an explanation, and nothing left behind.
    const QString bad = folder.filePath("missing/bc.png");
    QVERIFY(!savePicture(encodePicture(picture), bad).isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"ab.png"});
}

void TestOutput::savePictureNamesTheCause_data() {
    QTest::addColumn<int>("size");       // of the picture's file
    QTest::addColumn<int>("room");       // bytes the disk still takes
    QTest::addColumn<bool>("sizeLimit"); // a limit on file size rather than a full disk
    QTest::addColumn<QString>("reason");

    const QString full = QStringLiteral("No space left on device");
    const QString tooLarge = QStringLiteral("File too large");
    QTest::newRow("disk full") << 40000 << 0 << false << full;
    QTest::newRow("disk full halfway") << 40000 << 20000 << false << full;
    // The first write takes 4000 of the 8000 bytes and reports no error; the reason appears only
    // when the remaining 4000 are tried.
    QTest::newRow("small picture, disk full halfway") << 8000 << 4000 << false << full;
    QTest::newRow("file size limit") << 40000 << 20000 << true << tooLarge;
    // Smaller than a file's write buffer: it would fail only as it is committed.
    QTest::newRow("small picture, file size limit") << 8000 << 4000 << true << tooLarge;
}

// A picture that does not fit says why, in the system's words, and the file
// it was to replace keeps its contents.
void TestOutput::savePictureNamesTheCause() {
    QFETCH(int, size);
    QFETCH(int, room);
    QFETCH(bool, sizeLimit);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString name = folder.filePath("ab.png");
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the earlier picture");
    old.close();

    // savePicture() is given finished bytes, so filler of the right length serves as well as a
    // real picture.
    const QByteArray png(size, 'p');
    QString told;
    if (sizeLimit) {
        // The limit applies to the whole process, so it lives only in this block and is lifted
        // before the checks below read files or report results.
        const FileSizeLimit limit{rlim_t(room)};
        told = savePicture(png, name);
    } else {
        // The file object is gone by the end of this block. QSaveFile discards uncommitted
        // contents when destroyed, so the folder is listed only after that.
        FullDisk file(name, room);
        told = savePicture(png, file);
    }
    QCOMPARE(told, reason);
    // Hidden files are listed too, so that a leftover temporary file would be noticed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ab.png"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the earlier picture"));
}

void TestOutput::saveSkipsCancelledDialog() {
    setSavingFactor(1);
    QTemporaryDir folder;
    const Geometry screen = screenGeometry();
    {
        // The dialogs come in the order ab, bc, ca. The first is cancelled and the other two save
        // as type 1, SVG, and type 2, PDF. The script has to exist before the menu item is
        // triggered, because the call returns only after the last dialog.
        const ModalScript script({ModalScript::cancel(),
                                  ModalScript::saveAsType(1, folder.filePath("bc.svg")),
                                  ModalScript::saveAsType(2, folder.filePath("ac.pdf"))});
        triggerItem("FileSavePlot");
        QCOMPARE(script.answered(), (QStringList{"QFileDialog", "QFileDialog", "QFileDialog"}));
    }
    // entryList() sorts by name, so ac.pdf comes before bc.svg although it was saved later.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"ac.pdf", "bc.svg"}));
    QVERIFY(contentsOf(folder.filePath("bc.svg")).contains("viewBox=\"0 0 800 600\""));
    QVERIFY(screenGeometry() == screen);
}

void TestOutput::saveAtHalfWindowSize() {
    setSavingFactor(0);
    QTemporaryDir folder;
    {
        const ModalScript script({ModalScript::saveAs(folder.filePath("ab.png")),
                                  ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
    }
    const QImage ab(folder.filePath("ab.png"));
    QCOMPARE(ab.size(), QSize(400, 300));
    // The margin of the 400-wide picture is 40, where the frame's left edge runs.
    QVERIFY(isBlue(ab.pixel(40, 150))); // drawn at scale 1, like the screen
    QCOMPARE(screenGeometry().pf, 1);
}

// With every element of the group shown, the saved pictures show the implied
// ones too, in their lighter ink: a 2-fold axis along c at the origin and C
// centering bring the axis at 1/4, 1/4.
void TestOutput::impliedElementsAreSaved() {
    setSavingFactor(0);
    enterElement("r3000");
    enterElement("L3");
    const auto savedAb = [] {
        QTemporaryDir folder;
        const ModalScript script({ModalScript::saveAs(folder.filePath("ab.png")),
                                  ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
        // The picture is read into memory before the temporary folder is removed at the end of the
        // lambda.
        return QImage(folder.filePath("ab.png"));
    };
    // In the 400 x 300 picture the frame starts at 40, 30 and measures 320 x 240. The point 1/4,
    // 1/4 is therefore at 40 + 80 = 120 and 30 + 60 = 90, still white while implied elements are
    // hidden.
    QCOMPARE(savedAb().pixel(120, 90), qRgb(255, 255, 255));
    triggerItem("Windowall");
    const QImage ab = savedAb();
    QCOMPARE(ab.pixel(120, 90), impliedColor.rgb());
    QCOMPARE(ab.pixel(200, 150), inkColor.rgb()); // the entered axis's copy at 1/2, 1/2
    // The item is a toggle: triggering it a second time hides the implied elements again, as the
    // next line confirms.
    triggerItem("Windowall");
    QCOMPARE(window().document().display().allsym, Integer(0));
}

// A file that cannot be written is named in a message; the remaining
// pictures are still offered.
void TestOutput::saveFailureIsReported_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << 0 << "ab.png";
    QTest::newRow("SVG") << 1 << "ab.svg";
    QTest::newRow("PDF") << 2 << "ab.pdf";
}

void TestOutput::saveFailureIsReported() {
    QFETCH(int, type);
    QFETCH(QString, name);
    setSavingFactor(1);
    QTemporaryDir folder;
    const Geometry screen = screenGeometry();
    Question told;
    {
        // The folder "missing" does not exist, so the save of ab fails. The steps that follow are
        // the message, bc saved normally and ca cancelled.
        const ModalScript script({ModalScript::saveAsType(type, folder.filePath("missing/" + name)),
                                  [&told](QDialog* dialog) {
                                      auto* box = qobject_cast<QMessageBox*>(dialog);
                                      if (!box) return dialog->reject();
                                      // Set only when a message box really appeared, so that a
                                      // silent failure cannot pass.
                                      told.asked = true;
                                      told.text = box->text();
                                      box->buttons().first()->click();
                                  },
                                  ModalScript::saveAs(folder.filePath("bc.png")),
                                  ModalScript::cancel()});
        triggerItem("FileSavePlot");
    }
    QVERIFY(told.asked);
    QVERIFY(told.text.contains(name));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"bc.png"});
    QVERIFY(screenGeometry() == screen);
}

// Each dialog lists the three file types, PNG first; choosing another type
// changes the suggested name's suffix.
void TestOutput::saveDialogOffersThreeTypes() {
    QStringList filters, names;
    const auto look = [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        // fileNameEdit and fileTypeCombo are object names inside Qt's own file dialog; a native
        // system dialog has no such children. If one is not found, the lists stay empty and the
        // comparisons at the end fail.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (!files || !name || !types) return dialog->reject();
        filters = files->nameFilters();
        names << name->text();
        // Two steps down the list go from PNG to SVG to PDF, and the name is read after each one,
        // which makes three names with the first.
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(types, Qt::Key_Down);
            names << name->text();
        }
        dialog->reject();
    };
    const ModalScript script({look, ModalScript::cancel(), ModalScript::cancel()});
    triggerItem("FileSavePlot");
    QCOMPARE(filters,
             (QStringList{"PNG picture (*.png)", "SVG drawing (*.svg)", "PDF document (*.pdf)"}));
    QCOMPARE(names, (QStringList{"ab.png", "ab.svg", "ab.pdf"}));
}

void TestOutput::savedFormatFollowsTypeAndName_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("PNG as suggested") << 0 << "ab.png"
                                      << "ab.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << 1 << "ab.svg"
                         << "ab.svg" << QByteArray("<?xml");
    QTest::newRow("PDF") << 2 << "ab.pdf"
                         << "ab.pdf" << QByteArray("%PDF");
    // A name without a suffix gets that of the chosen type.
    QTest::newRow("PNG without suffix") << 0 << "ab"
                                        << "ab.png" << QByteArray("\x89PNG");
    QTest::newRow("PDF without suffix") << 2 << "ab"
                                        << "ab.pdf" << QByteArray("%PDF");
    // A suffix of one of the three types wins over the type chosen in the list, for the name and
    // for the contents.
    QTest::newRow("SVG named against PDF") << 2 << "ab.svg"
                                           << "ab.svg" << QByteArray("<?xml");
    QTest::newRow("PNG named against SVG") << 1 << "ab.png"
                                           << "ab.png" << QByteArray("\x89PNG");
}

void TestOutput::savedFormatFollowsTypeAndName() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(QByteArray, start);
    setSavingFactor(1);
    QTemporaryDir folder;
    {
        const ModalScript script({ModalScript::saveAsType(type, folder.filePath(typed)),
                                  ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
    // The first bytes show the real format, which a file name alone would not prove.
    QVERIFY(contentsOf(folder.filePath(saved)).startsWith(start));
}

// x.jpg is not written as a PNG: a message says why, and the dialog comes
// back with the chosen type's suffix.
void TestOutput::otherPictureKindIsRefused() {
    setSavingFactor(1);
    QTemporaryDir folder;
    QString told, offeredAgain;
    {
        // Five steps: the refused name, the message, the same dialog once more, then the dialogs
        // of the other two pictures. The count below fails if the dialog does not come back.
        const ModalScript script({ModalScript::saveAs(folder.filePath("x.jpg")), readMessage(told),
                                  [&offeredAgain](QDialog* dialog) {
                                      if (auto* name =
                                              dialog->findChild<QLineEdit*>("fileNameEdit"))
                                          offeredAgain = name->text();
                                      dialog->reject();
                                  },
                                  ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
        QCOMPARE(script.answered().size(), 5);
    }
    QVERIFY2(told.contains("x.jpg"), qPrintable(told));
    QCOMPARE(offeredAgain, QString("x.png"));
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// The dialog asked about "ab" only; the file saved is "ab.pdf", which is
// replaced only when the user says so.
void TestOutput::suffixAddedToExistingFileAsks() {
    setSavingFactor(1);
    QTemporaryDir folder;
    const QString existing = folder.filePath("ab.pdf");
    QFile old(existing);
    // The old contents must really be there, or the later check for a PDF would not prove a
    // replacement.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("earlier") == 7);
    old.close();
    QStringList asked;
    const auto answer = [&asked](const QString& button) {
        // The button's name is captured by value because the returned step runs long after
        // answer() has ended; `asked` is shared by both steps.
        return [&asked, button](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) return dialog->reject();
            asked << box->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) b->click();
        };
    };
    {
        // Cancel in the question leads back to the file dialog for the same picture, so the name
        // is given twice before Replace lets the save through.
        const ModalScript script({ModalScript::saveAsType(2, folder.filePath("ab")),
                                  answer("Cancel"),
                                  ModalScript::saveAsType(2, folder.filePath("ab")),
                                  answer("Replace"), ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
    }
    QCOMPARE(asked.size(), 2);
    QVERIFY(asked.first().contains("ab.pdf"));
    QVERIFY(contentsOf(existing).startsWith("%PDF"));
}

void TestOutput::busySaveCanBeCancelled_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// A busy cursor from the start; the progress dialog's Cancel, or Escape,
// stops the save before any file dialog, and everything is as it was.
void TestOutput::busySaveCanBeCancelled() {
    QFETCH(bool, escape);
    enterElement("m10");
    const Geometry screen = screenGeometry();
    const QString entry = window().document().diagram().comm(1);
    QList<Qt::CursorShape> cursors;
    int passes = 0;
    SaveBusy::showAfter = 0;
    {
        const DuringSave during([&] {
            if (const QCursor* cursor = QGuiApplication::overrideCursor())
                cursors << cursor->shape();
            auto* progress = mainWindow().findChild<QProgressDialog*>("SaveProgress");
            if (!progress || !progress->isVisible() || ++passes != 3) return;
            if (escape)
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                progress->findChild<QPushButton*>()->click();
        });
        const ModalScript none(
            {ModalScript::cancel(), ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
        QCOMPARE(none.answered(), QStringList());
    }
    QVERIFY(passes >= 3);
    QVERIFY(!cursors.isEmpty());
    QVERIFY(std::all_of(cursors.begin(), cursors.end(),
                        [](Qt::CursorShape shape) { return shape == Qt::WaitCursor; }));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QCOMPARE(mainWindow().findChild<QProgressDialog*>("SaveProgress"), nullptr);
    QVERIFY(screenGeometry() == screen);
    QCOMPARE(window().document().diagram().nc, Integer(1));
    QCOMPARE(window().document().diagram().comm(1), entry);
}

// The window is painted during a save exactly as before it: the enlarged
// pictures' geometry is never in force while it paints.
void TestOutput::paintDuringSaveSeesTheScreen() {
    enterElement("m10");
    Canvas* ab = mainWindow().canvas(1);
    const QImage before = ab->grab().toImage();
    int paints = 0, different = 0;
    {
        const DuringSave during([&] {
            ++paints;
            if (ab->grab().toImage() != before) ++different;
        });
        const ModalScript script(
            {ModalScript::cancel(), ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
    }
    QVERIFY(paints >= 3);
    QCOMPARE(different, 0);
}

// A click on the close box while the pictures are drawn is kept: the save
// goes on to its dialogs, and the window closes when it is over.
void TestOutput::closeDuringSaveIsHonouredAfter() {
    Window1& window = mainWindow();
    bool closeAsked = false, openAfterAsking = false;
    {
        const DuringSave during([&] {
            if (closeAsked) return;
            closeAsked = true;
            window.close();
            openAfterAsking = window.isVisible();
        });
        const ModalScript script(
            {ModalScript::cancel(), ModalScript::cancel(), ModalScript::cancel()});
        triggerItem("FileSavePlot");
        QCOMPARE(script.answered().size(), 3);
    }
    QVERIFY(closeAsked);
    QVERIFY(openAfterAsking);
    QVERIFY(!window.isVisible());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

void TestOutput::saveRefusedSizeOffersNothing() {
    // 7000 times 5 is 35000, a width the message has to name. No file dialog may follow; the
    // script's one step would only close it.
    setSavingFactor(5);
    resizeContent(7000, 600);
    const Geometry screen = screenGeometry();
    {
        const Answer ok(QStringLiteral("OK"));
        const ModalScript none({ModalScript::cancel()});
        triggerItem("FileSavePlot");
        QVERIFY(ok.question().asked);
        QVERIFY(ok.question().explanation.contains("35000"));
    }
    QVERIFY(screenGeometry() == screen);
}

// Three pages, ab, bc and ca, each diagram in the upper half of a portrait
// page, the stamp on the middle line.
void TestOutput::printedPagesShowTheThreeProjections() {
    enterElement("m31");
    const Geometry screen = screenGeometry();
    const int width = 1020, height = 1320;
    QImage pages(width, 3 * height, QImage::Format_RGB32);
    pages.fill(Qt::white);
    QPainter painter(&pages);
    int page = 0;
    const QString problem = printPages(painter, mainWindow().drawing(), width, height, 800, 600,
                                       ":13.12.26 19:45 ", [&] {
                                           painter.translate(0, height);
                                           return ++page < 3;
                                       });
    painter.end();
    QCOMPARE(problem, QString());
    QCOMPARE(page, 2);
    QVERIFY(screenGeometry() == screen);
    // Diagram of 1020 x 660: margins 102 and 66, so the frame runs 66 to 594.
    const auto at = [&](int p, int x, int y) { return pages.pixel(x, p * height + y); };
    for (int p = 0; p < 3; ++p) {
        QVERIFY(isBlue(at(p, 102, 400)));
        QCOMPARE(darkIn(pages, QRect(0, p * height + 700, width, height - 700)), 0);
        QVERIFY(darkIn(pages, QRect(300, p * height + 630, 420, 30)) > 20); // the stamp
    }
    // A mirror normal to c at 1/4: face-on in ab, upright at 1/4 in bc, across at 1/4 in ca.
    const int upright = 102 + 816 / 4, across = 66 + 528 / 4;
    QVERIFY(!isDark(at(0, upright, 400)) && !isDark(at(0, 510, across)));
    QVERIFY(isDark(at(1, upright, 400)) && !isDark(at(1, 510, across)));
    QVERIFY(!isDark(at(2, upright, 400)) && isDark(at(2, 510, across)));
}

// A page smaller than the window gives scale 0; every line still shows.
void TestOutput::printingAtScaleZeroStillDrawsLines() {
    enterElement("m10");
    enterElement("g212");
    QImage pages(400, 3 * 500, QImage::Format_RGB32);
    pages.fill(Qt::white);
    QPainter painter(&pages);
    printPages(painter, mainWindow().drawing(), 400, 500, 800, 600, QString(), [&] {
        painter.translate(0, 500);
        return true;
    });
    painter.end();
    // The first page: 400 x 250, margins 40 and 25, frame 40..360 x 25..225.
    QVERIFY(isBlue(pages.pixel(40, 60)) || isDark(pages.pixel(40, 60)));
    QVERIFY(isDark(pages.pixel(200, 125)));               // the mirror across the middle
    QVERIFY(darkIn(pages, QRect(115, 30, 10, 190)) > 20); // the glide upright at 1/4, dashed
}

void TestOutput::printingToPdfGivesThreePages() {
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("diagram.pdf"));
    const Geometry screen = screenGeometry();
    QCOMPARE(printPages(printer, mainWindow().drawing(), 800, 600, ":now "), QString());
    QVERIFY(screenGeometry() == screen);
    QFile pdf(folder.filePath("diagram.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 3);
}

void TestOutput::printDialogsCancelled() {
    const Geometry screen = screenGeometry();
    {
        const ModalScript script({ModalScript::cancel()});
        triggerItem("FilePrint");
        QCOMPARE(script.answered().size(), 1);
    }
    // Cancelling the first dialog, the page setup, stores nothing. The check also needs psettings
    // to be empty when the test starts.
    QVERIFY(window().preferences().psettings.isEmpty());
    {
        // Accepting the page setup brings up the print dialog. Cancelling that one stops the
        // printing but keeps the page setup.
        const ModalScript script({ModalScript::accept(), ModalScript::cancel()});
        triggerItem("FilePrint");
        QCOMPARE(script.answered().size(), 2);
    }
    QVERIFY(!window().preferences().psettings.isEmpty());
    QVERIFY(screenGeometry() == screen);
}

// The page setup accepted last time is where the next one starts, even when
// the print dialog after it was cancelled.
void TestOutput::pageSetupIsRemembered() {
    Preferences preferences = window().preferences();
    // Cleared first, so that the result does not depend on a page setup accepted in an earlier
    // test.
    preferences.psettings.clear();
    window().setPreferences(preferences);
    {
        const ModalScript script({[](QDialog* dialog) {
                                      auto* landscape =
                                          dialog->findChild<QRadioButton*>("landscape");
                                      if (landscape) landscape->click();
                                      dialog->accept();
                                  },
                                  ModalScript::cancel()});
        triggerItem("FilePrint");
    }
    QVERIFY(window().preferences().psettings.contains("landscape"));
    // Starts as portrait, so the comparison fails if the dialog never opens or has no such button.
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    {
        const ModalScript script({[&offered](QDialog* dialog) {
            auto* landscape = dialog->findChild<QRadioButton*>("landscape");
            offered = landscape && landscape->isChecked() ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait;
            dialog->reject();
        }});
        triggerItem("FilePrint");
    }
    QCOMPARE(offered, QPageLayout::Landscape);
    // The fallback given here is a default layout, which is portrait, so landscape can only have
    // come from the stored text.
    const QPageLayout back = pageSetupFromText(window().preferences().psettings, QPageLayout());
    QCOMPARE(back.orientation(), QPageLayout::Landscape);
}

// Written out instead of using QTEST_MAIN because the tests need an App as application object, and
// it has to be opened before the first of them uses the window.
int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestOutput test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_output.moc"
