#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Answers the next modal dialogs in turn, as a user would, while it lives:
// each dialog that comes up gets the next step. Steps left over when it goes
// out of scope are dropped, so they can never answer a later dialog.
class ModalScript {
  public:
    using Step = std::function<void(QDialog*)>;

    explicit ModalScript(QList<Step> steps) : state(std::make_shared<State>()) {
        state->steps = std::move(steps);
        poll = new QTimer(qApp);
        const auto s = state;
        QObject::connect(poll, &QTimer::timeout, poll, [s] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == s->last || s->steps.isEmpty()) return;
            s->last = dialog;
            s->seen << dialog->metaObject()->className();
            s->steps.takeFirst()(dialog);
        });
        poll->start(5);
    }
    ~ModalScript() { delete poll.data(); }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The class names of the dialogs answered so far.
    QStringList answered() const { return state->seen; }

    static Step saveAs(const QString& fileName) {
        return [fileName](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return dialog->reject();
            choose(files, fileName);
            static_cast<QDialog*>(files)->accept();
        };
    }
    // Chooses the file type from the dialog's list as a user does, with the
    // keyboard, then saves under the given name.
    static Step saveAsType(int type, const QString& fileName) {
        return [type, fileName](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            if (!files || !types) return dialog->reject();
            for (int i = types->currentIndex(); i < type; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            choose(files, fileName);
            static_cast<QDialog*>(files)->accept();
        };
    }
    static Step cancel() {
        return [](QDialog* dialog) { dialog->reject(); };
    }
    static Step accept() {
        return [](QDialog* dialog) { dialog->accept(); };
    }

  private:
    // Chooses the file, and types its whole path in the name field as a user
    // may: selectFile leaves the field as it was whenever the field already
    // has the keyboard focus, which the dialog takes as it comes up.
    static void choose(QFileDialog* files, const QString& fileName) {
        files->selectFile(fileName);
        if (auto* field = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            field->setText(QFileInfo(fileName).absoluteFilePath());
    }

    struct State {
        QList<Step> steps;
        QPointer<QDialog> last;
        QStringList seen;
    };
    QPointer<QTimer> poll;
    std::shared_ptr<State> state;
};
