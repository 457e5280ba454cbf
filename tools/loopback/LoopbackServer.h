#pragma once

#include "platform/io/TcpSocket.h"

class QTcpServer;

/// Accepts TCP connections on a free port of 127.0.0.1.
class LoopbackServer final : public Object {
public:
    /// Takes the port asked for when that is free.
    explicit LoopbackServer(int wantedPort = 0);
    ~LoopbackServer() override;

    int port() const;

    /// A connection that the listener does not keep is closed.
    Signal<TcpSocket*> accepted;

private:
    std::unique_ptr<QTcpServer> server_;
};
