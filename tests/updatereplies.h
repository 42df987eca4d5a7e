#pragma once

// What the update tests serve and expect: the update folder's paths, the
// server's answers, the archive, and the messages the update check gives.

#include "httpserver.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using Answer = HttpServer::Answer;
using Body = HttpServer::Answer::Body;

Q_DECLARE_METATYPE(HttpServer::Answer)

namespace replies {

inline const QByteArray versionPath = "/classes/programs/quarzel_version.txt";
inline const QByteArray archivePath = "/classes/programs/quarzel.zip";
inline const QString running = QStringLiteral("3.30 December 31, 2021");

// A self-signed certificate for 127.0.0.1, valid from 2000 to 2100, and its key.
inline const QByteArray loopbackCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBWzCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABC8iMyhPiMyoPM8a
k54uX+hGRRmV4x6i2hFF+KFv6+G1q4MqFlst2QQUFYhzRaA280bgk4byr/Zrp7jF
+hgNVRajQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUWoLFsiIovRpbxQHRfo/4UffaSewwCgYIKoZIzj0EAwIDRwAwRAIgS3Iw
mfMMyPNXDZd2DrDnyK6VU93C35JhhVGNYfFqMAICIEHvE8vBsxnbpbJKYbMHPtJx
bExAYNZOsfkq1xpokPQD
-----END CERTIFICATE-----
)";
inline const QByteArray loopbackKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgzSOTm3p6sbOxCBR2
XmLjjIF0BptxBY/JuRYF2ytBSBuhRANCAAQvIjMoT4jMqDzPGpOeLl/oRkUZleMe
otoRRfihb+vhtauDKhZbLdkEFBWIc0WgNvNG4JOG8q/2a6e4xfoYDVUW
-----END PRIVATE KEY-----
)";

inline QString lines(const QStringList& parts) {
    return parts.join(QStringLiteral("\r\n"));
}

inline QString upToDate() {
    return lines({"You are running version " + running + ".", "",
                  "This 64 bit version of Quarzel is up to date."});
}
inline QString upToDateDark() {
    return upToDate() + "\r\nCurrently running in dark mode.";
}
inline QString newer(const QString& published) {
    return lines({"The newest version is " + published + ".",
                  "You are running version " + running + ".", "",
                  "Download latest version to desktop?"});
}
inline QString older(const QString& published) {
    return lines(
        {"You are running version " + running, "which is newer than online " + published + "."});
}
inline QString connectionFailed() {
    return lines({"Web connection was unsuccessful.",
                  "Please check network or use a browser to access link."});
}
inline QString linkProblem() {
    return lines(
        {"There is a problem with the update link.", "Please use a browser to access link."});
}
inline QString downloadUnsuccessful() {
    return lines({"The download was unsuccessful; nothing was saved.",
                  "Please check network or use a browser to access link."});
}
inline QString savingUnsuccessful() {
    return lines(
        {"The archive could not be saved on the desktop.", "Please use a browser to access link."});
}
inline QString savedNotOpened(const QString& name) {
    return lines({"The archive was saved on the desktop as " + name + ".",
                  "It could not be opened; please open it from there."});
}

inline Answer whole(const QByteArray& body, int status = 200) {
    Answer answer;
    answer.status = status;
    answer.body = body;
    return answer;
}

inline Answer redirect(const QByteArray& location) {
    Answer answer = whole("moved", 302);
    answer.location = location;
    return answer;
}

// Bytes in place of an HTTP response.
inline Answer raw(const QByteArray& bytes) {
    Answer answer;
    answer.body = bytes;
    answer.kind = Body::raw;
    return answer;
}

inline Answer held(const QByteArray& body, bool announceLength) {
    Answer answer = whole(body);
    answer.kind = Body::held;
    answer.announceLength = announceLength;
    answer.heldBytes = body.size() / 2;
    return answer;
}

inline QByteArray archiveBytes() {
    QByteArray bytes(300 * 1024, '\0');
    QRandomGenerator generator(330);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Every file in a folder, hidden ones too.
inline QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A download that is under way: at most its hidden part file is on the desktop
// (none where the system keeps it unnamed until it is complete).
inline void expectOnlyPart(const QString& folder) {
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(filesIn(folder).size() <= 1);
}

inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace replies
