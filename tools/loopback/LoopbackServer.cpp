/*
 * Listens on the loopback interface through a QTcpServer and emits each waiting connection,
 * wrapped in a TcpSocket, through `accepted`.
 */
#include "loopback/LoopbackServer.h"

#include <QNetworkProxy>
#include <QTcpServer>

#include "platform/Loop.h"

LoopbackServer::LoopbackServer(int wantedPort) : server_(std::make_unique<QTcpServer>()) {
    server_->setProxy(QNetworkProxy::NoProxy);
    // The second attempt names no port, so the system picks a free one; the constructor throws
    // only when that fails too.
    if (!server_->listen(QHostAddress::LocalHost, u16(wantedPort)) && !server_->listen(QHostAddress::LocalHost)) {
        throw std::runtime_error(server_->errorString().toStdString());
    }
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            Loop::run([&] { accepted.emit(make<TcpSocket>(socket)); });
        }
    });
}

// Defined here, where QTcpServer is a complete type, because the unique_ptr has to delete it.
LoopbackServer::~LoopbackServer() = default;

int LoopbackServer::port() const { return server_->serverPort(); }
