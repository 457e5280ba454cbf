/*
 * Draws one player's row and turns touches on it into two requests, the player menu and the chat,
 * which the owner handles through the callbacks given at construction. The Look decides in build()
 * which optional parts exist, and the later methods test those parts for null instead of asking
 * which device they run on. setData may be called again and again to show another record or a
 * changed selection; selected_ keeps the latter so that the pointer's passing can be undone.
 */
#include "view/friends/FriendItem.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "model/FriendModelLocator.h"
#include "platform/display/Event.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

const FriendItem::Look phoneFriendItemLook{
    .background = "friendItemBg",
    .marker = nullptr,
    .head = {14, 8},
    .name = {92, 10, 230, 30},
    .level = {92, 44, 200, 26},
    .chat = {350, 14},
    .chatSkin = "friendChatBtn",
    .textSize = 24,
    .vipOnline = "vipFriend",
    .vipOffline = "vipFriend",
    .normalOnline = "commonFriend",
    .normalOffline = "commonFriend",
};
// The empty level box and the null chatSkin mean that neither a level nor a button is built; the
// marker brings the bar and the double tap.
const FriendItem::Look tabletFriendItemLook{
    .background = "webFriendItemBg",
    .marker = "webFriendItemMarker",
    .head = {6, 3},
    .name = {36, 6, 230, 18},
    .level = {},
    .chat = {},
    .chatSkin = nullptr,
    .textSize = 14,
    .vipOnline = "webfriendVipIcon",
    .vipOffline = "webfriendVipIconOutLine",
    .normalOnline = "webfriendNormalIcon",
    .normalOffline = "webfriendNormalIconOutLine",
};

}  // namespace

const FriendItem::Look& FriendItem::look() { return pickByTree(phoneFriendItemLook, tabletFriendItemLook); }

FriendItem::FriendItem(Tapped tapped, Callback<void(FriendItem&)> chat)
    : tapped_(std::move(tapped)), chat_(std::move(chat)) {}

void FriendItem::build() {
    const Look& look = FriendItem::look();
    background_ = addPicture(this, look.background);
    if (look.marker) {
        marker_ = addPicture(this, look.marker);
        marker_->setVisible(false);
    }
    head_ = addPicture(this, look.normalOnline, look.head);
    name_ = addLabel(this, "", look.name, {.size = look.textSize, .color = 0xFFFFFF});
    // The level is written four smaller than the name, 24 - 4 = 20 on the phone. A box of width 0
    // leaves level_ null.
    if (look.level.width > 0) level_ = addLabel(this, "", look.level, {.size = look.textSize - 4, .color = 0xFFF100});
    if (look.chatSkin) {
        chatButton_ = add(Button::create("", {this, [this] { chat_(*this); }}, {.skin = look.chatSkin}), look.chat);
        chatButton_->setName("friendChat");
    }
    // A look with a marker has no chat button, so the double tap takes its place. isFriend() is
    // also false while the row has no record, so an unfilled or blacklisted row asks for no chat.
    if (!look.marker) return;
    on(EventType::DoubleClick).connect(this, [this] {
        if (isFriend()) chat_(*this);
    });
}

// The record must not be null, as its fields are read at once.
void FriendItem::setData(const RelationInfoData* record, bool selected) {
    const Look& look = FriendItem::look();
    record_ = record;
    selected_ = selected;
    showName(name_, record->charName);
    if (level_) level_->setText("Lv." + std::to_string(record->level));
    const bool online = record->isOnline == FriendModelLocator::online;
    // The VIP head needs both the player's flag and the game's setting; with showVip at 0 a VIP
    // gets the common head.
    const bool vip = record->isVIP == 1 && GameConfig::showVip != 0;
    head_->setImage(EmbedResource::getEmbedResource(vip ? (online ? look.vipOnline : look.vipOffline)
                                                        : (online ? look.normalOnline : look.normalOffline)));
    // The phone has one head of each kind and greys it.
    head_->setFilters(!online && look.vipOnline == look.vipOffline ? Filters{ColorUtil::fadeFilter} : Filters{});
    if (chatButton_) chatButton_->setEnable(online);
    mark(selected);
}

void FriendItem::tapItem(Event& event) {
    // A touch inside the chat button belongs to the button alone; without this test one tap would
    // ask for the chat and the menu together. An event without a target counts as a tap on the
    // row.
    if (chatButton_ && event.target && chatButton_->contains(event.target)) return;
    tapped_(*this, event);
}

void FriendItem::mouseOver(Event&) {
    if (marker_) marker_->setVisible(true);
}

// Goes back to the selection instead of simply hiding the bar, so a chosen row stays marked after
// the pointer leaves.
void FriendItem::mouseOut(Event&) { mark(selected_); }

/// The phone lights the row's ground, the tablet shows its bar.
void FriendItem::mark(bool shown) {
    // A row with a bar returns here and its ground never gets the selection filter.
    if (marker_) {
        marker_->setVisible(shown);
        return;
    }
    background_->setFilters(shown ? FilterUtil::getTargetSelectedFilterArray() : Filters{});
}
