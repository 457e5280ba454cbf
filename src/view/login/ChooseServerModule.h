#pragma once

#include "bridge/login/ServerListParser.h"
#include "view/login/LoginPage.h"

class Scroller;
class ServerItem;

/// The page on which the player picks a server of the list.
class ChooseServerModuleBase : public LoginPage {
public:
    struct Look;

    /// Fills the list, and selects the server of the last login or else the default one.
    void setData();

    std::optional<ServerData> lastSelectServer;
    /// Hears the name and the domain of a server that the player has confirmed.
    Callback<void(const std::string&, const std::string&)> getServerMsg;

protected:
    explicit ChooseServerModuleBase(Look&&) = delete;
    explicit ChooseServerModuleBase(const Look& look);
    void build() override;

private:
    void takeChoice(ServerItem* row);
    void confirm();
    void leave();

    const Look& look_;
    const Ref<Sprite> rows_ = make<Sprite>();
    Ref<Scroller> scroller_;
    Weak<ServerItem> selectedServer_;
};

class ChooseServerModule final : public ChooseServerModuleBase {
public:
    ChooseServerModule();
};

class IpadChooseServerModule final : public ChooseServerModuleBase {
public:
    IpadChooseServerModule();
};
