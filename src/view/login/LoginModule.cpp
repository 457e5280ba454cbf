/*
 * Builds the account form and turns what is typed there into a login. The constructor only records
 * the form as the latest; build makes the widgets, so the methods that read or fill the fields
 * need it to have run. Positions, skins and text numbers come from a look, one for each tree. The
 * password input floats over the page, so it is shown and hidden apart from the rest, through
 * static calls that reach the latest form.
 */
#include "view/login/LoginModule.h"

#include "bridge/login/LoginManager.h"
#include "bridge/login/ShareObjectManager.h"
#include "components/ButtonWithCount.h"
#include "components/CheckBox.h"
#include "components/PassWordText.h"
#include "lang/Texts.h"
#include "net/MessageManager.h"
#include "platform/text/InputField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/events/LoginEvents.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"

// The form keeps a reference to its look, so a look must outlive the form, as the two static ones
// do.
struct LoginModuleBase::Look {
    const LoginLook& page;
    const char *heading, *checkBox, *serverSkin, *enterSkin;
    int nameLabel, passwordLabel;
    double hintY, ruleY;
    Rect name, password;
    int longestName, longestPassword;  // 0 is unlimited
    Point keepName;
    double autoLoginX;
    double serverY;
    int serverTextSize;
    Rect enter;
    double footSpread;
    const char* socketLog = nullptr;  // the caption of the connection's log, else the text 10337

    static const Look phone, tablet;
};

// The phone leaves out both longest lengths, so they are 0, and `socketLog` stays null, which
// selects the text 10337.
const LoginModuleBase::Look LoginModuleBase::Look::phone{.page = LoginLook::phone,
                                                         .heading = "login_denglu",
                                                         .checkBox = "loginRadioBtn",
                                                         .serverSkin = "serverItemBg",
                                                         .enterSkin = "loginStartGame",
                                                         .nameLabel = 396,      // Account
                                                         .passwordLabel = 197,  // Password
                                                         .hintY = 332,
                                                         .ruleY = 380,
                                                         .name = {263, 408, 270, 63},
                                                         .password = {263, 492, 270, 63},
                                                         .keepName = {86, 578},
                                                         .autoLoginX = 356,
                                                         .serverY = 638,
                                                         .serverTextSize = 28,
                                                         .enter = {140, 720, 360, 86},
                                                         .footSpread = 140};
// The enter button shares the row of the foot buttons here: it spans 448 to 575, between Back at
// 303 to 430 and Register at 593 to 720.
const LoginModuleBase::Look LoginModuleBase::Look::tablet{.page = LoginLook::tablet,
                                                          .heading = "webLoginDenglu",
                                                          .checkBox = "ipadLoginCheckBox",
                                                          .serverSkin = "webLoginServerItemBg",
                                                          .enterSkin = "ipadLoginInBtn",
                                                          .nameLabel = 10335,      // Account
                                                          .passwordLabel = 10336,  // Password
                                                          .hintY = 368,
                                                          .ruleY = 404,
                                                          .name = {432, 434, 250, 27},
                                                          .password = {432, 482, 250, 27},
                                                          .longestName = 50,
                                                          .longestPassword = 30,
                                                          .keepName = {370, 534},
                                                          .autoLoginX = 545,
                                                          .serverY = 582,
                                                          .serverTextSize = 14,
                                                          .enter = {448, 646, 127, 40},
                                                          .footSpread = 145,
                                                          .socketLog = "当前socket是否连接："};

namespace {

class LoginCheckBox final : public CheckBox {
public:
    LoginCheckBox(int index, const char* frame) : CheckBox({.index = index, .radio = false}), frame_(frame) {
        bold = true;
    }

private:
    void build() override {
        // The base builds first, since the next lines change its skins. The size is copied after
        // the new image is set, so both skins match whatever frame the look names.
        CheckBox::build();
        kaungSkin_->setImage(EmbedResource::getEmbedResource(frame_));
        dianSkin_->setSize(kaungSkin_->width(), kaungSkin_->height());
    }

    const char* frame_;
};

}  // namespace

LoginModule::LoginModule() : LoginModuleBase(Look::phone) { GameConfig::resetRect(this); }
IpadLoginModule::IpadLoginModule() : LoginModuleBase(Look::tablet) {}

// The newest form takes over `latest_`, so the static calls act on it even while an older one
// still exists.
LoginModuleBase::LoginModuleBase(const Look& look) : LoginPage(look.page), look_(look) { latest_ = this; }

void LoginModuleBase::build() {
    const Look& look = look_;
    addTitle();
    addPanel(look.heading);
    // Can log in by Kesmi account directly
    addLine(10334, look.hintY, pageLook.smallTextSize, hintColor)->setVisible(!GameConfig::getPingShenLogin());
    addPicture("loginTitleLine", look.ruleY);
    addFields();
    keepName_ = addCheckBox(1, 17, look.keepName.x);  // Save Account
    addCheckBox(2, 414, look.autoLoginX);             // Auto-login
    addServerButton();
    addButtons();
}

void LoginModuleBase::addFields() {
    TextField* nameLabel = addFieldFrame(look_.name, true);
    TextField* passwordLabel = addFieldFrame(look_.password, true);
    addWording({this, [=, this] {
                    nameLabel->setText(tr(look_.nameLabel));
                    passwordLabel->setText(tr(look_.passwordLabel));
                }});
    name_ = addNameField(look_.name, look_.longestName);
    // Only made here: the field comes into view through showStageText, once the form is on the
    // stage.
    password_ = makePasswordField(look_.password);
    password_->setMaxChars(look_.longestPassword);
}

// Both boxes stand at the height of `keepName`, so a look gives only an x for the second. The
// label is two sizes above the small text: 24 on the phone, 16 on the tablet.
Ref<CheckBox> LoginModuleBase::addCheckBox(int index, int textId, double x) {
    CheckBox* box = add(make<LoginCheckBox>(index, look_.checkBox), {x, look_.keepName.y});
    box->labelTextSize = pageLook.smallTextSize + 2;
    box->textColor = textColor;
    addWording({this, [box, textId] { box->setLabel(tr(textId)); }});
    return box;
}

void LoginModuleBase::addServerButton() {
    // The handler is looked up at the click, so the owner may set it after the form was built.
    const auto button = Button::create("", {this, [this] { chooseServerHandler(); }}, {.skin = look_.serverSkin});
    add(button, {std::floor(middle() - button->width() / 2), look_.serverY});
    const double height = look_.serverTextSize * 1.5 + 2;
    server_ = addLabel(
        this, "", {button->x(), std::floor(look_.serverY + (button->height() - height) / 2), button->width(), height},
        {.size = look_.serverTextSize, .color = textColor, .align = Align::Center});
    // A saved user's domain goes before the last server's; the name beside it is `lastServerName`
    // in both cases.
    const auto user = ShareObjectManager::getUserName();
    showServer(user ? user->domain : lastServerDomain);
}

// A domain such as s12.a.b puts s12- before the name; an empty domain leaves the name alone.
void LoginModuleBase::showServer(const std::string& domain) {
    setLastServerShow(serverMarkup(serverPrefix(domain), lastServerName, look_.serverTextSize));
}

void LoginModuleBase::addButtons() {
    Button* enter = add(Button::create<ButtonWithCount>(
                            "", {this, &LoginModuleBase::loginHandler},
                            {.skin = look_.enterSkin, .size = pageLook.buttonTextSize, .stretch = look_.enter.size()}),
                        look_.enter.topLeft());
    addWording({this, [enter] { enter->setLabel(tr(152)); }});                    // Enter Game
    addFootButton(65, -look_.footSpread, {this, [this] { backHandler(); }});      // Back
    addFootButton(406, look_.footSpread, {this, [this] { registerHandler(); }});  // Register
}

void LoginModuleBase::hideStageText() {
    if (latest_) latest_->password_->hide();
}

void LoginModuleBase::showStageText() {
    // A form that is off the stage must not bring up its field, which would float over another
    // view.
    if (latest_ && latest_->onStage()) latest_->password_->show(latest_);
}

// The name is checked first, so with both fields empty only its prompt appears. The texts are
// taken as typed, spaces included.
void LoginModuleBase::loginHandler() {
    if (name_->text().empty()) return PromptInfo::showContent(tr(10335));      // Account
    if (password_->text().empty()) return PromptInfo::showContent(tr(10336));  // Password
    GameConfig::loginByOldorNow = false;
    // Check socket connection:
    logDebug(fmt::format("{}{}", look_.socketLog ? std::string(look_.socketLog) : tr(10337),
                         MessageManager::getInstance()->connected()));
    // These resets and the mask come before init, so whatever init sets off finds them in place.
    TCPServer::clearRecvArray();
    GameConfig::firstEnterGameScene = true;
    MaskLoading::show(MaskLoadingType::LOGIN_PROGRESS);
    LoginManager::init(name_->text(), password_->text());
}

// Without a saved login the form stays as it is. `loginAuto` is set at once but the password may
// come later, so a caller that acts on the flag cannot count on a filled password field.
void LoginModuleBase::checkLoginModel() {
    const auto saved = ShareObjectManager::getLoginShareObject();
    if (!saved) return;
    name_->setText(saved->name);
    keepName_->setSelected(saved->keepName);
    loginAuto = saved->autoLogin;
    // The keychain may take its time, and what the player has typed by then stays.
    ShareObjectManager::getPassword({this, [this, name = saved->name](const std::string& password) {
                                         // The answer is used only if it still fits: when the
                                         // saved name was abc and the player has made it abd, or
                                         // has begun a password, it is dropped.
                                         if (name_->text() == name && password_->text().empty())
                                             password_->setText(password);
                                     }});
}

void LoginModuleBase::checkUserLoginSelected() {
    ShareObjectManager::saveShareObject(name_->text(), password_->text());
}

// A keychain answer still on its way finds the password given here and leaves it, unless that is
// empty and the name is the saved one.
void LoginModuleBase::setNamePsd(const std::string& name, const std::string& password) {
    name_->setText(name);
    password_->setText(password);
}

// Takes markup and not plain text, so a name has to be escaped first, as serverMarkup does.
void LoginModuleBase::setLastServerShow(const std::string& markup) { server_->setMarkup(markup); }

void LoginModuleBase::dispose() {
    // The field is not among the children that this form adds, so it is hidden on its own before
    // the page goes.
    password_->hide();
    LoginPage::dispose();
}
