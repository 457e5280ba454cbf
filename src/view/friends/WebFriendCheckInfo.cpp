/*
 * Shows one visited secretary in detail: body picture, name, five lines of text, six slots of worn
 * items and a certificate. build() makes the children once, and setData() overwrites them for each
 * secretary. The certificate takes another path: hideDesignation() hides it, and
 * setSecKaoZhengInfo() fills it and brings it back. The slots and the certificate keep their own
 * tip data, and answer showTips() from it without asking this view.
 */
#include "view/friends/WebFriendCheckInfo.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/ProgressBar.h"
#include "components/TipsHost.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "platform/display/Event.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsType.h"

namespace {

// Both looks name this many backgrounds, and setData() checks an item's slot against it before
// using it as an index.
constexpr int slotCount = 6;

const WebFriendCheckInfo::Look phoneCheckInfoLook{
    .body = {10, 10},
    .bodyPath = &PathProxy::getSecretaryBodyPath,
    .namePlate = "minggeItemName",
    .name = {10, 330, 200, 30},
    .lines = {230, 10},
    .lineStep = 36,
    .lineWidth = 230,
    .exp = {},
    .slots = {250, 196},
    .slotStep = {110, 86},
    .slotBackgrounds = {"xianglianbg", "yifubg", "shoubiaobg", "yaodaibg", "jiezhibg", "xiezibg"},
    .designation = {156, 364},  // under the name plate, right of Back and left of the slots
    .captionedDesignation = false,
    .textSize = 22,
};
const WebFriendCheckInfo::Look tabletCheckInfoLook{
    .body = {6, 6},
    .bodyPath = &PathProxy::getSecretarySmallBodyPath,
    // A deep plate of its own, without a rim: on the shared one the rim runs under the name, and the pink and purple
    // of the higher qualities do not read on it.
    .namePlate = "webFriendCheckNamePlate",
    .name = {6, 196, 130, 18},
    .lines = {146, 6},
    .lineStep = 20,
    .lineWidth = 150,
    .exp = Rect{186, 110, 100, 14},
    .slots = {150, 132},
    .slotStep = {70, 56},
    .slotBackgrounds = {"webSecretaryXianglian", "webSecretaryYifu", "webSecretaryShoubiao", "webSecretaryYaodai",
                        "webSecretaryJiezhi", "webSecretaryXie"},
    .designation = {6, 222},
    .captionedDesignation = true,
    .textSize = 12,
};

}  // namespace

void WebFriendEquipItem::build() {
    addPicture(this, background_);
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON));
}

/// A cleared slot lets go of its picture, which the pool keeps for the others that show it.
void WebFriendEquipItem::setItem(const WornItem* item) {
    // The item is copied, so the caller's list may go away once the slot is set, and showTips()
    // still has its data.
    item_ = item ? std::optional<WornItem>(*item) : std::nullopt;
    icon_->setImagePath(item ? PathProxy::getItemIcon(item->icon) : "");
}

void WebFriendEquipItem::showTips(Event& event) {
    if (!item_) return;
    // A full record gets a tip built from the item; the short one has only its words, which are
    // shown as they came. An empty slot has returned before this.
    TipsHost::show({item_->full ? TipsContent::getEquipTipsHtmlString(item_->full) : item_->props, event.stagePoint});
}

void VisitedDesignation::build() {
    if (captioned_) caption_ = addLabel(this, "", {0, 0, 90, textSize_ + 6.0}, {.size = textSize_, .color = 0xFFF100});
    // With a caption the picture starts 60 to the right; without one it takes the left edge.
    picture_ = add(make<GameImage>(), {captioned_ ? 60.0 : 0.0, 0});
}

// Filling the certificate also makes it visible, which undoes both the hiding in build() and a
// call of hideDesignation().
void VisitedDesignation::setData(int titleId, const std::string& tip) {
    tip_ = tip;
    setVisible(true);
    if (caption_) {
        // Title 0 means that she has none: the caption says so and the picture is emptied, so that
        // the one of the last secretary does not stay.
        caption_->setText(titleId == 0 ? tr(20372) : tr(20371));  // Title: None / Title:
        picture_->setImagePath(titleId == 0 ? "" : PathProxy::getZhengShuImage(titleId));
        return;
    }
    picture_->setImagePath(PathProxy::getZhengShuImage(titleId));
}

void VisitedDesignation::showTips(Event& event) { TipsHost::show({tip_, event.stagePoint}); }

const WebFriendCheckInfo::Look& WebFriendCheckInfo::look() {
    return pickByTree(phoneCheckInfoLook, tabletCheckInfoLook);
}

void WebFriendCheckInfo::build() {
    const Look& look = WebFriendCheckInfo::look();
    body_ = add(make<GameImage>(), look.body);
    namePlate_ = addFrame(this, look.namePlate, look.name);
    name_ = addLabel(this, "", look.name, {.size = look.textSize + 2, .color = 0xFFFFFF, .markup = true});
    // One entry for each line, in the order that setData() writes them by index. The -1 marks the
    // level line, which has no tip: it is raised to 0 for the call and then switches touch off.
    const int tips[] = {TipsType::PROPERTY_ATTACK_TIPS, TipsType::PROPERTY_DEFEND_TIPS, TipsType::PROPERTY_LIFE_TIPS,
                        -1, 0};
    for (int i = 0; i < 5; ++i) {
        const auto line = TextUtils::createTipsTextField(
            std::max(tips[i], 0), "",
            {.size = look.textSize, .color = 0xFFFFFF, .width = look.lineWidth, .height = look.textSize + 6.0});
        if (tips[i] < 0) line->setTouchable(false);
        lines_.push_back(add(line, look.lines + Point{0, i * look.lineStep}));
    }
    if (look.exp) {
        // The caption fills the space between the lines' left edge and the bar: on the tablet from
        // 146 to 186, so 40 wide.
        addLabel(this, tr(570) + ":", {look.lines.x, look.exp->y - 2, look.exp->x - look.lines.x, 18},  // Exp
                 {.size = look.textSize, .color = 0xFFFFFF});
        exp_ = add(make<ProgressBar>(look.exp->size(), ProgressBar::Caption::Fraction, ProgressBar::Style::Common),
                   look.exp->topLeft());
    }
    for (int i = 0; i < slotCount; ++i) {
        // Two columns, filled row by row: on the phone slot 3 is in column 1 and row 1, at 250 +
        // 110 and 196 + 86, which is (360, 282).
        slots_.push_back(add(make<WebFriendEquipItem>(look.slotBackgrounds[i]),
                             look.slots + Point{(i % 2) * look.slotStep.x, (i / 2) * look.slotStep.y}));
    }
    designation_ = add(make<VisitedDesignation>(look.textSize, look.captionedDesignation), look.designation);
    designation_->setVisible(false);
}

// The certificate is left alone here, so the caller hides it when the secretary changes and fills
// it when its data comes.
void WebFriendCheckInfo::setData(const VisitedSecretary& secretary, const std::vector<WornItem>& worn) {
    body_->setImagePath(WebFriendCheckInfo::look().bodyPath(secretary.photoId));
    name_->setMarkup(inQualityColor(secretary.name, secretary.nature));
    lines_[0]->setText(tr(306) + ":  " + std::to_string(secretary.negotiation));  // Single
    lines_[1]->setText(tr(23) + "  " + std::to_string(secretary.refute));         // Arg:
    lines_[2]->setText(tr(358) + "  " + std::to_string(secretary.confidence));    // Con:
    lines_[3]->setText(tr(422) + "  " + std::to_string(secretary.level));         // Lv:
    lines_[4]->setText(tr(127) + "  " + secretary.skillName);                     // Skill:
    lines_[4]->getJiNengTipsContent(secretary.skillDesc);
    // The phone's look has no bar, so exp_ is null there.
    if (exp_) exp_->setValue(secretary.exp, secretary.expMax);
    // Every slot is emptied first, because `worn` need not name them all and an unnamed one would
    // keep the last secretary's item.
    for (const auto& slot : slots_) slot->setItem(nullptr);
    // A later item in the same slot takes the place of an earlier one; a slot beyond the six is none of them.
    for (const WornItem& item : worn) {
        if (item.slot >= 0 && item.slot < slotCount) slots_[std::size_t(item.slot)]->setItem(&item);
    }
}

void WebFriendCheckInfo::hideDesignation() { designation_->setVisible(false); }

void WebFriendCheckInfo::setSecKaoZhengInfo(int titleId, const std::string& tip) {
    designation_->setData(titleId, tip);
}
