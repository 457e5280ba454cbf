#include "net/base/Sender.h"

#include "net/base/TCPServer.h"
#include "shell/LogManager.h"

void Sending::post(int id, const ByteArray& body) { TCPServer::sendMessages(id, body); }

void Sending::logUnsent(int id, const char* reason) {
    logDebug(fmt::format("Not sent: {}", MessageType::nameOf(id)), reason);
}
