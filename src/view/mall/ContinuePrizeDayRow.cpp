/*
 * Shows one day of the login packs and sends its pick to the server. build makes the parts, which
 * setData and setMsg then fill, so it must run before them. setData gives the day and its pack,
 * setMsg the state of the button. A pick changes nothing in the row itself: the button waits for
 * the next setMsg.
 */
#include "view/mall/ContinuePrizeDayRow.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "components/TouchPicture.h"
#include "lang/Texts.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "platform/display/Event.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr ContinuePrizeDayRow::Look phoneLook{
    .size = {460, 92},
    .ground = "signInDayBg",
    .day = {12, 8, 150, 30},
    .name = {12, 38, 204, 50},  // two lines for a long name and its count
    .pack = {220, 8},
    .packSide = 76,
    .button = {320, 20},
    .buttonSkin = "button",
    .textSize = 20,
    .ink = 0xFFFFFF,
    .tipOnPress = false,
};
constexpr ContinuePrizeDayRow::Look tabletLook{
    .size = {110, 170},
    .ground = "webSignInDayBg",
    .day = {4, 8, 102, 22},
    .name = {},
    .pack = {30, 40},
    .packSide = 50,
    .button = {17, 126},
    .buttonSkin = "webButtonYellow",
    .textSize = 14,
    .ink = 0x000000,
    .tipOnPress = true,
};

// The one status that allows a pick; any other value counts as picked.
constexpr int canPick = 0;
constexpr int tipWidth = 260;

}  // namespace

const ContinuePrizeDayRow::Look& ContinuePrizeDayRow::look() { return pickByTree(phoneLook, tabletLook); }

void ContinuePrizeDayRow::build() {
    const Look& look = ContinuePrizeDayRow::look();
    addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    dayLabel_ = addLabel(this, "", look.day, {.size = look.textSize, .color = look.ink});
    // A box without width, as in tabletLook, means no name label: name_ stays null, and setData
    // checks for that.
    if (look.name.width > 0)
        name_ = addLabel(this, "", look.name, {.size = look.textSize, .color = look.ink, .multiline = true});
    picture_ = add(make<TouchPicture>(look.tipOnPress ? TouchPicture::On::Press : TouchPicture::On::Tap,
                                      Callback<void(Event&)>{this, &ContinuePrizeDayRow::showTip}),
                   look.pack);
    picture_->setSize(look.packSide, look.packSide);
    button_ = add(Button::create(tr(185), {this, &ContinuePrizeDayRow::pick}, {.skin = look.buttonSkin}),  // Pick
                  look.button);
    // Stays off until setMsg brings canPick, so that no pick is sent for a row without data.
    button_->setEnable(false);
}

void ContinuePrizeDayRow::setData(int day, Ref<const CommonItem> pack) {
    day_ = day;
    pack_ = std::move(pack);
    dayLabel_->setText(tr(467) + std::to_string(day) + tr(319));  // No.; Day
    picture_->setImagePath(PathProxy::getItemIcon(pack_ ? pack_->icon : ""));
    // A pack named "Potion" with a count of 2 reads "Potion*2".
    if (name_) name_->setText(pack_ ? pack_->name + "*" + std::to_string(pack_->count) : "");
}

void ContinuePrizeDayRow::setMsg(std::optional<ContinuousLoginInfo> status) {
    // Three states result: no status gives Pick, disabled; status 0 gives Pick, enabled; any other
    // status gives Picked, disabled.
    const bool picked = status && status->status != canPick;
    button_->setLabel(picked ? tr(375) : tr(185));  // Picked; Pick
    button_->setEnable(status && status->status == canPick);
}

void ContinuePrizeDayRow::showTip(Event& event) {
    // pack_ is null before setData and may be null after it; the touch then shows no tip.
    if (!pack_) return;
    TipsPanel::getInstance()->show(TipsContent::getPropTipsHtmlString(pack_), event.stagePoint, {.width = tipWidth});
}

// Sends the day's number, which fillDay counts from 1, not the row's index.
void ContinuePrizeDayRow::pick() { PrizeCGMessage::CG_GET_CONLOGIN_PRIZE(day_); }
