// Exercises: the marks, the progress and the hint for a diagram built towards
// a target type, and the exercise as the student meets it in the windows.
#include "app/app.h"
#include "elemententry.h"
#include "questions.h"

#include "model/diagramgroup.h"
#include "model/elements.h"
#include "model/exercise.h"
#include "model/state.h"
#include "windows/elementdialog.h"
#include "windows/window1.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Module1;

namespace {

// The log as given, and the group its operations generate.
std::vector<GroupOperation> build(const QStringList& entries, bool monoclinic) {
    aa = monoclinic ? 0.05f : 0;
    nc = entries.size();
    for (Integer i = 1; i <= nc; ++i)
        comm(i) = entries[int(i - 1)];
    [] { QVERIFY(rebuild_operations() == Fit::ok); }();
    return closure(diagramOperations()).value_or(std::vector<GroupOperation>{});
}

std::vector<std::string> plain(const QStringList& entries) {
    std::vector<std::string> result;
    for (const QString& entry : entries)
        result.push_back(entry.toStdString());
    return result;
}

QWidget* named(const QString& name) {
    return Window1::instance().findChild<QWidget*>(name);
}

QString panel() {
    auto* text = Window1::instance().findChild<QLabel*>(QStringLiteral("ExerciseText"));
    return text ? text->text() : QString();
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void marksAndProgress_data();
    void marksAndProgress();
    void hintsTakeTheDiagramCloser_data();
    void hintsTakeTheDiagramCloser();
    void levels();
    void exerciseThroughTheWindows();
};

void TestExercise::init() {
    if (ElementDialog* open = ElementDialog::current()) open->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    static_cast<App*>(qApp)->opening();
}

void TestExercise::marksAndProgress_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("wrong"); // the reasons of the wrong ones, in order
    QTest::addColumn<QString>("progress");
    QTest::newRow("P21/c, a screw axis") << 14 << QStringList{"s2001"} << QStringList{}
                                         << "2 of 4 operations generated";
    QTest::newRow("P21/c, done") << 14 << QStringList{"s2001", "i0000"} << QStringList{}
                                 << "Done: your diagram is P 1 2\u2081/c 1 (No. 14)";
    QTest::newRow("P21/c, a mirror")
        << 14 << QStringList{"m20", "i0000"}
        << QStringList{"the Tables' P2\u2081/c has no mirror \u27c2 b at y = 0"}
        << "2 of 4 operations generated";
    QTest::newRow("C2/c, centering and axis") << 15 << QStringList{"L3", "r2001"} << QStringList{}
                                              << "4 of 8 operations generated";
    QTest::newRow("C2/c, the axis at the wrong height")
        << 15 << QStringList{"L3", "r2000"}
        << QStringList{"the Tables' C2/c has no 2-fold rotation axis \u2225 b at 0, y, 0"}
        << "2 of 8 operations generated";
    QTest::newRow("Pnma, a mirror normal to a")
        << 62 << QStringList{"m10"} << QStringList{"the Tables' Pnma has no mirror \u27c2 a at x = 0"}
        << "1 of 8 operations generated";
    QTest::newRow("Pnma, done") << 62 << QStringList{"s3100", "s2000", "i0000"} << QStringList{}
                                << "Done: your diagram is P 2\u2081/n 2\u2081/m 2\u2081/a (No. 62)";
    QTest::newRow("Cmcm, done by its planes")
        << 63 << QStringList{"L3", "m10", "g202", "m31"} << QStringList{}
        << "Done: your diagram is C 2/m 2/c 2\u2081/m (No. 63)";
    QTest::newRow("Cmcm, body centred")
        << 63 << QStringList{"L4", "m10"} << QStringList{"the Tables' Cmcm has no centering I"}
        << "2 of 16 operations generated";
}

void TestExercise::marksAndProgress() {
    QFETCH(int, target);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, wrong);
    QFETCH(QString, progress);
    const auto group = build(entries, target <= 15);
    const ExerciseProgress p = exerciseProgress(target, plain(entries), group);
    QCOMPARE(int(p.marks.size()), entries.size());
    QStringList reasons;
    for (const ExerciseMark& mark : p.marks)
        if (!mark.right) reasons << QString::fromStdString(mark.reason);
    QCOMPARE(reasons, wrong);
    QCOMPARE(QString::fromStdString(p.progress), progress);
    QCOMPARE(p.done, progress.startsWith(QStringLiteral("Done")));
}

void TestExercise::hintsTakeTheDiagramCloser_data() {
    QTest::addColumn<int>("target");
    for (int n : {14, 15, 62, 63, 69, 72})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// From an empty diagram, entering hint after hint always raises the number of
// operations generated, and ends with the target.
void TestExercise::hintsTakeTheDiagramCloser() {
    QFETCH(int, target);
    QStringList entries;
    int generated = 1;
    for (int step = 0; step < 10; ++step) {
        const auto group = build(entries, target <= 15);
        const ExerciseProgress p = exerciseProgress(target, plain(entries), group);
        if (p.done) break;
        const ExerciseHint hint = exerciseHint(target, group);
        QVERIFY(!hint.entry.empty());
        QVERIFY(QString::fromStdString(hint.words).startsWith(QStringLiteral("Hint: add the ")));
        entries << QString::fromStdString(hint.entry);
        const ExerciseProgress after =
            exerciseProgress(target, plain(entries), build(entries, target <= 15));
        QVERIFY2(after.generated > generated, qPrintable(entries.join(' ')));
        generated = after.generated;
        QVERIFY(after.marks.back().right);
    }
    QVERIFY(exerciseProgress(target, plain(entries), build(entries, target <= 15)).done);
    QVERIFY(exerciseHint(target, build(entries, target <= 15)).entry.empty());
}

void TestExercise::levels() {
    QCOMPARE(levelTypes(ExerciseLevel::monoclinicP), (std::vector<int>{3, 4, 6, 7, 10, 11, 13, 14}));
    QCOMPARE(levelTypes(ExerciseLevel::monoclinicC), (std::vector<int>{5, 8, 9, 12, 15}));
    for (int n : levelTypes(ExerciseLevel::orthorhombicCentred))
        QVERIFY(n >= 20 && n != 43 && n != 70);
    QCOMPARE(levelTypes(ExerciseLevel::orthorhombicP).back(), 62);
}

// The exercise as the student meets it: the menu item and its window, the
// panel of the space-group window after every step, the hint, undo, and New.
void TestExercise::exerciseThroughTheWindows() {
    enterElement("m10");
    triggerItem("SymmetryExercise");
    auto* targets = Window1::instance().findChild<QComboBox*>(QStringLiteral("ExerciseTarget"));
    QVERIFY(targets);
    targets->setCurrentIndex(targets->findText(QStringLiteral("14  P2\u2081/c")));
    {
        Answer erase("Erase");
        qobject_cast<QPushButton*>(named("WindowExercise")->findChild<QPushButton*>(
                                       QStringLiteral("PushButton1")))
            ->click();
        QVERIFY(erase.question().asked);
    }
    QCOMPARE(aa, 0.05f);
    QCOMPARE(nc, Integer(0));
    QVERIFY(named("WindowGroup") && named("WindowGroup")->isVisible());
    QCOMPARE(panel(), QStringLiteral("Build P 1 2\u2081/c 1 (No. 14)\n1 of 4 operations generated"));

    enterElement("m20");
    QVERIFY2(panel().contains(QStringLiteral(
                 "wrong  mirror \u27c2 b at y = 0: the Tables' P2\u2081/c has no mirror \u27c2 b at y = 0")),
             qPrintable(panel()));
    triggerItem("FileUndo");
    QVERIFY(!panel().contains(QStringLiteral("wrong")));

    qobject_cast<QPushButton*>(named("ExerciseHint"))->click();
    auto* hint = Window1::instance().findChild<QLabel*>(QStringLiteral("ExerciseHintText"));
    QCOMPARE(hint->text(), QStringLiteral("Hint: add the 2\u2081 screw axis \u2225 b at 0, y, \u00bc."));
    enterElement("s2001");
    QVERIFY(panel().contains(QStringLiteral("right  2\u2081 screw axis \u2225 b at 0, y, \u00bc")));
    QVERIFY(hint->text().isEmpty());
    enterElement("i0000");
    QVERIFY2(panel().endsWith(QStringLiteral("Done: your diagram is P 1 2\u2081/c 1 (No. 14)")),
             qPrintable(panel()));
    {
        Answer erase("Erase");
        triggerItem("FileNew");
    }
    QCOMPARE(panel(), QStringLiteral("The exercise is over. Choose another from the Symmetry menu."));
    QVERIFY(!named("ExerciseHint")->isEnabled());
}

int main(int argc, char** argv) {
    App app(argc, argv);
    app.opening();
    TestExercise test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exercise.moc"
