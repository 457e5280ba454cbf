#pragma once

#include "bridge/login/AccountService.h"
#include "view/login/LoginPage.h"

/// The form that registers a new account with the account service.
class RegisterModuleBase : public LoginPage {
public:
    // The two password fields float above everything, so they come and go by these.
    static void hideStageText();
    static void showStageText();

    void dispose() override;

protected:
    struct Look;
    explicit RegisterModuleBase(Look&&) = delete;
    explicit RegisterModuleBase(const Look& look);
    void build() override;

private:
    /// A line under a field, whose text follows the language.
    struct Tip {
        Ref<TextField> field;
        std::string textKey;
        void show(std::string key, Color color);
    };

    void addRow(Tip& tip, const Rect& field, int labelId, const std::string& tipKey);
    Ref<PassWordText> makePassword(const Rect& field);
    void checkName();
    void showNameVerdict(const AccountService::Reply& reply);
    void updatePasswordTips();
    void submit();
    void takeRegistration(const AccountService::Reply& reply);
    void leave();

    static inline Weak<RegisterModuleBase> latest_;

    const Look& look_;
    AccountService service_;
    Ref<InputField> name_;
    Ref<PassWordText> password_, confirmation_;
    Tip nameTip_, passwordTip_, confirmationTip_;
};

class RegisterModule final : public RegisterModuleBase {
public:
    RegisterModule();

private:
    void build() override;
};

class IpadRegisterModule final : public RegisterModuleBase {
public:
    IpadRegisterModule();
};
