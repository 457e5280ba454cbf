/*
 * Runs the login from the start-up to the entry into the game world. The first `show()` begins the
 * start-up, whose signals bring up the retry box, the version panel or, once a server is chosen,
 * the first page. Pages are made on first use and put into `holder_`, whose x tells what is seen:
 * 0 for the first page, `-slideDistance_` for the server list or the registration. The form's
 * stage text is no part of that tree, so each change of page shows or hides it separately. A
 * successful login disposes of the pages, and the next `show()` subscribes again and rebuilds
 * them.
 */
#include "view/login/LoginScene.h"

#include "bridge/channel/GamePlatForm.h"
#include "bridge/device/TamloGamesKitHttpService.h"
#include "bridge/login/LoginManager.h"
#include "bridge/login/ShareObjectManager.h"
#include "bridge/push/IosPushManager.h"
#include "components/Pick.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageManager.h"
#include "platform/Clock.h"
#include "platform/Tween.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "shell/events/LoginEvents.h"
#include "view/common/StageHtmlViewManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/login/ChooseServerModule.h"
#include "view/login/LoginDecorations.h"
#include "view/login/LoginLoadingModule.h"
#include "view/login/LoginModule.h"
#include "view/login/PreLoginChoose.h"
#include "view/login/RegisterModule.h"
#include "view/login/RetryBox.h"
#include "view/login/UpdataVersionPanel.h"

namespace {

// The least way the tablet's holder slides, in the holder's own units; `build()` may widen it.
constexpr double tabletSlide = 1024;

bool onOwnChannel() { return GameConfig::gameplatform == GamePlatForm::TAMLO; }

// Empties the member before disposing, so that whatever `dispose()` sets off already finds it
// null. An empty one is left alone, and the next use makes a new page.
template <class Page>
void drop(Ref<Page>& page) {
    if (page) std::exchange(page, nullptr)->dispose();
}

// Needs both a saved login and a saved user name that is not empty: `enterGameWorld()` hands over
// an empty name when there is no `humanInfo`.
bool canContinue() {
    const auto user = ShareObjectManager::getUserName();
    return ShareObjectManager::getLoginShareObject() && user && !user->username.empty();
}

struct Fields {
    bool floatOver;  // the device's own fields float over the page, as on the web they do not
};
constexpr Fields ipadFields{.floatOver = true}, webFields{.floatOver = false};
const Fields& fieldsLook() { return pickByTablet(ipadFields, webFields); }

}  // namespace

LoginScene::LoginScene() : LoginSceneBase(StageManager::stageWidth(), true) {}

void LoginScene::build() {
    LoginSceneBase::build();
    // The sun and the birds are only decoration: their sheets, large to download and to cut, are asked for once the
    // steps that the first page waits for are through and a frame has shown it, so that they do not hold it up.
    startUp.settled.connect(this, [this] {
        // The exchange lets only the first signal through; a later one finds the flag set.
        if (!std::exchange(decorated_, true)) Clock::frameEnded().connect(this, &LoginScene::showDecorations);
    });
}

void LoginScene::showDecorations() {
    // Disconnected first, for this is meant for a single frame, not for each one that follows.
    Clock::frameEnded().disconnect(this, &LoginScene::showDecorations);
    LoginSunshine::getInstance()->show(sky_);
    LoginBird::getInstance()->show(sky_);
}

void LoginScene::showBackground() {
    // `init()` comes here at every show, so a background that is still there is kept.
    if (background_) return;
    background_ = make<Bitmap>(EmbedResource::getEmbedResource("login_bg"));
    // Each side is stretched on its own and never shrunk: a picture of 640 by 960 on a stage of
    // 640 by 1136 would become 640 by 1136.
    background_->setSize(std::max(background_->width(), StageManager::stageWidth()),
                         std::max(background_->height(), StageManager::stageHeight()));
    // Both go in at index 0, so the later one ends up lowest: background, then sky, then the
    // pages. After a dispose the pages are rebuilt before this runs, and they must stay on top.
    addChildAt(sky_, 0);
    addChildAt(background_, 0);
    GameConfig::resetRect(sky_);
}

void LoginScene::dispose() {
    LoginSceneBase::dispose();
    // The scene may be left between the end of the start-up and the next frame; without this the
    // decorations would start after it.
    Clock::frameEnded().disconnect(this, &LoginScene::showDecorations);
    LoginSunshine::getInstance()->disposeEffect();
    LoginBird::getInstance()->disposeEffect();
    // Set to null as well, so that the next `showBackground()` makes the picture anew.
    removeChild(std::exchange(background_, nullptr));
    EmbedResource::disposeResource("login_bg");
}

IpadLoginScene::IpadLoginScene() : LoginSceneBase(tabletSlide, fieldsLook().floatOver) {}

// This scene does not drop its background in a dispose, so the picture made at the first show
// serves the later ones too.
void IpadLoginScene::showBackground() {
    if (background_) return;
    background_ = make<Bitmap>(EmbedResource::getEmbedResource("webLoginBg"));
    const LoginFit cover = LoginPage::covering(background_->localBounds().size());
    background_->setScale(cover.scale);
    background_->setPosition(cover.origin);
    addChildAt(background_, 0);
}

// Two nested sprites keep the fitting and the sliding apart: `fitted_` carries scale and origin,
// and `holder_` moves inside it in unscaled units. The signals connected here stay through
// `dispose()`, unlike the responder's, which `subscribe()` adds anew.
void LoginSceneBase::build() {
    fitted_ = add(make<Sprite>());
    holder_ = fitted_->add(make<Sprite>());
    const LoginFit fit = LoginPage::fit();
    fitted_->setScale(fit.scale);
    fitted_->setPosition(fit.origin);
    // A page that waits beside the screen, or has slid away, must not show at its edge.
    slideDistance_ = std::max(slideDistance_, StageManager::stageWidth() / fit.scale);
    subscribe();
    startUp.serverListFailed.connect(this, &LoginSceneBase::showRetryBox);
    startUp.serverChosen.connect(this, &LoginSceneBase::takeChosenServer);
    startUp.versionRefused.connect(this, &LoginSceneBase::showUpDataVersionPanel);
    startUp.channelDue.connect(&channel_, &ChannelLogin::start);
    channel_.chooseServer = {this, &LoginSceneBase::showChooser};
    MessageManager::getInstance()->connectionLost.connect(this, &LoginSceneBase::dropProgress);
    MessageManager::getInstance()->waitMaskWanted.connect(this, &LoginSceneBase::dropProgress);
}

// Called by `build()`, and by `show()` only after `dispose()` has cleaned the responder.
void LoginSceneBase::subscribe() {
    responder_.add(ApplicationCMD::LOGIN_SUCCESS, this, &LoginSceneBase::enterGameWorld);
    responder_.add(ApplicationCMD::RESISTER_NEW_USER_SUCCESS, this, &LoginSceneBase::fillForm);
    responder_.add(ApplicationCMD::REPORTLOGINEVENT, this, &LoginSceneBase::reportLogin);
    responder_.add(ApplicationCMD::IOSLOADING_PROGRESS, this, &LoginSceneBase::showProgress);
    // The role is made on another scene, and the form's field floats over the stage until it is hidden.
    if (fieldsFloat_) responder_.add(ApplicationCMD::ROLE_TEMPLATES, this, &LoginSceneBase::showLoginModuleStageText);
}

void LoginSceneBase::show() {
    // True only after a login has disposed of the pages. They are then rebuilt at once, without a
    // new start-up; at the very first show the pages wait for `takeChosenServer()`.
    if (std::exchange(hasDispose_, false)) {
        subscribe();
        initUI();
    }
    init();
    showLoginModuleStageText();
}

/// The password field would float on over the next scene.
void LoginSceneBase::hide() { LoginModuleBase::hideStageText(); }

void LoginSceneBase::init() {
    showBackground();
    // The start-up begins once in the scene's life. Later shows resume the channel, but only if a
    // server has been chosen; until then the start-up is still at work and nothing is done.
    if (!std::exchange(hasBegun_, true)) return startUp.begin();
    if (hasInited_) channel_.resume();
}

void LoginSceneBase::showLoginModuleStageText() {
    // With another page slid in, or a slide under way, x is not 0, and the field would float over
    // the wrong page.
    if (holder_->x() == 0) LoginModuleBase::showStageText();
}

// `defaultServer` must be set before the signal comes, as it is read here unchecked. Setting
// `hasInited_` allows `init()` to resume the channel from now on.
void LoginSceneBase::takeChosenServer() {
    LoginModuleBase::lastServerName = ServerListParser::defaultServer->name;
    LoginModuleBase::lastServerDomain = ServerListParser::defaultServer->domain;
    hasInited_ = true;
    initUI();
}

void LoginSceneBase::showRetryBox() {
    if (!retryBox_) retryBox_ = add(make<RetryBox>());
    retryBox_->show({&startUp, &StartUp::retry});
}

void LoginSceneBase::showUpDataVersionPanel() {
    // A new panel each time, since either of its buttons takes it off for good.
    addChild(makeTwin<Node, UpdataVersionPanel, IpadUpdataVersionPanel>(
        Callback<>(this, &LoginSceneBase::updateVersionCallBack)));
}

void LoginSceneBase::updateVersionCallBack() {
    // Declining the update goes on with the login only where the form logs in by itself; otherwise
    // the player stays where he is.
    if (loginModule_ && loginModule_->loginAuto) loginModule_->loginHandler();
}

// The pages.

void LoginSceneBase::initUI() {
    // On other channels `ChannelLogin` fills the holder, and the scene's own first page is not
    // made.
    if (!onOwnChannel()) return channel_.showModule(holder_);
    showPreChoose();
    if (canContinue()) preLoginChoose_->showGameContinue();
}

void LoginSceneBase::showPreChoose() {
    holder_->removeChild(loginModule_);
    // Taking the form off the holder does not take its floating text along.
    LoginModuleBase::hideStageText();
    if (!preLoginChoose_) {
        preLoginChoose_ = makeTwin<PreLoginChooseBase, PreLoginChoose, IpadPreLoginChoose>(
            Callback<>(this, &LoginSceneBase::loginByLastAcount), Callback<>(this, &LoginSceneBase::showLoginModel),
            Callback<>(this, &LoginSceneBase::loginByFacebook));
    }
    holder_->addChild(preLoginChoose_);
}

void LoginSceneBase::showLoginModel() {
    holder_->removeChild(preLoginChoose_);
    if (!loginModule_) {
        loginModule_ = makeTwin<LoginModuleBase, LoginModule, IpadLoginModule>();
        loginModule_->registerHandler = {this, &LoginSceneBase::showRegistration};
        loginModule_->chooseServerHandler = {this, &LoginSceneBase::showChooser};
        loginModule_->backHandler = {this, &LoginSceneBase::showPreChoose};
        // Runs once for each form made: coming back from the first page shows the same form
        // without this step.
        loginModule_->checkLoginModel();
    }
    holder_->addChild(loginModule_);
    LoginModuleBase::showStageText();
}

void LoginSceneBase::showChooser() {
    // The last server is read only when the page is made; until `dispose()` drops it, later
    // openings slide in the same page.
    if (!chooseServerModule_) {
        chooseServerModule_ = makeTwin<ChooseServerModuleBase, ChooseServerModule, IpadChooseServerModule>();
        chooseServerModule_->getServerMsg = {this, &LoginSceneBase::showServerMsg};
        chooseServerModule_->lastSelectServer = ShareObjectManager::getServerShareObject();
        chooseServerModule_->setData();
    }
    slideIn(chooseServerModule_);
}

void LoginSceneBase::showServerMsg(const std::string& name, const std::string& domain) {
    // Set before the pages are told, so that texts written again by `translate()` can draw on the
    // new server. The form is given the domain, the channel the name, and pages not yet made are
    // passed over.
    LoginModuleBase::lastServerName = name;
    LoginModuleBase::lastServerDomain = domain;
    if (loginModule_) loginModule_->showServer(domain);
    channel_.showServer(name);
    for (LoginPage* page :
         std::initializer_list<LoginPage*>{preLoginChoose_, loginModule_, chooseServerModule_, registerModule_}) {
        if (page) page->translate();
    }
}

void LoginSceneBase::showRegistration() {
    if (!registerModule_) registerModule_ = makeTwin<RegisterModuleBase, RegisterModule, IpadRegisterModule>();
    // `slideIn()` hides the login form's text; the registration's own is shown only after that.
    slideIn(registerModule_);
    RegisterModuleBase::showStageText();
}

void LoginSceneBase::slideIn(LoginPage* page) {
    // One that is still sliding out would stay beneath the new one.
    holder_->removeChild(chooseServerModule_);
    holder_->removeChild(registerModule_);
    // The page waits at `slideDistance_` while the holder goes to the negative of it, so it comes
    // to rest at 640 - 640 = 0, say, and the first page lies off to the left.
    page->setX(slideDistance_);
    holder_->addChild(page);
    Tween::to(holder_, LoginPage::slideTime).x(-slideDistance_).replace();
    LoginModuleBase::hideStageText();
}

void LoginSceneBase::showProgress(int value) {
    // The first report clears the holder; later ones only move the bar. The slide is stopped
    // before x is set to 0, or it would carry the progress view away. The pages are taken off but
    // kept, for `dropProgress()` to bring back.
    if (!loadingModule_) {
        LoginModuleBase::hideStageText();
        RegisterModuleBase::hideStageText();
        Tween::killTweensOf(holder_);
        holder_->removeChildren();
        holder_->setX(0);
        loadingModule_ = holder_->add(makeTwin<LoginLoadingModuleBase, LoginLoadingModule, IpadLoginLoadingModule>());
    }
    loadingModule_->setProgress(value);
}

/// The progress view has no controls, so it must not outlast the connection.
void LoginSceneBase::dropProgress() {
    // Null before the first report and after the login, so a connection lost during the game
    // changes nothing here.
    if (!loadingModule_) return;
    drop(loadingModule_);
    initUI();
}

// The roads to a login request that do not belong to a page.

void LoginSceneBase::loginByLastAcount() {
    TCPServer::clearRecvArray();
    // The password comes through a callback, perhaps after the player has opened another page, so
    // the rest of the login waits in `loginWithSavedPassword()`.
    ShareObjectManager::getPassword({this, &LoginSceneBase::loginWithSavedPassword});
}

void LoginSceneBase::loginWithSavedPassword(const std::string& password) {
    if (!preLoginChoose_ || !preLoginChoose_->onStage()) return;  // the player did not wait for the keychain
    const auto login = ShareObjectManager::getLoginShareObject();
    if (!login) return logDebug("cannot get userObj from ShareObject!");
    if (password.empty()) {
        // Must come first: it makes `loginModule_` if the form has not been opened yet. The player
        // then finds his name filled in and only the password missing.
        showLoginModel();
        return loginModule_->setNamePsd(login->name, "");
    }
    // The server saved with the last login takes the place of the current address before the
    // request is made; without one the address stays.
    if (const auto server = ShareObjectManager::getServerShareObject()) {
        GameConfig::serverIP = server->ip;
        GameConfig::serverPort = server->port;
    }
    // Tells `enterGameWorld()` that nothing new needs saving, as name and server came from the
    // saved data.
    GameConfig::loginByOldorNow = true;
    GameConfig::firstEnterGameScene = true;
    MaskLoading::show(MaskLoadingType::LOGIN_PROGRESS);
    LoginManager::init(login->name, password);
}

void LoginSceneBase::loginByFacebook() {
    IStageHtmlView* page = StageHtmlViewManager::getInstance();
    // Set before loading, so that the first change of address is heard too.
    page->setlocationChangeCallBack({this, &LoginSceneBase::takeFacebookLocation});
    page->loadURL(ServerListParser::versionXML.child("fbloginurl1").text);
    page->show();
}

// Takes the text after the mark up to the next `&` or `=`, or to the end if there is none:
// "cookie=abc&x=1" gives "abc". An address without the mark leaves the view open; an empty value
// closes it without a login.
void LoginSceneBase::takeFacebookLocation(const std::string& address) {
    constexpr std::string_view mark = "cookie=";
    const auto found = address.find(mark);
    if (found == std::string::npos) return;
    const std::string rest = address.substr(found + mark.size());
    if (const std::string cookie = rest.substr(0, rest.find_first_of("&=")); !cookie.empty()) {
        LoginManager::setFacebookCookie(cookie);
        GameConfig::loginByOldorNow = false;
        GameConfig::firstEnterGameScene = true;
        LoginManager::init();
    }
    StageHtmlViewManager::getInstance()->hide();
}

// The events of a login.

void LoginSceneBase::fillForm(const std::string& name, const std::string& password) {
    if (loginModule_) loginModule_->setNamePsd(name, password);
}

void LoginSceneBase::reportLogin() {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    // A missing passport id is reported as the text of a default `Long`, and a missing role as the
    // empty text; the report is sent all the same.
    const std::string account = player->passportId.value_or(Long()).toString();
    const std::string role = player->humanInfo ? player->humanInfo->UUID.get().toString() : "";
    TamloGamesKitHttpService* reports = TamloGamesKitHttpService::getInstance();
    reports->reportLoginEvent(account, role, GameConfig::gameId, "");
    logDebug("登录游戏汇报接口 userid:" + account + ";roleid:" + role);
    if (const auto& server = ServerListParser::defaultServer; server && !server->domain.empty()) {
        reports->setDomain(server->domain);
        logDebug("设置Domain：" + server->domain);
    }
    IosPushManager::getInstance()->loadXml();
}

void LoginSceneBase::enterGameWorld() {
    // Only a login with new data is saved, and it must happen before `dispose()`, which drops the
    // form that is asked here.
    if (!GameConfig::loginByOldorNow) {
        if (loginModule_ && LoginManager::usesPassword()) loginModule_->checkUserLoginSelected();
        const auto& human = PlayerDataLocator::getInstance()->humanInfo;
        ShareObjectManager::saveServerShareObject();
        ShareObjectManager::saveUserName(human ? human->name.get() : "", LoginModuleBase::lastServerDomain);
    }
    dispose();
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
    // Hidden last, so that the mask covers the removal of the pages and the change of scene.
    MaskLoading::hide(MaskLoadingType::LOGIN_PROGRESS);
}

void LoginSceneBase::dispose() {
    hasDispose_ = true;
    responder_.clean();
    drop(registerModule_);
    drop(chooseServerModule_);
    drop(loginModule_);
    drop(preLoginChoose_);
    channel_.leave();
    drop(loadingModule_);
    // Stopped before the reset, or a running slide would move the holder on; x has to be 0 for the
    // next first page to be in view.
    Tween::killTweensOf(holder_);
    holder_->setX(0);
}
