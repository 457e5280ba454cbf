/*
 * Turns the events of one QTcpSocket into signals. Both constructors hook the socket up through
 * `listen`, and its handlers pass their work through `later` to the clock. Each end goes through
 * `close`, which empties `socket_`; a null `socket_` therefore marks a finished connection and
 * silences whatever is still queued.
 */
#include "platform/io/TcpSocket.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace {

constexpr double connectTimeout = 20000;  // milliseconds

}  // namespace

TcpSocket::TcpSocket(const std::string& host, int port)
    : socket_(new QTcpSocket),
      connecting_(std::make_unique<Platform::Busy>("a connection to " + host + ":" + std::to_string(port))),
      timeout_(connectTimeout, 1) {
    // Comes before `connectToHost`, which may report an error before it returns.
    listen();
    timeout_.completed.connect(this, [this] { fail("The connection timed out"); });
    timeout_.start();
    // Checked before the cast to 16 bits, which would wrap: 65616 would become port 80.
    if (port <= 0 || port > 0xFFFF) {
        // Posted, because nobody can have connected to `failed` while the constructor still runs.
        later([this] { fail("No such port"); });
        return;
    }
    socket_->setProxy(QNetworkProxy::NoProxy);
    socket_->connectToHost(QString::fromStdString(host), u16(port));
}

TcpSocket::TcpSocket(QTcpSocket* accepted) : socket_(accepted), connected_(true), timeout_(connectTimeout) {
    // An accepted socket is a child of its server and would be deleted along with it.
    socket_->setParent(nullptr);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    listen();
}

TcpSocket::~TcpSocket() { close(); }

// Qt reports some outcomes inside the call that causes them. Going through the clock makes each an event of its own.
void TcpSocket::later(std::function<void()> event) {
    Clock::post({this, [this, event = std::move(event)] {
                     if (socket_) event();
                 }});
}

void TcpSocket::listen() {
    QObject::connect(socket_, &QTcpSocket::connected, socket_, [this] {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        later([this] {
            connected_ = true;
            connecting_ = nullptr;
            timeout_.stop();
            opened.emit();
        });
    });
    QObject::connect(socket_, &QTcpSocket::readyRead, socket_, [this] { readAvailable(); });
    QObject::connect(socket_, &QTcpSocket::errorOccurred, socket_, [this](QAbstractSocket::SocketError error) {
        later([this, error, reason = socket_->errorString().toStdString()] {
            // Closing first lets a listener find `connected()` already false.
            close();
            switch (error) {
                case QAbstractSocket::RemoteHostClosedError: return closedByPeer.emit();
                case QAbstractSocket::SocketAccessError: return forbidden.emit(reason);
                default: return failed.emit(reason);
            }
        });
    });
}

void TcpSocket::readAvailable() {
    // The lambda owns the bytes, so the span that listeners get is good only during the signal.
    later([this, bytes = socket_->readAll()] {
        received.emit({reinterpret_cast<const u8*>(bytes.constData()), std::size_t(bytes.size())});
    });
}

void TcpSocket::fail(const std::string& reason) {
    close();
    failed.emit(reason);
}

void TcpSocket::write(std::span<const u8> bytes) {
    // `connected_` is tested first: `close` clears it together with `socket_`, so the pointer is
    // not null when the state is read.
    if (!connected_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    socket_->write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    socket_->flush();
}

void TcpSocket::close() {
    // Taking the pointer out first makes a second or nested call return at once.
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    if (!socket) return;
    connected_ = false;
    connecting_ = nullptr;
    timeout_.stop();
    // Cuts the handlers made in `listen`, so that the shutdown below reports nothing. It must
    // precede the `deleteLater` connection, which has the same receiver and would be cut too.
    socket->disconnect(socket);
    // With bytes still unsent, the socket outlives this object until they are written and it has
    // disconnected; otherwise it is dropped at once.
    if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() > 0) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromHost();
    } else {
        socket->abort();
        socket->deleteLater();
    }
}
