/*
 * Runs web requests as flows on top of Qt's network classes. Get and Post both lead to Send, which
 * starts a Qt reply and then looks at it once per frame until it is finished, too large or
 * overdue, or the network is switched off. Those failures come back as a response with status 0.
 * The count of requests in flight makes KeepPace hand time to Qt.
 */
#include "platform/device/Http.h"

#include "platform/device/Network.h"
#include "platform/device/Url.h"
#include "platform/tasks/Waits.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace dishwave::inline platform {
namespace {

constexpr qint64 largestResponse = 16 << 20;

HttpResponse ReadResponse(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // From this error on, Qt only restates an HTTP status. Below it the line failed, perhaps halfway through a body.
    const bool isBroken = reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
    // A status alone proves nothing: when the line breaks after a 200, the half-read body must not
    // pass as a success. A 404 is error 203 in Qt, above the limit of 201, so it keeps its status
    // and body.
    if (status == 0 || isBroken) {
        return HttpResponse::NoAnswer(reply.errorString().toStdString());
    }
    return {.status = status,
            .body = reply.readAll().toStdString(),
            .retryAfter = reply.rawHeader("Retry-After").toStdString()};
}

} // namespace

struct Http::Connection {
    QNetworkReply* Start(const std::string& url, const HttpHeaders& headers, const std::optional<std::string>& body) {
        QNetworkRequest request(QUrl(QString::fromStdString(url)));
        for (const auto& [name, value] : headers) {
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
        if (!body) {
            return manager.get(request);
        }
        // A post carries tickets, which must not follow a redirect to another host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        return manager.post(request, QByteArray::fromStdString(*body));
    }

    QNetworkAccessManager manager;
};

Http::Http(const Clock& clock, const Network& network) : clock(clock), network(network) {}

Http::~Http() {
    // The flows hold replies, which must go before their manager does.
    EndFlows();
}

Task<HttpResponse> Http::Get(std::string url, Seconds timeout) {
    return Send(std::move(url), {}, std::nullopt, timeout);
}

Task<HttpResponse> Http::Post(std::string url, HttpHeaders headers, std::string body, Seconds timeout) {
    return Send(std::move(url), std::move(headers), std::move(body), timeout);
}

void Http::KeepPace(Seconds frame) const {
    if (IsBusy()) {
        // The wait ends as soon as a request finishes, else after the frame's length. Rounding up
        // lets a frame of 0.4 ms still wait 1 ms.
        QEventLoop events;
        QObject::connect(&connection->manager, &QNetworkAccessManager::finished, &events, &QEventLoop::quit);
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(frame), &events, &QEventLoop::quit);
        events.exec();
    }
}

Task<HttpResponse> Http::Send(std::string url, HttpHeaders headers, std::optional<std::string> body, Seconds timeout) {
    if (!network.isOn || !IsWebAddress(url)) {
        const auto refusal = network.isOn ? HttpResponse::NoAnswer("Not a web address.") : HttpResponse::NetworkOff();
        co_await NextFrame();
        co_return refusal;
    }
    if (!connection) {
        connection = std::make_unique<Connection>();
    }
    const std::unique_ptr<QNetworkReply> reply(connection->Start(url, headers, body));
    ++inFlight;
    // Counts down on every co_return and also when the suspended flow is destroyed; otherwise
    // IsBusy would stay true.
    const Finally landed([this] { --inFlight; });

    const Seconds due = clock.RealTime() + timeout;
    while (true) {
        co_await NextFrame();
        if (!network.isOn) {
            co_return HttpResponse::NetworkOff();
        }
        // Nothing is read before the end, so this counts the whole body so far. It precedes the
        // check for the end, so that a complete but oversized body is refused too.
        if (reply->bytesAvailable() > largestResponse) {
            co_return HttpResponse::NoAnswer("The response is too large.");
        }
        if (reply->isFinished()) {
            co_return ReadResponse(*reply);
        }
        // Checked last, so an answer that has arrived by the due frame still counts.
        if (clock.RealTime() >= due) {
            co_return HttpResponse::TimedOut();
        }
    }
}

} // namespace dishwave::inline platform
