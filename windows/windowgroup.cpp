#include "windows/windowgroup.h"

#include "windows/document.h"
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

    // The diagram, and the exercise, which the main window's refreshes bring.
    connect(&Window1::instance().document(), &Document::changed, this, [this] {
        if (isVisible()) follow();
    });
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
    // Most refreshes of the main window leave the diagram as it was.
    const Module1::Diagram& diagram = Window1::instance().document().diagram();
    if (shownDiagram && *shownDiagram == diagram) return;
    shownDiagram = diagram;
    text->setPlainText(groupText(diagram));
}
