#pragma once

#include <chrono>
#include <map>

#include "loopback/LoopbackServer.h"

class QObject;

/// Just enough HTTP to answer GET requests on 127.0.0.1.
class LoopbackHttpServer final : public Object {
public:
    struct Request {
        std::string path;  // decoded, with its leading "/"
        std::map<std::string, std::string> query;
    };

    struct Response {
        enum class Fault { None, CutOff, Stall };

        std::string body;
        int status = 200;
        std::string headers;  // whole lines, each ending in "\r\n"
        Fault fault = Fault::None;
        std::chrono::milliseconds delay{0};  // of real time, as a slow server takes
        double clockDelay = 0;               // milliseconds of the game's clock, as a round trip over a network takes
    };
    static Response notFound() { return {.status = 404}; }

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    /// "http://127.0.0.1:port" and the path.
    std::string url(const std::string& path = "/") const;
    /// Answers the paths that begin with the prefix. The longest prefix wins; a path without one gets a 404.
    void route(const std::string& prefix, Callback<Response(const Request&)> answer);
    void serve(const std::string& prefix, Response response);

    std::vector<std::string> requestedPaths;
    /// The answers that wait for their `clockDelay`.
    int answersDue() const { return answersDue_; }

    /// Closes the connections on which no request has begun, as a server ends idle ones. A client may open one ahead
    /// of its next request and keep it.
    void closeIdleConnections();

private:
    void accept(TcpSocket* socket);
    void answer(TcpSocket* socket, const std::string& head);
    void write(TcpSocket* socket, const Response& response);
    void forget(TcpSocket* socket);

    LoopbackServer server_;
    std::unique_ptr<QObject> lateAnswers_;  // ends the delayed answers with the server
    struct Connection {
        Ref<TcpSocket> socket;
        bool heard = false;  // a request has begun on it
        // Held while its answer waits for the clock, or for ever (a stall): until then nothing comes of the request
        // but what the clock brings, its own time-out. It ends with the connection, also when the client drops it.
        std::shared_ptr<Platform::AwaitsClock> due;
    };
    std::vector<Connection> connections_;
    std::map<std::string, Callback<Response(const Request&)>, std::greater<>> routes_;
    int answersDue_ = 0;
};
