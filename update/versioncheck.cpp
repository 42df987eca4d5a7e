#include "update/versioncheck.h"

#include "update/updaterequest.h"
#include "update/updatesettings.h"
#include "update/versiontext.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace Update {

namespace {

// The version file's bytes. False when the request fails, answers with an
// error status, takes longer than the timeout or brings more than
// versionBytesLimit bytes.
bool fetchVersion(const QUrl& address, QByteArray& body) {
    const int timeout = settings().versionTimeoutMs;
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(updateRequest(address, timeout));
    reply->setReadBufferSize(versionBytesLimit + 1);
    bool tooLong = false;
    const auto take = [&] {
        body += reply->read(versionBytesLimit + 1 - body.size());
        if (body.size() > versionBytesLimit && !tooLong) {
            tooLong = true;
            reply->abort();
        }
    };

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    bool received = false;
    if (reply->isFinished() && !tooLong) {
        take();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        received =
            !tooLong && reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    }
    QObject::disconnect(reply, nullptr, &loop, nullptr);
    if (!reply->isFinished()) reply->abort();
    delete reply;
    return received;
}

} // namespace

VersionCheck checkVersion(const QString& folder, const QString& running) {
    using Verdict = VersionCheck::Verdict;
    if (!networkAvailable()) return {Verdict::noConnection, {}};
    const QUrl address(folder + QStringLiteral("quarzel_version.txt"));
    if (!usableAddress(address)) return {Verdict::linkProblem, {}};

    QByteArray body;
    if (!fetchVersion(address, body)) return {Verdict::noConnection, {}};
    // A web page instead of the version file.
    if (QString::fromUtf8(body).contains(u'<')) return {Verdict::linkProblem, {}};
    const QString published = publishedVersion(body);
    if (published.isEmpty()) return {Verdict::linkProblem, {}};

    const int order = compareVersions(published, running);
    return {order > 0 ? Verdict::newer : order < 0 ? Verdict::older : Verdict::same, published};
}

} // namespace Update
