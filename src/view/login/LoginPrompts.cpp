/*
 * Makes the boxes that interrupt the login: one that offers to try again and one that offers a
 * newer client. Both are laid out by `addBox`, which stacks a text over a row of buttons and
 * centres the whole on the stage. The retry box is only hidden after a click and can be shown
 * again, while the version panel takes itself off the stage.
 */
#include "view/login/LoginPrompts.h"

#include "bridge/login/ServerListParser.h"
#include "components/Button.h"
#include "lang/Texts.h"
#include "platform/device/WebView.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "utils/DisplayUtils.h"
#include "utils/TextUtils.h"

namespace {

constexpr double margin = 36, gap = 20;

}  // namespace

void LoginPrompt::addBox(const std::string& text, const Wording& wording, const std::vector<Choice>& choices) {
    const auto box = add(make<Sprite>());
    const auto ground = box->add(make<NineSlice>(EmbedResource::getEmbedResource("promptPanelBg")));
    const auto words =
        box->add(TextUtils::createTextField(text, {.size = wording.size,
                                                   .color = 0xFFFFFF,
                                                   .align = wording.centred ? Align::Center : Align::Left,
                                                   .width = wording.width}),
                 {margin, margin});
    // The buttons share the text's width evenly: 320 with two choices gives a pitch of 160 and
    // middles at 116 and 276, on a ground 392 wide.
    const double rowY = margin + words->height() + gap, pitch = wording.width / double(choices.size());
    double middle = margin + pitch / 2, rowHeight = 0;
    for (const auto& [skin, click] : choices) {
        const auto button = Button::create("", {this, [click = click] { click(); }}, {.skin = skin});
        button->setName(skin);
        box->add(button, {std::floor(middle - button->width() / 2), rowY});
        middle += pitch;
        rowHeight = button->height();
    }
    ground->setSize(wording.width + 2 * margin, rowY + rowHeight + margin);

    GameConfig::resetRect(box);
    box->setPosition(std::floor((StageManager::stageWidth() - box->width()) / 2),
                     std::floor((StageManager::stageHeight() - box->height()) / 2));
}

RetryBox::RetryBox() {
    // Hidden before the handler runs, so that a retry which fails at once can show the box again.
    // `retry_` is read at the click, so `show()` may set it after the button is made.
    const Callback<> retry{this, [this] {
                               setVisible(false);
                               retry_();
                           }};
    // Failed to connect to internet.Please check network
    addBox(tr(10347), GameConfig::isPhone() ? Wording{28, 400, true} : Wording{20, 270, true},
           {{"promptPanelOK", retry}});
}

void RetryBox::show(Callback<> retry) {
    retry_ = std::move(retry);
    setVisible(true);
}

UpdataVersionPanelBase::UpdataVersionPanelBase(const Wording& wording, Callback<> onCancel)
    : onCancel_(std::move(onCancel)) {
    // The dimming sheet goes in first, to lie beneath the box.
    add(GeometricModelUtil::getMaskSprite(StageManager::stageWidth(), StageManager::stageHeight(), 0x000000, 0.5));
    addBox(tr("ask_for_update"), wording,  // There is an updated version. Try it?
           {{"promptPanelCancel", {this, &UpdataVersionPanelBase::cancel}},
            {"promptPanelOK", {this, &UpdataVersionPanelBase::openDownloadPage}}});
}

// The panel goes whether or not the page opened, and `onCancel_` is not called on this road.
void UpdataVersionPanelBase::openDownloadPage() {
    const std::string& page = ServerListParser::versionXML.child(GameConfig::isPhone() ? "iphoneurl" : "ipadurl").text;
    if (!Browser::openTrusted(page)) logDebug("The download page could not be opened");
    removeFromParent();
}

void UpdataVersionPanelBase::cancel() {
    removeFromParent();
    onCancel_();
}
