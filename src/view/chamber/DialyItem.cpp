#include "view/chamber/DialyItem.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/contracts/ScreenKeys.h"

namespace {

struct LogLook {
    ChamberRow::Look row;
    bool underlinesGains;   // the line of reputation and experience, in white
    double gainsAfterName;  // the same line starts this far after the name's text, or keeps its cell's place at 0
    PanelType menuReturn;   // the window that the details window from the player menu goes back to
};

// The name, the line of reputation and experience, the time.
const LogLook phoneLogLook{
    .row = {.cells = {{{0, 4, 130, 32}, Align::Left},
                      {{130, 4, 395, 32}, Align::Left},
                      {{0, 40, 525, 32}, Align::Left}},
            .textSize = 24,
            .line = "line",
            .linePlace = {0, 0},
            .turnsItsPage = true},
    .underlinesGains = false,
    .gainsAfterName = 0,
    .menuReturn = PanelType::NONE,
};
const LogLook tabletLogLook{
    .row = {.cells = {{{0, 3, 120, 20}, Align::Left},
                      {{120, 3, 340, 20}, Align::Left},
                      {{460, 3, 75, 20}, Align::Left}},
            .textSize = 14,
            .line = "webLine",
            .linePlace = {0, 25}},
    .underlinesGains = true,
    .gainsAfterName = 6,
    .menuReturn = PanelType::PANEL_COMMERCE,
};
const LogLook& look() { return pickByTree(phoneLogLook, tabletLogLook); }

constexpr Color green = 0x33FF00, white = 0xFFFFFF;

}  // namespace

const std::vector<RowCell>& DialyItem::cells() { return look().row.cells; }

DialyItem::DialyItem() : ChamberRow(look().row) {}

void DialyItem::build() {
    ChamberRow::build();
    cell(0)->setTouchable(true);
    cell(0)->linkActivated.connect(this, &DialyItem::nameTapped);
}

void DialyItem::setData(const CommerceLogInfoData& line) {
    nameMsg_ = line.name;
    const LogLook& own = look();
    const int size = own.row.textSize;
    const auto insert = [&](const char* key, int value) {
        return colored(StringUtil::format(tr(key), value), green, {.size = size});
    };
    setCells({}, 0xFFFFFF);
    // A name may hold "<" or "&": it is shown as it is, and the link still carries the id.
    cell(0)->setMarkup(
        linked(line.roleUUID.toHex(), colored(escapeMarkup(line.name), green, {.size = size, .bold = true})));
    // Got {0}, donated {1}; {0}Repu.; {0}Exp
    std::string info = StringUtil::format(tr("contribute_record_prompt"), insert("sheng_wang_get", line.curHonor),
                                          insert("jing_yan_get", line.curContrib));
    if (own.underlinesGains) info = "<u>" + colored(info, white, {.size = size}) + "</u>";
    cell(1)->setMarkup(info);
    cell(2)->setText(line.lastGetHonorTimeStr);
    if (own.gainsAfterName != 0) cell(1)->setX(cell(0)->x() + cell(0)->textWidth() + own.gainsAfterName);
}

void DialyItem::nameTapped(const std::string& link) {
    OperateManager::getInstance()->showChatOperate(
        {Long::hexToLong(link), nameMsg_},
        {.at = Stage::instance()->pointerPosition(), .wayBack = PlayerDetails::backTo(this, look().menuReturn)});
}
