/*
 * The login page for stores and partner channels: a logo over a column of buttons and a line
 * naming the current server. `signedIn_` steers it. Until it is set, the login button asks the
 * channel for an account; `setLoginAcount()` then stores the way into the game, and the same
 * button takes it. Each change of that state has to refresh the labels and, where a row comes or
 * goes, the places. The two derived classes differ in their `Look`, in the label for the channel
 * and in which channels open the store's login.
 */
#include "view/login/NineOneLoginModule.h"

#include <algorithm>

#include "bridge/channel/GamePlatForm.h"
#include "bridge/channel/NDPlatform.h"
#include "bridge/channel/PlatformAne.h"
#include "bridge/login/LoginManager.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/events/LoginEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"

// What differs between phone and tablet. Texts are kept as an id or a function, not as strings, so
// that they are looked up when shown and follow a change of language.
struct NineOneLoginModuleBase::Look {
    const LoginLook& page;
    const char *logo, *loginSkin, *serverSkin;
    double logoY, firstRowY, rowStep, lineWidth;
    Size button;
    int labelSize, chosenNameSize;
    int serverTextId;
    std::string (*changeLabel)();

    static const Look phone, tablet;
};

// With all four rows present they stand at 520, 630, 740 and 850.
const NineOneLoginModuleBase::Look NineOneLoginModuleBase::Look::phone{
    .page = LoginLook::phone,
    .logo = "pvt_login_logo",
    .loginSkin = "loginStartGame",
    .serverSkin = "loginBtn",
    .logoY = 90,
    .firstRowY = 520,
    .rowStep = 110,
    .lineWidth = 640,
    .button = {380, 86},
    .labelSize = 36,
    .chosenNameSize = 28,
    .serverTextId = 363,  // Choose a server
    .changeLabel = [] { return tr("change_acount"); }};
const NineOneLoginModuleBase::Look NineOneLoginModuleBase::Look::tablet{
    .page = LoginLook::tablet,
    .logo = "ipad_login_logo",
    .loginSkin = "ipadLoginInBtn",
    .serverSkin = "webDengluBtn",
    .logoY = 150,
    .firstRowY = 420,
    .rowStep = 76,
    .lineWidth = 1000,
    .button = {330, 60},
    .labelSize = 24,
    .chosenNameSize = 18,
    .serverTextId = 20004,                     // Choose server
    .changeLabel = [] { return tr(20005); }};  // Change account

namespace {

using namespace GamePlatForm;

constexpr Color labelGlow = 0x351300;
constexpr int labelGlowStrength = 2, firstNameSize = 28;
constexpr double lineHeight = 48;

bool channelIs(std::initializer_list<std::string_view> channels) {
    return std::ranges::count(channels, GameConfig::gameplatform) > 0;
}

std::string serverLine(const std::string& name, int nameSize) {
    return LoginPage::serverMarkup(tr(590), name, nameSize);  // Current Server:
}

}  // namespace

NineOneLoginModule::NineOneLoginModule() : NineOneLoginModuleBase(Look::phone) { GameConfig::resetRect(this); }

std::string NineOneLoginModule::channelLabel() const { return tr(20003); }  // Log in by account

// The base's list holds for both trees; the phone adds two channels to it. `click91Btn()` asks
// through the virtual call.
bool NineOneLoginModule::opensStoreLogin() const {
    return NineOneLoginModuleBase::opensStoreLogin() || channelIs({BAORUAN, NINEONE_DJ});
}

NineOneIpadLoginModule::NineOneIpadLoginModule() : NineOneLoginModuleBase(Look::tablet) {}

// The tablet names the channel on its button, where the phone has one label for all; a channel not
// listed gets an empty label.
std::string NineOneIpadLoginModule::channelLabel() const {
    if (channelIs({NINEONE})) return tr("nineone_loginbtn");
    if (channelIs({PPZHUSHOU})) return tr("ppzhushou_loginbtn");
    if (channelIs({DOWNJOY})) return tr("dangle_loginbtn");
    if (channelIs({DOUWAN})) return tr("douwan_loginbtn");
    if (channelIs({XIAOMI})) return tr(20002);  // Log in by Xiaomi account
    if (channelIs({UC})) return tr(20006);      // UC log in by account
    return "";
}

NineOneLoginModuleBase::NineOneLoginModuleBase(const Look& look) : LoginPage(look.page), look_(look) {}

void NineOneLoginModuleBase::build() {
    addPicture(look_.logo, look_.logoY);
    loginButton_ = addButton(look_.loginSkin, {this, &NineOneLoginModuleBase::click91Btn});
    // The handler is looked up at the click, so the owner may set it after the page is built.
    serverButton_ = addButton(look_.serverSkin, {this, [this] { chooseServerHandler(); }});
    // The line's own words stand as a plain field writes them, centred; only the server's name has a look, a bold
    // yellow. Neither has an edge: the scene's floor is a mid tone where the line stands, for both to read on.
    serverLine_ = addLabel(this, serverLine(lastServerName, firstNameSize),
                           {middle() - look_.lineWidth / 2, 0, look_.lineWidth, lineHeight},
                           {.align = Align::Center, .markup = true});
    // Shows the labels at once, so both buttons must exist by now. It also calls the virtual
    // `channelLabel()`, which a base constructor could not reach in the derived class.
    addWording({this, &NineOneLoginModuleBase::showLabels});
    placeRows();
}

bool NineOneLoginModuleBase::opensStoreLogin() const { return channelIs({PPZHUSHOU, DOWNJOY, DOUWAN, XIAOMI, UC}); }

void NineOneLoginModuleBase::click91Btn() {
    // After signing in, the button no longer turns to the channel but runs the callback given to
    // `setLoginAcount()`.
    if (signedIn_) return enter_();
    MaskLoading::show(MaskLoadingType::get91LOGIN_ACOUNT);
    if (channelIs({NINEONE})) {
        NDPlatform::getInstance()->login91();
        logDebug("91平台登录");
    } else if (opensStoreLogin()) {
        PlatformAne::getInstance()->showLogin();
        logDebug("第三方 平台登录");
    }
}

void NineOneLoginModuleBase::setLoginAcount(Callback<> enter) {
    enter_ = std::move(enter);
    signedIn_ = true;
    // `resetLoginButton()` hides the button on one channel until an account is there.
    loginButton_->setVisible(true);
    showLabels();
    receiveLoginData();
}

void NineOneLoginModuleBase::receiveLoginData() {
    if (!channelIs({NINEONE})) return;
    // Made once and then reused: `resetLoginButton()` only takes it off the page. On the phone its
    // coming moves the server button from 630 to 740 and the server line from 740 to 850.
    if (!changeButton_) changeButton_ = addButton(look_.loginSkin, {this, &NineOneLoginModuleBase::changeAccount});
    addChild(changeButton_);
    showLabels();
    placeRows();
}

void NineOneLoginModuleBase::resetLoginButton() {
    signedIn_ = false;
    loginButton_->setVisible(!channelIs({HTC}));
    removeChild(changeButton_);
    showLabels();
    // Closes the gap that the removed button leaves.
    placeRows();
}

void NineOneLoginModuleBase::changeAccount() {
    MaskLoading::show(MaskLoadingType::get91LOGIN_ACOUNT);
    NDPlatform::getInstance()->switchAccount();
    logDebug("更换91平台账号");
}

void NineOneLoginModuleBase::loginHandler() {
    GameConfig::firstEnterGameScene = true;
    MaskLoading::show(MaskLoadingType::LOGIN_PROGRESS);
    LoginManager::init();
}

void NineOneLoginModuleBase::setLastServerShow(const std::string& markup) { serverLine_->setMarkup(markup); }

void NineOneLoginModuleBase::showServer(const std::string& name) {
    lastServerName = name;
    // After a choice the name is written in the look's own size, 18 on the tablet, instead of the
    // 28 it starts with.
    setLastServerShow(serverLine(name, look_.chosenNameSize));
    translate();
}

Ref<Button> NineOneLoginModuleBase::addButton(const char* skin, Callback<> click) {
    const auto button =
        Button::create("", {this, [click] { click(); }},
                       {.skin = skin, .size = look_.labelSize, .color = textColor, .stretch = look_.button});
    button->setLabelFilter(false, 0, 0, true, labelGlow, labelGlowStrength);
    // The height is left at 0, since `placeRows()` gives each row its place.
    return add(button, {middle() - look_.button.width / 2, 0});
}

void NineOneLoginModuleBase::showLabels() {
    loginButton_->setLabel(signedIn_ ? tr(152) : channelLabel());  // Enter Game
    serverButton_->setLabel(tr(look_.serverTextId));
    // Null until an account has been received on the one channel that can change it.
    if (changeButton_) changeButton_->setLabel(look_.changeLabel());
}

void NineOneLoginModuleBase::placeRows() {
    double y = look_.firstRowY;
    for (Node* row : std::initializer_list<Node*>{loginButton_, changeButton_, serverButton_, serverLine_}) {
        // A row counts if it is on the page, even when hidden, so an invisible login button keeps
        // its place. The exchange hands out the current height and moves `y` on to the next row.
        if (row && row->parent()) row->setY(std::exchange(y, y + look_.rowStep));
    }
}
