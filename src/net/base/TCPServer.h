#pragma once

#include <string>
#include <unordered_map>

#include "platform/Ref.h"

class AbstractMessageReceiver;
class ByteArray;
class GameSocket;

/// The front of the connection. Its static operations do nothing until `MessageManager::getInstance()` has made it.
class TCPServer : public Object {
public:
    /// For the screens that the client closes of its own, for another role or once the server has closed the
    /// connection: they tell the server nothing of a close that the player did not make.
    class Quiet {
    public:
        Quiet() { ++quiet_; }
        ~Quiet() { --quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };
    static bool quiet() { return quiet_ > 0; }
    static void close();
    static void clearRecvArray();

    void connect(const std::string& host, int port);
    bool connected() const;

    /// Holds the receiver for as long as one of its ids leads to it.
    void registerMessageReciever(AbstractMessageReceiver* receiver);
    void removeMessageReciver(AbstractMessageReceiver* receiver);

protected:
    TCPServer();

    virtual void onConnect() {}
    virtual void onDisConnect(const std::string& /*description*/) {}
    virtual void receiveIOError() { close(); }
    virtual void receiveSecurityError() { close(); }

private:
    /// Only a family's request (`Sending`) writes to the connection. Without an open connection the message is lost,
    /// and a new connection to the chosen server is started. While a `Quiet` lives it is lost too, and starts nothing.
    friend class Sending;
    static void sendMessages(int id, const ByteArray& body);

    static inline GameSocket* socket_ = nullptr;
    static inline int quiet_ = 0;
    std::unordered_map<int, Ref<AbstractMessageReceiver>> receivers_;
};
