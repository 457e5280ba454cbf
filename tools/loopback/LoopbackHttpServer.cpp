/*
 * Answers HTTP requests from a table of path prefixes, one answer a connection. `accept` gathers a
 * request's head, `answer` finds the route and decides when to reply, and `write` sends the reply
 * and closes. A reply goes out at once, after real time, after time on the game's clock, or never.
 * An entry stays in `connections_` until its socket is answered, closed or failed.
 */
#include "loopback/LoopbackHttpServer.h"

#include <fmt/format.h>

#include <memory>
#include <span>
#include <string_view>

#include <QTimer>
#include <QUrlQuery>

#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"

LoopbackHttpServer::LoopbackHttpServer() : lateAnswers_(std::make_unique<QObject>()) {
    server_.accepted.connect(this, &LoopbackHttpServer::accept);
}

// Defined here, where QObject is complete: the header only declares it, and `lateAnswers_` must
// delete one.
LoopbackHttpServer::~LoopbackHttpServer() = default;

std::string LoopbackHttpServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", server_.port(), path);
}

void LoopbackHttpServer::route(const std::string& prefix, Callback<Response(const Request&)> answer) {
    routes_[prefix] = std::move(answer);
}

void LoopbackHttpServer::serve(const std::string& prefix, Response response) {
    route(prefix, {this, [response] { return response; }});
}

void LoopbackHttpServer::accept(TcpSocket* socket) {
    connections_.push_back({socket});
    socket->closedByPeer.connect(this, [this, socket] { forget(socket); });
    socket->failed.connect(this, [this, socket] { forget(socket); });
    // `head` belongs to this one connection and grows with each piece: "GET /a HT" brings nothing
    // yet, and the rest up to the blank line brings the answer.
    socket->received.connect(this, [this, socket, head = std::string()](std::span<const u8> bytes) mutable {
        for (Connection& connection : connections_) connection.heard |= connection.socket == socket;
        head.append(bytes.begin(), bytes.end());
        if (head.ends_with("\r\n\r\n")) answer(socket, std::exchange(head, {}));
    });
}

void LoopbackHttpServer::answer(TcpSocket* socket, const std::string& head) {
    // From "GET /a?x=1 HTTP/1.1" this takes "/a?x=1"; the host is there only to make a whole URL
    // for the parser.
    const QUrl target("http://host" + QString::fromStdString(head).section(' ', 1, 1));
    Request request{target.path().toStdString()};
    for (const auto& [name, value] : QUrlQuery(target).queryItems(QUrl::FullyDecoded)) {
        request.query[name.toStdString()] = value.toStdString();
    }
    requestedPaths.push_back(request.path);

    // The map runs in descending order, so "/a/b" comes before "/a" and the first match is the
    // longest.
    const auto route =
        std::ranges::find_if(routes_, [&](const auto& one) { return request.path.starts_with(one.first); });
    // Answers are moved, never copied: a picture's bytes are copied once, into the socket.
    Response response = route == routes_.end() ? notFound() : route->second(request);
    const bool waitsForTheClock = response.fault == Response::Fault::Stall || response.clockDelay > 0;
    if (waitsForTheClock) {
        for (Connection& connection : connections_) {
            if (connection.socket == socket) connection.due = std::make_shared<Platform::AwaitsClock>();
        }
    }
    if (response.fault == Response::Fault::Stall) return;
    // The game's clock goes before real time: with both delays set, `delay` is not used.
    if (response.clockDelay > 0) {
        ++answersDue_;
        const double delay = response.clockDelay;
        // Shared, since a timer's callback is copied on its way in, and with it whatever it holds.
        Clock::setTimeout(delay, {this, [this, socket = Ref<TcpSocket>(socket),
                                         response = std::make_shared<const Response>(std::move(response))] {
                                      --answersDue_;
                                      write(socket, *response);
                                  }});
        return;
    }
    if (response.delay.count() == 0) return write(socket, response);
    // Read beforehand, since the call below moves `response` away and its arguments have no fixed
    // order.
    const auto delay = response.delay;
    // With `lateAnswers_` as its context, the timer no longer fires once the server is gone.
    QTimer::singleShot(
        delay, lateAnswers_.get(),
        [this, socket = Ref<TcpSocket>(socket), response = std::move(response)] { write(socket, response); });
}

void LoopbackHttpServer::write(TcpSocket* socket, const Response& response) {
    // Of a body of 1001 bytes a cut-off answer sends 500, while Content-Length still says 1001, so
    // the client can tell that it is short.
    const std::size_t sent = response.body.size() / (response.fault == Response::Fault::CutOff ? 2 : 1);
    // The body goes as it is, since copies of a large picture would cost the process more than its answer takes.
    const std::string head = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n",
                                         response.status, response.body.size(), response.headers);
    const auto bytes = [](std::string_view text) {
        return std::span(reinterpret_cast<const u8*>(text.data()), text.size());
    };
    socket->write(bytes(head));
    socket->write(bytes(std::string_view(response.body).substr(0, sent)));
    socket->close();
    // This also lets go of the entry's `due`, so an answered request no longer counts as waiting
    // for the clock.
    forget(socket);
}

// At once, so that what the process holds does not hang on the timing of the requests.
void LoopbackHttpServer::forget(TcpSocket* socket) {
    std::erase_if(connections_, [socket](const Connection& connection) { return connection.socket == socket; });
}

void LoopbackHttpServer::closeIdleConnections() {
    // A stalled request has been heard, so its connection stays.
    std::erase_if(connections_, [](const Connection& connection) {
        if (!connection.heard) connection.socket->close();
        return !connection.heard;
    });
}
