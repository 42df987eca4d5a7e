#include "windows/windowgroup.h"

#include "model/commandlog.h"
#include "model/state.h"
#include "windows/exercise.h"
#include "windows/grouptext.h"
#include "windows/placement.h"
#include "windows/window1.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Everything the window's text is made from: the crystal system, the
// operations, the positions and the entries, which tell the entered elements
// from the implied. Most refreshes of the main window change none of them.
QByteArray diagramInputs() {
    using namespace Module1;
    QByteArray bytes;
    const auto add = [&bytes](Single value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(currentDiagram().shear());
    for (Integer i = 1; i <= nsym; ++i) {
        for (Integer l = 1; l <= 3; ++l)
            for (Integer k = 1; k <= 3; ++k)
                add(fs(l, k, i));
        for (Integer k = 1; k <= 4; ++k)
            add(ts(k, i));
    }
    add(-2); // between the operations and the positions
    for (Integer j = 1; j <= np; ++j)
        for (Integer k = 1; k <= 4; ++k)
            add(pos(k, j));
    for (Integer i = 1; i <= nc; ++i)
        if (entry_complete(comm(i))) bytes.append(comm(i).toUtf8()).append('\0');
    return bytes;
}

} // namespace

void WindowGroup::open() {
    static QPointer<WindowGroup> window;
    if (!window) {
        window = new WindowGroup;
        // Beside the main window when the screen has room, so that the
        // diagram stays in view; over its centre otherwise.
        const QRect main = Window1::instance().frameGeometry();
        const QRect beside(main.topRight() + QPoint(8, 0), window->size());
        const QScreen* screen = Window1::instance().screen();
        if (screen && screen->availableGeometry().contains(beside))
            window->move(beside.topLeft());
        else
            placeOnScreen(window, main.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowGroup::WindowGroup()
    : QWidget(&Window1::instance(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("WindowGroup"));
    setWindowTitle(tr("Space Group"));
    resize(560, 600);

    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("GroupText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The exercise in progress, above the group's text.
    exercisePanel = new QWidget(this);
    exercisePanel->setObjectName(QStringLiteral("ExercisePanel"));
    exerciseText = new QLabel(exercisePanel);
    exerciseText->setObjectName(QStringLiteral("ExerciseText"));
    exerciseText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exerciseText->setWordWrap(true);
    hintButton = new QPushButton(tr("Hint"), exercisePanel);
    hintButton->setObjectName(QStringLiteral("ExerciseHint"));
    hintText = new QLabel(exercisePanel);
    hintText->setObjectName(QStringLiteral("ExerciseHintText"));
    hintText->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(exercisePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(exerciseText);
    panelLayout->addWidget(hintButton, 0, Qt::AlignLeft);
    panelLayout->addWidget(hintText);
    connect(hintButton, &QPushButton::clicked, this,
            [this] { hintText->setText(Exercise::hintText()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(exercisePanel);
    layout->addWidget(text);

    connect(&Window1::instance(), &Window1::refreshed, this, [this] {
        if (isVisible()) follow();
    });
}

void WindowGroup::showEvent(QShowEvent* event) {
    follow();
    QWidget::showEvent(event);
}

void WindowGroup::followExercise() {
    exercisePanel->setVisible(Exercise::target() != 0);
    const QString shown = Exercise::panelText();
    if (shown != exerciseText->text()) {
        exerciseText->setText(shown);
        hintText->clear(); // a hint answers the diagram it was asked for
    }
    hintButton->setEnabled(!Exercise::over());
}

void WindowGroup::follow() {
    followExercise();
    QByteArray inputs = diagramInputs();
    if (inputs == shownInputs) return;
    shownInputs = std::move(inputs);
    text->setPlainText(groupText());
}
