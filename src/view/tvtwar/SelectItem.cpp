/*
 * Shows one secretary and lets the player choose another from a drop-down. setSecData looks the id
 * up and redraws, resetSecList fills the drop-down, and picked turns a chosen row back into an id,
 * applies it and tells the owner through mChangeFn. setSecData does not touch the drop-down, so
 * resetSecList has to run after it for the selected row to match the secretary shown.
 */
#include "view/tvtwar/SelectItem.h"

#include "components/DropDownMenu.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

bool none(const Long& id) { return id.toString() == "0"; }

}  // namespace

void SelectItem::build() {
    // look_ is a reference, so the caller's Look must outlive this item.
    const Look& look = look_;
    const Label text{.size = look.textSize, .color = 0xFFFFFF};
    // Light inks, as every line of the column: they stand on the dark ground under both columns.
    addLabel(this, tr(main_ ? 20121 : 20122), {0, 0, look.width, look.lineHeight},
             {.size = look.textSize, .color = 0xFFF100});  // Main, Minor
    addPicture(this, look.headFrame, look.head.topLeft())->setSize(look.head.width, look.head.height);
    head_ = add(make<GameImage>(), look.head.topLeft() + Point{6, 6});
    head_->setSize(look.head.width - 12, look.head.height - 12);
    double y = look.head.bottom() + 6;
    const auto line = [&] {
        const auto field = addLabel(this, "", {0, y, look.width, look.lineHeight}, text);
        y += look.lineHeight;
        return field;
    };
    name = line();
    name->setMarkup("");
    level = line();
    skill = line();
    negotiation = line();
    refute = line();
    confidence = line();
    // Stands in the place of the name line; redraw shows the hint only while no secretary is set,
    // when the lines are empty.
    info = addLabel(this, tr(20123), {0, look.head.bottom() + 6, look.width, look.lineHeight},
                    {.size = look.textSize, .color = 0xC8C8C8});  // Choose secretary
    // Last, so that its list opens over the lines.
    mCombobox = add(DropDownMenu::create({this, &SelectItem::picked}, {.limit = 9}), {0, look.lineHeight + 4});
    if (look.menuTextSize) mCombobox->setTextsize(look.menuTextSize);
    if (look.menuHead) mCombobox->setDownMenuSkin(look.menuHead, look.menuEntry);
    redraw();
}

void SelectItem::setSecData(Long id) {
    // Forgets an earlier unknown id, which getSecId would otherwise return once nothing is chosen.
    unknown_.reset();
    mSecData = nullptr;
    if (!none(id)) {
        mSecData = SecretaryModelLocator::getInstance()->getSecretary(id);
        if (!mSecData) unknown_ = id;
    }
    redraw();
}

// Row 0 is the prompt and row n stands for mSecList[n - 1]. With secretaries 5, 7 and 9 and the
// other pick 7, mSecList is {5, 9}; if 9 is the current one, the selected row is 2.
void SelectItem::resetSecList(Long otherPick) {
    const SecretaryModelLocator* secretaries = SecretaryModelLocator::getInstance();
    mSecList.clear();
    std::vector<std::string> rows{tr(20123)};  // Choose secretary
    int selected = 0;
    for (const Long& id : secretaries->secretaryIdList()) {
        const auto secretary = secretaries->getSecretary(id);
        if (!secretary || (!none(otherPick) && id.toString() == otherPick.toString())) continue;
        mSecList.push_back(id);
        rows.push_back(secretary->name);
        // The id has just been added, so the list's size is its row number.
        if (mSecData && mSecData->id.toString() == id.toString()) selected = int(mSecList.size());
    }
    // picked ignores this single row, as it is row 0.
    if (mSecList.empty()) return mCombobox->setData({tr(20124)});  // None
    mCombobox->setData(std::move(rows), selected);
}

Long SelectItem::getSecId() const {
    if (mSecData) return mSecData->id;
    return unknown_.value_or(Long());
}

/// The first row leaves the choice as it is.
void SelectItem::picked(int row) {
    if (row < 1 || row > std::ssize(mSecList)) return;
    const Long id = mSecList[std::size_t(row - 1)];
    setSecData(id);
    // Called last, so that an owner asking getSecId from the callback gets the new pick.
    mChangeFn(id);
}

void SelectItem::redraw() {
    const Look& look = look_;
    const bool shown = bool(mSecData);
    info->setVisible(!shown);
    for (TextField* field : {name.get(), level.get(), skill.get(), negotiation.get(), refute.get(), confidence.get()})
        field->setText("");
    if (!shown) return head_->dispose();
    const SecretaryData& one = *mSecData;
    head_->setImagePath(PathProxy::getSecretaryHeadPath(one.secretaryPhotoId));
    name->setMarkup(StringUtil::getMingGeQualityName(one.nature, escapeMarkup(one.name), look.textSize));
    level->setText(tr(look.levelText) + std::to_string(one.level));
    skill->setText(tr(20081) + one.skillName);                          // Skill:
    negotiation->setText(tr(20082) + std::to_string(one.negotiation));  // Negotiate:
    refute->setText(tr(20083) + std::to_string(one.refute));            // Argue:
    confidence->setText(tr(20084) + std::to_string(one.confidence));    // Confidence:
}
