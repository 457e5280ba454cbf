#pragma once

#include <span>
#include <string>

#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/Timer.h"

class QTcpSocket;

/// One TCP connection. Dropping it, or `close`, ends it without a signal.
class TcpSocket final : public Object {
public:
    /// Starts to connect; the outcome comes later, as `opened` or `failed`.
    TcpSocket(const std::string& host, int port);
    /// Takes over a connection that a server has accepted.
    explicit TcpSocket(QTcpSocket* accepted);
    ~TcpSocket() override;

    bool connected() const { return connected_; }
    /// Sends at once; does nothing unless connected.
    void write(std::span<const u8> bytes);
    /// What was written still goes out.
    void close();

    Signal<> opened;
    Signal<std::span<const u8>> received;
    Signal<> closedByPeer;
    Signal<const std::string&> failed;
    /// In place of `failed` when the system does not let the program use the connection.
    Signal<const std::string&> forbidden;

private:
    void listen();
    void later(std::function<void()> event);
    void readAvailable();
    void fail(const std::string& reason);

    QTcpSocket* socket_;
    bool connected_ = false;
    std::unique_ptr<Platform::Busy> connecting_;
    Timer timeout_;
};
