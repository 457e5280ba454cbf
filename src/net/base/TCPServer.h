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
    /// Without an open connection the message is lost, and a new connection to the chosen server is started.
    static void sendMessages(int id, const ByteArray& body);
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
    static inline GameSocket* socket_ = nullptr;
    std::unordered_map<int, Ref<AbstractMessageReceiver>> receivers_;
};
