#include "windows/windowexercise.h"

#include "model/exercise.h"
#include "model/placementexercise.h"
#include "model/spacegrouptype.h"
#include "session/session.h"
#include "windows/placement.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

using namespace Module1;

namespace {

// What each entry of the list holds: a level's code below typeCode, a type
// as typeCode plus its number, a placement task's wording from placementCode,
// a placement task of one system from placementSystemCode.
constexpr int typeCode = 1000;
constexpr int placementCode = 2000;
constexpr int placementSystemCode = 3000;

// The systems on hexagonal axes, once the Symmetry menu offers them.
bool hexagonalOffered() {
    return rulesOf(CrystalSystem::trigonal).buildable &&
           rulesOf(CrystalSystem::hexagonal).buildable;
}

int randomType(ExerciseLevel level) {
    const std::vector<int> choices = levelTypes(level);
    return choices[QRandomGenerator::global()->bounded(int(choices.size()))];
}

} // namespace

void WindowExercise::open(QWidget* main, Session& session) {
    static QPointer<WindowExercise> window;
    if (!window) {
        window = new WindowExercise(main, session);
        // Over the main window, inside the screen.
        const QRect frame = main->frameGeometry();
        placeOnScreen(window, frame.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowExercise::WindowExercise(QWidget* main, Session& session)
    : QWidget(main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session(session) {
    setObjectName(QStringLiteral("WindowExercise"));
    auto* label = new QLabel(this);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("Label1"));
    targets = new QComboBox(this);
    targets->setObjectName(QStringLiteral("ExerciseTarget"));
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("PushButton1"));
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(targets);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setWords();

    connect(ok, &QPushButton::clicked, this, &WindowExercise::PushButton1_Pressed);
}

// The window's words and its targets, as made and again when the language
// changes; the target chosen stays.
void WindowExercise::setWords() {
    setWindowTitle(tr("Exercise"));
    auto* label = findChild<QLabel*>(QStringLiteral("Label1"));
    label->setText(tr("Which space group is to be built? Choose one, or a level for a "
                      "random one. Or place the starting point on a special position "
                      "of a random group. The space-group window then marks what you "
                      "do and gives a hint when asked."));
    findChild<QPushButton*>(QStringLiteral("PushButton1"))->setText(tr("OK"));
    const QVariant chosen = targets->currentData();
    targets->clear();
    fillTargets();
    targets->setCurrentIndex(std::max(0, targets->findData(chosen)));
    // The question describes the window and its one choice.
    setAccessibleDescription(label->text());
    targets->setAccessibleName(tr("Exercise"));
    targets->setAccessibleDescription(label->text());
}

void WindowExercise::fillTargets() {
    const std::pair<ExerciseLevel, QString> levels[] = {
        {ExerciseLevel::monoclinicP, tr("Any monoclinic P group")},
        {ExerciseLevel::monoclinicC, tr("Any monoclinic C group")},
        {ExerciseLevel::orthorhombicP, tr("Any orthorhombic P group")},
        {ExerciseLevel::orthorhombicCentred, tr("Any centred orthorhombic group")},
        {ExerciseLevel::tetragonal, tr("Any tetragonal group")},
        {ExerciseLevel::trigonal, tr("Any trigonal group")},
        {ExerciseLevel::hexagonal, tr("Any hexagonal group")}};
    for (const auto& [level, caption] : levels) {
        const bool onHexagonalAxes =
            level == ExerciseLevel::trigonal || level == ExerciseLevel::hexagonal;
        if (!onHexagonalAxes || hexagonalOffered())
            targets->addItem(caption, QVariant::fromValue(int(level)));
    }
    // Every type a diagram of an offered system can be built as.
    for (int number = firstTablesType; number <= lastListedType; ++number) {
        if (!rulesOf(systemOfType(number)).buildable) continue;
        const TablesType type = tablesType(number);
        if (!type.unbuildable.empty()) continue;
        targets->addItem(
            QStringLiteral("%1  %2").arg(type.number).arg(QString::fromStdString(type.symbol)),
            typeCode + type.number);
    }
    targets->addItem(tr("Place the starting point: any group"),
                     placementCode + int(PlacementWording::either));
    targets->addItem(tr("Place the starting point on a named position"),
                     placementCode + int(PlacementWording::byName));
    if (hexagonalOffered()) {
        targets->addItem(tr("Place the starting point: any trigonal group"),
                         placementSystemCode + int(CrystalSystem::trigonal));
        targets->addItem(tr("Place the starting point: any hexagonal group"),
                         placementSystemCode + int(CrystalSystem::hexagonal));
    }
}

void WindowExercise::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && targets) setWords();
    QWidget::changeEvent(event);
}

void WindowExercise::PushButton1_Pressed() {
    const int data = targets->currentData().toInt();
    const bool started =
        data >= placementSystemCode ? session.startPlacement(session.randomPlacementTask(
                                          CrystalSystem(data - placementSystemCode)))
        : data >= placementCode
            ? session.startPlacement(
                  session.randomPlacementTask(PlacementWording(data - placementCode)))
            : session.startExercise(data >= typeCode ? data - typeCode
                                                     : randomType(ExerciseLevel(data)));
    if (started) close();
}

// Enter takes the target shown, Escape closes, as in a dialog.
void WindowExercise::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton1_Pressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
