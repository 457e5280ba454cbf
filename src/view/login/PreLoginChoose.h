#pragma once

#include "view/login/LoginPage.h"

/// The first page on the publisher's own channel: continue, log in with an account, or log in with Facebook.
class PreLoginChooseBase : public LoginPage {
public:
    /// Offers to continue with the last account, beside the account login.
    void showGameContinue();

protected:
    struct Look;
    PreLoginChooseBase(Look&&, Callback<>, Callback<>, Callback<>) = delete;
    PreLoginChooseBase(const Look& look, Callback<> onContinue, Callback<> onAccount, Callback<> onFacebook);
    void build() override;

private:
    Ref<Button> addButton(const char* skin, Callback<> click, double y);
    Ref<TextField> addCaption(int textId);
    /// `place` is how far their middle lies from the canvas's.
    void placeChoice(Button* button, TextField* caption, double place);

    const Look& look_;
    Callback<> onContinue_, onAccount_, onFacebook_;
    Ref<Button> accountButton_, continueButton_;
    Ref<TextField> accountCaption_;
};

class PreLoginChoose final : public PreLoginChooseBase {
public:
    PreLoginChoose(Callback<> onContinue, Callback<> onAccount, Callback<> onFacebook);
};

class IpadPreLoginChoose final : public PreLoginChooseBase {
public:
    IpadPreLoginChoose(Callback<> onContinue, Callback<> onAccount, Callback<> onFacebook);
};
