#pragma once

/// A port of 127.0.0.1 that refuses every connection for as long as it lives: it is bound, so that no other server of
/// the machine can take it while a test counts on the refusal, and it never listens.
///
///     const RefusingPort closed;
///     connection->connect("127.0.0.1", closed.port());  // "Unable to connect to server"
class RefusingPort final {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};
