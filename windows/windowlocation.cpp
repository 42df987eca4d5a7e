#include "windows/windowlocation.h"

#include "model/coordinatetext.h"
#include "model/diagram.h"
#include "model/wyckoff.h"
#include "session/document.h"
#include "session/session.h"
#include "windows/controls.h"
#include "windows/placement.h"
#include "windows/refusal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Module1;

namespace {

// Rounded to four decimals, as every generated position is, so that the
// identity does not add a near-twin of the starting position.
double startingCoordinate(const QString& text) {
    return std::round(coordinateValue(text) * 10000.0) / 10000.0;
}

// Whether the diagram can place a starting coordinate.
bool withinReach(double coordinate) {
    return std::abs(coordinate) <= farthestStart;
}

} // namespace

void WindowLocation::open(QWidget* main, Session& session) {
    static QPointer<WindowLocation> window;
    if (!window) {
        window = new WindowLocation(main, session);
        const QRect frame = main->frameGeometry();
        placeOnScreen(window, frame.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowLocation::WindowLocation(QWidget* main, Session& session)
    : QWidget(main, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session(session) {
    setObjectName(QStringLiteral("WindowLocation"));
    setWindowTitle(tr("Select Point"));
    setFixedSize(325, 150);
    setAttribute(Qt::WA_DeleteOnClose);

    makeLabel(this, QStringLiteral("Label1"),
              tr("What are the fractional coordinates of the point?"), QRect(15, 6, 305, 22));
    ok = makeButton(this, QStringLiteral("PushButton1"), tr("OK"), QRect(230, 116, 80, 26));
    ok->setDefault(true);
    const char* axes[] = {"x =", "y =", "z ="};
    const char* labelNames[] = {"Label2", "Label4", "Label5"};
    for (int i = 0; i < 3; ++i) {
        fields[i] = new QLineEdit(this);
        fields[i]->setObjectName(QStringLiteral("textfield%1").arg(i + 1));
        fields[i]->setGeometry(QRect(50, 36 + 34 * i, 120, 26));
        fields[i]->setText(
            QString::number(double(session.document().diagram().start()[std::size_t(i)]), 'g', 7));
        makeLabel(this, QLatin1String(labelNames[i]), QLatin1String(axes[i]),
                  QRect(15, 36 + 34 * i, 32, 26));
    }
    QPushButton* reset =
        makeButton(this, QStringLiteral("PushButton2"), tr("Default"), QRect(220, 36, 90, 26));
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral(".1,.1,.1"), QRect(232, 64, 80, 20));

    // Below the coordinates, shown on request so that the window opens as
    // it always has: the Wyckoff position the point lies on, and the
    // group's positions to put it on.
    QPushButton* more = makeButton(this, QStringLiteral("WyckoffShow"), tr("Wyckoff \u25b8"),
                                   QRect(220, 86, 90, 26));
    more->setCheckable(true);
    siteText = makeLabel(this, QStringLiteral("WyckoffText"), QString(), QRect(15, 152, 305, 22));
    sites = new QComboBox(this);
    sites->setObjectName(QStringLiteral("WyckoffChoice"));
    sites->setGeometry(QRect(15, 180, 200, 26));
    place = makeButton(this, QStringLiteral("PushButton3"), tr("Place"), QRect(230, 180, 80, 26));
    connect(more, &QPushButton::toggled, this, [this, more](bool shown) {
        more->setText(shown ? tr("Wyckoff \u25be") : tr("Wyckoff \u25b8"));
        setFixedSize(325, shown ? 220 : 150);
    });

    describeControls(reset, more);

    connect(ok, &QPushButton::clicked, this, &WindowLocation::PushButton1_Pressed);
    connect(reset, &QPushButton::clicked, this, &WindowLocation::PushButton2_Pressed);
    connect(place, &QPushButton::clicked, this, &WindowLocation::PushButton3_Pressed);
    connect(&session.document(), &Document::changed, this, &WindowLocation::followDiagram);
    followDiagram();
}

// Names for assistive technology where the captions are symbols, and the
// tab order of the window as it reads, from x: the coordinates, their
// buttons, the Wyckoff positions, then OK.
void WindowLocation::describeControls(QPushButton* reset, QPushButton* more) {
    const QString question = tr("What are the fractional coordinates of the point?");
    setAccessibleDescription(question);
    const QString names[] = {tr("x coordinate"), tr("y coordinate"), tr("z coordinate")};
    for (int i = 0; i < 3; ++i) {
        fields[i]->setAccessibleName(names[i]);
        fields[i]->setAccessibleDescription(question);
    }
    reset->setAccessibleDescription(tr("Puts back the starting point .1, .1, .1"));
    more->setAccessibleName(tr("Wyckoff positions"));
    more->setAccessibleDescription(
        tr("Shows the Wyckoff position the point lies on, and the group's positions to put it on"));
    sites->setAccessibleName(tr("Wyckoff position"));
    sites->setAccessibleDescription(tr("The position of the group to put the point on"));
    place->setAccessibleDescription(tr("Puts the point on the chosen Wyckoff position"));
    ::setTabOrder({fields[0], fields[1], fields[2], reset, more, sites, place, ok});
    fields[0]->setFocus();
}

void WindowLocation::followDiagram() {
    const DiagramSites found = session.sites();
    const QString chosen = sites->currentText();
    sites->clear();
    for (auto p = found.positions.rbegin(); p != found.positions.rend(); ++p) {
        if (p->general()) continue;
        sites->addItem(QStringLiteral("%1  %2  %3")
                           .arg(QString::fromStdString(p->name()),
                                QString::fromStdString(p->siteSymmetry),
                                QString::fromStdString(representativeText(p->representatives[0]))),
                       QVariant::fromValue(int(found.positions.rend() - p - 1)));
    }
    sites->setCurrentIndex(std::max(0, sites->findText(chosen)));
    sites->setEnabled(sites->count() > 0);
    place->setEnabled(sites->count() > 0);
    if (found.positions.empty()) {
        siteText->setText(tr("The group's positions could not be named."));
    } else if (!found.start) {
        siteText->setText(tr("The point's Wyckoff position could not be found."));
    } else {
        const WyckoffPosition& on = found.positions[*found.start];
        siteText->setText(on.general() ? tr("The point is in the general position, %1.")
                                             .arg(QString::fromStdString(on.name()))
                                       : tr("The point lies on %1 (site symmetry %2)")
                                             .arg(QString::fromStdString(on.name()),
                                                  QString::fromStdString(on.siteSymmetry)));
    }
}

// Moves the starting point onto the chosen position: its free coordinates
// keep the point's values, its fixed ones take the position's.
void WindowLocation::PushButton3_Pressed() {
    const DiagramSites found = session.sites();
    const int index = sites->currentData().toInt();
    if (index < 0 || std::size_t(index) >= found.positions.size()) return;
    const auto start = session.document().diagram().start();
    const auto point = found.positions[std::size_t(index)].place({start[0], start[1], start[2]});
    const Fit fit =
        session.document().moveStart({Single(point[0]), Single(point[1]), Single(point[2])});
    if (fit != Fit::ok) {
        explainStartingPositionRefused();
        return;
    }
    for (int i = 0; i < 3; ++i)
        fields[i]->setText(QString::number(point[std::size_t(i)], 'g', 7));
}

void WindowLocation::keyPressEvent(QKeyEvent* event) {
    if (!answerKey(event, ok, this)) QWidget::keyPressEvent(event);
}

void WindowLocation::PushButton2_Pressed() {
    for (QLineEdit* field : fields)
        field->setText(QStringLiteral(".1"));
}

void WindowLocation::PushButton1_Pressed() {
    std::array<double, 3> typed;
    for (int i = 0; i < 3; ++i)
        typed[std::size_t(i)] = startingCoordinate(fields[i]->text());
    // Checked before they are narrowed: an infinite coordinate would make
    // images that equal nothing, not even themselves.
    if (!std::all_of(typed.begin(), typed.end(), withinReach)) {
        explainStartingPositionOutOfReach();
        return;
    }
    const Fit fit =
        session.document().moveStart({Single(typed[0]), Single(typed[1]), Single(typed[2])});
    if (fit == Fit::startOutOfReach) {
        explainStartingPositionOutOfReach();
        return;
    }
    if (fit != Fit::ok) {
        explainStartingPositionRefused();
        return;
    }
    close();
}
