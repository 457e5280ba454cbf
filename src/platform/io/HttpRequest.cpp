#include "platform/io/HttpRequest.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/Url.h"

namespace {

constexpr int firstBadStatus = 300;
// The connections that the network layer opens to one host at most; a further request waits for one of them.
constexpr int connectionsAHost = 6;

/// The requests that have gone out and wait for their answers, by origin. It lives as long as the process, since a
/// request that a static holds ends at exit.
std::map<std::string, int>& sentTo() {
    static auto* const counts = new std::map<std::string, int>;
    return *counts;
}

QNetworkAccessManager& network() {
    // At exit a thread's variables go before all statics, so its worker thread stops before the toolkit's state is
    // gone.
    thread_local QNetworkAccessManager manager;
    return manager;
}

}  // namespace

HttpRequest::HttpRequest(const std::string& address) {
    if (!Url::isWeb(address)) {
        busy_ = std::make_unique<Platform::Busy>("a request of what is no web address");
        Clock::post({this, [this] { fail("Not a web address"); }});
        return;
    }
    const QUrl url(QString::fromStdString(address));
    origin_ = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
                  .toString()
                  .toStdString();
    // Named without its query or user, which may hold a secret.
    const std::string what = "a download of " + url.path().toStdString() + " from " + url.host().toStdString() + ":" +
                             std::to_string(url.port(url.scheme() == "https" ? 443 : 80));
    // Until it goes out, a request that finds every connection to its host taken waits for one of them to end.
    busy_ = std::make_unique<Platform::Busy>(
        what, Callback<bool()>{this, [this] { return reply_ && !sent_ && sentTo()[origin_] >= connectionsAHost; }});
    QNetworkRequest request(url);
    // Follows only to http and https, and never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // No cookie is kept or sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    reply_ = network().get(request);
    QObject::connect(reply_, &QNetworkReply::downloadProgress, reply_, [this](s64 received, s64 total) {
        Clock::post({this, [=, this] { progress(received, total); }});
    });
    QObject::connect(reply_, &QIODevice::readyRead, reply_, [this] { Clock::post({this, &HttpRequest::takePart}); });
    QObject::connect(reply_, &QNetworkReply::requestSent, reply_, [this] { sent(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] {
        ended();
        Clock::post({this, &HttpRequest::finish});
    });
    silence_.completed.connect(this, [this] { fail("The request timed out"); });
    silence_.start();
}

void HttpRequest::sent() {
    if (std::exchange(sent_, true)) return;
    ++sentTo()[origin_];
}

// As soon as the network layer is done with it, which frees its connection for the next request.
void HttpRequest::ended() {
    if (std::exchange(sent_, false)) --sentTo()[origin_];
}

void HttpRequest::cancel() {
    ended();
    busy_ = nullptr;
    silence_.stop();
    if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
        reply->disconnect(reply);
        reply->abort();
        reply->deleteLater();
    }
}

void HttpRequest::progress(s64 received, s64 total) {
    if (!reply_) return;
    if (std::max(received, total) > largestBody) return fail("The answer is too large");
    silence_.setDelay(longestSilence);
    progressed.emit(received, std::max<s64>(total, 0));
}

void HttpRequest::takePart() {
    if (!reply_ || reply_->isFinished() || status() >= firstBadStatus) return;
    readBody();
    grew.emit(body_);
}

int HttpRequest::status() const { return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

// Straight from the reply's buffer to the end of the body: a sheet of a megabyte is copied once on its way in.
void HttpRequest::readBody() {
    const s64 available = reply_->bytesAvailable();
    if (available <= 0) return;
    std::vector<u8> bytes = std::move(body_).take();
    const std::size_t had = bytes.size();
    bytes.resize(had + std::size_t(available));
    const s64 read = reply_->read(reinterpret_cast<char*>(bytes.data() + had), available);
    bytes.resize(had + std::size_t(std::max<s64>(read, 0)));
    body_ = ByteArray::adopt(std::move(bytes));
}

void HttpRequest::finish() {
    if (!reply_) return;
    if (status() >= firstBadStatus) return fail("HTTP status " + std::to_string(status()));
    if (reply_->error() != QNetworkReply::NoError) {
        return fail(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply_->error()));
    }
    readBody();
    cancel();
    completed.emit(std::exchange(body_, {}));
}

void HttpRequest::fail(const std::string& reason) {
    if (!busy_) return;
    cancel();
    failed.emit(reason);
}
