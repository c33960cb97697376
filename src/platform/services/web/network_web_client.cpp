#include "platform/services/web/network_web_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/runtime/console.h"
#include "platform/runtime/worker.h"
#include "platform/services/web/posted.h"

namespace qd {
namespace {

constexpr int FirstErrorStatus = 400;

HttpResponse ResponseOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError)
        return {WebRequestResult::Success, status, reply.readAll().toStdString()};

    const std::string error = reply.errorString().toStdString();
    if (status < FirstErrorStatus) return {.Result = WebRequestResult::ConnectionError, .Error = error};
    return {WebRequestResult::ProtocolError, status, reply.readAll().toStdString(), error};
}

} // namespace

NetworkWebClient::NetworkWebClient() : _network(std::make_unique<QNetworkAccessManager>()) {}

NetworkWebClient::~NetworkWebClient() = default;

Task<HttpResponse> NetworkWebClient::Send(HttpRequest request) {
    // Addresses also come from other players' profiles, and must not open local files.
    const QUrl url(QString::fromStdString(request.Url));
    if (url.scheme() != "http" && url.scheme() != "https")
        return Posted(HttpResponse{.Result = WebRequestResult::ConnectionError, .Error = "Not a web address"});

    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.Headers)
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    QNetworkReply* const reply = request.HttpVerb == "POST"
                                     ? _network->post(message, QByteArray::fromStdString(request.RequestBody))
                                     : _network->get(message);

    const Completion<HttpResponse> completion;
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, completion, pending = std::optional(PendingWork())]() mutable {
            reply->deleteLater();
            Guarded([&] { completion.Complete(ResponseOf(*reply)); });
            pending.reset();
        },
        Qt::QueuedConnection);
    return completion.GetTask();
}

} // namespace qd
