/*
 * Answers the contest's requests from a fixed bracket and the clock. Joining stores the moment of
 * registration, and phase() derives the stage from the time passed since, so no timer runs and no
 * progress is kept. The main panel, the pairing reports and the bet panel read one heap of nodes
 * through winner(), which makes them agree on who met whom. Entering the holdings forgets the
 * registration and the bets and restores the rewards. A bet request names no list, so showList()
 * has to remember the one shown before placeBet() runs.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <vector>

#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/Clock.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr s32 heaven = 1, earth = 2;
constexpr s32 localServer = 1, alsoCrossServer = 2;
constexpr s32 noAction = 0, betting = 1, watching = 2;
constexpr s32 running = 1, ended = 2;
// With sixteen leaves the heap has fifteen inner nodes, 1 to 15, so the first entrant's node has
// the same number as the count of entrants. Slot s sits at node 16 + s.
constexpr int entrants = 16, firstEntrant = 16;
constexpr double phaseTime = 60000;  // milliseconds of each phase after the player has registered
constexpr s32 rewardGold = 50000;
// The client sends an index into this array, and betPanel() shows the amounts in the same order:
// index 0 stakes 5000, index 2 stakes 150000.
constexpr std::array<s32, 3> amounts{5000, 10000, 150000};
// Base of the report ids, which must not overlap: the preliminary uses 7101 to 7120, the main
// panel 7140 to 7145, the knockout record 7160 to 7167 and the pairings 7205 to 7277. Smaller ids
// get no answer when a report is opened.
constexpr s64 firstReport = 7100;

/// The stage that the contest has reached: registration until the player registers, then a minute of each.
enum class Phase { Registration, Preliminary, QuarterFinals, SemiFinalsEnded, FinalEnded };

struct Name {
    const char *english, *chinese;
};
// The player is the first entrant; the names of the other fifteen, one as long as a name may be.
constexpr Name names[] = {
    {"Morgan", "老莫"}, {"Jade", "小玉"},        {"Otto", "奥托"},      {"Bartholomew Kingsley", "巴塞洛缪金斯利先生"},
    {"Nina", "妮娜"},   {"S2.Ember", "S2.余烬"}, {"Felix", "菲利克斯"}, {"Greta", "格蕾塔"},
    {"Hugo", "雨果"},   {"Iris", "艾瑞斯"},      {"Juno", "朱诺"},      {"Kai", "凯"},
    {"Lena", "莉娜"},   {"Milo", "米洛"},        {"Nora", "诺拉"},
};

// The list and the step together are the key by which betOn() finds a bet. The step is the one
// current when the bet was placed, so the bet no longer matches once the contest moves on, and a
// new one can be placed.
struct Bet {
    s32 warType, stageStep;
    Long playerId;
    std::string name;
    s32 amount;
};

/// The CEO contest: registration, the daily preliminary and the two knockout lists. The Heaven list is this server's,
/// the Earth list is fought across servers and has no entrants until the quarter-finals are over. Each game replays.
class ContestScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Holdings, [this] {
            registeredAt_.reset();
            bets_.clear();
            rewards_ = {true, true};
        });
        server.on(MessageType::CG_CLICK_CEOWAR_BTN, [this](Request&) { enter(); });
        server.on(MessageType::CG_JOIN_CEOWAR, [this](Request&) {
            // Only the first join sets the time; a repeated one would otherwise throw the contest
            // back to the start of the preliminary. It is set before registration() is built,
            // because that page adds its confirmation text only when the time is present.
            if (!registeredAt_) registeredAt_ = Clock::now();
            server.push(registration());
            server.push(gc::GC_CEOWAR_BTN_SHOW_EFFECT{0});
        });
        server.on(MessageType::CG_OPEN_CEOWAR_PANEL, [this](Request& request) { showList(request.read<s32>()); });
        server.on(MessageType::CG_CEOWAR_RULE_DETAIL, [this](Request&) { server.push(rules()); });
        server.on(MessageType::CG_CEOWAR_MY_BET, [this](Request&) { server.push(myBets()); });
        server.on(MessageType::CG_CEOWAR_PRICE_RANK, [this](Request&) { server.push(priceRank()); });
        server.on(MessageType::CG_CEOWAR_MY_REPORT_STAGE2, [this](Request&) { server.push(knockoutRecord()); });
        server.on(MessageType::CG_CEOWAR_USER_TIPS,
                  [this](Request& request) { server.push(tips(request.read<Long>())); });
        server.on(MessageType::CG_CEOWAR_GET_REPORT_LIST, [this](Request& request) {
            const auto [warType, gameType, index] = request.read<s32, s32, s32>();
            server.push(pairingGames(warType, gameType, index));
        });
        server.on(MessageType::CG_CEOWAR_GET_BET_PANEL, [this](Request& request) {
            const auto [warType, stageStep, index] = request.read<s32, s32, s32>();
            server.push(betPanel(warType, stageStep, index));
        });
        server.on(MessageType::CG_CEOWAR_BET, [this](Request& request) {
            const auto [playerId, amountIndex] = request.read<Long, s32>();
            placeBet(playerId, amountIndex);
        });
        server.on(MessageType::CG_CEOWAR_READ_REPORT, [this](Request& request) {
            const auto [reportId, unused] = request.read<Long, s32>();
            // The win is drawn from the id alone, so a report shows the same outcome however often
            // it is opened: 7102 leaves 1 when divided by 3 and shows a win, 7101 leaves 0 and
            // shows a loss.
            if (s64(reportId.value()) < firstReport) return;
            server.push(BattleReports::singleReport({.win = reportId.value() % 3 != 0,
                                                     .chinese = server.language() == Language::Chinese,
                                                     .battleType = BattleType::CEO_BATTLE_TAO_TAI}));
        });
        // collect() takes the flag by reference and clears it, so each button has to pass its own
        // element: 0 for this server's ranking, 1 for the cross-server one.
        server.on(MessageType::CG_CEOWAR_RANK_REWARD, [this](Request&) { collect(rewards_[0], false); });
        server.on(MessageType::CG_CEOWAR_WORLD_RANK_REWARD, [this](Request&) { collect(rewards_[1], true); });
    }

    // Relies on the order of Phase, as do the comparisons elsewhere: each full minute moves one
    // enumerator on from Preliminary. At 59999 ms the result is Preliminary, at 60000
    // QuarterFinals, at 120000 SemiFinalsEnded. The cap of 3 holds it at FinalEnded from 180000 on
    // instead of running past the last enumerator.
    Phase phase() const {
        if (!registeredAt_) return Phase::Registration;
        const auto passed = double(Clock::now() - *registeredAt_);
        const int reached = std::min(int(passed / phaseTime), 3);
        return Phase(int(Phase::Preliminary) + reached);
    }

    /// The screen of the phase: the registration, the player's preliminary games, or the main screen.
    void enter() {
        switch (phase()) {
            case Phase::Registration:
                server.push(registration());
                server.push(gc::GC_CEOWAR_BTN_SHOW_EFFECT{1});
                return;
            case Phase::Preliminary: return server.push(preliminary());
            default: return showList(heaven);
        }
    }

    void showList(s32 warType) {
        // Before the quarter-finals there is no bracket to show, so the request gets no answer and
        // the remembered list stays as it was.
        if (phase() < Phase::QuarterFinals) return;
        lastList_ = warType == earth ? earth : heaven;  // a bet goes to the list looked at last
        server.push(mainPanel(warType == earth ? earth : heaven));
        if (warType == earth) {
            server.push(gc::GC_CEOWAR_SERVER_LIST_STR{
                server.text("Servers: <font color='#ff0000'>S1 Harbour</font>,S2 Uptown,S3 Riverside",
                            "参赛服务器：<font color='#ff0000'>S1 港湾</font>,S2 上城,S3 河畔")});
        }
        // The reward buttons are sent only after the final, and reflect what is still unclaimed,
        // so opening the panel again after collecting keeps them off.
        if (phase() != Phase::FinalEnded) return;
        server.push(gc::GC_IS_CEOWAR_RANK_REWARD{rewards_[0] ? 1 : 0});
        server.push(gc::GC_IS_CEOWAR_WORLD_RANK_REWARD{rewards_[1] ? 1 : 0});
    }

    // Clearing the flag before paying makes a second request for the same list a no-op, so each
    // list pays once until the holdings are entered again. The closing message differs by list,
    // since each has its own button.
    void collect(bool& waits, bool crossServer) {
        if (!waits) return;
        waits = false;
        server.add(&SamplePlayer::gold, rewardGold);
        if (crossServer) return server.push(gc::GC_IS_CEOWAR_WORLD_RANK_REWARD{0});
        server.push(gc::GC_IS_CEOWAR_RANK_REWARD{0});
    }

    gc::GC_CEOWAR_RULE_PANEL registration() const {
        gc::GC_CEOWAR_RULE_PANEL page;
        page.rules = server.text(
            "The <font color='#ffff00'>CEO Competition</font> opens to every company of level 30 and above.<br>"
            "Ten days of preliminary games decide the sixteen entrants of each list; the knockout stage then plays "
            "each pairing as the best of five games.",
            "<font color='#ffff00'>CEO争霸赛</font>面向30级以上的所有公司开放。<br>"
            "十天的海选决出每个榜单的十六强，随后淘汰赛每组五局三胜。");
        page.canRegister = 1;
        page.rewardQuality = 5;
        page.rewardName = server.text("Golden Briefcase", "黄金公文包");
        page.rewardDesc = server.text("Holds 500,000 gold and the champion's title.", "内含50万金币与冠军称号。");
        if (registeredAt_) {
            page.registeredText =
                server.text("You have registered. The preliminary starts at 20:00.", "您已报名，海选将于20:00开始。");
        }
        return page;
    }

    gc::GC_CEOWAR_RULE_DETAIL rules() const {
        std::string text;
        for (int day = 1; day <= 12; ++day) {
            text +=
                server.text("Day " + std::to_string(day) +
                                ": each registered company plays one game against a "
                                "company of a similar price; a won game scores 3 points.<br>",
                            "第" + std::to_string(day) + "天：每家报名公司与身价相近的公司比赛一局，胜一局积3分。<br>");
        }
        return {text};
    }

    gc::GC_CEOWAR_MY_REPORT_STAGE1 preliminary() const {
        gc::GC_CEOWAR_MY_REPORT_STAGE1 record;
        // Games 7 and 14 have no opponent and no report. Of the other eighteen, games 5, 10, 15
        // and 20 are lost, which leaves the 14 wins stated in the fixed text below; change the two
        // together. The slot 1 + game % 15 runs from 1 to 15, so the player, slot 0, is never his
        // own opponent.
        for (int game = 1; game <= 20; ++game) {
            CeoWarMyReportListInfoData match{.warType = game % 4 == 0 ? earth : heaven, .stage = 2, .stageStep = game};
            if (game % 7 != 0) {
                match.opponentUUId = entrantId(1 + game % (entrants - 1));
                match.opponentName = entrantName(1 + game % (entrants - 1));
                match.reportIdList.push_back({Long(u64(firstReport + game)), game % 5 == 0 ? -1 : 1});
            }
            record.matches.push_back(match);
        }
        record.summary = server.text("You are through to the knockout stage", "您已晋级淘汰赛");
        record.detail = server.text("Daily games: 20, won: 14", "海选比赛：20局，胜14局");
        return record;
    }

    // The bracket, as a heap: node 1 the final, node k fed by 2k and 2k + 1, the entrants from node 16.

    bool listFilled(s32 warType) const { return warType == heaven || phase() > Phase::QuarterFinals; }

    /// The lowest level whose pairings are decided: 8 in the quarter-finals, 2 once the semi-finals are over, 1 at
    /// the end.
    int decidedDown() const {
        switch (phase()) {
            case Phase::QuarterFinals: return 8;
            case Phase::SemiFinalsEnded: return 2;
            default: return 1;
        }
    }
    // The step under way or last finished, named by its number of pairings. It differs from
    // decidedDown() only in the quarter-finals, where step 4 is open while the results reach down
    // to 8, and that gap is what makes betting possible.
    int stageStep() const { return phase() == Phase::QuarterFinals ? 4 : phase() == Phase::SemiFinalsEnded ? 2 : 1; }

    // The highest power of two not above the node, which is also the number of nodes on its level:
    // node 6 has bit width 3 and gives 4, node 13 has width 4 and gives 8. The node must be at
    // least 1, since 0 would shift by a negative count.
    static int levelOf(int node) { return 1 << (std::bit_width(unsigned(node)) - 1); }

    // The others get ids 2001 to 2015. Zero is kept for an undecided place, so no slot may map to
    // it.
    Long entrantId(int slot) const { return slot == 0 ? server.player.id : Long(u64(2000 + slot)); }
    std::string entrantName(int slot) const {
        if (slot == 0) return server.player.name;
        const Name& name = names[std::size_t(slot - 1) % std::size(names)];
        return server.text(name.english, name.chinese);
    }

    /// Who has reached the node; zero while it is undecided.
    Long winner(s32 warType, int node) const {
        // Results are not stored but follow a fixed rule from the node number, so each call gives
        // the same answer. Only the node asked for is tested against decidedDown(); the recursion
        // then moves towards the entrants, where everything is decided already.
        if (!listFilled(warType)) return {};
        if (node >= firstEntrant) return entrantId(node - firstEntrant);
        if (levelOf(node) < decidedDown()) return {};
        // Multiples of 3 and the final take the right-hand feeder, the rest the left. From the
        // final the path is 1, 3, 7, 14, 28, so slot 12 is champion. The player goes from 16
        // through 8 and 4 to 2 and loses the final.
        const bool right = node == 1 || node % 3 == 0;
        return winner(warType, 2 * node + (right ? 1 : 0));
    }
    // An unknown or undecided id gives an empty name, and placeBet() uses that to refuse it.
    std::string nameOf(Long id) const {
        for (int slot = 0; slot < entrants; ++slot) {
            if (entrantId(slot) == id) return entrantName(slot);
        }
        return "";
    }
    // An unknown id falls back to slot 0, so an undecided side of a panel has an empty name but
    // still gets figures, such as level 40.
    int slotOf(Long id) const {
        for (int slot = 0; slot < entrants; ++slot) {
            if (entrantId(slot) == id) return slot;
        }
        return 0;
    }

    // A decided pairing can be watched, and one of the current step can be bet on. In the
    // quarter-finals nodes 8 to 15 are watchable, 4, 5 and 7 open for bets, and 1 to 3 idle. Once
    // the semi-finals are over the current step is itself decided, so the final's node offers no
    // action until it has been played.
    s32 statusOf(s32 warType, int node) const {
        if (!listFilled(warType)) return noAction;
        const int level = levelOf(node);
        if (level >= decidedDown()) return watching;
        if (level != stageStep()) return noAction;
        return node == 6 ? watching : betting;  // one quarter-final has begun
    }

    Ref<CeoWarStage2InfoData> pairing(s32 warType, int node) const {
        const auto record = make<CeoWarStage2InfoData>();
        record->btnStatus = statusOf(warType, node);
        record->winnerUUId = winner(warType, node);
        return record;
    }

    std::optional<Bet> betOn(s32 warType) const {
        // placeBet() allows one bet for each list and step, so there is at most one match; the
        // search begins with the newest.
        for (auto bet = bets_.rbegin(); bet != bets_.rend(); ++bet) {
            if (bet->warType == warType && bet->stageStep == stageStep()) return *bet;
        }
        return std::nullopt;
    }

    gc::GC_OPEN_CEOWAR_PANEL mainPanel(s32 warType) const {
        gc::GC_OPEN_CEOWAR_PANEL state;
        state.serverType = warType == earth ? alsoCrossServer : localServer;
        state.warType = warType;
        state.stageStep = stageStep();
        state.stageStepRound = 3;
        state.stageStepStatus = phase() == Phase::QuarterFinals ? running : ended;
        if (const auto bet = betOn(warType)) {
            state.betUUId = bet->playerId;
            state.betPriceNum = Long(u64(bet->amount));
            state.betUserName = bet->name;
            state.betUserWarType = bet->warType;
        }
        // An unfilled list still sends sixteen blank entries, so that an entry's position remains
        // its slot.
        for (int slot = 0; slot < entrants; ++slot) {
            if (!listFilled(warType)) {
                state.userListStage2.push_back({});
                continue;
            }
            state.userListStage2.push_back(
                {entrantId(slot), entrantName(slot), 101 + slot % 6, Long(u64(9000 + 123457 * (entrants - slot)))});
        }
        // Walking the nodes in order fills each level from left to right, so a pairing's index in
        // its list is its node less the level. Node 6 becomes entry 2 of the step of four, and
        // nodeOf(4, 2) leads back to 6.
        for (int node = 1; node < firstEntrant; ++node) {
            auto& level = levelOf(node) == 1   ? state.userListStageStep1
                          : levelOf(node) == 2 ? state.userListStageStep2
                          : levelOf(node) == 4 ? state.userListStageStep4
                                               : state.userListStageStep8;
            level.push_back(pairing(warType, node));
        }
        if (phase() == Phase::QuarterFinals) {
            // The third round has no report id yet; zero lies below firstReport, so asking for it
            // brings no answer.
            state.stage2RoundInfoList = {{"19:00", 0, Long(u64(firstReport + 40)), 1, 1},
                                         {"19:30", 0, Long(u64(firstReport + 41)), -1, 1},
                                         {"20:00", 1, {}, 0, 0}};
            state.descStr = server.text("Quarter-finals: bet on a pairing before its first game",
                                        "四分之一决赛：在首局开始前为对阵下注");
        } else if (phase() == Phase::SemiFinalsEnded) {
            state.stage2RoundInfoList = {{"19:00", 0, Long(u64(firstReport + 42)), 1, 1},
                                         {"19:30", 0, Long(u64(firstReport + 43)), 1, 1},
                                         {"20:00", 0, Long(u64(firstReport + 44)), -1, 0}};
            state.descStr = server.text("The final is tomorrow at 20:00", "决赛将于明天20:00开始");
        } else {
            state.stage2RoundInfoList = {{"20:00", 0, Long(u64(firstReport + 45)), -1, 1}};
            state.descStr = server.text("The next contest opens for registration on <b>Monday</b>.",
                                        "下一届比赛将于<b>周一</b>开放报名。");
        }
        return state;
    }

    // Turns a step and an index into a node, as step 8 with index 3 gives 11. A step of 0 counts
    // as 1, the final.
    static int nodeOf(s32 gameType, s32 index) { return std::max(1, gameType) + index; }

    gc::GC_CEOWAR_GET_REPORT_LIST pairingGames(s32 warType, s32 gameType, s32 index) const {
        // The step and index come from the client, so the node is clamped to the fifteen pairings
        // before it is used for ids and feeders.
        const int node = std::clamp(nodeOf(gameType, index), 1, firstEntrant - 1);
        gc::GC_CEOWAR_GET_REPORT_LIST list{.warType = warType, .stageStep = gameType, .stageStepIndex = index};
        list.user1UUId = winner(warType, 2 * node);
        list.user1Name = nameOf(list.user1UUId);
        list.user2UUId = winner(warType, 2 * node + 1);
        list.user2Name = nameOf(list.user2UUId);
        const Long won = winner(warType, node);
        // Each node owns five consecutive ids, one for each game of a best of five; node 6 starts
        // at 7230.
        const s64 reports = firstReport + 100 + node * 5;
        if (won != Long()) {
            const Long lost = won == list.user1UUId ? list.user2UUId : list.user1UUId;
            // A decided pairing is shown as two games to one for the winner. All three entries
            // first get the same id, and the two lines after the loop give the later games their
            // own.
            for (const Long& game : {won, lost, won}) list.games.push_back({game, nameOf(game), Long(u64(reports))});
            list.games[1].reportId = Long(u64(reports + 1));
            list.games[2].reportId = Long(u64(reports + 2));
            list.displayMode = 1;
        } else if (statusOf(warType, node) == watching) {
            list.games.push_back({list.user1UUId, list.user1Name, Long(u64(reports))});
            list.games.push_back({{}, "", {}});  // not reported
        }
        return list;
    }

    gc::GC_CEOWAR_GET_BET_PANEL betPanel(s32 warType, s32 stageStep, s32 index) const {
        // The champion's bet names the final; another names a pairing of the step.
        const int node = stageStep == 2 && phase() == Phase::SemiFinalsEnded ? 1 : nodeOf(stageStep, index);
        gc::GC_CEOWAR_GET_BET_PANEL panel{.warType = warType, .stageStep = stageStep, .stageStepIndex = index};
        // The sides are the winners of the two feeder nodes. Step 4 with index 1 is node 5, fed by
        // 10 and 11, so slots 4 and 6 meet, at levels 44 and 46. For the final it is the player
        // against slot 12.
        const Long first = winner(warType, 2 * node), second = winner(warType, 2 * node + 1);
        panel.user1UUId = first;
        panel.user1Name = nameOf(first);
        panel.level1 = 40 + slotOf(first);
        panel.icon1 = 101 + slotOf(first) % 6;
        panel.honor1 = 25000 + 1000 * slotOf(first);
        panel.price1 = Long(u64(900000 + slotOf(first)));
        panel.user2UUId = second;
        panel.user2Name = nameOf(second);
        panel.level2 = 40 + slotOf(second);
        panel.icon2 = 101 + slotOf(second) % 6;
        panel.honor2 = 8000 + 1000 * slotOf(second);
        panel.price2 = Long(u64(800000 + slotOf(second)));
        panel.betRate = "2.5";
        panel.betList.assign(amounts.begin(), amounts.end());
        return panel;
    }

    void placeBet(Long playerId, s32 amountIndex) {
        const bool known = amountIndex >= 0 && amountIndex < s32(amounts.size()) && !nameOf(playerId).empty();
        const s32 warType = lastList_;
        // One answer covers each refusal: an index out of range, an id that is no entrant's, or a
        // bet already placed on this list in this step. Nothing is charged then.
        if (!known || betOn(warType)) return server.push(gc::GC_CEOWAR_BET{0});
        const s32 amount = amounts[std::size_t(amountIndex)];
        bets_.push_back({warType, stageStep(), playerId, nameOf(playerId), amount});
        server.add(&SamplePlayer::gold, -amount);
        server.push(gc::GC_CEOWAR_BET{1});
    }

    gc::GC_CEOWAR_MY_BET myBets() const {
        gc::GC_CEOWAR_MY_BET answer;
        // Three settled bets of fixed content come first once the quarter-finals are over; the
        // player's own follow, with no result yet.
        if (phase() > Phase::QuarterFinals) {
            answer.bets = {{heaven, 8, entrantId(1), entrantName(1), Long(u64(10000)), Long(u64(25000)), 1},
                           {earth, 8, entrantId(3), entrantName(3), Long(u64(5000)), Long(u64(5000)), 0},
                           {heaven, 4, entrantId(4), entrantName(4), Long(u64(150000)), Long(u64(375000)), 1}};
        }
        for (const Bet& bet : bets_) {
            answer.bets.push_back({bet.warType, bet.stageStep, bet.playerId, bet.name, Long(u64(bet.amount)), {}, 0});
        }
        answer.betCount = s32(answer.bets.size());
        // The count and the stake cover both kinds of bet: the three fixed ones alone make 165000.
        // The result is a constant, 25000 and 375000 won less 5000 lost, sent whenever the answer
        // holds a bet.
        u64 total = 0;
        for (const auto& bet : answer.bets) total += bet.betNum.value();
        answer.totalBet = Long(total);
        answer.totalResult = answer.bets.empty() ? Long() : Long(u64(395000));
        answer.resultStatus = answer.bets.empty() ? 0 : 1;
        return answer;
    }

    gc::GC_CEOWAR_PRICE_RANK priceRank() const {
        gc::GC_CEOWAR_PRICE_RANK rank;
        if (phase() <= Phase::QuarterFinals) return rank;
        // The sixteen entrants lead; later places reuse their names with the place appended and
        // get ids from 3016, so place 17 is Morgan17 with id 3017. Prices fall by a fixed step and
        // are still positive at the last place.
        for (int place = 0; place < 30; ++place) {
            const int slot = place % entrants;
            rank.ranking.push_back({place < entrants ? entrantId(slot) : Long(u64(3000 + place)),
                                    place < entrants ? entrantName(slot) : entrantName(slot) + std::to_string(place),
                                    Long(u64(1234567890 - 9876543 * place))});
        }
        rank.ranking.push_back({{}, "", Long(u64(9999))});
        return rank;
    }

    gc::GC_CEOWAR_MY_REPORT_STAGE2 knockoutRecord() const {
        gc::GC_CEOWAR_MY_REPORT_STAGE2 record;
        record.matches.push_back({heaven, 4, 3, {}, "", {}});  // a bye of the elimination
        record.matches.push_back(
            {heaven,
             6,
             8,
             entrantId(1),
             entrantName(1),
             {{Long(u64(firstReport + 60)), 1}, {Long(u64(firstReport + 61)), -1}, {Long(u64(firstReport + 62)), 1}}});
        // These rounds appear only after the quarter-finals; the first went to five games, three
        // of them won, and the second lists no reports.
        if (phase() > Phase::QuarterFinals) {
            record.matches.push_back({heaven,
                                      6,
                                      4,
                                      entrantId(3),
                                      entrantName(3),
                                      {{Long(u64(firstReport + 63)), 1},
                                       {Long(u64(firstReport + 64)), -1},
                                       {Long(u64(firstReport + 65)), 1},
                                       {Long(u64(firstReport + 66)), -1},
                                       {Long(u64(firstReport + 67)), 1}}});
            record.matches.push_back({heaven, 6, 2, entrantId(7), entrantName(7), {}});
        }
        record.info = phase() == Phase::QuarterFinals
                          ? server.text("You are in the <font color='#ffff00'>quarter-finals</font> of Heaven",
                                        "您已进入天榜<font color='#ffff00'>四分之一决赛</font>")
                          : server.text("You ranked to Top 4 in Heaven", "您进入了天榜四强");
        return record;
    }

    gc::GC_CEOWAR_USER_TIPS tips(Long id) const {
        gc::GC_CEOWAR_USER_TIPS tip{.userId = id, .name = nameOf(id), .level = 40 + slotOf(id)};
        tip.price = Long(u64(1234567 + slotOf(id)));
        tip.secretaries = {{Long(u64(501)), server.text("Vivian", "薇薇安"), 60, 4},
                           {Long(u64(502)), server.text("Charlotte", "夏洛特"), 55, 6}};
        return tip;
    }

    // Empty means not registered.
    std::optional<std::int64_t> registeredAt_;
    std::vector<Bet> bets_;
    // True while the reward is unclaimed: first this server's, then the cross-server one.
    std::array<bool, 2> rewards_{true, true};
    s32 lastList_ = heaven;
};

const Script::Registration<ContestScript> registration;

}  // namespace
