/*
 * Shows one member of another chamber as a row of four texts and opens the chat menu on a tap.
 * setData keeps the id and name next to the drawn cells, because tapItem needs them later. The
 * look is picked once for the row and again by cells(), from the same pair.
 */
#include "view/chamber/OtherMemberItem.h"

#include "components/Pick.h"
#include "platform/display/Event.h"
#include "shell/GameConfig.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/contracts/ScreenKeys.h"

namespace {

const ChamberRow::Look phoneOtherMemberLook{
    .cells = {{{0, 2, 130, 30}}, {{130, 2, 70, 30}}, {{200, 2, 120, 30}}, {{320, 2, 110, 30}}},
    .textSize = 24,
    .line = nullptr,
    .linePlace = {},
    .turnsItsPage = true,
};
// Each column starts where the one before it ends, so a changed width moves those after it: the
// last ends at 210 + 63 = 273.
const ChamberRow::Look tabletOtherMemberLook{
    .cells = {{{0, 1, 90, 18}}, {{90, 1, 40, 18}}, {{130, 1, 80, 18}}, {{210, 1, 63, 18}}},
    .textSize = 14,
    .line = "webLine",
    .linePlace = {0, 19},
    .lineWidth = 273,  // as wide as the narrow window's rows
};
const ChamberRow::Look& look() { return pickByTree(phoneOtherMemberLook, tabletOtherMemberLook); }

constexpr Color onlineInk = 0xFFFFFF, offlineInk = 0x808080;

}  // namespace

const std::vector<RowCell>& OtherMemberItem::cells() { return look().cells; }

OtherMemberItem::OtherMemberItem() : ChamberRow(look()) {}

void OtherMemberItem::setData(const SimpleCommerceMemberInfoData& member) {
    roleId_ = member.roleUUID;
    name_ = member.name;
    // Just the value 1 counts as online; others get the grey ink.
    setCells({member.name, std::to_string(member.level), member.commerceProName, std::to_string(member.arenaRank)},
             member.isOnline == 1 ? onlineInk : offlineInk);
}

void OtherMemberItem::tapItem(Event& event) {
    OperateManager::getInstance()->showChatOperate(
        {roleId_, name_},
        {.at = event.stagePoint,
         .wayBack = PlayerDetails::backTo(this, PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER)});
}
