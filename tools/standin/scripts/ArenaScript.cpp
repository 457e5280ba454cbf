/*
 * Plays the arena for the client: the panel, rankings, fights, bought challenges, reports and the
 * timed reward. The state is the player's rank, wins, challenges left, reports and reward time; a
 * fight or a collection changes it, and the lists sent later are worked out from it. Other members
 * are not stored but computed from their place on the ladder, so an opponent's id leads straight
 * back to a place.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "net/message/s2c/ArenaGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "platform/Clock.h"
#include "shell/CDManager.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/ConstantType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"
#include "standin/scripts/CoolDownScript.h"
#include "view/contracts/ScreenKeys.h"

namespace {

constexpr int rivalCount = 8, rankCount = 20;
constexpr int dailyChallenges = 10, challengePrice = 10;  // diamonds
constexpr int coolDownAfterFight = 10 * 60 * 1000;        // milliseconds
// Also in milliseconds: 90 seconds from the entry to the first reward, then two hours from each
// collection to the next.
constexpr int rewardWait = 90 * 1000, nextRewardWait = 2 * 60 * 60 * 1000;
constexpr s16 floatingTip = 1;
// A report's id is this number plus its index in `reports_`, so the third report is 460902.
constexpr s64 firstReport = 460900;

struct Name {
    const char *english, *chinese;
};
constexpr Name names[] = {
    {"Mia Wong", "王美娅"},   {"Leo Brandt", "布兰特"},  {"Nora Ellis", "诺拉"},    {"Hugo Park", "朴雨果"},
    {"Ivy Chen", "陈艾薇"},   {"Omar Haddad", "奥马尔"}, {"Zoe Martin", "马佐伊"},  {"Kai Tanaka", "田中凯"},
    {"Ruth Adler", "阿德勒"}, {"Sven Berg", "斯文"},     {"Lina Rossi", "罗丽娜"},  {"Theo Laurent", "劳伦特"},
    {"Ada Novak", "诺娃"},    {"Finn Walsh", "沃尔什"},  {"Maya Singh", "辛格"},    {"Yuri Petrov", "彼得罗夫"},
    {"Elsa Lind", "林艾莎"},  {"Marco Bell", "贝尔"},    {"Anya Sato", "佐藤安雅"}, {"Jon Hale", "黑尔"},
};

/// The ladder: the player stands 12th; the opponents are those just above and below, and every fight is won.
class ArenaScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        // Each entry to the scene starts the ladder afresh: a client that comes back is 12th again
        // with 5 challenges. Gold, diamonds and honor live in `server.player` and keep their
        // values.
        server.onEnter(Arrival::Holdings, [this] {
            challengesLeft_ = 5;
            rank_ = 12;
            wins_ = 3;
            reports_.clear();
            rewardAt_ = Clock::now() + rewardWait;
            server.push(gc::GC_ARENA_NUM_SHOW{challengesLeft_});
        });
        server.on(MessageType::CG_SHOW_ARENA_PANEL, [this](Request&) { show(); });
        server.on(MessageType::CG_BUY_CHALLENGE_TIME, [this](Request&) { buy(); });
        server.on(MessageType::CG_ARENA_TOP_RANK_LIST, [this](Request&) {
            server.push(gc::GC_ARENA_TOP_BONUS_LIST{bonuses()});
            server.push(gc::GC_ARENA_TOP_RANK_LIST{ranking()});
        });
        server.on(MessageType::CG_ARENA_BATTLE_REPORT_HISTORY_LIST,
                  [this](Request&) { server.push(gc::GC_ARENA_BATTLE_REPORT_HISTORY_LIST{reportLines()}); });
        server.on(MessageType::CG_ATTACK_OPPONENT, [this](Request& request) { fight(request.read<Long>()); });
        server.on(MessageType::CG_OPEN_RANK_BONUS, [this](Request&) { collect(); });
        // A report shared by its text id, as a link gives it: any id plays the sample fight.
        server.on(MessageType::CG_PLAY_BATTLE_REPORT_BY_STR_ID, [this](Request& request) {
            const auto [reportId, backFace] = request.read<std::string, s32>();
            if (!reportId.empty()) server.push(BattleReports::singleReport(options(), backFace));
        });
        server.on(MessageType::CG_PLAY_BATTLE_REPORT, [this](Request& request) {
            const auto [reportId, backFace] = request.read<Long, s32>();
            const auto id = s64(reportId.value());
            // Only ids that `reportLines` can have listed pass: after two fights these are 460900
            // and 460901. The test also covers an empty list, for which no id passes.
            if (id < firstReport || id >= firstReport + s64(reports_.size())) return;
            server.push(BattleReports::singleReport(options(), backFace));
        });
    }

    // Built for each request, because the language follows the client connected at that moment.
    BattleReports::Options options() const {
        return {.chinese = server.language() == Language::Chinese, .battleType = BattleType::ARENA};
    }

    std::string nameOf(int place) const {
        // Places count from 1 and the names repeat after 20, so place 21 is Mia Wong again.
        const Name& name = names[std::size_t(place - 1) % std::size(names)];
        return server.text(name.english, name.chinese);
    }

    /// The one who holds a place; the player holds `rank_`.
    ArenaMemberData member(int place) const {
        // Read from the live state, so the panel and the ranking show a new rank or win at once. A
        // place that the player leaves is filled by a computed member.
        if (place == rank_) {
            return {server.player.id, server.player.name, server.player.level, rank_, server.player.photo, wins_};
        }
        // Everything follows from the place, so a member looks the same in each list: place 10 has
        // id 5010, level 28 + 70 % 12 = 38, photo 111 and 2 wins. `fight` relies on the 5000 to
        // find the place again.
        const int photo = 101 + place % 11;
        return {Long(u64(5000 + place)), nameOf(place), 28 + (place * 7) % 12, place, photo, place % 4};
    }

    /// Those just above the player, the best last as a server sends them, and two below.
    std::vector<ArenaMemberData> rivals() const {
        std::vector<ArenaMemberData> found;
        // From rank 12 the walk gives 14, 13, 11, 10, 9, 8, 7 and 6. Near the top it ends at place
        // 1 with fewer: rank 3 gives 5, 4, 2 and 1.
        for (int place = rank_ + 2; found.size() < std::size_t(rivalCount) && place >= 1; --place) {
            if (place != rank_) found.push_back(member(place));
        }
        return found;
    }

    std::vector<ArenaMemberData> ranking() const {
        std::vector<ArenaMemberData> found;
        for (int place = 1; place <= rankCount; ++place) found.push_back(member(place));
        return found;
    }

    // Place 12 earns 104000 gold and 1560 honor, place 20 still 40000 and 600. Both stay positive
    // down to place 24, and the player never falls below 12.
    static BonusData bonusOf(int place) { return {200000 - place * 8000, 3000 - place * 120, place}; }

    std::vector<BonusData> bonuses() const {
        std::vector<BonusData> found;
        for (int place = 1; place <= rankCount; ++place) found.push_back(bonusOf(place));
        return found;
    }

    std::vector<ReportHistoryData> reportLines() const {
        std::vector<ReportHistoryData> lines;
        for (std::size_t at = 0; at < reports_.size(); ++at) {
            const s64 id = firstReport + s64(at);
            lines.push_back({Long(u64(id)), reports_[at], Long(u64(id))});
        }
        // The newest report comes first. The ids were given before the reversal, so they still
        // match the indexes in `reports_`.
        std::ranges::reverse(lines);
        return lines;
    }

    void show() {
        server.push(gc::GC_SHOW_ARENA_PANEL{s16(challengesLeft_), s16(dailyChallenges), 1,
                                            s16(challengesLeft_ < dailyChallenges), member(rank_), rivals()});
        // The client gets the time that remains rather than a moment of the clock, and 0 once the
        // reward is due.
        server.push(
            gc::GC_ARENA_BONUS{Long(u64(rank_)), bonusOf(rank_), s32(std::max<s64>(0, rewardAt_ - Clock::now()))});
        server.push(gc::GC_ARENA_GLOBAL_MESSAGE{
            server.text(fmt::format("<font color='#fff100'>{}</font> has climbed to rank 1 of the arena!", nameOf(1)),
                        fmt::format("<font color='#fff100'>{}</font>登上了竞技场第一名！", nameOf(1)))});
        const std::string rival = nameOf(rank_ - 1);
        server.push(gc::GC_UPDATE_NOTICE{
            server.text(fmt::format("<a href='event:{}-{}-{}'><u>{}</u></a> is waiting for your challenge.",
                                    ConstantType::CHAT_EVENT_FLAG_20000, 5000 + rank_ - 1, rival, rival),
                        fmt::format("<a href='event:{}-{}-{}'><u>{}</u></a>正在等待你的挑战。",
                                    ConstantType::CHAT_EVENT_FLAG_20000, 5000 + rank_ - 1, rival, rival))});
    }

    void buy() {
        // The limit is on challenges in hand, not on purchases: after a fight one more can be
        // bought again.
        if (challengesLeft_ >= dailyChallenges) return tell("You have all your challenges.", "挑战次数已满。");
        server.add(&SamplePlayer::diamonds, -challengePrice);
        ++challengesLeft_;
        server.push(gc::GC_BUY_CHALLENGE_TIME{s16(challengesLeft_), s16(dailyChallenges)});
        server.push(gc::GC_ARENA_NUM_SHOW{challengesLeft_});
    }

    void fight(Long opponentId) {
        if (challengesLeft_ <= 0) return tell("No challenges left today.", "今日挑战次数已用完。");
        // Undoes the id made in `member`: 5009 is place 9. The player's own id, 1001, gives a
        // negative place and is refused below.
        const s64 place = s64(opponentId.value()) - 5000;
        if (place < 1 || place > rankCount + rivalCount)
            return tell("This player has left the arena.", "该玩家已离开竞技场。");
        // Both refusals come before this line, so a refused fight costs no challenge.
        --challengesLeft_;
        ++wins_;
        const std::string rival = nameOf(int(place));
        // Only a win over someone higher moves the player: from 12th, beating place 9 gives rank
        // 9, while beating place 14 leaves 12.
        if (place < rank_) rank_ = int(place);
        // Written after the rank has changed, so the text names the new one.
        reports_.push_back(server.text(
            fmt::format("You beat <font color='#fff100'>{}</font> and now stand <font color='#33ff00'>{}</font>.",
                        rival, rank_),
            fmt::format("你击败了<font color='#fff100'>{}</font>，当前排名<font color='#33ff00'>{}</font>。", rival,
                        rank_)));
        // Looked up at each fight, and null when no such script is registered; the fight then goes
        // on without a cool-down.
        if (const auto coolDowns = server.script<CoolDownScript>())
            coolDowns->start(CDType::ARENA_TIAOZHAN, coolDownAfterFight);
        server.push(gc::GC_ARENA_NUM_SHOW{challengesLeft_});
        server.push(BattleReports::singleReport(options(), int(FaceType::FACE_JINGJICHANG)));
    }

    void collect() {
        if (Clock::now() < rewardAt_) return tell("The reward is not ready yet.", "奖励尚未可以领取。");
        // The rank at the time of collecting counts, so climbing before collecting raises the
        // reward.
        const BonusData reward = bonusOf(rank_);
        server.add(&SamplePlayer::gold, reward.money);
        server.add(&SamplePlayer::honor, reward.honor);
        // Counted from the collection and not from when the reward fell due, so waiting longer
        // does not save up rewards.
        rewardAt_ = Clock::now() + nextRewardWait;
        server.push(gc::GC_OPEN_RANK_BONUS{server.text("Reward collected.", "领取成功。")});
        server.push(gc::GC_ARENA_BONUS{Long(u64(rank_)), reward, nextRewardWait});
    }

    void tell(const std::string& english, const std::string& chinese) {
        server.push(gc::GC_SYSTEM_MESSAGE{server.text(english, chinese), 0, floatingTip});
    }

    int challengesLeft_ = 5, rank_ = 12, wins_ = 3;
    s64 rewardAt_ = 0;  // by the clock
    std::vector<std::string> reports_;
};

// Its constructor adds the class to `Script::kinds`, which is how each server made later comes to
// have this script.
const Script::Registration<ArenaScript> registration;

}  // namespace
