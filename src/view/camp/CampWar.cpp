/*
 * Gives both camp war screens their player links, the menu those links open, and the drawing of
 * the player's standing. The link functions and openPlayerMenu are two ends of one text format, so
 * a change to the link's parts has to be made at both. The standing is read from the model and
 * written into parts that the caller owns; nothing is kept here between calls.
 */
#include "view/camp/CampWar.h"

#include "components/ButtonWithEffect.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/CampWarModel.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/Long.h"
#include "shell/constants/ConstantType.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/OperateManager.h"

namespace CampWar {

namespace {
constexpr Color nameInk = 0xCC3300;
}  // namespace

std::string linkId(const Long& id) { return std::string(ConstantType::CHAT_EVENT_FLAG_20000) + "-" + id.toHex(); }

std::string nameLink(const Long& id, const std::string& name) {
    // Escaped before it enters the link or the visible text, since a raw angle bracket in a name
    // would be read as markup.
    const std::string text = escapeMarkup(name);
    return linked(linkId(id) + "-" + text, colored(text, nameInk));
}

std::string rankLink(const Long& id, const std::string& name) { return rankLinkShowing(id, name, name); }

std::string rankLinkShowing(const Long& id, const std::string& name, std::string_view shown) {
    return linked(linkId(id) + "-" + escapeMarkup(name), escapeMarkup(shown));
}

void openPlayerMenu(const std::string& link, PlayerDetails::WayBack wayBack) {
    const auto player = StringUtil::readPlayerLink(link);
    // A link that cannot be read as a player's opens no menu.
    if (!player) return;
    OperateManager::getInstance()->showChatOperate(
        {Long::hexToLong(player->id), player->name},
        {.at = Stage::instance()->pointerPosition(), .wayBack = std::move(wayBack)});
}

// For example, 1 gives 1, 1000 gives 1 and 1001 gives 2. The sum is made in 64 bits, because
// adding 999 to an int near its limit would overflow.
int secondsLeft(int milliseconds) { return milliseconds > 0 ? int((s64(milliseconds) + 999) / 1000) : 0; }

const gc::GC_OPEN_CAMPWAR_PANEL* drawStanding(const StandingView& view) {
    const auto& known = CampWarModel::getInstance()->standing();
    const int left = known ? secondsLeft(known->timeLeft) : 0;
    if (left > 0) {
        view.countdown.startCountDown(left);
    } else {
        view.countdown.stopCountDown();
        view.endTime.setText("");
    }
    if (!known) return nullptr;
    const gc::GC_OPEN_CAMPWAR_PANEL& standing = *known;
    view.stop.setVisible(standing.joined == 1);
    view.start.setVisible(standing.joined != 1);
    // Read after setVisible, so that the effect runs just while the button is shown.
    view.start.visible() ? view.start.startEffect() : view.start.stopEffect();
    view.mostKill.setText(StringUtil::format(tr("camp_war_most_kill"), standing.bestStreak));
    view.currentKill.setText(StringUtil::format(tr("camp_war_current_kill"), standing.currentStreak));
    view.wins.setText(StringUtil::format(tr("camp_war_win_times"), standing.wins));
    view.losses.setText(StringUtil::format(tr("camp_war_lose_times"), standing.losses));
    view.honor.setText(StringUtil::getMoneyString(standing.honor));
    view.gold.setText(StringUtil::getMoneyString(standing.gold));
    view.encourage.setText(StringUtil::format(tr("camp_war_guwu_pecent"), standing.encourageRate));
    view.inspire.setEnable(standing.diamondEncourageUsed == 0);
    view.automatic.setVisible(standing.canAutoJoin == 1);
    return &standing;
}

}  // namespace CampWar
