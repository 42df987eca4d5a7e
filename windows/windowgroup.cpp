#include "windows/windowgroup.h"

#include "windows/document.h"
#include "windows/exercise.h"
#include "windows/grouptext.h"
#include "windows/placement.h"
#include "windows/window1.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Lays the page out: the name large, headings bold, the tables in a fixed
// font so that their columns line up. Each line is a block of its own, so
// that the page copies as plain text, one line per row.
void layOut(QTextDocument& document, const GroupPage& page, const QFont& base) {
    document.clear();
    QTextCursor cursor(&document);
    QTextCharFormat title;
    title.setFontWeight(QFont::Bold);
    title.setFontPointSize(base.pointSizeF() * 1.5);
    QTextCharFormat plain;
    plain.setFont(base);
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(base.pointSizeF() * 1.15);
    QTextCharFormat table;
    table.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QTextCharFormat marked = table;
    marked.setFontWeight(QFont::Bold);

    cursor.insertText(page.title, title);
    for (const QString& line : page.subtitle) {
        cursor.insertBlock();
        cursor.insertText(line, plain);
    }
    for (const QStringList& section : page.sections) {
        cursor.insertBlock();
        cursor.insertBlock();
        cursor.insertText(section.value(0), heading);
        for (qsizetype n = 1; n < section.size(); ++n) {
            cursor.insertBlock();
            const bool start = section[n].startsWith(QChar(0x2192));
            cursor.insertText(section[n], start ? marked : table);
        }
    }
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

    text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("GroupText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QTextEdit::NoWrap);
    text->setAcceptRichText(false);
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
    layOut(*text->document(), groupPage(diagram), font());
}
