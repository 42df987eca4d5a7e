#include "update/updaterequest.h"

#include "update/updatesettings.h"

#include <QNetworkInformation>
#include <QUrl>

namespace Update {

bool networkAvailable() {
    if (const auto& ask = settings().networkAvailable) return ask();
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation* information = QNetworkInformation::instance();
    // Without an answer from the system the network is taken to be there; a
    // request that cannot be made says so soon enough.
    if (!loaded || !information) return true;
    return information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool usableAddress(const QUrl& address) {
    if (!address.isValid() || address.host().isEmpty()) return false;
    const QString scheme = address.scheme();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && settings().allowPlainHttp);
}

QNetworkRequest updateRequest(const QUrl& address, int timeoutMs) {
    QNetworkRequest request(address);
    // Server certificates are checked as usual.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    return request;
}

} // namespace Update
