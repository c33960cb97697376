/*
 * Checks web addresses and fetches them through one shared network manager, in a coroutine that
 * sleeps until the reply has finished.
 */
#include "platform/engine/download.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include "platform/runtime/worker.h"

namespace qd {
namespace {

// Counts the time in which no bytes arrive, not the whole transfer, so a slow but steady download
// goes on.
constexpr std::chrono::milliseconds StallTimeout = 20s;

QNetworkAccessManager& Network() {
    static QPointer<QNetworkAccessManager> network;
    // The application owns the manager; the pointer turns null with it, so a later application
    // gets a new one.
    if (!network) network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

} // namespace

std::optional<std::string> ResolveWebAddress(const std::string& address, const std::string& base) {
    const QUrl url = QUrl(QString::fromStdString(base)).resolved(QUrl(QString::fromStdString(address)));
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    // An empty address would otherwise resolve to the base itself and pass.
    if (address.empty() || !url.isValid() || !isWeb || url.host().isEmpty()) return std::nullopt;
    return url.toEncoded().toStdString();
}

Task<std::expected<std::string, std::string>> Download(Owner&, std::string address) {
    if (!ResolveWebAddress(address)) {
        // Even a refusal waits for a frame instead of coming back at once.
        co_await NextFrame();
        co_return std::unexpected("not an http or https address");
    }

    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setTransferTimeout(StallTimeout.count());
    const PendingWork pending;
    const std::unique_ptr<QNetworkReply> reply(Network().get(request));
    const Completion<> finished;
    // Queued, because the reply is deleted as soon as this goes on.
    QObject::connect(
        reply.get(), &QNetworkReply::finished, &Network(), [finished, pending] { finished.Complete(); },
        Qt::QueuedConnection);
    co_await finished.GetTask();

    // A status such as 404 is an error here too, so its body is dropped.
    if (reply->error() != QNetworkReply::NoError) co_return std::unexpected(reply->errorString().toStdString());
    co_return reply->readAll().toStdString();
}

} // namespace qd
