/*
 * Shows one attribute line of a gem, either present, with value, range and lock, or missing, with
 * an optional button to activate it. layOut creates the parts for both states once, and setData
 * and setMissing switch between them by changing text and visibility. Each therefore has to undo
 * what the other may have left. Ticks and presses are reported with the item's index, and the item
 * changes nothing else itself.
 */
#include "view/gems/GemSuccinctItem.h"

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/Pictures.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/data/GemData.h"
#include "net/message/data/HudData.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsType.h"

// The lock and the button share almost the same place beside the plate, at x 318 and 316 on the
// phone and 190 for both on the web.
struct GemSuccinctItemBase::Look {
    Size plate;
    const char* platePicture;  // stretched to the plate, or a dark filled rectangle where none
    Rect text, activate;
    Point lock;
    const char* activateSkin;
    int textSize, tipWidth;
};

namespace {

constexpr GemSuccinctItemBase::Look gemSuccinctItemLook{.plate = {303, 41},
                                                        .platePicture = nullptr,
                                                        .text = {8, 4, 290, 36},
                                                        .activate = {316, -3, 124, 46},
                                                        .lock = {318, 2},
                                                        .activateSkin = "buttonshortRed",
                                                        .textSize = 24,
                                                        .tipWidth = 170};
constexpr GemSuccinctItemBase::Look webGemSuccinctItemLook{.plate = {170, 24},
                                                           .platePicture = "webTextInputLittleBg",
                                                           .text = {4, 2, 164, 22},
                                                           .activate = {190, -1, 74, 26},
                                                           .lock = {190, 0},
                                                           .activateSkin = "webCommerceLittleBtnBg",
                                                           .textSize = 13,
                                                           .tipWidth = 100};

}  // namespace

void GemSuccinctItem::build() { layOut(gemSuccinctItemLook); }

void WebGemSuccinctItem::build() { layOut(webGemSuccinctItemLook); }

// Compares the numbers: with a maximum of 20, a value of 20 or more is full and 19 is not.
bool GemSuccinctItem::isFull(const DiamondPropertyInfo& line) const { return line.value >= line.maxValue; }
// Goes by the flag that comes with the line, whatever its value and maximum.
bool WebGemSuccinctItem::isFull(const DiamondPropertyInfo& line) const { return line.hasFull == 1; }

void GemSuccinctItemBase::layOut(const Look& look) {
    // Dark on both trees: the lines' quality colours and the grey of a missing line stay readable on it.
    if (look.platePicture)
        addFrame(this, look.platePicture, {0, 0, look.plate.width, look.plate.height});
    else
        graphics().beginFill(0x302424).drawRoundRect(0, 0, look.plate.width, look.plate.height, 10).endFill();
    const Label line{.size = look.textSize, .color = 0xFFFFFF, .width = look.text.width, .height = look.text.height};
    text_ = add(TextUtils::createTipsTextField(0, "", line), look.text.topLeft());
    text_->tipsWidth = look.tipWidth;

    // Reads lock_ and index only when the box is toggled, so it can be written before lock_ is
    // assigned and before the owner sets the index.
    const auto toggled = [this] { lockChanged(index, lock_->selected()); };
    lock_ = add(CheckBox::create<CheckBoxWithTips>({.index = 1}, {this, toggled}), look.lock);
    lock_->setLabel(tr("locked_str"), look.textSize);  // Lock
    lock_->tipWidth = 160;
    // Without an entry for this tip the box keeps its default.
    if (const auto* tip = TipsContent::getConstantTipsInfo(TipsType::GEM_EMBEND_LOCKED_BTN_TIP))
        lock_->tips = tip->tipsInfo;

    const ButtonOptions button{
        .skin = look.activateSkin, .color = 0xFFFFFF, .index = 1, .stretch = look.activate.size()};
    activate_ =
        Button::create<ButtonWithTips>(tr("active_str"), {this, [this] { activated(index); }}, button);  // Activate
    add(activate_, look.activate.topLeft());
    activate_->tipsId = TipsType::GEM_EMBEND_ACTIVE_BTN_TIP;
    activate_->tipsWidth = 140;

    // Both start hidden, as neither state is known until setData or setMissing is called.
    lock_->setVisible(false);
    activate_->setVisible(false);
}

void GemSuccinctItemBase::setData(const DiamondPropertyInfo& line) {
    const std::string name = StringUtil::getAttrNameByKey(toInt(line.type));
    // The range gives way to a single word once the line is full, by the variant's own test.
    const std::string range = isFull(line)
                                  ? tr("full_str")
                                  : Joins::range(std::to_string(line.minValue), std::to_string(line.maxValue));  // Full
    // Only the name and value take the quality colour. A value of 12 between 5 and 20 shows as
    // name+12, with the range behind it in brackets in the label's white.
    text_->setMarkup(
        fmt::format("{} ({})", inQualityColor(fmt::format("{}+{}", name, line.value), line.colorId), range));
    text_->getJiNengTipsContent(StringUtil::format(tr("add_prop_str"), name));  // Increase {0}
    // Two separate flags: one ticks the box, the other decides whether it is seen at all, so a
    // line can be locked without showing its box.
    lock_->setSelected(line.hasLocked == 1);
    lock_->setVisible(line.hasLockLighted == 1);
    // Clears away the button that an earlier setMissing may have shown in the lock's place.
    activate_->setVisible(false);
}

void GemSuccinctItemBase::setMissing(bool canActivate) {
    text_->setMarkup(colored(tr("not_active_str"), 0x696969));  // Unactivated
    // Drops the tip of the line shown before, which would otherwise still name its attribute.
    text_->getJiNengTipsContent("");
    // Hidden even when no button follows, since a missing line has nothing to lock.
    lock_->setVisible(false);
    activate_->setVisible(canActivate);
}
