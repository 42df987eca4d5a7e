#pragma once

// A copy of a diagram with unsaved changes, kept in the program's data folder
// so that a crash, a SIGKILL or a logout loses no work: the next start offers
// it back. It is written all or nothing, at most once a second, on a thread
// of its own so that the window never waits for the disk.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <optional>

class RecoveryCopy : public QObject {
    Q_OBJECT

  public:
    // The diagram file's text while the diagram has unsaved changes, nothing
    // while it has none.
    using Unsaved = std::function<std::optional<QByteArray>()>;

    explicit RecoveryCopy(Unsaved unsaved, QObject* parent = nullptr);
    ~RecoveryCopy() override;

    // Where the copy is kept.
    static QString path();
    // The copy an earlier run left behind, if any.
    static std::optional<QByteArray> left();

    // Follows a change of the diagram or of its saved state.
    void changed();
    // Writes the copy at once and waits for it: before a quit that cannot wait.
    void writeNow();
    // Removes the copy, and waits for it: the work is saved or let go.
    void discard();

  private:
    Unsaved unsaved;
    QTimer soon;
    QElapsedTimer sinceWrite;
    QThreadPool writer;

    // Hands the diagram as it now stands to the writer.
    void write();
};
