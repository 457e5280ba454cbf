/*
 * Answers the requests of three dice games from fixed tables, so the same requests give the same
 * session. A handler checks the counters, changes the state and then sends the panels that the
 * push methods build from it. On the board a throw may open a task, and no further throw moves the
 * player until that task is ended. The personal dice go in rounds of roll, optional changes of
 * luck and reward; the chamber dice add up points while rolls are left. Arriving starts all three
 * afresh.
 */
#include <algorithm>
#include <array>
#include <string>

#include "net/message/s2c/FortuneGCMessage.h"
#include "net/message/s2c/GoodfortuneGCMessage.h"
#include "net/message/s2c/RushportGCMessage.h"
#include "shell/constants/ConstantType.h"
#include "standin/Script.h"

namespace {

constexpr int squares = 20;
constexpr int startThrows = 6, boughtThrows = 5;
constexpr int startSquare = 15;
// What the squares do: a task on two of them, one more throw on two others.
constexpr std::array taskSquares{3, 12};
constexpr std::array throwSquares{2, 8, 18};
// The throws, in turn: from square 15 the first passes the start, the second adds a throw and the third meets a task.
constexpr std::array throws{5, 2, 1, 4, 6, 3, 5, 2, 1};
// These ids go out with the list of dice and come back in the request to buy one.
constexpr int wishDie = 1, luckyDie = 2;

constexpr int chamberDice = 4;  // the chamber event of the dice
constexpr int rankLines = 22, ownLine = 10;
constexpr int chamberRolls = 5;
// With a six worth 10, these rolls score 31, 25 and 25 points. The inner arrays must have the same
// length, or the type of the outer one cannot be deduced.
constexpr std::array chamberRollsDice{std::array{6, 6, 3, 2, 5, 1}, std::array{4, 4, 4, 2, 6, 1},
                                      std::array{1, 2, 3, 4, 5, 6}};
constexpr std::array personalRolls{std::array{6, 6, 2, 4, 1, 3}, std::array{6, 5, 5, 3, 2, 2}};

bool among(const auto& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

/// The dice board of 20 squares with tasks, added throws and a pass of the start; two lucky dice, the second still to
/// buy; the personal dice with a change of luck; and the chamber dice with a ranking of three pages and two prizes.
class DiceScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        server.onEnter(Arrival::Holdings, {this, &DiceScript::enter});
        server.on(CG_RUSH_PORT_MAP, [this](Request&) { pushBoard(); });
        server.on(CG_RUSH_PORT_ROCK, [this](Request&) { rock(throws[std::size_t(turn_++) % throws.size()]); });
        // The chosen points are the second number, so the first has to be read before it. turn_
        // stays as it is, so the fixed sequence resumes where it stopped.
        server.on(CG_RUSH_PORT_ROCK_LUCKY_DICE, [this](Request& request) {
            request.read<s32>();
            rock(std::clamp(request.read<s32>(), s32(1), s32(6)));
        });
        server.on(CG_RUSH_PORT_BUY_LUCKY_DICE, [this](Request& request) {
            if (request.read<s32>() == luckyDie) luckyBought_ = true;
            pushLuckyDice();
        });
        server.on(CG_RUSH_PORT_BUY_RICE_TIMES, [this](Request&) {
            throws_ += boughtThrows;
            settle();
        });
        // A task goes from None to UnderWay to Done and back to None. This step accepts only
        // UnderWay, so a repeated request does nothing.
        server.on(CG_RUSH_PORT_FINISH_NOW_TASK, [this](Request&) {
            if (task_ != Task::UnderWay) return;
            task_ = Task::Done;
            pushTask();
            server.push(gc::GC_RUSH_PORT_HAS_TASK{1});
        });
        // The task is counted, which raises the case progress by 20, when it is collected after
        // being done; giving up skips the count.
        server.on(CG_RUSH_PORT_FINISH_TASK, [this](Request&) {
            if (task_ != Task::Done) return;
            ++tasksDone_;
            endTask();
        });
        server.on(CG_RUSH_PORT_GIVE_UP_TASK, [this](Request&) {
            if (task_ == Task::UnderWay) endTask();
        });

        server.on(CG_OPEN_FORTUNE_PANEL, [this](Request&) { pushFortune(); });
        // rolled_ holds the round open until the reward is received, so a second roll in the same
        // round is ignored and costs no shake.
        server.on(CG_FORTUNE_ROLL_DICE, [this](Request&) {
            if (shakes_ <= 0 || rolled_) return;
            --shakes_;
            rolled_ = true;
            pushRoll(1, personalRolls[std::size_t(rolls_++) % personalRolls.size()]);
        });
        // Needs an open round, since it works on lastRoll_. The count drops before pushRoll so
        // that the button shows the changes still left.
        server.on(CG_FORTUNE_CHANGE_LUCK, [this](Request&) {
            if (!rolled_ || reshakes_ <= 0) return;
            --reshakes_;
            std::array<int, 6> dice = lastRoll_;
            // The dice change in place, and a six after the first die is held only if the die
            // before it, as it now stands, is also a six. From 6 6 2 4 1 3 the first change gives
            // 6 6 1 4 2 5: the third die becomes 1 + (2 + 2 + 2) % 6 = 1. The second change gives
            // 6 6 6 4 3 1, one six more in the run.
            for (std::size_t i = 0; i < dice.size(); ++i) {
                if (dice[i] != 6 || (i > 0 && dice[i - 1] != 6)) dice[i] = 1 + (dice[i] + int(i) + 2) % 6;
            }
            pushRoll(2, dice);
        });
        // The exchange tests and closes the round in one step, so one roll cannot be rewarded
        // twice.
        server.on(CG_FORTUNE_RECEIVE_REWARD, [this](Request&) {
            if (!std::exchange(rolled_, false)) return;
            practice_ += 80;
            pushFortune();
        });

        server.on(CG_CLICK_COMMERCE_ACITVITY, [this](Request& request) {
            if (request.read<s32>() == chamberDice) pushChamber({});
        });
        // Without rolls left the panel goes out with no dice and no gain. Otherwise a six counts
        // 10 and the other faces their own value: 6 6 3 2 5 1 gives 31, which takes today's score
        // from 36 to 67 and the chamber's from 1860 to 1891.
        server.on(CG_GOOD_FORTUNE_ROCK_DICE, [this](Request&) {
            if (chamberRolls_ <= 0) return pushChamber({});
            --chamberRolls_;
            const auto& dice = chamberRollsDice[std::size_t(chamberTurn_++) % chamberRollsDice.size()];
            int points = 0;
            for (const int die : dice) points += die == 6 ? 10 : die;
            today_ += points;
            chamberTotal_ += points;
            pushChamber({dice.begin(), dice.end()}, points);
        });
        server.on(CG_GET_GOOD_FORTUNE_PRIZE, [this](Request& request) {
            const s32 kind = request.read<s32>();
            std::erase(prizes_, kind);
            pushChamber({});
        });
    }

    enum class Task { None, UnderWay, Done };

    // Puts back the starting values, which the field initialisers repeat, so change both together.
    // lastRoll_ is left alone because it is not read until a new roll has filled it.
    void enter() {
        throws_ = startThrows;
        position_ = startSquare;
        turn_ = tasksDone_ = 0;
        task_ = Task::None;
        luckyBought_ = false;
        shakes_ = 3;
        reshakes_ = 2;
        practice_ = 240;
        rolled_ = false;
        rolls_ = 0;
        chamberRolls_ = chamberRolls;
        chamberTurn_ = 0;
        today_ = 36;
        chamberTotal_ = 1860;
        prizes_ = {1, 2};
        server.push(gc::GC_RUSH_PORT_HAS_TASK{0});
    }

    // The dice board.

    void pushBoard() {
        gc::GC_RUSH_PORT_MAP map{
            .throwsLeft = throws_,
            .hasTask = task_ == Task::None ? 0 : 1,
            .rules = server.text("Throw the die to walk the board. A square may start a task, add a throw or "
                                 "fill a prize case; passing the start pays <font color='#FFD700'>2000</font> "
                                 "gold. Six throws a day, more to buy.",
                                 "掷骰子前进。格子可能触发任务、增加投掷次数或积累宝箱进度；经过起点奖励"
                                 "<font color='#FFD700'>2000</font>金币。每天6次投掷，可购买更多。"),
            .position = position_};
        // A task square takes precedence over a throw square, and the rest follow 1 + i % 6. The
        // second number runs 1, 6, 5, 4, 3, 2 and repeats.
        for (int i = 0; i < squares; ++i) {
            const int kind = among(taskSquares, i) ? 3 : among(throwSquares, i) ? 2 : 1 + i % 6;
            map.squares.push_back({kind, 1 + (i * 5) % 6});
        }
        server.push(map);
        if (task_ != Task::None) pushTask();
        pushLuckyDice();
        pushCases();
    }

    void pushLuckyDice() {
        server.push(gc::GC_RUSH_PORT_DICE{
            {{throws_ > 0 ? 1 : 0, 1, wishDie,
              server.text("Wish Die: choose the points of your next throw.", "如意骰：选择下一次投掷的点数。")},
             {throws_ > 0 ? 1 : 0, luckyBought_ ? 1 : 0, luckyDie,
              server.text(luckyBought_ ? "Lucky Die: choose your points." : "Lucky Die: 50 diamonds to buy.",
                          luckyBought_ ? "幸运骰：选择点数。" : "幸运骰：50钻石购买。")}}});
    }

    void pushCases() {
        // Starts at 20 and gains 10 a turn and 20 a finished task, up to 100; the later cases take
        // a half and a quarter, rounded down. After three turns without a finished task the first
        // three show 50, 25 and 12.
        const int progress = std::min(100, 20 * (tasksDone_ + 1) + 10 * turn_);
        server.push(gc::GC_RUSH_PORT_CASE{{{progress, 1, server.text("Copper case: 500 gold", "铜宝箱：500金币")},
                                           {progress / 2, 2, server.text("Silver case: 20 diamonds", "银宝箱：20钻石")},
                                           {progress / 4, 3, server.text("Gold case: a rare item", "金宝箱：稀有物品")},
                                           {100, 6, server.text("Trophy: done!", "奖杯：已完成！")}}});
    }

    void pushTask() {
        const bool done = task_ == Task::Done;
        server.push(gc::GC_RUSH_PORT_TASK_BOARD{
            .finish = done ? 1 : 0,
            .finishImmediately = done ? 0 : 1,
            .giveUp = done ? 0 : 1,
            .desc = server.text("A client in the harbour wants a deal today.", "港口的一位客户今天想谈一笔生意。"),
            .condition = server.text("Win <a href='event:12'><u>1 negotiation</u></a>",
                                     "赢得<a href='event:12'><u>1次谈判</u></a>"),
            .taskTitle = server.text("Harbour Deal", "港口交易"),
            .taskLink = "12",
            .prizes = {{2, 15000}, {4, 120}, {5, 300}, {9, 1}}});
    }

    // Moves the player by points and opens a task if the new square has one. With no throw left or
    // a task still open it only reports the state through settle.
    void rock(int points) {
        if (throws_ <= 0 || task_ != Task::None) return settle();
        --throws_;
        const int from = position_;
        position_ = (position_ + points) % squares;
        const int gained = among(throwSquares, position_) ? 1 : 0;
        const bool task = among(taskSquares, position_);
        // The position wraps, so a smaller one than before means the start was passed: 15 + 5
        // becomes 0. The second test covers a full lap or more, which a throw of 1 to 6 cannot
        // reach.
        const bool passed = position_ < from || points >= squares;
        server.push(gc::GC_RUSH_PORT_ROCK{
            .hasTask = task ? 1 : 0,
            .throwsLeft = throws_,
            .throwsGained = gained,
            .throwsLeftOnArrival = throws_ + gained,
            .points = points,
            .position = position_,
            .casePrize = passed ? server.text("Passed the start: 2000 gold", "经过起点：2000金币") : std::string()});
        // Added after the message, which carries the count both before and after the gain. The
        // second fixed throw goes from 0 to 2 and, from six throws, reports 4 left, 1 gained and 5
        // on arrival.
        throws_ += gained;
        if (task) {
            task_ = Task::UnderWay;
            pushTask();
        }
        pushLuckyDice();
        pushCases();
    }

    /// Back to the rules, with the throws that are left.
    void settle() {
        server.push(gc::GC_RUSH_PORT_ROCK{.hasTask = task_ == Task::None ? 0 : 1,
                                          .throwsLeft = throws_,
                                          .throwsLeftOnArrival = throws_,
                                          .position = position_});
        pushLuckyDice();
    }

    void endTask() {
        // settle reads task_ for its hasTask flag, so the task has to be cleared before it.
        task_ = Task::None;
        server.push(gc::GC_RUSH_PORT_HAS_TASK{0});
        settle();
        pushCases();
    }

    // The personal dice.

    void pushFortune() {
        server.push(gc::GC_OPEN_FORTUNE_PANEL{
            .luck = 3,
            .practice = practice_,
            .shakes = shakes_,
            .reshakes = reshakes_,
            .rules = server.text("Roll six dice once a round. Sixes in a row from the first die raise the prize; "
                                 "a change of luck rolls the dice after them again.",
                                 "每轮掷六颗骰子。从第一颗起连续的六点会提高奖励；转运会重掷其后的骰子。"),
            .speech = server.text("Luck favours the bold, boss!", "老板，好运总眷顾勇敢的人！")});
    }

    // Keeps the dice for a later change of luck and sets the reward by the unbroken run of sixes
    // from the first die: 6 6 2 4 1 3 has two and shows 3000, while 6 5 5 3 2 2 has one and shows
    // 2000. kind is 1 for a roll and 2 for a change.
    void pushRoll(int kind, const std::array<int, 6>& dice) {
        lastRoll_ = dice;
        int sixes = 0;
        while (sixes < 6 && dice[std::size_t(sixes)] == 6) ++sixes;
        server.push(gc::GC_FORTUNE_ROLL_DICE{
            .kind = kind,
            .resultTitle = server.text(sixes >= 2 ? "Double Six!" : "A fair roll", sixes >= 2 ? "双六！" : "手气不错"),
            .dice = {dice.begin(), dice.end()},
            .rewards = {{ConstantType::MONEY_TYPE_JIN_BI, 1000 * (sixes + 1)}, {ConstantType::MONEY_TYPE_YUE_LI, 80}},
            .buttonLabel =
                server.text("Change (" + std::to_string(reshakes_) + ")", "转运(" + std::to_string(reshakes_) + ")")});
    }

    // The chamber dice.

    void pushChamber(std::vector<s32> dice, int points = 0) {
        // Needs at least rankLines names; the one at ownLine is passed over for the player's.
        const char* const names[] = {"Jordan", "Mei", "Casey", "Hao", "Quinn", "Lin",  "Drew", "Yu",
                                     "Avery",  "Sam", "Rui",   "Kai", "Jun",   "Noor", "Ada",  "Tao",
                                     "Li",     "Zoe", "Max",   "Bo",  "Ivy",   "Ren"};
        gc::GC_GOOD_FORTUNE_PANNEL state{
            .todayScore = today_,
            .weekBestScore = std::max(today_, 88),
            .chamberScore = chamberTotal_,
            .throwsLeft = chamberRolls_,
            .speech = dice.empty() ? std::string()
                                   : server.text("What a roll! The chamber cheers.", "好手气！商会为你喝彩。"),
            .dice = {dice.begin(), dice.end()},
            .resultTitle = server.text("Chamber roll", "商会骰子"),
            .scoreGained = points,
            .ownRankIndex = ownLine,
            .personalRules = server.text("Daily top 3: 50 diamonds.<br>Top 10: 20 diamonds.",
                                         "每日前3名：50钻石。<br>前10名：20钻石。"),
            .chamberRules = server.text("Chamber total 2000: a gold case for every member.",
                                        "商会总积分2000：每位成员一个金宝箱。")};
        // Scores fall by 9 a line, from 240 to 51. The player's line stays at index 10 and carries
        // today's score.
        for (int i = 0; i < rankLines; ++i) {
            const int score = i == ownLine ? today_ : 240 - i * 9;
            state.ranking.push_back({i == ownLine ? server.player.name : names[i], score, i});
        }
        for (const int prize : prizes_) {
            state.rewards.push_back(
                {prize == 1 ? server.text("Daily prize", "每日奖励") : server.text("Chamber prize", "商会奖励"),
                 prize});
        }
        server.push(state);
    }

    int throws_ = startThrows, position_ = startSquare, turn_ = 0, tasksDone_ = 0;
    Task task_ = Task::None;
    bool luckyBought_ = false;
    int shakes_ = 3, reshakes_ = 2, practice_ = 240, rolls_ = 0;
    bool rolled_ = false;
    std::array<int, 6> lastRoll_{};
    int chamberRolls_ = chamberRolls, chamberTurn_ = 0, today_ = 36, chamberTotal_ = 1860;
    std::vector<int> prizes_{1, 2};
};

const Script::Registration<DiceScript> registration;

}  // namespace
