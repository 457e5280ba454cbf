#pragma once

#include <unordered_map>

#include "net/base/Frame.h"
#include "platform/Callback.h"
#include "platform/Signal.h"

class TcpSocket;

/// The one connection to the game server: writes frames, and hands each incoming one to the handler of its id.
class GameSocket final : public Object {
public:
    /// May read the body only during the call.
    using Handler = Callback<void(ByteArray&)>;
    using EventHandler = Callback<void(const std::string& description)>;

    GameSocket();
    static GameSocket* getInstance();

    /// Abandons the present connection or attempt, with whatever it has delivered that is not yet handled.
    void connect(const std::string& host, int port);
    /// Ends an open connection, and raises no event. Called by a handler, it also drops the frames behind that one.
    void close();
    bool connected() const;

    /// A body too long for a frame is logged and not sent.
    void sendPackage(int id, const ByteArray& body);
    /// A later handler of an id replaces the earlier one.
    void registerHandler(int id, Handler handler);
    void unRegister(int id);
    bool handles(int id) const { return handlers_.contains(id); }
    /// Forgets an incomplete frame that waits for more bytes.
    void clearRecvArray();

    EventHandler onConnect, onClosedByServer, onIOError, onSecurityError;
    /// The id of each frame that arrived, once its handler has run or failed; also of one that has no handler.
    Signal<int> arrived;

private:
    void receive(std::span<const u8> bytes);
    bool cutNextFrame();
    void dispatchFrame();
    void closedByServer();
    void ioError(const std::string& reason);

    Ref<TcpSocket> socket_;
    std::unordered_map<int, Handler> handlers_;
    FrameCutter incoming_;
    Frame frame_;  // the one being handled
    bool parsing_ = false;
};
