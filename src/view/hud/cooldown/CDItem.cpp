/*
 * Shows one cool-down slot as a row of icon, label, time and arrow, and turns a tap into the
 * request that fits its state. After follow, the slot's taken signal refreshes the whole row and
 * its changed signal moves the time, until finish ends the wait. counting_ remembers whether a
 * wait is being shown, which is how an end is told from a mere refresh. The phone's and the
 * tablet's rows differ in their Look and in a few virtual hooks.
 */
#include "view/hud/cooldown/CDItem.h"

#include <algorithm>

#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/events/HudEvents.h"
#include "utils/FilterUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tips/TipsType.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/StaffScreens.h"
#include "view/hud/cooldown/CoolDownHudSteps.h"

namespace {

constexpr int second = 1000;
constexpr Color busyInk = 0xFFFFFF, freeInk = 0x22AB37, closedInk = 0x00B6FE;
constexpr int chancesUpText = 147, inCoolDownText = 188;
constexpr Point phonePlate{296, 19};
constexpr Size tabletLine{225, 22};

// Text numbers for one kind. A closed of 0 means that the kind has no label for a closed slot, and
// reshowLabel goes on to the busy or free one.
struct Labels {
    int kind, busy, free;
    int closed = 0, closedTip = 0;
};
// The arena uses one text for both states, so only colour and underline tell them apart.
constexpr Labels labelTable[] = {
    // Upgrade CD, Upg. Queue, 1 more Upg. Queue
    {.kind = CDType::SUBCOMPANY_UPDATE,
     .busy = 277,
     .free = 77,
     .closed = 78,
     .closedTip = TipsType::OPEN_BUILDING_QUEUE_TIPS},
    // Enhance CD, Able to enhance, 1 more Enhance Queue
    {.kind = CDType::EQUIP_UPGRADE,
     .busy = 230,
     .free = 47,
     .closed = 229,
     .closedTip = TipsType::OPEN_ENHANCE_QUEUE_TIPS},
    {.kind = CDType::COMPANY_TAKE_GOLD, .busy = inCoolDownText, .free = 186},  // Collect Revenue
    {.kind = CDType::SECRETARY_TUFEI, .busy = 216, .free = 194},               // Train
    {.kind = CDType::ARENA_TIAOZHAN, .busy = 155, .free = 155},                // Challenge Queue
};

// Null for a kind without an entry, such as the escort's; the callers then leave label and tip
// alone.
const Labels* labelsOf(int kind) {
    const auto found = std::ranges::find(labelTable, kind, &Labels::kind);
    return found == std::end(labelTable) ? nullptr : found;
}

// Without a withdraw model the answer is no, so the row shows its ordinary state.
bool collectionsUsedUp() {
    const auto& withdraw = CompanyModelLocator::getInstance()->getWithdrawModel();
    return withdraw && withdraw->withdrawNum <= 0;
}

Ref<Bitmap> picture(const std::string& key) { return make<Bitmap>(EmbedResource::getEmbedResource(key)); }

}  // namespace

void CDItemBase::build() {
    const auto addText = [this](const Rect& box, Align align) {
        return addLabel(this, "", box, {.size = look_.textSize, .color = busyInk, .align = align});
    };
    icon_ = add(make<Bitmap>(), look_.icon);
    label_ = addText(look_.label, Align::Left);
    time_ = addText(look_.time, look_.timeCentred ? Align::Center : Align::Left);
    arrow_ = add(picture(look_.arrowPicture), look_.arrow);
    arrow_->setVisible(false);
}

// Before the first follow there is no slot, and these four answer 0 or closed instead of failing.
int CDItemBase::kind() const { return slot_ ? slot_->kind : 0; }
int CDItemBase::cdIndex() const { return slot_ ? slot_->index : 0; }
int CDItemBase::getCurrentLeftTime() const { return slot_ ? slot_->left() : 0; }
bool CDItemBase::open() const { return slot_ && slot_->open(); }

void CDItemBase::follow(const CoolDownSlot* slot) {
    // Following the same slot twice would connect its signals twice.
    if (!slot || slot == slot_.get()) return;
    if (slot_) {
        slot_->taken.disconnect(this);
        slot_->changed.disconnect(this);
    }
    slot_ = slot;
    // Reset so that taken does not mistake the former slot's wait for one of the new slot that was
    // cut short.
    counting_ = false;
    slot->taken.connect(this, &CDItemBase::taken);
    slot->changed.connect(this, &CDItemBase::changed);
    // Called by hand because the signals only report later changes, and the row has to show the
    // present state at once.
    taken();
}

void CDItemBase::taken() {
    // The record counts icons from 1: number 2 takes icons[1]. A number outside 1 to 5 keeps the
    // present picture.
    if (const int icon = toInt(slot_->record().icon); icon >= 1 && icon <= std::ssize(look_.icons)) {
        icon_->setImage(EmbedResource::getEmbedResource(look_.icons[icon - 1]));
    }
    // Compares the state before and after. A running wait announces its start, again on each
    // refresh; a wait that was shown and no longer runs was ended early; a row that was idle and
    // stays idle announces nothing.
    const bool wasCounting = std::exchange(counting_, counts());
    arrow_->setVisible(counting_);
    if (counting_) {
        NResponder::dispatch(ApplicationCMD::CD_ITEM_COUNT_START, kind());
    } else if (wasCounting) {
        // The tablet's row goes through finish and announces the end. The phone's row overrides
        // this with nothing and is refreshed by the lines below.
        waitCut();
    }
    reshowLabel();
    changed(getCurrentLeftTime());
}

// The time is cut to whole seconds: 65900 milliseconds show as 65 seconds. Once counting_ is false
// a further signal only empties the text, so finish runs once for a wait. A closed slot shows no
// time even while it counts.
void CDItemBase::changed(int millisecondsLeft) {
    if (!counting_) return time_->setText("");
    if (millisecondsLeft <= 0) return finish();
    const int seconds = millisecondsLeft / second;
    time_->setText(open() ? TimeString::getTimeFormat(seconds) : "");
}

void CDItemBase::finish() {
    counting_ = false;
    reshowLabel();
    arrow_->setVisible(false);
    time_->setText("");
    NResponder::dispatch(ApplicationCMD::CD_ITEM_COUNT_OVER, kind());
}

// The first case that fits wins: collections used up, slot closed, wait running, free.
void CDItemBase::reshowLabel() {
    const bool usedUp = kind() == CDType::COMPANY_TAKE_GOLD && collectionsUsedUp();
    // On the phone this runs getAllIncome, which sets the flag that counts() reads, and showPlate
    // depends on counts(). It therefore comes before showPlate; the label it sets is replaced
    // further down.
    if (kind() == CDType::COMPANY_TAKE_GOLD) collectionsChecked(usedUp);
    showPlate();

    const Labels* labels = labelsOf(kind());
    if (!labels) return;
    if (usedUp) return setLabel(tr(chancesUpText), closedInk);
    if (!open() && labels->closed != 0) return setLabel(tr(labels->closed), closedInk, true);
    const std::string places =
        kind() == CDType::SECRETARY_TUFEI ? PlayerDataLocator::getInstance()->cDSecretaryTrainData->info.get() : "";
    if (getCurrentLeftTime() > 0) return setLabel(tr(labels->busy) + places, busyInk);
    // A free slot is underlined like a link, except in the building queue.
    setLabel(tr(labels->free) + places, freeInk, kind() != CDType::SUBCOMPANY_UPDATE);
}

void CDItemBase::setLabel(const std::string& text, Color color, bool leadsSomewhere) {
    label_->setTextColor(color);
    label_->setMarkup(leadsSomewhere ? "<u>" + text + "</u>" : text);
}

void CDItemBase::getAllIncome(bool noneLeft) {
    noCollectionsLeft_ = noneLeft;
    if (slot_) CoolDownModel::HudSteps().hold(slot_, noneLeft);
    time_->setVisible(!noneLeft);
    // This only hides the arrow; taken is the one place that shows it again.
    if (noneLeft) arrow_->setVisible(false);
    showPlate();
    setLabel(tr(noneLeft ? chancesUpText : inCoolDownText), noneLeft ? closedInk : busyInk);
}

// A closed slot asks the server for a new one, a running wait asks to end it, and anything else
// opens the feature. On the phone counts() is false once the collections are used up, so a tap on
// revenue then opens the company even with time left.
void CDItemBase::tapItem(Event&) {
    if (!slot_) return;
    if (!open()) return HumanCGMessage::CG_ADD_CD(s16(kind()), s16(cdIndex()));
    if (counts()) return HumanCGMessage::CG_KILL_CD_TIME(kind(), cdIndex());
    openFeature();
}

// A kind that is not listed, such as the escort's, opens nothing.
void CDItemBase::openFeature() {
    switch (kind()) {
        case CDType::COMPANY_TAKE_GOLD: CompanyDoor::open(CompanyDoor::Way::AsItIs); break;
        case CDType::EQUIP_UPGRADE: ItemCGMessage::CG_SHOW_EQUIP_ENHANCE_PANEL(); break;
        case CDType::SECRETARY_TUFEI: Doors::open(PanelType::PANEL_SECRETARY_LEARN); break;
        case CDType::SUBCOMPANY_UPDATE: Doors::home(Opening::Move::JumpOn); break;
        case CDType::ARENA_TIAOZHAN: Doors::open(FaceType::FACE_JINGJICHANG); break;
    }
}

void CDItemBase::showTips(Event& event) {
    const Labels* labels = labelsOf(kind());
    if (labels && !open()) TipsPanel::getInstance()->showDicTips(labels->closedTip, event.stagePoint);
}

// The phone

const CDItemBase::Look CDItem::look{
    .icons = {"queueMoney", "queueHead", "queueIcon", "queueBuilding", "queueArena"},
    .icon = {12, 12},
    .label = {72, 25, 224, 36},
    .time = {phonePlate.x, phonePlate.y + 6, 126, 36},
    .textSize = 22,
    .timeCentred = true,
    .arrowPicture = "jiasu",
    .arrow = {428, 19},
};

// Background and plate are added before the base builds its parts, so that icon and texts lie on
// top. No slot is followed yet, so the plate starts hidden.
void CDItem::build() {
    background_ = add(picture("queueRowBg"), {0, 2});
    plate_ = add(picture("queueTimeBg"), phonePlate);
    showPlate();
    CDItemBase::build();
}

void CDItem::showPlate() { plate_->setVisible(open() && counts()); }

void CDItem::touchOnItem(Event&) { background_->setFilters({FilterUtil::getButtonBrightnessFilter()}); }
void CDItem::touchOutItem(Event&) { background_->setFilters({}); }

// The tablet

const CDItemBase::Look WebCDItem::look{
    .icons = {"webMainsceneQueueMoney", "webMainsceneQueueHead", "webMainsceneQueueIcon", "webMainsceneQueueBuilding",
              "webMainSceneJingJi"},
    .icon = {2, 2},
    .label = {21, 1, 125, tabletLine.height},
    .time = {146, 1, 62, tabletLine.height},
    .textSize = 12,
    .timeCentred = false,
    .arrowPicture = "webMainsceneQueueArrows",
    .arrow = {205, 3},
};

void WebCDItem::build() {
    // The fill is fully transparent: it shows nothing but gives the line its full extent of 225 by
    // 22, gaps between the texts included.
    graphics().beginFill(0x000000, 0).drawRect(0, 0, tabletLine.width, tabletLine.height).endFill();
    CDItemBase::build();
}
