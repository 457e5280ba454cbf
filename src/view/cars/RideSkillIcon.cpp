/*
 * Shows one skill slot in either of two states, a picture with its grade or a lock. setData
 * switches between them, and the stored skill also decides what a press does: a filled slot asks
 * the server for its tip, a locked one has at most a fixed local text. Sizes and the lock's
 * behaviour come from a table chosen by the tree.
 */
#include "view/cars/RideSkillIcon.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "net/message/data/CarData.h"
#include "platform/Numbers.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/AskedTips.h"

namespace {

constexpr RideSkillIcon::Look phoneIconLook{
    .lock = "rideSkillNotOpenBg", .side = 96, .gradeWidth = 80, .gradeSize = 24, .lockTipsShow = false};
// Only here does a locked slot answer a press with a tip.
constexpr RideSkillIcon::Look tabletIconLook{
    .lock = "webRideSkillNotOpenBg", .side = 56, .gradeWidth = 32, .gradeSize = 13, .lockTipsShow = true};

constexpr int lockTipWidth = 130;

/// The label of a grade; empty outside 2 to 5.
std::string gradeName(int rarity) {
    switch (rarity) {
        case 2: return tr(10309);  // Jr.
        case 3: return tr(10310);  // Mid
        case 4: return tr(10311);  // Sr.
        case 5: return tr(10312);  // Super
        default: return {};
    }
}

const RideSkillIcon::Look& look() { return pickByTree(phoneIconLook, tabletIconLook); }

}  // namespace

// Two message types carry the same three values; both are reduced to one struct so that the icon
// need not know its source.
RideSkill RideSkill::of(const CarSkillDataInfo& skill) { return {skill.skillId, skill.carIcon, skill.rarity}; }
RideSkill RideSkill::of(const CarSkillDataPanalInfo& skill) { return {skill.skillId, skill.carIcon, skill.rarity}; }

void RideSkillIcon::build() {
    lock_ = addPicture(this, look().lock);
    picture_ = add(make<GameImage>());
    picture_->setSize(look().side, look().side);
    const double gradeHeight = look().gradeSize + 8;
    // The grade sits in the lower right corner. On the phone it is 80 by 32 at (96 - 80, 96 - 32)
    // = (16, 64).
    grade_ =
        addLabel(this, "", {look().side - look().gradeWidth, look().side - gradeHeight, look().gradeWidth, gradeHeight},
                 {.size = look().gradeSize, .align = Align::Right, .markup = true});
    // Starts locked, so the slot is consistent before any list arrives.
    setData({});
}

// An empty optional means locked. Lock and picture are always switched together, so they never
// show at once.
void RideSkillIcon::setData(const std::optional<RideSkill>& skill) {
    skill_ = skill;
    lock_->setVisible(!skill);
    picture_->setVisible(bool(skill));
    grade_->setVisible(bool(skill));
    if (!skill) {
        // Lets go of the old skill's picture instead of just hiding it.
        picture_->dispose();
        return;
    }
    picture_->setImagePath(PathProxy::getRideSkillIcon(toInt(skill->carIcon)));
    const std::string grade = gradeName(skill->rarity);
    // A rarity outside 2 to 5 has no name, and the label is emptied so that the grade of an
    // earlier skill does not remain.
    grade_->setMarkup(grade.empty() ? "" : StringUtil::getMingGeQualityName(skill->rarity, grade, look().gradeSize));
}

void RideSkillIcon::showTips(Event& event) {
    if (skill_) {
        // The wait for the answer is set up before the request goes out, with this icon and the
        // pressed point as the tip's place.
        AskedTips::ask(MessageType::GC_CAR_SKILL_TIPS, this, event.stagePoint);
        MycarCGMessage::CG_CAR_SKILL_TIPS(skill_->skillId);
        return;
    }
    // lockTips is filled in by the owner of the icon, not here.
    if (look().lockTipsShow) TipsHost::show({lockTips, event.stagePoint, lockTipWidth, 2, 4});
}
