#pragma once

#include "net/base/TCPServer.h"
#include "platform/Signal.h"

/// What the client does when the connection opens, ends or fails. The signals lead to the folders above this one.
class MessageManager final : public TCPServer {
public:
    static MessageManager* getInstance();

    /// The connection has opened, so the login request is due.
    Signal<> loginWanted;
    /// A text for the player.
    Signal<const std::string&> promptWanted;
    /// The connection has failed: the player stays on the scene, behind the lost-connection busy mask.
    Signal<> waitMaskWanted;
    /// The server has closed the connection and the login scene is back: the busy masks, the web view and the tutorial
    /// are to go, in this order.
    Signal<> connectionLost;

private:
    void onConnect() override;
    void onDisConnect(const std::string& description) override;
    void receiveIOError() override;
    void receiveSecurityError() override;

    void onLoseConnectionWithServer();
    void onConnectionFailed();
};
