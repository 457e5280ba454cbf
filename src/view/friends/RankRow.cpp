/*
 * Draws one ranking entry as a row and opens the player menu when it is tapped. One class serves
 * both trees: the look picked for the tree gives the boxes, the captions and the menu's place. The
 * labels are made once in build, and setData refills them and keeps the entry for a later tap.
 */
#include "view/friends/RankRow.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Event.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"

namespace {

constexpr RankRow::Look phoneRankLook{
    .background = "rankItemBg",
    .namePlate = "webSecretaryNameBg",
    .place = {0, 30, 60, 30},
    .name = {60, 6, 170, 30},
    .level = {60, 50, 170, 26},
    .chamber = {236, 50, 206, 26},
    .value = {236, 10, 206, 26},
    .textSize = 20,
    .captioned = true,
    .menuAtRowPoint = true,
};
// Each column starts where the one before ends: 0 + 50 = 50, 50 + 120 = 170, 170 + 80 = 250, 250 +
// 110 = 360. The tablet window places its column titles by these same boxes, so a change here
// moves both.
constexpr RankRow::Look tabletRankLook{
    .background = "webRankItemBg",
    .namePlate = nullptr,
    .place = {0, 3, 50, 18},
    .name = {50, 3, 120, 18},
    .level = {170, 3, 80, 18},
    .chamber = {250, 3, 110, 18},
    .value = {360, 3, 100, 18},
    .textSize = 12,
    .captioned = false,
    .menuAtRowPoint = false,
};

constexpr double namePlateInset = 8;

}  // namespace

const RankRow::Look& RankRow::look() { return pickByTree(phoneRankLook, tabletRankLook); }

void RankRow::build() {
    const Look& look = RankRow::look();
    addPicture(this, look.background);
    // The plate goes in before the labels, so the name is drawn over it.
    if (look.namePlate) addFrame(this, look.namePlate, look.name);
    // From the left, the tablet's columns under their titles; the phone's name clear of its plate's rim.
    const Label text{.size = look.textSize, .color = 0xFFFFFF};
    place_ = addLabel(this, "", look.place, {.size = look.textSize + 2, .color = 0xFFF100});
    name_ = addLabel(this, "", look.namePlate ? look.name.inflated(-namePlateInset, 0) : look.name, text);
    level_ = addLabel(this, "", look.level, text);
    chamber_ = addLabel(this, "", look.chamber, text);
    value_ = addLabel(this, "", look.value, text);
}

// Third place reads "3." on the phone and "3" on the tablet. The tablet leaves valueCaptionId
// unused, as its window titles the column.
void RankRow::setData(const SortData& entry, int valueCaptionId) {
    const Look& look = RankRow::look();
    entry_ = entry;
    const std::string chamber = entry.guildName.empty() ? tr(336) : entry.guildName;  // None
    const std::string value = StringUtil::getMoneyString(entry.value);
    place_->setText(std::to_string(entry.index) + (look.captioned ? "." : ""));
    showName(name_, entry.name);
    if (!look.captioned) {
        level_->setText(std::to_string(entry.level));
        showName(chamber_, chamber);
        value_->setText(value);
        return;
    }
    level_->setText(tr(547) + ":  " + std::to_string(entry.level));  // Company Lv
    // The caption and the name are escaped together, so that a sign in a chamber's name is not
    // read as markup.
    showName(chamber_, chamber,
             [](const std::string& name) { return escapeMarkup(tr(549) + ":  " + name); });  // Chamber
    value_->setText(tr(valueCaptionId) + ":  " + value);
}

// Taps use the entry last set, so a refilled row opens the menu for its new player. The id and
// name are stored before the menu is shown.
void RankRow::tapItem(Event& event) {
    OperateManager* menu = OperateManager::getInstance();
    menu->rankPlayerId = entry_.roleId;
    menu->rankPlayerName = entry_.name;
    // The phone's point is in the row's own coordinates and has to be turned into stage
    // coordinates; the pointer's point already is one.
    menu->showRankOperate(look().menuAtRowPoint ? localToGlobal({200, 50}) : event.stagePoint,
                          PlayerDetails::backTo(this, PanelType::PANEL_RANK));
}
