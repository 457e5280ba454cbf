/*
 * Builds the registration form, checks it while it is filled in and sends it to the account
 * service. When the name field loses focus its length is checked and then the service is asked,
 * whose reply recolours the tip; the password fields' callback refreshes the other two tips.
 * submit repeats the local checks before it sends, and the reply either passes name and password
 * on and leaves the page or shows an error. The password fields are shown and hidden separately
 * from the page, through a static reference to the page constructed last, so the ways out hide
 * them explicitly.
 */
#include "view/login/RegisterModule.h"

#include "bridge/device/DeviceInfoManager.h"
#include "components/DeviceLook.h"
#include "components/PassWordText.h"
#include "lang/Texts.h"
#include "platform/Utf.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/events/LoginEvents.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/login/LoginModule.h"

// Layout, wording and small differences in behaviour between the phone and tablet forms. The page
// keeps a reference to one of the two static constants.
struct RegisterModuleBase::Look {
    const LoginLook& page;
    const char* heading;
    double titleY, ruleY;
    Rect name, password, confirmation;
    int nameLabel, passwordLabel;
    const char* afterLabel;
    int longestTypedName;  // 0 is unlimited
    int tipSize;
    // From the bottom of a field down to the top of its tip.
    double tipGap;
    // Marks a name that meets the length rule but still awaits the service's verdict, and also a
    // password that fits.
    Color pendingColor;
    double footSpread;
    const char* badJsonLog;
    bool logsBadNameReply;   // the name's check also logs a reply that is not JSON
    int comparedAt;          // how many of the two passwords are typed when they are compared
    bool hintLeavesOnMatch;  // the confirmation's hint goes once the passwords are compared and match
    int registerLog;         // the text that logs the request
    const char* replyLog;    // the caption of the reply's log, else the text 10340

    static const Look phone, tablet;
};

// longestTypedName is left out and so is 0: the field itself does not limit the name, and one over
// 50 characters is caught by fits when focus leaves or on submit.
const RegisterModuleBase::Look RegisterModuleBase::Look::phone{.page = LoginLook::phone,
                                                               .heading = "registerWord",
                                                               .titleY = 356,
                                                               .ruleY = 424,
                                                               .name = {285, 477, 278, 45},
                                                               .password = {285, 564, 278, 45},
                                                               .confirmation = {286, 651, 278, 45},
                                                               .nameLabel = 406,      // Register
                                                               .passwordLabel = 561,  // Password
                                                               .afterLabel = "：",
                                                               .tipSize = 20,
                                                               .tipGap = 3,
                                                               .pendingColor = 0xFFF0C2,
                                                               .footSpread = 140,
                                                               .badJsonLog = "iphone注册模块解析json报错！",
                                                               .logsBadNameReply = false,
                                                               .comparedAt = 2,
                                                               .hintLeavesOnMatch = false,
                                                               .registerLog = 10339,  // Register (mobile)
                                                               .replyLog = "注册平台返回："};
const RegisterModuleBase::Look RegisterModuleBase::Look::tablet{.page = LoginLook::tablet,
                                                                .heading = "webLoginZhuce",
                                                                .titleY = 366,
                                                                .ruleY = 408,
                                                                .name = {432, 443, 248, 27},
                                                                .password = {432, 498, 248, 27},
                                                                .confirmation = {432, 553, 248, 27},
                                                                .nameLabel = 396,      // Account
                                                                .passwordLabel = 197,  // Password
                                                                .afterLabel = "",
                                                                .longestTypedName = 50,
                                                                .tipSize = 13,
                                                                .tipGap = 2,
                                                                .pendingColor = 0xF2D068,
                                                                .footSpread = 100,
                                                                .badJsonLog = "ipad注册模块解析json报错！",
                                                                .logsBadNameReply = true,
                                                                .comparedAt = 1,
                                                                .hintLeavesOnMatch = true,
                                                                .registerLog = 10341,  // Register (pad)
                                                                .replyLog = nullptr};

namespace {

constexpr int shortest = 6, longestName = 50, longestPassword = 20;
// The leading caret excludes the characters after it, so the caret that is itself excluded is
// escaped. In this raw literal a closing bracket directly followed by a double quote would end the
// string, so keep those two apart when adding characters.
constexpr const char* nameRestriction = R"(^ !~@#$%\^&*()=+{}[]|;:"'<>?/,。；‘“：？》《)";
constexpr Color errorColor = 0xFF0000, goodColor = 0xF2D068;
constexpr double tipOverhang = 8;

// Where the form makes room for the soft keyboard.
constexpr double canvasLift = 100, stageLift = 50;

// These are keys for tr, not the texts themselves. A Tip stores its key so that it can be
// translated again when the language changes.
const std::string nameRule = "558";      // 6-50 digits by letters, numbers, and Underline
const std::string nameRefused = "378";   // Wrong account format or the account has existed
const std::string passwordRule = "559";  // 6-20 digits excluding Space
const std::string confirmHint = "391";   // Confirm the password
const std::string mismatch = "181";      // The passwords do not match

// Both bounds are inclusive: with a longest of 20, lengths 6 and 20 pass while 5 and 21 fail.
// Empty text fails too.
bool fits(const std::string& text, int longest) {
    return Utf::length(text) >= shortest && Utf::length(text) <= longest;
}

}  // namespace

RegisterModule::RegisterModule() : RegisterModuleBase(Look::phone) {}

// The base lays the form out first, and then its children are moved up: the phone's name field at
// 477 ends at 377. The password fields get their lift in makePassword instead, so a change to
// either constant has to suit both places. setY comes last, which leaves the whole page at -50.
void RegisterModule::build() {
    RegisterModuleBase::build();
    if (!deviceLook().formsClearTheKeyboard) return;
    for (const auto& child : children()) child->setY(child->y() - canvasLift);
    GameConfig::resetRect(this);
    setY(-stageLift);
}

IpadRegisterModule::IpadRegisterModule() : RegisterModuleBase(Look::tablet) {}

// Each new page takes over as the one that the static hideStageText and showStageText act on.
RegisterModuleBase::RegisterModuleBase(const Look& look) : LoginPage(look.page), look_(look) { latest_ = this; }

void RegisterModuleBase::build() {
    const Look& look = look_;
    if (!deviceLook().formsClearTheKeyboard) addTitle();
    addPanel(look.heading);
    // A plain field's size and place; white, as black does not read on the form's dark ground.
    addLine(10338, look.titleY, Label{}.size, textColor, Label{}.align);  // Fast register
    addPicture("loginTitleLine", look.ruleY);

    addRow(nameTip_, look.name, look.nameLabel, nameRule);
    addRow(passwordTip_, look.password, look.passwordLabel, passwordRule);
    addRow(confirmationTip_, look.confirmation, 560, confirmHint);  // Confirm
    name_ = addNameField(look.name, look.longestTypedName);
    name_->allowed = nameRestriction;
    name_->on(EventType::FocusOut).connect(this, &RegisterModuleBase::checkName);
    password_ = makePassword(look.password);
    confirmation_ = makePassword(look.confirmation);

    addFootButton(65, -look.footSpread, {this, &RegisterModuleBase::leave});   // Back
    addFootButton(249, look.footSpread, {this, &RegisterModuleBase::submit});  // OK

    service_.verified.connect(this, &RegisterModuleBase::showNameVerdict);
    service_.registered.connect(this, &RegisterModuleBase::takeRegistration);
    service_.failed.connect(this, [] { PromptInfo::showContent(tr(330)); });  // Internet connection error
}

// The tip is placed while its text is still empty. For the phone's name row its right edge is at
// 285 + 278 + 8 = 571 and its top at 477 + 45 + 3 = 525. The wording callback captures the tip by
// reference, so pass only a Tip that lives as long as the page, such as its members.
void RegisterModuleBase::addRow(Tip& tip, const Rect& field, int labelId, const std::string& tipKey) {
    TextField* label = addFieldFrame(field, false);
    tip.field = addLabel(this, "", {}, {.size = look_.tipSize, .align = Align::Right});
    tip.field->setPosition(field.right() + tipOverhang - tip.field->width(), field.bottom() + look_.tipGap);
    tip.show(tipKey, hintColor);
    addWording({this, [this, label, labelId, &tip] {
                    label->setText(Joins::caption(tr(labelId), look_.afterLabel));
                    // Uses the key and colour the tip has now, not the first ones, so that a tip
                    // showing an error keeps showing it in the new language.
                    tip.show(tip.textKey, tip.field->defaultFormat().color);
                }});
}

// An empty key clears the line and is not looked up. The key is taken by value because the wording
// callback passes the tip's own textKey, which is assigned to here.
void RegisterModuleBase::Tip::show(std::string key, Color color) {
    textKey = std::move(key);
    field->setTextColor(color);
    field->setText(textKey.empty() ? "" : tr(textKey));
}

// The lift is applied to the rectangle here, so a field designed at 564 is made at 464 when forms
// clear the keyboard; otherwise both lifts are 0. Spaces and characters past the twentieth are
// refused while typing, which leaves the minimum length to later checks.
Ref<PassWordText> RegisterModuleBase::makePassword(const Rect& field) {
    const bool lifted = deviceLook().formsClearTheKeyboard;
    const auto password = makePasswordField({field.x, field.y - (lifted ? canvasLift : 0), field.width, field.height},
                                            lifted ? stageLift : 0, {this, &RegisterModuleBase::updatePasswordTips});
    password->setRestrict("^ ");
    password->setMaxChars(longestPassword);
    return password;
}

// Both functions do nothing when there is no page. A page that exists must already have run build,
// which creates the two fields.
void RegisterModuleBase::hideStageText() {
    if (!latest_) return;
    latest_->password_->hide();
    latest_->confirmation_->hide();
}

void RegisterModuleBase::showStageText() {
    if (!latest_) return;
    latest_->password_->show(latest_);
    latest_->confirmation_->show(latest_);
}

// A name of the wrong length is refused without asking the service. Otherwise the tip takes the
// pending colour until showNameVerdict sets the final one.
void RegisterModuleBase::checkName() {
    if (!fits(name_->text(), longestName)) return nameTip_.show(nameRefused, errorColor);
    nameTip_.show(nameRule, look_.pendingColor);
    service_.verify(name_->text());
}

void RegisterModuleBase::showNameVerdict(const AccountService::Reply& reply) {
    logDebug(tr(563) + "：" + reply.body);  // Verify Username
    if (!reply.isJson && look_.logsBadNameReply) logDebug(look_.badJsonLog);
    // The verdict may be absent, and then the tip stays in its pending colour.
    if (reply.accepted) *reply.accepted ? nameTip_.show(nameRule, goodColor) : nameTip_.show(nameRefused, errorColor);
}

void RegisterModuleBase::updatePasswordTips() {
    const std::string password = password_->text(), confirmation = confirmation_->text();
    if (fits(password, longestPassword) && password.find(' ') == std::string::npos) {
        passwordTip_.show(passwordRule, look_.pendingColor);
    } else {
        passwordTip_.show("mi_ma_duan", errorColor);  // Password too short or contains Space
    }

    // Counts the fields with text, 0 to 2. With "abcdef" typed and no confirmation the count is 1:
    // the tablet already compares and reports a mismatch, while the phone waits for the second
    // field and keeps its hint. With two equal passwords the tablet clears the hint and the phone
    // leaves it. With both empty neither compares.
    const int filled = !password.empty() + !confirmation.empty();
    const bool compared = filled >= look_.comparedAt;
    if (compared && password != confirmation) return confirmationTip_.show(mismatch, errorColor);
    confirmationTip_.show(compared && look_.hintLeavesOnMatch ? "" : confirmHint, goodColor);
}

// Stops at the first rule that is broken, with one prompt for it. The name's verdict is not
// consulted here, so a name can be sent while its check is pending. The mask shown at the end is
// taken away by takeRegistration.
void RegisterModuleBase::submit() {
    const std::string password = password_->text(), confirmation = confirmation_->text();
    if (!fits(name_->text(), longestName)) return PromptInfo::showContent(tr(5631));  // the account length is invalid
    if (!fits(password, longestPassword) || !fits(confirmation, longestPassword)) {
        return PromptInfo::showContent(tr(5641));  // the password length is invalid
    }
    if (password != confirmation) return PromptInfo::showContent(tr(5651));  // the passwords do not match

    const std::string address = service_.registerAccount(name_->text(), password, DeviceInfoManager::getF());
    logDebug(tr(look_.registerLog) + address);
    MaskLoading::show(MaskLoadingType::REGISTER_NEW_USER);
}

// The verdict has three states: accepted, refused, and absent, for which no prompt is shown here.
// The mask is hidden in all three, so keep that call outside the branches.
void RegisterModuleBase::takeRegistration(const AccountService::Reply& reply) {
    if (!reply.body.empty()) {
        if (!reply.isJson) logDebug(look_.badJsonLog);
        logDebug((look_.replyLog ? std::string(look_.replyLog) : tr(10340)) + reply.body);  // Return:
    }
    if (reply.accepted == true) {
        // The typed name and password go out with the event before leave hides the fields.
        NResponder::dispatch(ApplicationCMD::RESISTER_NEW_USER_SUCCESS, name_->text(), password_->text());
        PromptInfo::showContent(tr(562));  // Successful!
        leave();
    } else if (reply.accepted == false) {
        PromptInfo::showContent(reply.errorInfo);
    }
    MaskLoading::hide(MaskLoadingType::REGISTER_NEW_USER);
}

// Swaps the floating fields along with the page: those of the login form come back and this form's
// go.
void RegisterModuleBase::leave() {
    slideOut();
    LoginModuleBase::showStageText();
    hideStageText();
}

// Covers a page that is disposed of without leave. The fields are hidden first, while the page is
// still whole.
void RegisterModuleBase::dispose() {
    hideStageText();
    LoginPage::dispose();
}
