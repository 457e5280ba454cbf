/*
 * Builds and fills the cells that stand for secretaries in the training list. LearningItemBase
 * does the work from a Look, and the phone and tablet cells differ in their Look and in the
 * tablet's tip. build() makes the parts once, and setData() then fills them and keeps a copy of
 * the secretary. Taps and tips read that copy, so before the first setData neither has anything to
 * hand on.
 */
#include "view/cultivation/zones/LearningSecretaryItem.h"

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "resource/PathProxy.h"
#include "utils/DisplayUtils.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr Color flagGlow = 0x351300;
constexpr int flagGlowStrength = 6, tipWidth = 130;

// The size fields but for flagSize are TextSize values, which build() and setData() call to get a
// number; here they come from plain numbers, on the tablet from TextStyle.
constexpr LearningItemBase::Look learningSecretaryItemLook{.ground = "touxiang",
                                                           .plate = "minggeItemName",
                                                           .head = {13, 10, 104, 104},
                                                           .plateBox = {0, 124, 130, 30},
                                                           .name = {5, 124, 120, 30},
                                                           .level = {5, 154, 120, 30},
                                                           .flag = {12, 8, 108, 32},
                                                           .nameSize = 24,
                                                           .levelSize = 24,
                                                           .numberSize = 24,
                                                           .flagSize = 24};
constexpr LearningItemBase::Look webLearningSecretaryItemLook{.ground = "webHeadBg",
                                                              .plate = "webSecretaryNameBg",
                                                              .head = {6, 10, 52, 52},
                                                              .plateBox = {-8, 73, 80, 23},
                                                              .name = {-8, 73, 80, 23},
                                                              .level = {-8, 96, 80, 22},
                                                              .flag = {4, 9, 58, 19},
                                                              .nameSize = TextStyle::ROLE_NAME,
                                                              .levelSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                              .numberSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                              .flagSize = 13};

}  // namespace

LearningSecretaryItem::LearningSecretaryItem(int position, Click click)
    : LearningItemBase(learningSecretaryItemLook, position, std::move(click)) {}

WebLearningSecretaryItem::WebLearningSecretaryItem(int position, Click click)
    : LearningItemBase(webLearningSecretaryItemLook, position, std::move(click)) {}

LearningItemBase::LearningItemBase(const Look& look, int position, Click click)
    : look_(look), click_(std::move(click)) {
    // An inherited member, so it cannot go into the initialiser list.
    index = position;
}

// setData(), setSelected() and dispose() use the parts made here without a check, so build() has
// to run before them. The order of the adds matters too: the selection box and the flag come after
// the head and lie over it.
void LearningItemBase::build() {
    const Look& look = look_;
    addPicture(this, look.ground);
    head_ = add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL, true), look.head.topLeft());
    head_->setSize(look.head.width, look.head.height);
    selection_ =
        add(GeometricModelUtil::getSectectedBox(1, 0x000000, look.head.width, look.head.height), look.head.topLeft());
    selection_->setVisible(false);
    addPicture(this, look.plate, look.plateBox.topLeft())->setSize(look.plateBox.width, look.plateBox.height);
    name_ = addLabel(this, "", look.name, {.size = look.nameSize(), .align = Align::Center, .bold = true});
    level_ = addLabel(this, "", look.level, {.size = look.levelSize(), .align = Align::Center});
    // The text is fixed; setData() only shows or hides it.
    flag_ = addLabel(this, tr(219), look.flag, {.size = look.flagSize, .color = 0xFFFFFF});  // Training
    flag_->setFilters({TextUtils::getGlowFilter(flagGlow, flagGlowStrength)});
    flag_->setVisible(false);
}

void LearningItemBase::setData(const SecretaryData& secretary, bool inLearning) {
    secretary_ = secretary;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary.secretaryPhotoId));
    // The colouring goes in as a function, so it is applied to whatever text showName passes to
    // it.
    showName(name_.get(), secretary.name,
             [&](const std::string& name) { return inQualityColor(name, secretary.nature); });
    // The prefix and the number are coloured apart because only the number gets a size of its own.
    // On the phone both are 24; on the tablet they come from two different TextStyle sizes.
    level_->setMarkup(
        inQualityColor("Lv.", secretary.nature) +
        lettered(inQualityColor(std::to_string(secretary.level), secretary.nature), {.size = look_.numberSize()}));
    flag_->setVisible(inLearning);
}

// The tap is reported even while the cell is empty, but the click needs a secretary. The handler
// gets a copy, so it can refill this cell through setData() without changing the data it is still
// reading.
void LearningItemBase::tapItem(Event&) {
    reportTap();
    if (secretary_) click_(SecretaryData(*secretary_));
}

// Ends the cell's use: its children leave the display, so a later setData() would fill parts that
// no longer show. Emptying click_ lets go of the board's handler.
void LearningItemBase::dispose() {
    removeChildren();
    head_->dispose();
    click_ = {};
}

void WebLearningSecretaryItem::showTips(Event& event) {
    // The pointer leads into the cell's own copy and is only needed while the text is put
    // together.
    if (secretary_)
        TipsPanel::getInstance()->show(TipsContent::getBuzhenSecretaryHtmlString(&*secretary_), event.stagePoint,
                                       {.width = tipWidth});
}
