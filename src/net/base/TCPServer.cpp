#include "net/base/TCPServer.h"

#include "net/base/AbstractMessageReceiver.h"
#include "net/base/GameSocket.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

TCPServer::TCPServer() {
    if (socket_) throw std::logic_error("The connection front has already been constructed!");
    socket_ = GameSocket::getInstance();
    socket_->onConnect = {this, &TCPServer::onConnect};
    socket_->onClosedByServer = {this, &TCPServer::onDisConnect};
    socket_->onIOError = {this, &TCPServer::receiveIOError};
    socket_->onSecurityError = {this, &TCPServer::receiveSecurityError};
}

void TCPServer::sendMessages(int id, const ByteArray& body) {
    if (!socket_) return;
    if (quiet_ > 0) return logDebug("Not sent while the client closes its screens: " + std::to_string(id));
    if (socket_->connected()) return socket_->sendPackage(id, body);
    logDebug("_socket.connect(ip,port)");
    socket_->connect(GameConfig::serverIP, GameConfig::serverPort);
}

void TCPServer::close() {
    if (socket_) socket_->close();
}

void TCPServer::clearRecvArray() {
    if (socket_) socket_->clearRecvArray();
}

void TCPServer::connect(const std::string& host, int port) { socket_->connect(host, port); }

bool TCPServer::connected() const { return socket_->connected(); }

void TCPServer::registerMessageReciever(AbstractMessageReceiver* receiver) {
    for (const auto& [id, observer] : receiver->getObservers()) {
        socket_->registerHandler(id, observer);
        receivers_[id] = receiver;
    }
}

void TCPServer::removeMessageReciver(AbstractMessageReceiver* receiver) {
    for (const auto& [id, observer] : receiver->getObservers()) {
        socket_->unRegister(id);
        receivers_.erase(id);
    }
}
