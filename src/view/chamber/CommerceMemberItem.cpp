#include "view/chamber/CommerceMemberItem.h"

#include <fmt/format.h>

#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/data/ChamberData.h"
#include "platform/display/Event.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/chamber/CommerceOperateManager.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/contracts/ScreenKeys.h"

namespace {

struct MemberLook {
    ChamberRow::Look row;
    double loginAfterPrompt;  // the last login starts this far after the text of its prompt, or keeps its cell at 0
    std::vector<std::string> (*texts)(const CommerceMemberInfoData& member);  // one a cell
};

std::vector<std::string> phoneTexts(const CommerceMemberInfoData& member) {
    return {member.commerceProName,
            member.name,
            "Lv." + std::to_string(member.level),
            tr("jing_ji_chang_rank") + ":" + std::to_string(member.arenaRank),  // Arena Rank
            tr("dialy_contribute_total") + ":",                                 // Daily Don.
            fmt::format("{}({})", member.todayContrib, member.totalContrib),
            tr("login_in") + ":",  // Login
            member.lastLoginTimeStr};
}

std::vector<std::string> tabletTexts(const CommerceMemberInfoData& member) {
    return {member.name,
            std::to_string(member.level),
            member.commerceProName,
            std::to_string(member.arenaRank),
            std::to_string(member.todayContrib),
            std::to_string(member.totalContrib),
            member.lastLoginTimeStr};
}

// Phone: two lines, each cell led by its caption. Tablet: one line under the heads of the columns.
const MemberLook phoneMemberLook{
    .row = {.cells = {{{0, 2, 110, 32}, Align::Left},
                      {{110, 2, 150, 32}, Align::Left},
                      {{260, 2, 90, 32}, Align::Left},
                      {{350, 2, 175, 32}, Align::Left},
                      {{0, 38, 120, 32}, Align::Left},
                      {{120, 38, 170, 32}},
                      {{300, 38, 80, 32}, Align::Left},
                      {{380, 38, 145, 32}, Align::Left}},
            .textSize = 24,
            .line = "line",
            .linePlace = {0, 74},
            .turnsItsPage = true,
            .touch = {510, 70}},
    .loginAfterPrompt = 5,
    .texts = phoneTexts,
};
const MemberLook tabletMemberLook{
    .row = {.cells = {{{0, 3, 100, 20}},
                      {{100, 3, 40, 20}},
                      {{140, 3, 80, 20}},
                      {{220, 3, 75, 20}},
                      {{295, 3, 60, 20}},
                      {{355, 3, 60, 20}},
                      {{415, 3, 120, 20}}},
            .textSize = 14,
            .line = "webLine",
            .linePlace = {0, 24}},
    .loginAfterPrompt = 0,
    .texts = tabletTexts,
};
const MemberLook& look() { return pickByTree(phoneMemberLook, tabletMemberLook); }

constexpr std::size_t loginPrompt = 6;  // the phone's cell of "Login:", the time in the next
constexpr Color ownInk = 0xCC3300, onlineInk = 0xFFFFFF, offlineInk = 0x808080;

bool isPlayer(Long id) {
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    return human && human->UUID.get().isEqual(id);
}

}  // namespace

const std::vector<RowCell>& CommerceMemberItem::cells() { return look().row.cells; }

CommerceMemberItem::CommerceMemberItem() : ChamberRow(look().row) {}

void CommerceMemberItem::setData(const CommerceMemberInfoData& member) {
    const Color ink = isPlayer(member.roleUUID) ? ownInk : member.isOnline != 0 ? onlineInk : offlineInk;
    const MemberLook& own = look();
    setCells(own.texts(member), ink);
    if (own.loginAfterPrompt != 0) {
        // The time keeps the right edge of its cell, so a longer prompt leaves it less room rather than pushing it out.
        const RowCell &prompt = own.row.cells.at(loginPrompt), &time = own.row.cells.at(loginPrompt + 1);
        const double x = prompt.box.x + cell(loginPrompt)->textWidth() + own.loginAfterPrompt;
        cell(loginPrompt + 1)->setX(x);
        cell(loginPrompt + 1)->setWidth(time.box.right() - x);
    }
    operateArr_ = member.commerceMemberFuncInfoList;
}

void CommerceMemberItem::tapItem(Event& event) {
    // The phone has no chamber window to go back to: it does not register the key.
    CommerceOperateManager::getInstance()->showOperate(operateArr_, event.stagePoint,
                                                       PlayerDetails::backTo(this, PanelType::PANEL_COMMERCE));
}
