#pragma once

#include <stdexcept>

#include "net/MessageType.h"
#include "net/base/WireBytes.h"

/// What a family of requests is made of: each family (`net/message/c2s/<Family>CGMessage.h`) is a final struct that
/// derives from it privately and gives one function a request, so that a request leaves only through its family's
/// function and only from the files that include that family:
///
///     struct RushportCGMessage final : private Sending {
///         static void CG_RUSH_PORT_ROCK() { send(MessageType::CG_RUSH_PORT_ROCK); }
///     };
class Sending {
protected:
    Sending() = delete;

    /// Sends a message whose body is the fields, each as its type says. A message holding a string or a list that is
    /// too long for its count is logged and not sent at all.
    template <class... Fields>
    static void send(int id, Fields... fields) {
        ByteArray body;
        try {
            WireWriter{body}(fields...);
        } catch (const std::length_error& problem) {
            return logUnsent(id, problem.what());
        }
        post(id, body);
    }

private:
    static void post(int id, const ByteArray& body);
    static void logUnsent(int id, const char* reason);
};
