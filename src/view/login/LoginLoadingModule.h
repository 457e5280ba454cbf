#pragma once

#include "view/login/LoginPage.h"

/// Takes the place of the login pages while the player's data arrives.
class LoginLoadingModuleBase : public LoginPage {
public:
    /// The view has no bar and no number, so the value changes nothing.
    void setProgress(int) {}

protected:
    LoginLoadingModuleBase(const LoginLook& look, int textSize, double bandY);
    void build() override;

private:
    int textSize_;
    double bandY_;
};

class LoginLoadingModule final : public LoginLoadingModuleBase {
public:
    LoginLoadingModule();
};

class IpadLoginLoadingModule final : public LoginLoadingModuleBase {
public:
    IpadLoginLoadingModule();
};
