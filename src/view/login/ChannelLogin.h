#pragma once

#include "platform/display/Sprite.h"

class NineOneLoginModuleBase;

/// The login scene's dealings with the store that the client came from: it starts the store's kit, shows the page that
/// opens the store's own login, and judges the result.
class ChannelLogin final : public Object {
public:
    /// Once, after the server list has been read.
    void start();
    void showModule(Sprite* holder);
    void showServer(const std::string& name);
    /// The login scene is shown again.
    void resume();
    /// The player has entered the game.
    void leave();

    /// A login result of the kit. HTC raises none: its user is read at once.
    void onReceiveNotification(const std::string& result = {});
    /// Logs in to the game with the store's user id.
    void login91Acount();

    Callback<> chooseServer;

private:
    void take91Result(const std::string& result);
    void readHtcUser();
    void judge(const std::string& userId);
    void succeed(const std::string& userId);
    void fail();

    bool hasLoginGame_ = false;
    Ref<NineOneLoginModuleBase> module_;
    std::string userId_;  // the login cookie of the 91 platform: never log it
};
