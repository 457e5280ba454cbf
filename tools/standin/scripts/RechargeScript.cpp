/*
 * Answers the requests around recharging and spending from values made up on arrival. enter() sets
 * up the rebate tiers, the safe, the return events and the state of gift and card; the handlers
 * then check that state, change it, pay the player and push what the client should show. Event
 * pages are chosen by the kind in the `events` table, while prize lists for points are built anew
 * for each request. For one account, a second arrival step lights the HUD's buttons.
 */
#include <fmt/format.h>
#include <algorithm>

#include "net/message/s2c/AddressbookGCMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "net/message/s2c/FirstrechargeGCMessage.h"
#include "net/message/s2c/MonthcardGCMessage.h"
#include "net/message/s2c/NewguycostGCMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "shell/constants/ConstantType.h"
#include "standin/Script.h"
#include "standin/scripts/LoginScript.h"

namespace {

// The monthly rebate: eleven tiers, of which the month's total reaches the first five.
constexpr int rebateTiers = 11, monthTotal = 1200, rebateGoal = 3000, rebateStep = 240;
// The safe's entries are dated from the 20th on, one day each, so more than 12 would run past the
// end of the month.
constexpr int keptRewards = 6;

// The kind stays on this side: it chooses the page and whether return tiers are made, while the
// client is sent the event's id.
enum EventKind { RechargeReturn = 1, CostReturn, ScoreExchange, ScoreLottery };
struct EventSample {
    int id;
    EventKind kind;
    const char* name[2];
    int prizes;
};
// Ids must be unique, as they key `returns_` and are the base of the prize ids in it.
constexpr EventSample events[] = {
    {101, RechargeReturn, {"Top-up Bonus", "充值返利"}, 2},  {102, CostReturn, {"Spend & Win", "消费返利"}, 1},
    {103, ScoreExchange, {"Points Shop", "积分兑换"}, 0},    {104, ScoreLottery, {"Lucky Wheel", "积分抽奖"}, 0},
    {105, RechargeReturn, {"Weekend Bonus", "周末充值"}, 0},
};
// `wonPrize` counts from 0: it stands for id 407, which the lottery labels as prize 8. The text in
// draw() names that number too, so they change together, and the value must stay below
// `lotteryPrizes`.
constexpr int drawCost = 300, lotteryPrizes = 12, wonPrize = 7;

/// The rewards of recharging and spending: every answer of the rebate, its safe, the first top-up, the month card,
/// the Super Event, the spending guide and the VIP address book.
class RechargeScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        server.onEnter(Arrival::Holdings, {this, &RechargeScript::enter});
        server.onEnter(Arrival::Notices, {this, &RechargeScript::lightFunctions});
        server.on(CG_DAY_CHONG_REWARD, [this] { pushRebate(); });
        server.on(CG_GET_REWARD_TODAY, [this](Request& request) { collectTier(request.read<s32>()); });
        server.on(CG_DAY_CHONG_REWARD_CASE, [this] { pushSafe(); });
        server.on(CG_GET_REWARD_IN_CASE, [this](Request& request) { collectKept(request.read<std::string>()); });
        server.on(CG_FIRST_RECHARGE, [this] { pushGift(); });
        server.on(CG_GET_PRIZE, [this] { collectGift(); });
        server.on(CG_OPEN_MONTH_CARD_PANEL, [this] { pushCard(); });
        server.on(CG_GET_MONTH_CARD, [this] {
            cardInUse_ = true;
            pushCard();
        });
        server.on(CG_GET_MONTH_CARD_PRIZE, [this] {
            // Pays only while the card is in use and today's share is still there, so a second
            // request brings nothing.
            if (!cardInUse_ || cardCollected_) return;
            cardCollected_ = true;
            server.add(&SamplePlayer::diamonds, 100);
            server.push(gc::GC_MONTH_CARD_HAS_TASK{0});
            // Pushed after the flag is set, so that the panel comes back with its collect button
            // off.
            pushCard();
        });
        server.on(CG_ALL_ACTIVITY_LIST, [this] { pushEvents(); });
        server.on(CG_ALL_ACTIVITY, [this](Request& request) { pushEvent(request.read<s32>()); });
        server.on(CG_ACTIVITY_CHARGE_PRIZE, [this](Request& request) {
            const auto [prizeId, activityId] = request.read<s32, s32>();
            collectReturn(prizeId, activityId, false);
        });
        server.on(CG_ACTIVITY_CONSUME_PRIZE, [this](Request& request) {
            const auto [prizeId, activityId] = request.read<s32, s32>();
            collectReturn(prizeId, activityId, true);
        });
        server.on(CG_ACTIVITY_SCORE_PRIZE, [this](Request& request) { exchange(request.read<s32>()); });
        server.on(CG_ACTIVITY_SCORE_LOTTERY_PRIZE, [this] { draw(); });
        server.on(CG_ACTIVITY_ALL_PRIZE, [this] {
            server.add(&SamplePlayer::gold, 8000);
            server.push(gc::GC_ACTIVITY_ALL_PRIZE{0, 0});
        });
        server.on(CG_NEW_GUY_COST_PANEL, [this] { pushGuide(); });
        server.on(CG_ADDRESS_BOOK, [this] { server.push(gc::GC_ADDRESS_BOOK{contactRewards()}); });
        server.on(CG_ADDRESS_BOOK_COMMIT, [this](Request& request) {
            const auto [qq, mobile] = request.read<std::string, std::string>();
            // Answers 1 when both fields are filled in and 0 otherwise; what they contain is not
            // looked at.
            server.push(gc::GC_ADDRESS_BOOK_COMMIT{!qq.empty() && !mobile.empty() ? 1 : 0});
        });
    }

    // Sets everything back on each arrival, so collected rewards can be collected again
    // afterwards.
    void enter() {
        tiers_.clear();
        for (int i = 0; i < rebateTiers; ++i) {
            // The tiers need 240, 480 and so on up to 2640. The first starts as collected, which
            // leaves tiers 2 to 5 within the month's total of 1200.
            RewardInfo tier{.rewardId = i + 1, .needBond = rebateStep * (i + 1), .hasGet = i == 0 ? 1 : 0};
            tier.rewardMaterials = {{501 + i % 5, 1, server.text("<b>Bank note</b>", "<b>钞票</b>")},
                                    {503, 20000 * (i + 1), server.text("Gold", "金币")}};
            // The two conditions give the tiers lists of different lengths: index 0 has four
            // materials, index 1 two, and indices 2 and 3 three each.
            if (i % 3 == 0) tier.rewardMaterials.push_back({0, 1, ""});
            if (i % 2 == 0) tier.rewardMaterials.push_back({507, 5, server.text("Gift pack", "礼包")});
            tiers_.push_back(tier);
        }
        kept_.clear();
        // The entries bring 5000 to 30000 gold and carry the ids "case-1" to "case-6", by which
        // collectKept() finds them.
        for (int i = 0; i < keptRewards; ++i)
            kept_.push_back(
                {fmt::format("2026-12-{:02}", 20 + i),
                 server.text(fmt::format("<font color='#b5470b'>{} gold</font> and a bank note", 5000 * (i + 1)),
                             fmt::format("<font color='#b5470b'>{}金币</font>和一张钞票", 5000 * (i + 1))),
                 fmt::format("case-{}", i + 1)});
        giftState_ = 1;
        cardInUse_ = cardCollected_ = false;
        day_ = 0;
        returns_.clear();
        for (const EventSample& event : events) {
            // Events for points have no tiers; their prizes come from exchangePrizes() and
            // lottery().
            if (event.kind != RechargeReturn && event.kind != CostReturn) continue;
            auto& tiers = returns_[event.id];
            for (int i = 0; i < 4; ++i) {
                const auto tier = make<ActivityChargeBondPrizeInfoList>();
                // The amounts are 500, 1000, 1500 and then 150000, far above what the page reports
                // as reached.
                tier->bondNum = i == 3 ? 150000 : 500 * (i + 1);
                // Event 101 gets prizes 1010 to 1013. With four tiers for each event the ranges do
                // not meet.
                tier->prizeId = event.id * 10 + i;
                // The first tier starts at 2, which collectReturn() also sets after paying; the
                // second starts at 1, the only value it pays for; the other two stay at 0.
                tier->prizeButtonType = i == 0 ? 2 : i == 1 ? 1 : 0;
                // The third tier goes without an item and shows money alone.
                if (i != 2)
                    tier->activityChargeBondPrizeDataInfoList = {{server.text("Bank note", "钞票"), 1, "502",
                                                                  server.text("A note of the bank", "银行钞票"),
                                                                  2 + i}};
                tier->moneyBond = {{ConstantType::MONEY_TYPE_JIN_BI, 10000 * (i + 1)}};
                if (i == 1) tier->moneyBond.push_back({ConstantType::MONEY_TYPE_ZHUAN_SHI, 50});
                tiers.push_back(tier);
            }
        }
        server.push(gc::GC_REWARD_OVERTIME_HINT{
            server.text("<font color='#ff6a3d'>2 rewards go into the safe at midnight.</font>",
                        "<font color='#ff6a3d'>2份奖励将于午夜放入保险箱。</font>")});
    }

    /// The patron's account plays these rewards, whose buttons its role has: the server lights them and shows the
    /// reward button once the game world is there. The other accounts keep the HUD that the other features play on.
    void lightFunctions() {
        const auto login = server.script<LoginScript>();
        // Checks for a missing login script before asking it for the account.
        if (!login || login->account() != LoginScript::patron) return;
        server.push(gc::GC_REWARD_HAS_REWARD{1});
        server.push(gc::GC_FIRST_RECHARGE_STATUS{1});
        server.push(gc::GC_MONTH_CARD_HAS_TASK{1});
        server.push(gc::GC_ACTIVITY_ALL_PRIZE{1, 0});
    }

    void pushRebate() {
        // The count is turned into an int first, because the braces below do not accept a
        // narrowing from the unsigned size.
        const int waiting = int(kept_.size());
        server.push(gc::GC_DAY_CHONG_REWARD{waiting, monthTotal, rebateGoal, tiers_});
    }

    // Pays the same 20000 gold for whichever tier is collected. Unknown ids, collected tiers and
    // those above the month's total are passed over without an answer.
    void collectTier(int rewardId) {
        const auto tier =
            std::ranges::find_if(tiers_, [&](const RewardInfo& each) { return each.rewardId == rewardId; });
        if (tier == tiers_.end() || tier->hasGet != 0 || tier->needBond > monthTotal) return;
        tier->hasGet = 1;
        server.add(&SamplePlayer::gold, 20000);
    }

    void pushSafe() { server.push(gc::GC_DAY_CHONG_REWARD_CASE{kept_}); }

    // An unknown uuid erases nothing, and the client still gets the present list back.
    void collectKept(const std::string& uuid) {
        std::erase_if(kept_, [&](const RewardCaseInfo& entry) { return entry.uuid == uuid; });
        pushSafe();
    }

    // Shared by the first top-up and the address book. Count, rarity and catalogue are cast to
    // s16, so they must stay within 32767.
    Ref<CommonItem> item(int templateId, const std::string& name, const std::string& icon, int count, int rarity,
                         int catalogue) const {
        const auto made = make<CommonItem>();
        made->templateId = templateId;
        made->name = name;
        made->desc = server.text("Opens with a top-up.", "首充后开启。");
        made->expireDesc =
            server.text("<font color='#ff6a3d'>Expires in 7 days</font>", "<font color='#ff6a3d'>7天后过期</font>");
        made->icon = icon;
        made->count = s16(count);
        made->rarity = s16(rarity);
        made->itemCatalogue = s16(catalogue);
        return made;
    }

    void pushGift() {
        server.push(gc::GC_FIRST_RECHARGE{giftState_,
                                          {item(9601, server.text("Golden Briefcase", "黄金公文包"), "509", 1, 7, 15),
                                           item(9602, server.text("Bank Note", "钞票"), "502", 5, 3, 10),
                                           item(9603, server.text("Lucky Pen", "幸运钢笔"), "504", 1, 5, 1)}});
        // Each line links a player by an id written in hex that grows with the list: the first is
        // 7000, or 1b58, and the sixth 1b5d. The link's parts are joined by hyphens and some names
        // contain one too, so only the first two hyphens separate parts.
        std::vector<std::string> lines;
        const std::string names[] = {"Ann-Marie", "Bob", server.text("Wang-Xiaoming", "王小明"),
                                     "Zhang-San", "Lee", "Mia"};
        for (const std::string& name : names)
            lines.push_back(fmt::format("<a href='event:20000-{:x}-{}'><u>{}</u></a> {}", 7000 + lines.size(), name,
                                        name, server.text("took the first top-up gift", "领取了首充大礼")));
        server.push(gc::GC_FIRST_RECHARGE_LOG_LIST{lines});
    }

    // Setting the state to 0 before paying means that the gift is given once for each arrival.
    void collectGift() {
        if (giftState_ != 1) return;
        giftState_ = 0;
        server.add(&SamplePlayer::diamonds, 200);
        server.push(gc::GC_FIRST_RECHARGE_STATUS{0});
    }

    // The two button values follow from the flags: 1 and 0 before the card is in use, 0 and 1
    // while today's diamonds wait, 0 and 0 once they are collected.
    void pushCard() {
        server.push(gc::GC_MOTH_CARD_PANEL{
            cardInUse_ ? 0 : 1,
            server.text("Take the card into use: 30 days of diamonds", "启用月卡：连续30天领取钻石"),
            cardInUse_ && !cardCollected_ ? 1 : 0, server.text("Collect today's 100 diamonds", "领取今日100钻石"),
            cardInUse_
                ? server.text("<font color='#33ff00'>29 days left</font>", "<font color='#33ff00'>剩余29天</font>")
                : server.text("Not in use", "尚未启用"),
            server.text("Recharge 300 diamonds to get the card.", "充值300钻石即可获得月卡。")});
    }

    void pushEvents() {
        gc::GC_ALL_ACTIVITY_LIST list;
        for (const EventSample& event : events)
            list.activities.push_back({event.id, server.text(event.name[0], event.name[1]), event.prizes, ""});
        server.push(list);
    }

    // Null for an unknown id. The pointer leads into the constant table, so it never goes stale.
    const EventSample* event(int id) const {
        const auto found = std::ranges::find_if(events, [&](const EventSample& each) { return each.id == id; });
        return found == std::end(events) ? nullptr : &*found;
    }

    void pushEvent(int id) {
        const EventSample* sample = event(id);
        if (!sample) return;
        const std::string time = server.text("12-28 00:00 to 01-03 23:59", "12-28 00:00至01-03 23:59");
        switch (sample->kind) {
            case RechargeReturn:
            // Both kinds share one page layout and differ in the amount reached, 1200 against 640,
            // and in the message that carries it. The braces give `page` a scope of its own, as
            // the later cases may not jump past its initialization.
            case CostReturn: {
                gc::ReturnEventPage page{
                    time,
                    server.text("Reach each amount today and pick its rewards.", "今日达到相应数额即可领取奖励。"),
                    sample->kind == RechargeReturn ? 1200 : 640, 2000, returns_[id]};
                if (sample->kind == RechargeReturn) return server.push(gc::GC_ACTIVITY_CHARGE_PRIZE{page});
                return server.push(gc::GC_ACTIVITY_CONSUME_PRIZE{page});
            }
            case ScoreExchange:
                return server.push(gc::GC_ACTIVITY_SCORE_PRIZE{
                    time, server.text("Trade your recharge points for prizes.", "用充值积分兑换奖品。"),
                    exchangePrizes()});
            case ScoreLottery:
                return server.push(gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE{
                    time, server.text("Each draw costs 300 points.", "每次抽奖消耗300积分。"), drawCost, lottery()});
        }
    }

    // exchange() looks its price up in this same list, so what the page shows is what is charged:
    // prize 300 costs 300 points, 301 costs 600, up to 303 for 1200.
    std::vector<ActivityChargeBondPrizeScoreInfoList> exchangePrizes() const {
        std::vector<ActivityChargeBondPrizeScoreInfoList> prizes;
        for (int i = 0; i < 4; ++i)
            prizes.push_back({300 * (i + 1), 300 + i, std::to_string(505 + i),
                              server.text(fmt::format("{} points: a box of {} notes", 300 * (i + 1), i + 2),
                                          fmt::format("{}积分：{}张钞票", 300 * (i + 1), i + 2)),
                              i + 2, "", 1, server.text("<b>Bank notes</b>", "<b>钞票</b>")});
        return prizes;
    }

    // Ids run from 400 to 411 and labels from 1 to 12, so a label is its id less 399.
    std::vector<ActivityChargeBondPrizeScoreLotteryInfoList> lottery() const {
        std::vector<ActivityChargeBondPrizeScoreLotteryInfoList> prizes;
        for (int i = 0; i < lotteryPrizes; ++i)
            prizes.push_back({400 + i, std::to_string(501 + i), i + 1, "", 1,
                              server.text(fmt::format("Prize {}", i + 1), fmt::format("奖品{}", i + 1))});
        return prizes;
    }

    // `spending` only chooses which update message is sent; the lookup and the payment are the
    // same for both kinds of event.
    void collectReturn(int prizeId, int activityId, bool spending) {
        auto& tiers = returns_[activityId];
        const auto tier = std::ranges::find_if(tiers, [&](const auto& each) { return each->prizeId == prizeId; });
        // Passes a tier only while it waits to be collected. The step to 2 that follows is stored
        // here and sent below, so page and update agree.
        if (tier == tiers.end() || (*tier)->prizeButtonType != 1) return;
        (*tier)->prizeButtonType = 2;
        server.add(&SamplePlayer::gold, 10000);
        if (spending) {
            server.push(gc::GC_ACTIVITY_CONSUME_PRIZE_UPDATE{{prizeId, 2}});
        } else {
            server.push(gc::GC_ACTIVITY_CHARGE_PRIZE_UPDATE{{prizeId, 2}});
        }
        // Each event starts with one tier to collect, so after it none is left and the count goes
        // to 0.
        server.push(gc::GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE{activityId, 0});
    }

    void exchange(int prizeId) {
        const auto prizes = exchangePrizes();
        const auto prize = std::ranges::find_if(prizes, [&](const auto& each) { return each.prizeId == prizeId; });
        // The score is checked before it is charged, so an exchange cannot take it below zero. Too
        // few points get no answer.
        if (prize == prizes.end() || server.player.score < prize->scoreNum) return;
        server.add(&SamplePlayer::score, -prize->scoreNum);
        server.push(gc::GC_ACTIVITY_SCORE_PRIZE_UPDATE{1});
    }

    void draw() {
        // Exactly 300 points are enough and leave 0.
        if (server.player.score < drawCost) return;
        server.add(&SamplePlayer::score, -drawCost);
        server.push(gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE{400 + wonPrize, 0,
                                                               server.text("You won prize 8!", "恭喜您获得奖品8！")});
    }

    /// Each opening shows the next day's two offers, so that every kind comes in turn.
    void pushGuide() {
        // Gives 0, 1, 2 and then 0 again. The offers below are then kinds 1 and 2, 3 and 4, 5 and
        // 6.
        const int day = day_++ % 3;
        const auto offer = [&](int kind) {
            const char* names[][2] = {{"Strength", "体力"},  {"Bag cells", "背包格"},      {"Secretaries", "秘书"},
                                      {"Employees", "员工"}, {"Mystery shop", "神秘商店"}, {"Escort", "护航"}};
            // Kinds count from 1 and rows from 0. A kind outside 1 to 6 would read beyond the
            // table, so the `% 3` above has to fit its length.
            const auto& name = names[kind - 1];
            return CostInfoData{
                kind, server.text(fmt::format("<b>{}</b>", name[0]), fmt::format("<b>{}</b>", name[1])),
                server.text(fmt::format("Spend diamonds on {} and win more.", name[0]),
                            fmt::format("在{}上花费钻石，赢取更多。", name[1])),
                server.text("<font color='#2fa84a'>Today only</font>", "<font color='#2fa84a'>仅限今日</font>"),
                500 + kind};
        };
        server.push(
            gc::GC_NEW_GUY_COST_PANEL{day + 1,
                                      server.text("Seven days of offers for the new server.", "新服七天，天天有优惠。"),
                                      {offer(2 * day + 1), offer(2 * day + 2)}});
    }

    std::vector<Ref<CommonItem>> contactRewards() const {
        return {item(9701, server.text("Silver Pen", "银钢笔"), "504", 1, 4, 1),
                item(9702, server.text("Bank Note", "钞票"), "502", 10, 2, 10),
                item(9703, server.text("Merger Scroll", "合成卷轴"), "506", 1, 3, 14)};
    }

    std::vector<RewardInfo> tiers_;
    std::vector<RewardCaseInfo> kept_;
    // Filled by enter() for the return events, by event id. The tiers are held by reference, so a
    // button changed in collectReturn() shows when the page is opened again.
    std::map<int, std::vector<Ref<ActivityChargeBondPrizeInfoList>>> returns_;
    s32 giftState_ = 1;
    bool cardInUse_ = false, cardCollected_ = false;
    // Counts how often the guide was opened, not real days.
    int day_ = 0;
};

const Script::Registration<RechargeScript> registration;

}  // namespace
