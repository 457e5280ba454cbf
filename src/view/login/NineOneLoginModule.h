#pragma once

#include "view/login/LoginPage.h"

/// The login page of a build whose players sign in with a store's account. Its button opens the store's login and,
/// once the store has named a user, enters the game.
class NineOneLoginModuleBase : public LoginPage {
public:
    /// Read when a module is built.
    static inline std::string lastServerName;

    /// The tap of the login button.
    void click91Btn();
    /// The store has named a user: from now on the button calls `enter`.
    void setLoginAcount(Callback<> enter);
    /// On 91, offers to change the account.
    void receiveLoginData();
    /// The store's login has failed: the button opens it again.
    void resetLoginButton();
    /// Connects and logs in with the cookie that `LoginManager` holds.
    void loginHandler();

    /// Replaces the whole server line.
    void setLastServerShow(const std::string& markup);
    /// The line for a server that the player has just chosen, whose language the buttons also take.
    void showServer(const std::string& name);

    Callback<> chooseServerHandler;

protected:
    struct Look;
    explicit NineOneLoginModuleBase(Look&&) = delete;
    explicit NineOneLoginModuleBase(const Look& look);
    void build() override;

    virtual std::string channelLabel() const = 0;
    /// Whether `PlatformAne` opens the login of this channel.
    virtual bool opensStoreLogin() const;

private:
    Ref<Button> addButton(const char* skin, Callback<> click);
    void showLabels();
    void placeRows();
    void changeAccount();

    const Look& look_;
    bool signedIn_ = false;
    Callback<> enter_;
    Ref<Button> loginButton_, changeButton_, serverButton_;
    Ref<TextField> serverLine_;
};

class NineOneLoginModule final : public NineOneLoginModuleBase {
public:
    NineOneLoginModule();

private:
    std::string channelLabel() const override;
    bool opensStoreLogin() const override;
};

class NineOneIpadLoginModule final : public NineOneLoginModuleBase {
public:
    NineOneIpadLoginModule();

    void resetLogin() { resetLoginButton(); }

private:
    std::string channelLabel() const override;
};
