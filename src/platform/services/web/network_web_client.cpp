/*
 * Sends HTTP requests through Qt's network manager and turns each outcome, a failure included,
 * into an HttpResponse value. Send starts the transfer and hangs a timer and handlers on the
 * reply. When a limit is passed, the reply is marked with a reason and aborted, and the finished
 * handler looks for that mark first when it builds the answer.
 */
#include "platform/services/web/network_web_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/runtime/console.h"
#include "platform/runtime/worker.h"
#include "platform/services/web/posted.h"

namespace qd {
namespace {

constexpr int FirstErrorStatus = 400;
constexpr auto CutShortReason = "qdCutShort";

/// Ends the transfer as a lost connection that says why.
void CutShort(QNetworkReply& reply, const char* reason) {
    // The first reason stays, and a finished reply is left alone, so a late timer cannot turn an
    // answer that has arrived into a failure.
    if (reply.isFinished() || reply.property(CutShortReason).isValid()) return;
    reply.setProperty(CutShortReason, reason);
    reply.abort();
}

// The mark is looked at before the error code, because an aborted reply also reports
// OperationCanceledError and would otherwise read as an idle server.
HttpResponse ResponseOf(QNetworkReply& reply) {
    if (const QVariant reason = reply.property(CutShortReason); reason.isValid())
        return {.Result = WebRequestResult::ConnectionError, .Error = reason.toString().toStdString()};
    // Only the transfer's own time limit cancels a request without a reason.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return {.Result = WebRequestResult::ConnectionError, .Error = "The server stopped answering"};
    // Without an HTTP answer the attribute is empty and converts to 0.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError)
        return {WebRequestResult::Success, status, reply.readAll().toStdString()};

    const std::string error = reply.errorString().toStdString();
    // An error with status 0, or with 200 when the body broke off, is a lost connection; a 404 or
    // 503 is an answer and keeps its body.
    if (status < FirstErrorStatus) return {.Result = WebRequestResult::ConnectionError, .Error = error};
    return {WebRequestResult::ProtocolError, status, reply.readAll().toStdString(), error};
}

} // namespace

NetworkWebClient::NetworkWebClient(WebLimits limits)
    : _limits(limits), _network(std::make_unique<QNetworkAccessManager>()) {}

NetworkWebClient::~NetworkWebClient() = default;

Task<HttpResponse> NetworkWebClient::Send(HttpRequest request) {
    // Addresses also come from other players' profiles, and must not open local files.
    const QUrl url(QString::fromStdString(request.Url));
    if (url.scheme() != "http" && url.scheme() != "https")
        return Posted(HttpResponse{.Result = WebRequestResult::ConnectionError, .Error = "Not a web address"});

    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    message.setTransferTimeout(static_cast<int>(_limits.Idle.count()));
    for (const auto& [name, value] : request.Headers)
        message.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    QNetworkReply* const reply = request.HttpVerb == "POST"
                                     ? _network->post(message, QByteArray::fromStdString(request.RequestBody))
                                     : _network->get(message);

    // Qt stops reading from the socket at about this much, which bounds what a flood takes before it is cut.
    reply->setReadBufferSize(2 * _limits.MaxBodyBytes);
    // With the reply as its context, the timer dies with the reply and never sees a dangling
    // pointer.
    QTimer::singleShot(_limits.Whole, reply, [reply] { CutShort(*reply, "The server took too long to answer"); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, max = _limits.MaxBodyBytes] {
        // A declared length ends a large answer early; a missing one reads as 0, so the unread
        // bytes are counted too. Nothing reads the body before the end, so that count is the whole
        // body so far. The read buffer holds twice the limit, which lets the count pass it.
        if (reply->bytesAvailable() > max || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > max)
            CutShort(*reply, "The answer is too large");
    });

    const Completion<HttpResponse> completion;
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, completion, pending = std::optional(PendingWork())]() mutable {
            // The deletion waits for the event loop, so the reply can still be read below.
            reply->deleteLater();
            Guarded([&] { completion.Complete(ResponseOf(*reply)); });
            pending.reset();
        },
        Qt::QueuedConnection);
    return completion.GetTask();
}

} // namespace qd
