/*
 * Turns connection events into log lines, a scene change and signals for the rest of the program.
 * A lost connection and a failed attempt take separate paths, and both kinds of connection error
 * end in the second.
 */
#include "net/MessageManager.h"

#include "lang/Texts.h"
#include "shell/GameSceneManager.h"
#include "shell/LogManager.h"

MessageManager* MessageManager::getInstance() { return singleton<MessageManager>(); }

void MessageManager::onConnect() { loginWanted.emit(); }

void MessageManager::onDisConnect(const std::string& description) {
    logDebug("断开连接:" + description);
    onLoseConnectionWithServer();
}

void MessageManager::receiveIOError() {
    logDebug("链接服务器失败IOError");
    onConnectionFailed();
}

void MessageManager::receiveSecurityError() {
    logDebug("链接服务器失败SecurityError");
    onConnectionFailed();
}

void MessageManager::onLoseConnectionWithServer() {
    logDebug("断开连接");
    // The scene is set before the prompt and connectionLost go out, so their listeners are called
    // after the change.
    GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SECNE);
    logDebug("跳转LOGIN_SECNE");
    promptWanted.emit(tr(380));  // Disconnected from the server
    connectionLost.emit();
}

// Unlike a lost connection, this keeps the current scene.
void MessageManager::onConnectionFailed() {
    promptWanted.emit(tr(337));  // Unable to connect to server
    close();
    waitMaskWanted.emit();
}
