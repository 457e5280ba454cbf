#pragma once

#include <stdexcept>

#include "net/MessageType.h"
#include "net/base/TCPServer.h"
#include "net/base/WireBytes.h"

void logUnsent(int id, const char* reason);

/// Sends a message whose body is the fields, each as its type says. A message holding a string or a list that is too
/// long for its count is logged and not sent at all.
template <class... Fields>
void send(int id, Fields... fields) {
    ByteArray body;
    try {
        WireWriter{body}(fields...);
    } catch (const std::length_error& problem) {
        return logUnsent(id, problem.what());
    }
    TCPServer::sendMessages(id, body);
}
