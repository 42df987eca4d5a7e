#include "windows/windowlocation.h"

#include "model/diagram.h"
#include "model/val.h"
#include "windows/controls.h"
#include "windows/document.h"
#include "windows/placement.h"
#include "windows/refusal.h"
#include "windows/window1.h"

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
    return std::round(Val(text) * 10000.0) / 10000.0;
}

// Whether the diagram can place a starting coordinate.
bool withinReach(double coordinate) {
    return std::abs(coordinate) <= farthestStart;
}

} // namespace

void WindowLocation::open() {
    static QPointer<WindowLocation> window;
    if (!window) {
        window = new WindowLocation;
        const QRect main = Window1::instance().frameGeometry();
        placeOnScreen(window, main.center() - window->rect().center());
    }
    window->show();
    window->raise();
    window->activateWindow();
}

WindowLocation::WindowLocation()
    : QWidget(&Window1::instance(), Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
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
        fields[i]->setText(QString::number(
            double(Window1::instance().document().diagram().start()[std::size_t(i)]), 'g', 7));
        makeLabel(this, QLatin1String(labelNames[i]), QLatin1String(axes[i]),
                  QRect(15, 36 + 34 * i, 32, 26));
    }
    QPushButton* reset =
        makeButton(this, QStringLiteral("PushButton2"), tr("Default"), QRect(220, 36, 90, 26));
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral(".1,.1,.1"), QRect(232, 64, 80, 20));

    connect(ok, &QPushButton::clicked, this, &WindowLocation::PushButton1_Pressed);
    connect(reset, &QPushButton::clicked, this, &WindowLocation::PushButton2_Pressed);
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
    const Fit fit = Window1::instance().document().moveStart(
        {Single(typed[0]), Single(typed[1]), Single(typed[2])});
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
