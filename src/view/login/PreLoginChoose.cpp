/*
 * Lays out the first login page and hands each choice to a callback that its owner supplies. The
 * phone and tablet classes share the base and differ mainly in the Look they pass to it. build
 * puts the account login alone in the middle, with the Facebook button below; showGameContinue
 * later moves the account login to the right and sets the continue button to its left. It must run
 * after build, since it moves the button and caption made there.
 */
#include "view/login/PreLoginChoose.h"

#include "bridge/login/ShareObjectManager.h"
#include "components/FitLine.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

// Skins and positions that differ between phone and tablet. A page keeps a reference to one of
// these, not a copy, so they are static constants, and the constructor overload that would take a
// temporary is deleted.
struct PreLoginChooseBase::Look {
    const LoginLook& page;
    const char *heading, *accountSkin, *continueSkin;
    // choiceSpread is how far each of two choices lies from the middle. The phone's 138 puts their
    // centres 276 apart, which leaves 16 between captions 260 wide; the tablet's 110 leaves 10
    // between captions 210 wide. A smaller spread or a wider caption can make them overlap.
    double choiceY, choiceSpread, captionY, facebookY;
    Size caption;

    static const Look phone, tablet;
};

const PreLoginChooseBase::Look PreLoginChooseBase::Look::phone{.page = LoginLook::phone,
                                                               .heading = "loginChooseTitle",
                                                               .accountSkin = "gameLoginButton",
                                                               .continueSkin = "gameContinueButton",
                                                               .choiceY = 380,
                                                               .choiceSpread = 138,
                                                               .captionY = 615,
                                                               .facebookY = 770,
                                                               .caption = {260, 110}};
const PreLoginChooseBase::Look PreLoginChooseBase::Look::tablet{.page = LoginLook::tablet,
                                                                .heading = "ipadloginChooseTitle",
                                                                .accountSkin = "ipadAcountLoginbtn",
                                                                .continueSkin = "ipadgameContinuebtn",
                                                                .choiceY = 380,
                                                                .choiceSpread = 110,
                                                                .captionY = 530,
                                                                .facebookY = 626,
                                                                .caption = {210, 66}};

namespace {

constexpr double nameShare = 0.73;  // of the continue button's height lies above the name
constexpr double nameMargin = 12;

}  // namespace

PreLoginChoose::PreLoginChoose(Callback<> onContinue, Callback<> onAccount, Callback<> onFacebook)
    : PreLoginChooseBase(Look::phone, onContinue, onAccount, onFacebook) {
    GameConfig::resetRect(this);
}

IpadPreLoginChoose::IpadPreLoginChoose(Callback<> onContinue, Callback<> onAccount, Callback<> onFacebook)
    : PreLoginChooseBase(Look::tablet, onContinue, onAccount, onFacebook) {}

PreLoginChooseBase::PreLoginChooseBase(const Look& look, Callback<> onContinue, Callback<> onAccount,
                                       Callback<> onFacebook)
    : LoginPage(look.page),
      look_(look),
      onContinue_(std::move(onContinue)),
      onAccount_(std::move(onAccount)),
      onFacebook_(std::move(onFacebook)) {}

void PreLoginChooseBase::build() {
    addTitle();
    addPanel(look_.heading);
    accountButton_ = addButton(look_.accountSkin, onAccount_, look_.choiceY);
    accountCaption_ = addCaption(10332);  // Log in by Kesmi account
    // A place of 0 centres the account login while it is the only choice in its row.
    placeChoice(accountButton_, accountCaption_, 0);
    addButton("fbLogin", onFacebook_, look_.facebookY);
}

void PreLoginChooseBase::showGameContinue() {
    // A second call does nothing, so the button and its caption are not added twice.
    if (continueButton_) return;
    continueButton_ = addButton(look_.continueSkin, onContinue_, look_.choiceY);
    placeChoice(continueButton_, addCaption(10333), -look_.choiceSpread);  // Log in by Kesmi account used last time
    placeChoice(accountButton_, accountCaption_, look_.choiceSpread);

    // Without a saved user an empty one stands in, and the button is offered all the same.
    const SavedUser user = ShareObjectManager::getUserName().value_or(SavedUser());
    // Measured only after placeChoice has moved the button. One 100 high gives the name a strip
    // that starts 73 below its top and is 27 high.
    const Rect tile = continueButton_->boundsIn(this);
    const Rect place{tile.x + nameMargin, std::floor(tile.y + tile.height * nameShare), tile.width - 2 * nameMargin,
                     tile.height * (1 - nameShare)};
    // A long name keeps to the button, its letters no smaller than a name's may be.
    fitName(
        addLabel(
            this, "", place,
            {.size = pageLook.smallTextSize + 2, .color = ColorUtil::DefaultButtonTextColor, .align = Align::Center}),
        serverPrefix(user.domain) + user.username, place, 2 * TextField::gutter);
}

Ref<Button> PreLoginChooseBase::addButton(const char* skin, Callback<> click, double y) {
    const auto button = Button::create("", {this, [click] { click(); }}, {.skin = skin});
    button->setName(skin);
    return add(button, {std::floor(middle() - button->width() / 2), y});
}

// The x of 0 is provisional until placeChoice sets it. Visibility is decided here, once, when the
// caption is made.
Ref<TextField> PreLoginChooseBase::addCaption(int textId) {
    const auto caption =
        addText(textId, {0, look_.captionY, look_.caption.width, look_.caption.height}, pageLook.smallTextSize + 2);
    caption->setWordWrap(true);
    caption->setVisible(!GameConfig::getPingShenLogin());
    return caption;
}

// Changes only x, so the account login can be placed again when its row gets a second button. Both
// parts are centred on the same line, each by half its own width.
void PreLoginChooseBase::placeChoice(Button* button, TextField* caption, double place) {
    button->setX(std::floor(middle() + place - button->width() / 2));
    caption->setX(middle() + place - look_.caption.width / 2);
}
