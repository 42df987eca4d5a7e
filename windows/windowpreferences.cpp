#include "windows/windowpreferences.h"

#include "model/preferences.h"
#include "windows/controls.h"
#include "windows/language.h"
#include "windows/placement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;

namespace {

struct WindowSize {
    const char* text;
    int width, height;
};

const WindowSize windowSizes[] = {
    {"640x480 (16:12)", 640, 480},    {"800x600 (16:12)", 800, 600},
    {"1024x768 (16:12)", 1024, 768},  {"1200x800 (16:10)", 1200, 800},
    {"1440x900 (16:10)", 1440, 900},  {"1280x720 (16:9)", 1280, 720},
    {"1920x1080 (16:9)", 1920, 1080}, {"1200x600 (16:8)", 1200, 600},
};

QLabel* greyLabel(QWidget* parent, const QString& name, const QString& text, QRect at,
                  bool bold = false) {
    QLabel* label = makeLabel(parent, name, text, at);
    label->setEnabled(false);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QGroupBox* makeGroup(QWidget* parent, const QString& name, const QString& title, QRect at) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(at);
    box->setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    return box;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text, QRect at,
                        bool checked) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setGeometry(at);
    box->setChecked(checked);
    return box;
}

// A caption longer than the button, as a translation may make it, takes
// room on the left, where the note beside the button leaves some.
void widenToTheLeft(QPushButton* button) {
    const int wanted = button->fontMetrics().horizontalAdvance(button->text()) + 14;
    const QRect at = button->geometry();
    if (wanted > at.width())
        button->setGeometry(at.right() + 1 - wanted, at.top(), wanted, at.height());
}

// Where Close stands when its caption fits.
const QRect closeAt(206, 252, 60, 22);

} // namespace

void WindowPreferences::open(QWidget* main, const PreferencesHost& host) {
    static QPointer<WindowPreferences> window;
    const bool opening = !window;
    if (opening) window = new WindowPreferences(main, host);
    window->show();
    if (opening) window->place();
    window->raise();
    window->activateWindow();
}

int WindowPreferences::windowSizeRow(int width, int height) {
    switch (width) {
    case 640:
        return 0;
    case 800:
        return 1;
    case 1200:
        return height == 600 ? 7 : 3;
    case 1440:
        return 4;
    case 1280:
        return 5;
    case 1920:
        return 6;
    default:
        return 2;
    }
}

// A row of radio buttons that share one name, told apart by their index.
QButtonGroup* WindowPreferences::radioRow(const QString& name, const QStringList& captions, int top,
                                          const QList<int>& lefts, int width) {
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        button->setObjectName(name);
        button->setProperty("index", i);
        button->setGeometry(lefts[i], top, width, 20);
        group->addButton(button, i);
    }
    return group;
}

WindowPreferences::WindowPreferences(QWidget* main, const PreferencesHost& host)
    : QWidget(main, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), host(host) {
    setObjectName(QStringLiteral("WindowPreferences"));
    setFixedSize(275, 316);
    setAttribute(Qt::WA_DeleteOnClose);
    const Preferences shown = host.preferences();

    makeGroup(this, QStringLiteral("GroupBox1"), {}, QRect(9, 5, 257, 64));
    thickness = radioRow(QStringLiteral("RadioButton1"), {"1", "2", "3", "4", "5"}, 29,
                         {15, 66, 117, 168, 220}, 40);
    greyLabel(this, QStringLiteral("StaticText3"), {}, QRect(64, 49, 59, 20));

    makeGroup(this, QStringLiteral("GroupBox2"), {}, QRect(9, 74, 257, 64));
    fontSize = radioRow(QStringLiteral("RadioButton2"), {"-2", "-1", "+0", "+1", "+2"}, 98,
                        {15, 63, 112, 160, 209}, 48);
    greyLabel(this, QStringLiteral("StaticText4"), {}, QRect(108, 118, 59, 20));

    greyLabel(this, QStringLiteral("Label2"), {}, QRect(20, 146, 88, 20), true);
    windowSize = new QComboBox(this);
    windowSize->setObjectName(QStringLiteral("PopupMenu1"));
    windowSize->setGeometry(111, 145, 150, 22);
    for (const WindowSize& size : windowSizes)
        windowSize->addItem(QLatin1String(size.text));

    makeGroup(this, QStringLiteral("GroupBox4"), {}, QRect(9, 173, 257, 64));
    savingSize = radioRow(QStringLiteral("RadioButton4"), {"1/2", "1", "2", "3", "4", "5"}, 197,
                          {15, 60, 100, 140, 180, 220}, 43);
    greyLabel(this, QStringLiteral("Label8"), {}, QRect(176, 217, 59, 20));

    QCheckBox* stamp = makeCheckBox(this, QStringLiteral("CheckBoxTimestamp"), {},
                                    QRect(9, 241, 163, 20), shown.istamp);
    QLabel* live = greyLabel(this, QStringLiteral("StaticText8"), {}, QRect(168, 244, 36, 36));
    live->setWordWrap(true);
    QPushButton* close = makeButton(this, QStringLiteral("PushButton1"), {}, closeAt);
    close->setDefault(true);
    QCheckBox* step = makeCheckBox(this, QStringLiteral("CheckBoxStep"), {},
                                   QRect(10, 264, 163, 20), shown.istep);

    greyLabel(this, QStringLiteral("LabelLanguage"), {}, QRect(20, 291, 88, 20), true);
    language = new QComboBox(this);
    language->setObjectName(QStringLiteral("PopupLanguage"));
    language->setGeometry(111, 290, 150, 22);
    // The first row follows the desktop; the others are each language by
    // its own name.
    language->addItem(QString(), QString());
    for (const QString& code : spokenLanguages())
        language->addItem(ownName(code), code);
    language->setCurrentIndex(std::max(0, language->findData(storedLanguage())));

    describeControls(stamp, step, close);
    setWords();

    const QSize inner = host.contentSize();
    windowSize->setCurrentIndex(windowSizeRow(inner.width(), inner.height()));
    thickness->button(int(std::clamp<Integer>(shown.linethickness - 1, 0, 4)))->setChecked(true);
    fontSize->button(int(std::clamp<Integer>(shown.ifont / 2 + 1, 0, 4)))->setChecked(true);
    savingSize->button(int(std::clamp<Integer>(shown.ipf, 0, 5)))->setChecked(true);

    // Connected after the opening choices, so that showing them changes nothing.
    const auto selected = [this](QButtonGroup* group, void (WindowPreferences::*handler)(int)) {
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int index, bool on) {
            if (on) (this->*handler)(index);
        });
    };
    selected(thickness, &WindowPreferences::RadioButton1_Selected);
    selected(fontSize, &WindowPreferences::RadioButton2_Selected);
    selected(savingSize, &WindowPreferences::RadioButton4_Selected);
    connect(stamp, &QCheckBox::toggled, this, &WindowPreferences::CheckBoxTimestamp_Changed);
    connect(step, &QCheckBox::toggled, this, &WindowPreferences::CheckBoxStep_Changed);
    connect(windowSize, &QComboBox::currentIndexChanged, this,
            &WindowPreferences::PopupMenu1_Changed);
    connect(language, &QComboBox::currentIndexChanged, this,
            &WindowPreferences::PopupLanguage_Changed);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// The tab order goes down the window as it reads, Close last.
void WindowPreferences::describeControls(QCheckBox* stamp, QCheckBox* step, QPushButton* done) {
    QList<QWidget*> order;
    for (QButtonGroup* row : {thickness, fontSize})
        for (QAbstractButton* button : row->buttons())
            order << button;
    order << windowSize;
    for (QAbstractButton* button : savingSize->buttons())
        order << button;
    order << stamp << step << language << done;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    closeButton = done;
}

// Every word of the window, as made and again when the language changes. A
// radio button's caption is a bare number: its row's title says what it sets.
void WindowPreferences::setWords() {
    setWindowTitle(tr("Preferences"));
    const auto put = [this](const char* name, const QString& text) {
        for (QWidget* widget : findChildren<QWidget*>(QLatin1String(name))) {
            if (auto* box = qobject_cast<QGroupBox*>(widget)) box->setTitle(text);
            if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
        }
    };
    put("GroupBox1", tr("Line thickness"));
    put("GroupBox2", tr("Font size"));
    put("GroupBox4", tr("Saving size times window size"));
    for (const char* name : {"StaticText3", "StaticText4", "Label8"})
        put(name, tr("default"));
    put("Label2", tr("Window size"));
    put("CheckBoxTimestamp", tr("Time stamp printing"));
    put("StaticText8", tr("Live Edit"));
    put("CheckBoxStep", tr("Show step index"));
    put("LabelLanguage", tr("Language"));
    put("PushButton1", tr("Close"));
    closeButton->setGeometry(closeAt);
    widenToTheLeft(closeButton);
    language->setItemText(0, tr("System"));

    const std::pair<QButtonGroup*, QString> rows[] = {
        {thickness, tr("Line thickness")},
        {fontSize, tr("Font size")},
        {savingSize, tr("Saving size times window size")}};
    for (const auto& [row, title] : rows)
        for (QAbstractButton* button : row->buttons())
            button->setAccessibleDescription(title);
    windowSize->setAccessibleName(tr("Window size"));
    language->setAccessibleName(tr("Language"));
    language->setAccessibleDescription(tr("The windows speak the language chosen at once."));
    findChild<QCheckBox*>(QStringLiteral("CheckBoxTimestamp"))
        ->setAccessibleDescription(tr("Saved and printed pictures carry the date and time"));
    findChild<QCheckBox*>(QStringLiteral("CheckBoxStep"))
        ->setAccessibleDescription(
            tr("The corner of each projection shows the operations and the centering"));
}

void WindowPreferences::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) setWords();
    QWidget::changeEvent(event);
}

// Enter closes, as the default button Close does, and so does Escape.
void WindowPreferences::keyPressEvent(QKeyEvent* event) {
    if (!answerKey(event, closeButton, this)) QWidget::keyPressEvent(event);
}

// Beside the main window, bottom-aligned with it, but never past the edges of
// the screen, even beside a main window larger than the screen; placed once
// shown, when the frame's size is known.
void WindowPreferences::place() {
    const QRect main = parentWidget() ? parentWidget()->frameGeometry() : QRect();
    placeOnScreen(this, QPoint(main.left() + main.width() + 15,
                               main.top() + main.height() - frameGeometry().height()));
}

void WindowPreferences::changePreferences(const std::function<void(Preferences&)>& change) {
    Preferences preferences = host.preferences();
    change(preferences);
    host.setPreferences(preferences);
}

void WindowPreferences::RadioButton1_Selected(int index) {
    changePreferences([index](Preferences& p) { p.linethickness = index + 1; });
}

void WindowPreferences::RadioButton2_Selected(int index) {
    changePreferences([index](Preferences& p) { p.ifont = (index - 1) * 2; });
}

void WindowPreferences::RadioButton4_Selected(int index) {
    changePreferences([index](Preferences& p) { p.ipf = index; });
}

void WindowPreferences::CheckBoxTimestamp_Changed(bool checked) {
    changePreferences([checked](Preferences& p) { p.istamp = checked; });
}

void WindowPreferences::CheckBoxStep_Changed(bool checked) {
    changePreferences([checked](Preferences& p) { p.istep = checked; });
}

void WindowPreferences::PopupMenu1_Changed(int row) {
    if (row < 0 || row >= int(std::size(windowSizes))) return;
    host.setContentSize(windowSizes[row].width, windowSizes[row].height);
}

// Kept for the next start and spoken at once: every open window takes the
// new words in front of the student, which says more than a message would.
void WindowPreferences::PopupLanguage_Changed(int row) {
    if (row < 0) return;
    storeLanguage(language->itemData(row).toString());
    speakStoredLanguage();
}
