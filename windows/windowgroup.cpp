#include "windows/windowgroup.h"

#include "model/groupelements.h"
#include "session/document.h"
#include "session/exercisepanel.h"
#include "session/session.h"
#include "session/words.h"
#include "windows/choice.h"
#include "windows/elementdialog.h"
#include "windows/grouptext.h"
#include "windows/placement.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The row of the Wyckoff position the starting point lies on.
bool isStartRow(const QString& line) {
    return line.startsWith(QChar(0x2192));
}

// Lays the page out: the name large, headings bold, the tables in a fixed
// font so that their columns line up. Each line is a block of its own, so
// that the page copies as plain text, one line per row.
void layOut(QTextDocument& document, const GroupPage& page, const QFont& base) {
    document.clear();
    QTextCursor cursor(&document);
    // One edit, laid out once at its end rather than after every line.
    cursor.beginEditBlock();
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
        // Each run of lines in one format goes in at once, a line a block.
        for (qsizetype n = 1; n < section.size();) {
            const bool start = isStartRow(section[n]);
            QStringList run;
            for (; n < section.size() && isStartRow(section[n]) == start; ++n)
                run << section[n];
            cursor.insertBlock();
            cursor.insertText(run.join(QLatin1Char('\n')), start ? marked : table);
        }
    }
    cursor.endEditBlock();
}

// An entry as the student entered it: "mirror ⟂ a at x = 0", "centering C".
QString entryWords(const std::string& entry) {
    return Words::entryName(entry);
}

// The context these texts are translated in.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WindowGroup)
};

void explainRemovalRefused(Module1::Fit fit) {
    Module1::choice(
        Text::tr("The other elements cannot make a diagram without this one."),
        fit == Module1::Fit::tooManyPositions
            ? Text::tr("From this starting point they would make more than %1 equivalent "
                       "positions. The diagram is unchanged.")
                  .arg(Module1::maxPositions)
            : Text::tr("The diagram is unchanged."),
        Text::tr("OK"), {}, {});
}

} // namespace

void WindowGroup::open(QWidget* main, Session& session) {
    static QPointer<WindowGroup> window;
    if (window && &window->session != &session) delete window;
    if (!window) {
        window = new WindowGroup(main, session);
        // Beside the main window when the screen has room, so that the
        // diagram stays in view; over its centre otherwise.
        const QRect frame = main->frameGeometry();
        const QRect beside(frame.topRight() + QPoint(8, 0), window->size());
        const QScreen* screen = main->screen();
        if (screen && screen->availableGeometry().contains(beside))
            window->move(beside.topLeft());
        else
            placeOnScreen(window, frame.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowGroup::WindowGroup(QWidget* main, Session& session)
    : QWidget(main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), session(session),
      document(session.document()) {
    setObjectName(QStringLiteral("WindowGroup"));
    resize(560, 600);

    // The exercise in progress, above the group's text.
    exercisePanel = new QWidget(this);
    exercisePanel->setObjectName(QStringLiteral("ExercisePanel"));
    exerciseText = new QLabel(exercisePanel);
    exerciseText->setObjectName(QStringLiteral("ExerciseText"));
    exerciseText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    exerciseText->setWordWrap(true);
    hintButton = new QPushButton(exercisePanel);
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
            [this] { hintText->setText(exerciseHintText(this->session)); });

    // The elements entered, each of which can be taken out.
    entryList = new QListWidget(this);
    entryList->setObjectName(QStringLiteral("EnteredElements"));
    entryList->setSelectionMode(QAbstractItemView::SingleSelection);
    entryList->setMaximumHeight(entryList->fontMetrics().height() * 6);
    removeButton = new QPushButton(this);
    removeButton->setObjectName(QStringLiteral("RemoveElement"));
    connect(removeButton, &QPushButton::clicked, this, &WindowGroup::removeSelected);
    entryList->installEventFilter(this); // the Delete key removes too
    connect(entryList, &QListWidget::currentRowChanged, this,
            [this](int row) { removeButton->setEnabled(row >= 0); });
    // Made after the controls above it, so that Tab reaches it last.
    text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("GroupText"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QTextEdit::NoWrap);
    text->setAcceptRichText(false);

    auto* entries = new QHBoxLayout;
    entries->addWidget(entryList, 1);
    entries->addWidget(removeButton, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(exercisePanel);
    layout->addLayout(entries);
    layout->addWidget(text);

    setWords();

    // The diagram, its exercise and its file.
    connect(&session, &Session::changed, this, [this] {
        if (isVisible()) follow();
    });
}

// The window's own words, and those named for assistive technology.
void WindowGroup::setWords() {
    setWindowTitle(Text::tr("Space Group"));
    hintButton->setText(Text::tr("Hint"));
    removeButton->setText(Text::tr("Remove"));
    removeButton->setToolTip(
        Text::tr("Remove the selected element; File \u2192 Undo puts it back"));
    text->setAccessibleName(Text::tr("Space group"));
    text->setAccessibleDescription(
        Text::tr("The group's name and crystal class, its operations, symmetry elements and "
                 "Wyckoff positions, and the equivalent positions of the starting point"));
    hintButton->setAccessibleDescription(Text::tr("Shows a hint for the diagram as it stands"));
    entryList->setAccessibleName(Text::tr("Elements entered"));
    entryList->setAccessibleDescription(
        Text::tr("Remove or the Delete key takes the selected element out"));
}

// Another language: the words, the list and the text are made again from
// the session, in the new words.
void WindowGroup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setWords();
        shownDiagram.reset();
        listedEntries.clear();
        if (isVisible()) follow();
    }
    QWidget::changeEvent(event);
}

// Catches up with changes made while the window was hidden, before it is seen.
void WindowGroup::showEvent(QShowEvent* event) {
    follow();
    QWidget::showEvent(event);
}

bool WindowGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entryList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        // Returning true keeps the Delete key from the list; every other key, such as the arrows,
        // goes on to it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowGroup::followExercise() {
    exercisePanel->setVisible(session.exerciseTarget() != 0);
    const QString shown = exercisePanelText(session);
    if (shown != exerciseText->text()) {
        exerciseText->setText(shown);
        hintText->clear(); // a hint answers the diagram it was asked for
    }
    hintButton->setEnabled(!session.exerciseOver());
}

void WindowGroup::followEntries() {
    const std::vector<std::string> entries = document.diagram().entries();
    // Rebuilding an unchanged list would disturb its scrolling and selection for nothing.
    if (entries == listedEntries) return;
    listedEntries = entries;
    // The selection stays at its row, so that entries can be removed in turn.
    const int row = entryList->currentRow();
    entryList->clear();
    for (std::size_t n = 0; n < entries.size(); ++n)
        entryList->addItem(QStringLiteral("%1  %2").arg(n + 1).arg(entryWords(entries[n])));
    // If the last of five entries, row 4, was removed, min(4, 3) selects the new last one. Without
    // a previous selection none is made.
    if (row >= 0 && !entries.empty())
        entryList->setCurrentRow(std::min(row, int(entries.size()) - 1));
    // Set here as well, since the signal comes only when the current row changes.
    removeButton->setEnabled(entryList->currentRow() >= 0);
}

void WindowGroup::removeSelected() {
    const int row = entryList->currentRow();
    // The Delete key gets here even when the button is disabled, so the row is tested again. A
    // true result from raiseCurrent also stops the removal.
    if (row < 0 || ElementDialog::raiseCurrent()) return;
    // Rows count from 0 but entries from 1, as the list numbers them: row 2 is entry 3.
    const Module1::Fit fit = document.remove(std::size_t(row) + 1);
    if (fit != Module1::Fit::ok) explainRemovalRefused(fit);
}

void WindowGroup::follow() {
    followExercise();
    followEntries();
    // Most refreshes of the main window leave the diagram as it was.
    const Module1::Diagram& diagram = document.diagram();
    if (shownDiagram && *shownDiagram == diagram) return;
    shownDiagram = diagram;
    layOut(*text->document(), groupPage(diagram, session.analysis()), font());
}
