/*
 * Sets up a test's connection: the log is replaced first, then the client is pointed at the local
 * server's port and the platform settles until the connection stands. The server is a member, so
 * it exists before the constructor's body connects to it.
 */
#pragma once

#include <gmock/gmock.h>

#include "net/MessageManager.h"
#include "platform/Platform.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "standin/StandInServer.h"
#include "support/Frames.h"

/// The bare connection, without scenes or handlers, open to a stand-in server. The log is kept in `log`.
class Connected : public testing::Test {
protected:
    // Static because the kept log has no fixture to write to; connecting empties it.
    static inline std::vector<std::string> log;

    Connected() {
        LogManager::setInstance([]() -> Ref<ILogManager> { return make<KeptLog>(); });
        connect();
    }

    // The port decides the language, so a test may call this again to switch.
    void connect(Language language = Language::English) {
        GameConfig::serverIP = "127.0.0.1";
        GameConfig::serverPort = server.gamePort(language);
        connection->connect(GameConfig::serverIP, GameConfig::serverPort);
        Platform::settle();
        log.clear();
    }

    std::vector<Frame> sent() {
        Platform::settle();
        return server.takeSent();
    }

    StandInServer server;
    MessageManager* connection = MessageManager::getInstance();

private:
    class KeptLog final : public ILogManager {
        void write(LogLevel, const std::string& line) override { log.push_back(line); }
    };
};
