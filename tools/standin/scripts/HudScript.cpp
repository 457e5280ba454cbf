#include "standin/scripts/HudScript.h"

#include <algorithm>
#include <utility>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/LoginScript.h"

namespace {

using namespace MainFuncButtonType;

// The functions of a player in the middle of the game, in the order of their buttons.
constexpr int lowerFunctions[] = {SHANGHUI,      FRIEND, SHANGHUN,       BUZHEN,    SECRETARY_LEARN,
                                  EQUIP_UPGRADE, BAG,    SECRETARY_HIRE, SECRETARY, EMPLOYEE};
// With more than eight, the phone's open bar takes a third row and covers the company's building; with more than
// seven, the tablet's row has no room for a third present, which falls under the ticker. The cars and the chips end
// the bar, at the numbers that their buttons always have.
constexpr int upperFunctions[] = {MISSION_MAP, JINGJICHANG, HUHANG, MYSTICAL_SHOP};
constexpr std::pair<int, int> numberedFunctions[] = {{RIDE, 51}, {RIDE_GAI_ZHUANG, 52}, {CHIP_INFO, 56}};
// The second role of the account with two plays the events and the climbing modes in their place, the patron's role
// the rewards of recharging, and the traveller's the maps, the dice and the contest.
constexpr int laterUpperFunctions[] = {ACTIVITY,         COMMERCE_ACTIVITY, ACTIVITY_1111, JEWEL_UNION,
                                       CHALLENGE_GUI_GU, SKYSCRAPER,        EQUIP_ADD_STAR};
constexpr int patronUpperFunctions[] = {FIRST_RECHARGE, VIP_MAIL_LIST,     MONTH_CARD,
                                        CONSUME_GUIDE,  RECHARGE_ACTIVITY, DAILY_RECHARGE};
constexpr int travellerUpperFunctions[] = {ZONE_MAP,   TRADEDISPUTE,  CHUANG_GUAN, PERSONAL_FORTUNE,
                                           CEO_BATTLE, KUA_FU_BATTLE, JINGYING_MAP};
// The regular's role comes back each day: it signs in, reads the news and the operator's pages, and collects.
constexpr int regularUpperFunctions[] = {SIGN_IN_EACHDAY,   GAME_ANNOUNCEMENT, YUN_YING_ACTIVE,
                                         WEN_JUAN_DIAO_CHA, JIA_JI_LING_QUE,   JEWEL_INSET};
constexpr int firstLowerNumber = 1, firstUpperNumber = 21;

constexpr int okOnly = 1;

// The operator's event page and its questionnaire, which the HUD opens in a page of its own.
constexpr const char* eventsPage = R"(<!doctype html><meta charset="utf-8"><title>Events</title>
<p style="font: 28px sans-serif; text-align: center; margin-top: 4em">This week: double gold from every branch.)";
constexpr const char* surveyPage = R"(<!doctype html><meta charset="utf-8"><title>Questionnaire</title>
<p style="font: 28px sans-serif; text-align: center; margin-top: 4em">How do you like the game? Thank you for telling us.)";
constexpr int welcomeGold = 5000;

}  // namespace

void HudScript::build() {
    server.onEnter(Arrival::Holdings, {this, &HudScript::pushFunctions});
    server.onEnter(Arrival::Holdings, {this, &HudScript::pushTips});
    server.onEnter(Arrival::Holdings, {this, &HudScript::pushPages});
    server.http.serve("/events", {.body = eventsPage, .headers = "Content-Type: text/html\r\n"});
    server.http.serve("/survey", {.body = surveyPage, .headers = "Content-Type: text/html\r\n"});
    server.on(MessageType::CG_LOCAL_EXAM, [this] { server.push(gc::GC_LOCAL_EXAM{server.http.url("/survey")}); });
    server.onEnter(Arrival::Notices, {this, &HudScript::greet});
    server.on(MessageType::CG_CLICK_NOTICE_TIPS_INFO, [this](Request& request) {
        const auto [tag, choice] = request.read<std::string, std::string>();
        if (tag == "welcome" && choice == "ok") server.add(&SamplePlayer::gold, welcomeGold);
    });
}

void HudScript::pushFunctions() {
    gc::GC_GET_OPENED_FUNC_LIST list;
    const auto add = [&](int id, int number) {
        const auto function = list.functions.emplace_back(make<OpenedFuncInfoData>());
        function->id = id;
        function->num = number;
    };
    const auto addInTurn = [&](const auto& ids, int number) {
        for (const int id : ids) add(id, number++);
    };
    addInTurn(lowerFunctions, firstLowerNumber);
    const auto login = server.script<LoginScript>();
    const std::string account = login ? login->account() : "";
    if (server.player.id == LoginScript::secondRoleId) {
        addInTurn(laterUpperFunctions, firstUpperNumber);
    } else if (account == LoginScript::patron) {
        addInTurn(patronUpperFunctions, firstUpperNumber);
    } else if (account == LoginScript::traveller) {
        addInTurn(travellerUpperFunctions, firstUpperNumber);
    } else if (account == LoginScript::regular) {
        addInTurn(regularUpperFunctions, firstUpperNumber);
    } else {
        addInTurn(upperFunctions, firstUpperNumber);
        for (const auto& [id, number] : numberedFunctions) add(id, number);
    }
    opened_.clear();
    lastNumber_ = 0;
    for (const auto& function : list.functions) {
        opened_.insert(function->id);
        lastNumber_ = std::max(lastNumber_, function->num);
    }
    server.push(list);
}

bool HudScript::open(int functionId) {
    if (!opened_.insert(functionId).second) return false;
    const auto function = make<OpenedFuncInfoData>();
    function->id = functionId;
    function->num = ++lastNumber_;
    server.push(gc::GC_OPEN_CLOSED_FUNC{function});
    return true;
}

void HudScript::pushPages() {
    server.push(gc::GC_BROWSER_URL{server.http.url("/events")});
    server.push(gc::GC_LOCAL_EXAM{server.http.url("/survey")});
}

void HudScript::pushTips() {
    const TipsInfoData tips[] = {
        {1007, server.text("Buy 40 strength for 20 diamonds", "花费20钻石购买40点体力")},
        {1009, server.text("Negotiations use up strength", "谈判需要消耗体力")},
        {1010, server.text("Shop", "商城")},
        {1011, server.text("Settings", "设置")},
        {1013, server.text("Rankings", "排行榜")},
    };
    for (const TipsInfoData& tip : tips) server.push(gc::GC_UPDATE_TIPS_INFO{tip});
}

void HudScript::greet() {
    server.push(gc::GC_SYSTEM_NOTICE{
        server.text("The markets are open. Good luck, and good profits!", "股市已开盘，祝您财源广进！")});
    const auto notice = make<NoticeTipsInfoData>();
    notice->content = server.text("The board has sent you 5000 gold.", "董事会给您送来了5000金币。");
    notice->tag = "welcome";
    notice->type = okOnly;
    notice->icon = 1;
    server.push(gc::GC_NOTICE_TIPS_INFO_LIST{{notice}});
}

namespace {

const Script::Registration<HudScript> registration;

}  // namespace
