#pragma once

#include "shell/GameSceneManager.h"
#include "shell/ResponderMediator.h"
#include "view/contracts/ILoginScene.h"
#include "view/login/ChannelLogin.h"
#include "view/login/StartUp.h"

class Bitmap;
class ChooseServerModuleBase;
class LoginLoadingModuleBase;
class LoginModuleBase;
class LoginPage;
class PreLoginChooseBase;
class RegisterModuleBase;
class RetryBox;

/// The first scene: it starts the client up, arranges the login pages, and hands over to the game world. It is shown
/// again when the connection is lost.
class LoginSceneBase : public IScene, public ILoginScene {
public:
    void show() override;
    void hide() override;
    void init() override;
    /// Shows the password field of the account form again, if that form is what the scene shows.
    void showLoginModuleStageText();

    void showUpDataVersionPanel();
    /// The player has declined the new version.
    void updateVersionCallBack();

protected:
    /// The holder slides at least this far. `fieldsFloat`: the form's fields float over the stage.
    LoginSceneBase(double slideDistance, bool fieldsFloat) : slideDistance_(slideDistance), fieldsFloat_(fieldsFloat) {}
    void build() override;

    virtual void showBackground() = 0;
    /// Lets go of the pages once the player is in the game.
    virtual void dispose();

    StartUp startUp;

private:
    void subscribe();
    void takeChosenServer();
    void showRetryBox();

    void initUI();
    void showLoginModel();
    void showPreChoose();
    void showChooser();
    void showServerMsg(const std::string& name, const std::string& domain);
    void showRegistration();
    void slideIn(LoginPage* page);
    void showProgress(int value);
    void dropProgress();

    void loginByLastAcount();
    void loginWithSavedPassword(const std::string& password);
    void loginByFacebook();
    void takeFacebookLocation(const std::string& address);

    void enterGameWorld();
    void fillForm(const std::string& name, const std::string& password);
    void reportLogin();

    double slideDistance_;
    bool fieldsFloat_;
    bool hasBegun_ = false, hasInited_ = false, hasDispose_ = false;
    ResponderMediator responder_;
    ChannelLogin channel_;
    Ref<Sprite> fitted_;  // scaled and placed to fit the screen
    Ref<Sprite> holder_;
    Ref<RetryBox> retryBox_;

    // Each page is made on first use.
    Ref<PreLoginChooseBase> preLoginChoose_;
    Ref<LoginModuleBase> loginModule_;
    Ref<ChooseServerModuleBase> chooseServerModule_;
    Ref<RegisterModuleBase> registerModule_;
    Ref<LoginLoadingModuleBase> loadingModule_;
};

class LoginScene final : public LoginSceneBase {
public:
    LoginScene();

private:
    void build() override;
    void showBackground() override;
    void dispose() override;
    void showDecorations();

    Ref<Bitmap> background_;
    const Ref<Sprite> sky_ = make<Sprite>();  // of the decorations, behind the pages
    bool decorated_ = false;                  // the decorations start once, at the first end of the start-up
};

class IpadLoginScene final : public LoginSceneBase {
public:
    IpadLoginScene();

private:
    void showBackground() override;

    Ref<Bitmap> background_;
};
