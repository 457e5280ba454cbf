/*
 * Draws one row of a skill list, either an open skill or a locked place, and reports presses on
 * its button. The same row can be filled again with the other kind, so setData and setNotOpenData
 * each set every part that the other changes, except itemId, which the owner sets after setData.
 */
#include "view/cars/RideSkillRow.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "view/cars/RideSkillIcon.h"
#include "view/common/Labels.h"

// Twice the percentage is taken first, then one is added and the sum halved, which rounds without
// floating point: 1 of 8 gives 25, then 26 / 2 = 13.
int skillPercent(s32 exp, s32 needExp) {
    // Also keeps the division below from a zero divisor.
    if (needExp <= 0) return 0;
    // In 64 bits: the server's numbers times 100 may pass the range of an int.
    const long long doubled = 200LL * exp / needExp, percent = (doubled + (doubled >= 0 ? 1 : 0)) / 2;
    // A huge exp over a tiny needExp can pass the int range even after the division.
    return int(std::clamp<long long>(percent, INT32_MIN, INT32_MAX));
}

void RideSkillRow::build() {
    if (look_.ground) addFrame(this, look_.ground, {0, 0, look_.size.width, look_.size.height});
    if (look_.divider) {
        const auto line = add(make<Shape>());
        line->graphics()
            .lineStyle(1, 0xFFFFFF, 0.6)
            .moveTo(0, -*look_.divider)
            .lineTo(look_.size.width, -*look_.divider);
        divider_ = line;
    }
    icon = add(make<RideSkillIcon>(), look_.icon);
    const Label text{.size = look_.textSize, .color = 0xFFFFFF, .markup = true};
    // With no caption level_ stays null, and both fillers test it.
    if (look_.levelCaption) level_ = addLabel(this, "", look_.levelLine, text);
    name_ = addLabel(this, "", look_.nameLine, text);
    button = add(Button::create(tr(look_.buttonText), {this, &RideSkillRow::pressed},  // Enhance or Use
                                {.skin = look_.buttonSkin}),
                 look_.button);
}

void RideSkillRow::setData(const CarSkillDataPanalInfo& skill, int position) {
    setVisible(true);
    skill_ = skill;
    if (level_) {
        level_->setText(fmt::format("{}{}{}{}（{}%）", tr(look_.levelCaption), position,
                                    tr(look_.levelWord),  // Skill, Lv:
                                    skill.level, skillPercent(skill.exp, skill.needExp)));
    }
    icon->setData(RideSkill::of(skill));
    // The name is escaped before the quality markup goes round it, so its own characters stay
    // plain text.
    name_->setMarkup(StringUtil::getMingGeQualityName(skill.rarity, escapeMarkup(skill.name), look_.textSize));
    button->setVisible(true);
}

void RideSkillRow::setNotOpenData(const CarSkillDataPanalNotOpenInfo& place) {
    setVisible(true);
    skill_.reset();
    // Drops the id left from an open skill shown here before.
    itemId = 0;
    if (level_) level_->setText("");
    icon->setData({});
    name_->setMarkup(colored(escapeMarkup(place.desc + tr(look_.lockedText)), 0xFFFFFF));  // Lv Car unlocked
    button->setVisible(false);
}

void RideSkillRow::setFirst(bool first) {
    if (divider_) divider_->setVisible(!first);
}

void RideSkillRow::pressed() {
    if (skill_) onButton_(this);
}
