// Only an ordinary file is read, and only up to the limit: anything else is
// refused at once, in the program's words, without waiting on it.
#include "model/filebytes.h"
#include "session/words.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Module1;

class TestFileBytes : public QObject {
    Q_OBJECT

  private slots:
    void ordinaryFile();
    void refused_data();
    void refused();
    void unreadable();
};

namespace {

constexpr qsizetype limit = 1024 * 1024;

QString made(const QTemporaryDir& dir, const QString& kind) {
    const QString name = dir.filePath(QStringLiteral("f.quarzel"));
    if (kind == QLatin1String("missing")) return name;
    if (kind == QLatin1String("folder")) {
        QDir(dir.path()).mkdir(QStringLiteral("f.quarzel"));
        return name;
    }
    if (kind == QLatin1String("pipe")) {
        ::mkfifo(QFile::encodeName(name).constData(), 0600);
        return name;
    }
    if (kind == QLatin1String("device")) return QStringLiteral("/dev/zero");
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    // A sparse file: its size is known before a byte of it is read.
    if (kind == QLatin1String("too large")) file.resize(limit + 1);
    return name;
}

} // namespace

void TestFileBytes::ordinaryFile() {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("f.quarzel"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"quarzel-diagram\"}");
    file.close();
    FileRefusal problem;
    const auto bytes = fileBytes(name, limit, &problem);
    QVERIFY2(bytes, qPrintable(Words::sentence(problem)));
    QCOMPARE(*bytes, QByteArray("{\"format\": \"quarzel-diagram\"}"));
}

void TestFileBytes::refused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "missing"
                             << "There is no such file.";
    QTest::newRow("folder") << "folder"
                            << "It is a folder, not a file.";
    QTest::newRow("named pipe") << "pipe"
                                << "It is not an ordinary file but a pipe, a device or a socket, "
                                   "which Quarzel does not read.";
    QTest::newRow("device") << "device"
                            << "It is not an ordinary file but a pipe, a device or a socket, "
                               "which Quarzel does not read.";
    QTest::newRow("too large") << "too large"
                               << "It is larger than 1 MB, more than any diagram needs.";
}

// A named pipe with no writer would keep a reader waiting for ever: it is
// refused before anything is read, as every other refusal is.
void TestFileBytes::refused() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    FileRefusal said;
    QVERIFY(!fileBytes(made(dir, kind), limit, &said));
    QCOMPARE(Words::sentence(said), problem);
}

void TestFileBytes::unreadable() {
    if (::geteuid() == 0) QSKIP("the superuser reads every file");
    QTemporaryDir dir;
    const QString name = made(dir, QStringLiteral("empty"));
    QFile::setPermissions(name, {});
    FileRefusal said;
    QVERIFY(!fileBytes(name, limit, &said));
    QCOMPARE(Words::sentence(said), QStringLiteral("You may not read it."));
}

QTEST_GUILESS_MAIN(TestFileBytes)
#include "tst_filebytes.moc"
