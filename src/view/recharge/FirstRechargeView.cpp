/*
 * Draws the first top-up gift and lets the player collect it. build makes every part once, with
 * the prize rows hidden; setItemData then stores the state, fills or hides the rows and starts the
 * button's sweep. The stored state decides whether a tap sends the request. The log is fed
 * separately, by an event.
 */
#include "view/recharge/FirstRechargeView.h"

#include "components/GameImage.h"
#include "components/TextRollComponents.h"
#include "net/message/c2s/FirstrechargeCGMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/events/RewardEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr int giftSecretary = 201;
constexpr int yellow = 7;  // the quality whose colour the names take
constexpr int collectable = 1;
constexpr std::size_t logLines = 5;

}  // namespace

void FirstRechargePrize::build() {
    const Look& look = look_;
    addPicture(this, look.slot);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    icon_->setSize(look.icon.width, look.icon.height);
    name_ = addLabel(this, "", look.name, {.size = look.textSize + 2, .markup = true});
    description_ = addLabel(this, "", look.description,
                            {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
    // Without an expiry in the look the field stays null, which setData tests before it writes.
    if (look.expires)
        expiry_ = addLabel(this, "", look.expiry, {.size = look.textSize, .color = 0xFFFFFF, .markup = true});
}

// A null item hides the row and leaves its old texts in place; the next item shows it again and
// overwrites them.
void FirstRechargePrize::setData(const CommonItem* item) {
    setVisible(item != nullptr);
    if (!item) return;
    icon_->setImagePath(PathProxy::getItemIcon(item->icon));
    // The name is put inside mark-up, so it is escaped first, or a "<" in it could be read as a
    // tag. The size repeats the one that build gave the label.
    name_->setMarkup(StringUtil::getMingGeQualityName(yellow, escapeMarkup(item->name), look_.textSize + 2));
    description_->setMarkup(item->desc);  // the server's own mark-up
    if (expiry_) expiry_->setMarkup(item->expireDesc);
}

void FirstRechargeView::build() {
    const Look& look = look_;
    addPicture(this, look.background);
    const auto secretary = add(make<GameImage>(GameImageType::SECRETARY_BODY, true), look.secretary);
    secretary->setImagePath(PathProxy::getSecretaryBigBodyPath(giftSecretary));
    addPicture(this, look.text1, look.text1Place);
    addPicture(this, look.text2, look.text2Place);
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        prizes_[i] = add(make<FirstRechargePrize>(look.prize),
                         {look.firstPrize.x, look.firstPrize.y + double(i) * look.prizeStep});
        prizes_[i]->setVisible(false);
    }
    // The lines share the height of the log evenly: 150 for five lines gives 30 each.
    log_ = add(make<TextRollComponents>(RollLook{.lines = int(logLines),
                                                 .size = look.logSize,
                                                 .color = 0xFFFFFF,
                                                 .width = look.log.width,
                                                 .height = look.log.height / double(logLines)}),
               look.log.topLeft());
    button_ =
        add(Button::create<ButtonWithLightEffect>("", {this, [this](Button*) { tapped(); }}, {.skin = look.buttonSkin}),
            look.button);
    button_->streakPicture = look.streak;
    button_->direction = look.sweep;
    // Lines that come while the screen is hidden show when it shows again.
    NResponder::add(ApplicationCMD::FIRST_RECHARGE_LOG_LIST_SHOW, this, [this](const std::vector<std::string>& lines) {
        // Only the first five lines are taken. The smaller of the two counts keeps the end within
        // the list: three lines give three, eight give five.
        log_->StartShowInfo({lines.begin(), lines.begin() + std::ptrdiff_t(std::min(lines.size(), logLines))});
    });
}

void FirstRechargeView::setItemData(int state, const std::vector<Ref<CommonItem>>& items) {
    state_ = state;
    if (state == collectable) button_->setSkinClass(look_.collectSkin);
    // Every row is set each time, so none keeps an earlier prize: two items fill rows 0 and 1 and
    // hide rows 2 and 3. Items past the fourth are not shown.
    for (std::size_t i = 0; i < prizes_.size(); ++i) prizes_[i]->setData(i < items.size() ? items[i].get() : nullptr);
    button_->startEffect();
}

void FirstRechargeView::tapped() {
    // In any other state a tap does nothing: no request goes out and the owner is not called.
    if (state_ != collectable) return;
    FirstrechargeCGMessage::CG_GET_PRIZE();
    collected_();
}
