#pragma once

#include "model/preferences.h"

#include <QSize>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;

// What the preferences change: the preferences in force and the main
// window's inner size.
struct PreferencesHost {
    std::function<Module1::Preferences()> preferences;
    std::function<void(const Module1::Preferences&)> setPreferences;
    std::function<QSize()> contentSize;
    std::function<void(int width, int height)> setContentSize;
};

// How the diagrams are drawn and output, for this run: line thickness, font
// size, window size, saving factor, time stamp and step index. Every change
// shows at once; there is only a Close button. The language, below them, is
// kept between runs and spoken at once by every window.
class WindowPreferences : public QWidget {
    Q_OBJECT

  public:
    static void open(QWidget* main, const PreferencesHost& host);

    // The pop-up row that matches a main window of this inner size.
    static int windowSizeRow(int width, int height);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    WindowPreferences(QWidget* main, const PreferencesHost& host);
    void describeControls(QCheckBox* stamp, QCheckBox* step, QPushButton* done);
    void setWords();
    // Changes one preference and repaints.
    void changePreferences(const std::function<void(Module1::Preferences&)>& change);
    PreferencesHost host;
    void place();
    QButtonGroup* radioRow(const QString& name, const QStringList& captions, int top,
                           const QList<int>& lefts, int width);
    void RadioButton1_Selected(int index);
    void RadioButton2_Selected(int index);
    void RadioButton4_Selected(int index);
    void CheckBoxTimestamp_Changed(bool checked);
    void CheckBoxStep_Changed(bool checked);
    void PopupMenu1_Changed(int row);
    void PopupLanguage_Changed(int row);

    QButtonGroup* thickness;
    QButtonGroup* fontSize;
    QButtonGroup* savingSize;
    QComboBox* windowSize;
    QComboBox* language;
    QPushButton* closeButton = nullptr;
};
