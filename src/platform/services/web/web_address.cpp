/*
 * Resolves an address against a base by Qt's URL rules and returns it encoded.
 */
#include "platform/services/web/web_address.h"

#include <QUrl>

namespace qd {

std::optional<std::string> ResolveWebAddress(const std::string& address, const std::string& base) {
    const QUrl url = QUrl(QString::fromStdString(base)).resolved(QUrl(QString::fromStdString(address)));
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    // An empty address resolves to the base itself, which could pass the other tests.
    if (address.empty() || !url.isValid() || !isWeb || url.host().isEmpty()) return std::nullopt;
    return url.toEncoded().toStdString();
}

} // namespace qd
