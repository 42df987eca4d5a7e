#include "windows/windowtables.h"

#include "model/spacegrouptype.h"
#include "session/session.h"
#include "session/words.h"
#include "windows/placement.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The order matches the header labels. The standard column must stay last, because the greying
// loop in addRow runs up to it.
enum Column { numberColumn, symbolColumn, fullColumn, standardColumn };
constexpr int symbolsRole = Qt::UserRole;    // every symbol a search may find the row by
constexpr int reasonRole = Qt::UserRole + 1; // why it cannot be built
constexpr int hallRole = Qt::UserRole + 2;   // a setting's number in the library, 0 for a type
constexpr int ownRole = Qt::UserRole + 3;    // the symbols the row itself stands for

// "p 1 2_1/c 1", "P2₁/c" and "P21/c" all read "p21/c"; "P4₂/n" reads "p42/n",
// "P6₅22" "p6522".
QString plain(QString text) {
    for (char16_t digit = u'1'; digit <= u'5'; ++digit)
        text.replace(QChar(char16_t(0x2080 + digit - u'0')), QChar(digit));
    text.remove(QLatin1Char('_'));
    text.remove(QLatin1Char(' '));
    return text.toLower();
}

bool allDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// A row that stands for exactly what was typed: its number, or one of its
// own symbols in any spelling the search accepts.
bool exactly(const QString& typed, const QTreeWidgetItem* row) {
    const QString wanted = plain(typed);
    // Several rows can share a number; filter takes the first of them, which is the type's own row
    // because it is added before its settings.
    if (allDigits(wanted)) return row->text(numberColumn) == wanted;
    // Compares with the row's own symbols and not with all it can be found by; otherwise a setting
    // would count as exact for the symbol of its standard setting.
    for (const QString& symbol : row->data(numberColumn, ownRole).toStringList())
        if (plain(symbol) == wanted) return true;
    return false;
}

QColor greyed(const QWidget* widget) {
    return widget->palette().brush(QPalette::Disabled, QPalette::Text).color();
}

} // namespace

void WindowTables::open(QWidget* main, Session& session) {
    static QPointer<WindowTables> window;
    if (!window) {
        window = new WindowTables(main, session);
        // Over the main window, inside the screen.
        const QRect frame = main->frameGeometry();
        placeOnScreen(window, frame.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->search->setFocus();
    window->search->selectAll();
}

bool WindowTables::matches(const QString& typed, int number, const QStringList& symbols) {
    const QString wanted = plain(typed);
    if (wanted.isEmpty()) return true;
    // Numbers match by their beginning, so 14 finds 14 and 140 to 149. Text made of digits alone
    // is compared with the number and not with any symbol.
    if (allDigits(wanted)) return QString::number(number).startsWith(wanted);
    for (const QString& symbol : symbols)
        if (plain(symbol).startsWith(wanted)) return true;
    return false;
}

WindowTables::WindowTables(QWidget* main, Session& session)
    : QWidget(main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session(session) {
    setObjectName(QStringLiteral("WindowTables"));
    resize(460, 560);

    auto* help = new QLabel(this);
    help->setObjectName(QStringLiteral("Label1"));
    help->setWordWrap(true);
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("TablesSearch"));
    search->setClearButtonEnabled(true);
    search->installEventFilter(this);

    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("TablesList"));
    list->setRootIsDecorated(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    reason = new QLabel(this);
    reason->setObjectName(QStringLiteral("TablesReason"));
    reason->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(search);
    layout->addWidget(list);
    layout->addWidget(reason);
    setWords();
    fillList();

    connect(search, &QLineEdit::textChanged, this, &WindowTables::filter);
    connect(list, &QTreeWidget::currentItemChanged, this, &WindowTables::showReason);
    connect(list, &QTreeWidget::itemActivated, this, &WindowTables::choose);
    list->setCurrentItem(list->topLevelItem(0));
}

void WindowTables::setWords() {
    setWindowTitle(tr("Space Groups from the Tables"));
    auto* help = findChild<QLabel*>(QStringLiteral("Label1"));
    help->setText(tr("Type a number or a symbol, then press Enter or double-click a row: "
                     "the group's diagram opens, entered as the Tables' generators."));
    search->setPlaceholderText(tr("Number or symbol, for example 14, P21/c or Cmca"));
    list->setHeaderLabels({tr("No."), tr("Symbol"), tr("Full symbol"), tr("Setting of")});
    // The help describes the window and its search field to assistive
    // technology; the field's example stays its placeholder.
    setAccessibleDescription(help->text());
    search->setAccessibleName(tr("Number or symbol"));
    list->setAccessibleName(tr("Space groups and settings of the Tables"));
    list->setAccessibleDescription(
        tr("Enter or a double click opens the diagram of the current row"));
}

void WindowTables::fillList() {
    const std::vector<Module1::TablesSetting> settings =
        Module1::tablesSettings(Module1::lastListedType);
    for (const Module1::TablesType& type : Module1::tablesTypes(Module1::lastListedType)) {
        QStringList symbols{QString::fromStdString(type.symbol),
                            QString::fromStdString(type.fullSymbol)};
        for (const std::string& other : type.otherSymbols)
            symbols << QString::fromStdString(other);
        addRow(type.number, 0, symbols, {}, Words::sentence(type.unbuildable));
        // Its other settings follow it, each found by its own symbols or the
        // standard one's.
        for (const Module1::TablesSetting& setting : settings)
            if (setting.number == type.number)
                addRow(type.number, setting.hall,
                       {QString::fromStdString(setting.symbol),
                        QString::fromStdString(setting.fullSymbol)},
                       symbols, Words::sentence(setting.unbuildable),
                       setting.rhombohedralAxes
                           ? Words::settingOnRhombohedralAxes(symbols.front())
                           : Words::settingOf(symbols.front(), setting.originChoice));
    }
}

// Another language: the words and the rows' reasons are made again, and the
// list shows what was typed, at the row it stood at.
void WindowTables::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && list) {
        setWords();
        const int row = list->indexOfTopLevelItem(list->currentItem());
        const QSignalBlocker quiet(list);
        list->clear();
        fillList();
        filter(search->text());
        if (QTreeWidgetItem* current = list->topLevelItem(row); current && !current->isHidden())
            list->setCurrentItem(current);
        showReason();
    }
    QWidget::changeEvent(event);
}

void WindowTables::addRow(int number, int hall, const QStringList& own, const QStringList& standard,
                          const QString& unbuildable, const QString& settingOf) {
    auto* row = new QTreeWidgetItem(list);
    row->setText(numberColumn, QString::number(number));
    row->setTextAlignment(numberColumn, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(symbolColumn, own.value(0));
    row->setText(fullColumn, own.value(1));
    row->setText(standardColumn, settingOf);
    row->setData(numberColumn, symbolsRole, own + standard);
    row->setData(numberColumn, ownRole, own);
    row->setData(numberColumn, hallRole, hall);
    row->setData(numberColumn, reasonRole, unbuildable);
    // A row the elements cannot build stays in the list, greyed.
    if (!unbuildable.isEmpty())
        for (int c = 0; c <= standardColumn; ++c)
            row->setForeground(c, greyed(this));
}

// The current row follows what is typed: the row of exactly that number or
// symbol, otherwise the first row shown.
void WindowTables::filter(const QString& typed) {
    QTreeWidgetItem* first = nullptr;
    QTreeWidgetItem* exact = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        const bool shown = matches(typed, row->text(numberColumn).toInt(),
                                   row->data(numberColumn, symbolsRole).toStringList());
        row->setHidden(!shown);
        // Both picks keep the earliest row that qualifies. Typing 14 shows 14 and 140 onwards;
        // typing 3 also shows 30, but the row numbered 3 is the exact one. Empty text matches
        // every row and none exactly, so the first row becomes current.
        if (shown && !first) first = row;
        if (shown && !exact && exactly(typed, row)) exact = row;
    }
    // With no match both are null. Since showReason and choose also test for a missing or hidden
    // row, no reason is shown then and Enter opens nothing.
    list->setCurrentItem(exact ? exact : first);
    // Called directly as well, because the signal stays silent when the current row is the same as
    // before.
    showReason();
}

// A setting the dialogs cannot enter offers its type's standard setting in
// its place, when that one can be built.
bool WindowTables::offersStandard(const QTreeWidgetItem* row) const {
    // A type's own row has no other setting to fall back on.
    if (row->data(numberColumn, hallRole).toInt() == 0) return false;
    const int number = row->text(numberColumn).toInt();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* type = list->topLevelItem(i);
        // The number finds the group and the 0 picks its own row from among the settings; an empty
        // reason there means that it can be built.
        if (type->text(numberColumn).toInt() == number && type->data(numberColumn, hallRole) == 0)
            return type->data(numberColumn, reasonRole).toString().isEmpty();
    }
    return false;
}

void WindowTables::showReason() {
    const QTreeWidgetItem* row = list->currentItem();
    const QString why =
        row && !row->isHidden() ? row->data(numberColumn, reasonRole).toString() : QString();
    if (why.isEmpty()) return reason->setText({});
    reason->setText(offersStandard(row)
                        ? tr("Cannot be built: %1 Enter opens the standard setting, %2, in its "
                             "place.")
                              .arg(why, row->text(standardColumn))
                        : tr("Cannot be built: %1").arg(why));
}

void WindowTables::choose() {
    const QTreeWidgetItem* row = list->currentItem();
    if (!row || row->isHidden()) return;
    const int number = row->text(numberColumn).toInt();
    int hall = row->data(numberColumn, hallRole).toInt();
    if (!row->data(numberColumn, reasonRole).toString().isEmpty()) {
        if (!offersStandard(row)) return;
        hall = 0;
    }
    if (session.openFromTables(number, hall)) close();
}

// Enter chooses, Escape closes; the arrows move through the list while the
// search field keeps the focus.
bool WindowTables::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            // The list handles the key at once and the search field does not see it. Left, Right
            // and the other keys go on to the field, so the text can still be edited.
            QCoreApplication::sendEvent(list, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowTables::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget gives Escape and Enter no meaning of their own, as a QDialog would, so both
    // are answered here.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    QWidget::keyPressEvent(event);
}
