#include "windows/windowexercise.h"

#include "model/exercise.h"
#include "model/spacegrouptype.h"
#include "windows/exercise.h"
#include "windows/placement.h"
#include "windows/window1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

using namespace Module1;

void WindowExercise::open() {
    static QPointer<WindowExercise> window;
    if (!window) {
        window = new WindowExercise;
        // Over the main window, inside the screen.
        const QRect main = Window1::instance().frameGeometry();
        placeOnScreen(window, main.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowExercise::WindowExercise()
    : QWidget(&Window1::instance(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("WindowExercise"));
    setWindowTitle(tr("Exercise"));
    auto* label = new QLabel(tr("Which space group is to be built? Choose one, or a level for a "
                                "random one. The space-group window then marks each element you "
                                "enter and gives a hint when asked."),
                             this);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("Label1"));
    targets = new QComboBox(this);
    targets->setObjectName(QStringLiteral("ExerciseTarget"));
    const std::pair<ExerciseLevel, QString> levels[] = {
        {ExerciseLevel::monoclinicP, tr("Any monoclinic P group")},
        {ExerciseLevel::monoclinicC, tr("Any monoclinic C group")},
        {ExerciseLevel::orthorhombicP, tr("Any orthorhombic P group")},
        {ExerciseLevel::orthorhombicCentred, tr("Any centred orthorhombic group")}};
    for (const auto& [level, caption] : levels)
        targets->addItem(caption, QVariant::fromValue(int(level)));
    for (const TablesType& type : tablesTypes()) {
        if (!type.unbuildable.empty()) continue;
        targets->addItem(QStringLiteral("%1  %2").arg(type.number).arg(
                             QString::fromStdString(type.symbol)),
                         type.number + 1000);
    }
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("PushButton1"));
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(targets);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &WindowExercise::PushButton1_Pressed);
}

// Types are stored as 1000 + their number, levels as their code.
void WindowExercise::PushButton1_Pressed() {
    const int data = targets->currentData().toInt();
    int number = data - 1000;
    if (data < 1000) {
        const std::vector<int> choices = levelTypes(ExerciseLevel(data));
        number = choices[QRandomGenerator::global()->bounded(int(choices.size()))];
    }
    if (Exercise::start(number)) close();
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
