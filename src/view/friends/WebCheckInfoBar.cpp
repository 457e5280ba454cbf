/*
 * Draws one secretary as a row of a list and hands a tap on it to the owner's callback. build()
 * makes the fields from the look of the device tree, and setData() refills them, so one row can
 * serve another secretary later. Whether build() made a separate level field decides how setData()
 * writes the name.
 */
#include "view/friends/WebCheckInfoBar.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/FilterUtil.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

const WebCheckInfoBar::Look phoneCheckBarLook{
    .background = "checkInfoBarBg",
    .head = {8, 10},
    .name = {120, 10, 200, 30},
    .level = {330, 10, 110, 30},
    .skill = {120, 48, 320, 28},
    .desc = {120, 80, 320, 40},
    .textSize = 22,
};
const WebCheckInfoBar::Look tabletCheckBarLook{
    .background = "webCheckInfoBarBg",
    .head = {4, 6},
    .name = {70, 6, 170, 18},
    .level = {},
    .skill = {70, 28, 170, 16},
    .desc = {70, 46, 170, 28},
    .textSize = 12,
};

}  // namespace

const WebCheckInfoBar::Look& WebCheckInfoBar::look() { return pickByTree(phoneCheckBarLook, tabletCheckBarLook); }

void WebCheckInfoBar::build() {
    const Look& look = WebCheckInfoBar::look();
    // The background has a sprite of its own, so that the filter of the selected row does not
    // touch the head and the texts.
    ground_ = make<Sprite>();
    addPicture(ground_, look.background);
    addChild(ground_);
    head_ = add(make<GameImage>(GameImageType::EMPLOYEE_HEAD), look.head);
    const Label text{.size = look.textSize, .color = 0xFFFFFF, .markup = true};
    name_ = addLabel(this, "", look.name, text);
    // The tablet's box has width 0, so level_ stays null there, and setData() takes that as its
    // sign.
    if (look.level.width > 0) level_ = addLabel(this, "", look.level, text);
    skill_ = addLabel(this, "", look.skill, text);
    desc_ = addLabel(this, "", look.desc, {.size = look.textSize - 2, .color = 0xC0C0C0, .multiline = true});
}

void WebCheckInfoBar::setData(const VisitedSecretary& secretary, bool selected) {
    head_->setImagePath(PathProxy::getSecretaryHeadPath(secretary.photoId));
    if (level_) {
        name_->setMarkup(inQualityColor(secretary.name, secretary.nature));
        level_->setText("Lv." + std::to_string(secretary.level));
    } else {
        // A secretary Anna of level 5 reads "Anna(Lv5)" here, all in the quality's colour.
        name_->setMarkup(
            inQualityColor(secretary.name + "(" + StringUtil::format(tr(8), secretary.level) + ")",  // Lv{0}
                           secretary.nature));
    }
    skill_->setText(Joins::words(tr(127), secretary.skillName));  // Skill:
    desc_->setText(secretary.skillDesc);
    // The empty list must be set too, or a row once selected would keep its mark.
    ground_->setFilters(selected ? FilterUtil::getTargetSelectedFilterArray() : Filters{});
}
