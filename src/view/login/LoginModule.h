#pragma once

#include "view/login/LoginPage.h"

class CheckBox;

/// The account form: a name, a password, the server, and the way to the registration.
class LoginModuleBase : public LoginPage {
public:
    /// Of the server that the next login will use; a form reads them when it is built.
    static inline std::string lastServerName, lastServerDomain;

    // The password field floats above everything, so whatever covers the form hides it.
    static void hideStageText();
    /// Does nothing unless the form is on the stage.
    static void showStageText();

    /// Checks the two fields and starts the login.
    void loginHandler();
    /// Fills the form from the saved login.
    void checkLoginModel();
    /// Saves the typed login.
    void checkUserLoginSelected();
    void setNamePsd(const std::string& name, const std::string& password);
    /// Names `lastServerName` on the server button.
    void showServer(const std::string& domain);
    void setLastServerShow(const std::string& markup);
    void dispose() override;

    bool loginAuto = false;
    Callback<> registerHandler, chooseServerHandler, backHandler;

protected:
    struct Look;
    explicit LoginModuleBase(Look&&) = delete;
    explicit LoginModuleBase(const Look& look);
    void build() override;

private:
    void addFields();
    Ref<CheckBox> addCheckBox(int index, int textId, double x);
    void addServerButton();
    void addButtons();

    static inline Weak<LoginModuleBase> latest_;

    const Look& look_;
    Ref<InputField> name_;
    Ref<PassWordText> password_;
    Ref<CheckBox> keepName_;
    Ref<TextField> server_;
};

class LoginModule final : public LoginModuleBase {
public:
    LoginModule();
};

class IpadLoginModule final : public LoginModuleBase {
public:
    IpadLoginModule();
};
