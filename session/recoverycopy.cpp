#include "session/recoverycopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Quicker than this the copy is not written again.
constexpr int interval = 1000;

void keep(const std::optional<QByteArray>& text, const QString& path) {
    if (!text) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(*text);
    file.commit();
}

} // namespace

RecoveryCopy::RecoveryCopy(Unsaved unsaved, QObject* parent)
    : QObject(parent), unsaved(std::move(unsaved)) {
    // One writer: the copies land in the order they were made.
    writer.setMaxThreadCount(1);
    soon.setSingleShot(true);
    connect(&soon, &QTimer::timeout, this, &RecoveryCopy::write);
}

RecoveryCopy::~RecoveryCopy() {
    writer.waitForDone();
}

QString RecoveryCopy::path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery.quarzel");
}

std::optional<QByteArray> RecoveryCopy::left() {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

void RecoveryCopy::changed() {
    if (soon.isActive()) return;
    if (!sinceWrite.isValid() || sinceWrite.elapsed() >= interval)
        write();
    else
        soon.start(int(interval - sinceWrite.elapsed()));
}

void RecoveryCopy::write() {
    sinceWrite.start();
    writer.start([text = unsaved(), where = path()] { keep(text, where); });
}

void RecoveryCopy::writeNow() {
    soon.stop();
    write();
    writer.waitForDone();
}

void RecoveryCopy::discard() {
    soon.stop();
    writer.waitForDone();
    QFile::remove(path());
}
