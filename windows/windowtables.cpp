#include "windows/windowtables.h"

#include "model/spacegrouptype.h"
#include "windows/tablesgroup.h"
#include "windows/placement.h"
#include "windows/window1.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { numberColumn, symbolColumn, fullColumn };
constexpr int symbolsRole = Qt::UserRole;
constexpr int reasonRole = Qt::UserRole + 1;

// "p 1 2_1/c 1", "P2₁/c" and "P21/c" all read "p21/c".
QString plain(QString text) {
    text.replace(QChar(0x2081), QLatin1Char('1'));
    text.remove(QLatin1Char('_'));
    text.remove(QLatin1Char(' '));
    return text.toLower();
}

} // namespace

void WindowTables::open() {
    static QPointer<WindowTables> window;
    if (!window) {
        window = new WindowTables;
        // Over the main window, inside the screen.
        const QRect main = Window1::instance().frameGeometry();
        placeOnScreen(window, main.center() - window->rect().center());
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
    bool digits = true;
    for (QChar c : wanted)
        digits = digits && c.isDigit();
    if (digits) return QString::number(number).startsWith(wanted);
    for (const QString& symbol : symbols)
        if (plain(symbol).startsWith(wanted)) return true;
    return false;
}

WindowTables::WindowTables()
    : QWidget(&Window1::instance(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("WindowTables"));
    setWindowTitle(tr("Space Groups from the Tables"));
    resize(460, 560);

    auto* help = new QLabel(tr("Type a number or a symbol, then press Enter or double-click a row: "
                               "the group's diagram opens, entered as the Tables' generators."),
                            this);
    help->setObjectName(QStringLiteral("Label1"));
    help->setWordWrap(true);
    search = new QLineEdit(this);
    search->setObjectName(QStringLiteral("TablesSearch"));
    search->setPlaceholderText(tr("Number or symbol, for example 14, P21/c or Cmca"));
    search->setClearButtonEnabled(true);
    search->installEventFilter(this);

    list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("TablesList"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("No."), tr("Symbol"), tr("Full symbol")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const Module1::TablesType& type : Module1::tablesTypes()) {
        auto* row = new QTreeWidgetItem(list);
        row->setText(numberColumn, QString::number(type.number));
        row->setTextAlignment(numberColumn, Qt::AlignRight | Qt::AlignVCenter);
        row->setText(symbolColumn, QString::fromStdString(type.symbol));
        row->setText(fullColumn, QString::fromStdString(type.fullSymbol));
        QStringList symbols{row->text(symbolColumn), row->text(fullColumn)};
        for (const std::string& other : type.otherSymbols)
            symbols << QString::fromStdString(other);
        row->setData(numberColumn, symbolsRole, symbols);
        row->setData(numberColumn, reasonRole, QString::fromStdString(type.unbuildable));
        // A type the elements cannot build stays in the list, greyed.
        if (!type.unbuildable.empty())
            for (int c = 0; c < 3; ++c)
                row->setForeground(c, palette().brush(QPalette::Disabled, QPalette::Text));
    }
    reason = new QLabel(this);
    reason->setObjectName(QStringLiteral("TablesReason"));
    reason->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(search);
    layout->addWidget(list);
    layout->addWidget(reason);

    connect(search, &QLineEdit::textChanged, this, &WindowTables::filter);
    connect(list, &QTreeWidget::currentItemChanged, this, &WindowTables::showReason);
    connect(list, &QTreeWidget::itemActivated, this, &WindowTables::choose);
    list->setCurrentItem(list->topLevelItem(0));
}

void WindowTables::filter(const QString& typed) {
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        const bool shown = matches(typed, row->text(numberColumn).toInt(),
                                   row->data(numberColumn, symbolsRole).toStringList());
        row->setHidden(!shown);
        if (shown && !first) first = row;
    }
    if (!list->currentItem() || list->currentItem()->isHidden()) list->setCurrentItem(first);
    showReason();
}

void WindowTables::showReason() {
    const QTreeWidgetItem* row = list->currentItem();
    const QString why = row && !row->isHidden() ? row->data(numberColumn, reasonRole).toString()
                                                : QString();
    reason->setText(why.isEmpty() ? QString() : tr("Cannot be built: ") + why);
}

void WindowTables::choose() {
    const QTreeWidgetItem* row = list->currentItem();
    if (!row || row->isHidden()) return;
    if (!row->data(numberColumn, reasonRole).toString().isEmpty()) return;
    if (TablesGroup::open(row->text(numberColumn).toInt())) close();
}

// Enter chooses, Escape closes; the arrows move through the list while the
// search field keeps the focus.
bool WindowTables::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(list, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowTables::keyPressEvent(QKeyEvent* event) {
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
