#include "net/base/GameSocket.h"

#include "net/MessageType.h"
#include "platform/Loop.h"
#include "platform/io/TcpSocket.h"
#include "shell/LogManager.h"

namespace {

std::string nameOf(int id) {
    const std::string_view name = MessageType::nameOf(id);
    return name.empty() ? std::to_string(id) : std::string(name);
}

/// A handler that fails ends neither the connection nor the parse.
void runHandler(const std::function<void()>& handler) {
    Loop::run(handler, [](const std::string& what) { logDebug("消息处理失败！\n", what); });
}

void dispatchEvent(const std::string& name, const GameSocket::EventHandler& handler, const std::string& description) {
    logDebug("Recived: " + name);
    runHandler([&] { handler(description); });
}

}  // namespace

GameSocket::GameSocket() {
    static bool constructed = false;
    if (std::exchange(constructed, true)) throw std::logic_error("GameSocket instance has already been constructed!");
}

GameSocket* GameSocket::getInstance() { return singleton<GameSocket>(); }

void GameSocket::connect(const std::string& host, int port) {
    if (socket_) socket_->close();
    incoming_.clear();
    socket_ = make<TcpSocket>(host, port);
    socket_->opened.connect(this, [this] { dispatchEvent("connect", onConnect, "connected"); });
    socket_->received.connect(this, &GameSocket::receive);
    socket_->closedByPeer.connect(this, &GameSocket::closedByServer);
    socket_->failed.connect(this, &GameSocket::ioError);
    socket_->forbidden.connect(
        this, [this](const std::string& reason) { dispatchEvent("securityError", onSecurityError, reason); });
}

void GameSocket::close() {
    logDebug("客户端调用socket close");
    if (connected()) socket_->close();
}

bool GameSocket::connected() const { return socket_ && socket_->connected(); }

void GameSocket::sendPackage(int id, const ByteArray& body) {
    if (body.size() > Frame::longestBody) return logDebug("Not sent: " + nameOf(id), "The body is too long");
    logDebug("Send: " + nameOf(id));
    if (socket_) socket_->write(Frame::encode(id, body).bytes());
}

void GameSocket::registerHandler(int id, Handler handler) {
    if (handlers_.contains(id)) logDebug("Warning  " + nameOf(id) + " has already been registed to GameSocket");
    if (!handler) throw std::invalid_argument("Cannot registe a null hanlder to GameSocket");
    handlers_[id] = std::move(handler);
}

void GameSocket::unRegister(int id) {
    if (handlers_.erase(id) == 0) logDebug("Cannot find the type: " + nameOf(id));
}

void GameSocket::clearRecvArray() {
    logDebug("清空RecvArray");
    // In the middle of a parse the bytes are not left over yet, and dropping them would put the stream out of step.
    if (!parsing_) incoming_.clear();
}

void GameSocket::receive(std::span<const u8> bytes) {
    logDebug("socket start");
    incoming_.append(bytes);
    frame_.id = 0;
    parsing_ = true;
    while (connected() && cutNextFrame()) dispatchFrame();
    parsing_ = false;
    logDebug("socket end");
}

bool GameSocket::cutNextFrame() {
    try {
        return incoming_.next(frame_);
    } catch (const std::length_error& broken) {
        logDebug(std::string("socket err:") + broken.what(), frame_.id);
        socket_->close();
        ioError(broken.what());
        return false;
    }
}

void GameSocket::dispatchFrame() {
    const int id = frame_.id;
    const std::string name = nameOf(frame_.id);
    logDebug("Recived: " + name);
    const auto entry = handlers_.find(frame_.id);
    if (entry == handlers_.end()) {
        logDebug("Warning  No handle was found for cmd: " + name);
    } else {
        runHandler([&] { entry->second(frame_.body); });
    }
    runHandler([&] { arrived.emit(id); });
}

void GameSocket::closedByServer() {
    logDebug("监听到socket CLOSE 事件，客户端也主动关闭连接");
    dispatchEvent("close", onClosedByServer, "closed by the server");
}

void GameSocket::ioError(const std::string& reason) {
    logDebug("监听到socket IOERROR 事件，类型为：" + reason);
    dispatchEvent("ioError", onIOError, reason);
}
