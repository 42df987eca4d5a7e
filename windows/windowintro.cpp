#include "windows/windowintro.h"

#include "windows/controls.h"
#include "windows/placement.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<WindowIntro> theWindow;

// Shows the program's picture, scaled into the whole canvas.
class PictureCanvas : public QWidget {
  public:
    explicit PictureCanvas(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Canvas1"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        static const QImage picture(QStringLiteral(":/quarzel.png"));
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture, picture.rect());
    }
};

QLabel* textLabel(QWidget* parent, const QString& name, QRect at, Qt::Alignment alignment) {
    QLabel* label = makeLabel(parent, name, {}, at);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The program's texts end their lines with CR LF; a label wants line feeds.
QString shown(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

WindowIntro& WindowIntro::instance(QWidget* main) {
    if (!theWindow) theWindow = new WindowIntro(main);
    return *theWindow;
}

void WindowIntro::present() {
    const bool placed = placedOnce;
    show();
    if (!placed) {
        // Centred over the main window, never left of the screen's edge and
        // always inside the screen; placed once shown, when the frame's size
        // is known.
        const QRect main = parentWidget() ? parentWidget()->frameGeometry() : QRect();
        const double left = main.left() + main.width() / 2.0 - frameGeometry().width() / 2.0;
        placeOnScreen(this, QPoint(std::max(int(left), 0), main.top() + 40));
        placedOnce = true;
    }
    raise();
    activateWindow();
}

bool WindowIntro::isOpen() {
    return theWindow && theWindow->isVisible();
}

WindowIntro::WindowIntro(QWidget* main)
    : QWidget(main, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("WindowIntro"));
    setWindowTitle(tr("Quarzel Diagrams"));
    setFixedSize(350, 370);
    setAttribute(Qt::WA_DeleteOnClose);

    (new PictureCanvas(this))->setGeometry(45, 15, 64, 64);
    QLabel* title =
        textLabel(this, QStringLiteral("Label1"), QRect(115, 20, 194, 60), Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setText(tr("Monoclinic and Orthorhombic \nQuarzel Diagrams"));
    introduction = textLabel(this, QStringLiteral("Label2"), QRect(20, 91, 310, 185),
                             Qt::AlignLeft | Qt::AlignTop);
    ok = makeButton(this, QStringLiteral("PushButton1"), tr("OK"), QRect(199, 287, 70, 22));
    ok->setDefault(true);
    QPushButton* quit =
        makeButton(this, QStringLiteral("PushButton2"), tr("Quit"), QRect(283, 287, 50, 22));
    hint = textLabel(this, QStringLiteral("Label7"), QRect(180, 310, 109, 15), Qt::AlignCenter);
    QFont small = hint->font();
    small.setPixelSize(10);
    hint->setFont(small);
    hint->setText(tr("(keyboard = enter)"));
    hint->hide();
    credit = textLabel(this, QStringLiteral("Label3"), QRect(0, 329, 350, 38),
                       Qt::AlignHCenter | Qt::AlignTop);
    QFont twelve = credit->font();
    twelve.setPixelSize(12);
    credit->setFont(twelve);

    connect(ok, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);
    connect(quit, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);
}

void WindowIntro::setTexts(const QString& introductionText, const QString& creditText) {
    introduction->setText(shown(introductionText));
    credit->setText(shown(creditText));
}

// The hint is shown only while this window is the active one.
void WindowIntro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) hint->setVisible(isActiveWindow());
    QWidget::changeEvent(event);
}

void WindowIntro::keyPressEvent(QKeyEvent* event) {
    if (!answerKey(event, ok, this)) QWidget::keyPressEvent(event);
}

void WindowIntro::PushButton1_Pressed() {
    if (QWidget* main = parentWidget()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
    close();
}

void WindowIntro::PushButton2_Pressed() {
    QCoreApplication::quit();
}
