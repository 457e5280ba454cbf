/*
 * Plays a camp war for the player among a small fixed cast. Joining starts round_, whose tick runs
 * fightRound(): it decides the fight from the running count fights_, adds to the tallies, and
 * sends the result, a fight of others, a battle report and the leaders. It then leaves the player
 * unjoined, so one join gives one fight and the client must join again for the next. The new
 * tallies reach the client with the pushStanding() of that join, of a stop or of the next open().
 */
#include "net/message/s2c/CampwarGCMessage.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr int campEvent = 6;
constexpr s32 warTime = 40 * 60000;  // milliseconds
constexpr s32 roundTime = 8000;      // between the pairings of joined players
constexpr s32 encourageStep = 10, encourageMost = 50;
constexpr int noble = 1;

// The names are in the order server.text() takes them, English and then Chinese; high picks the
// list in pushMembers().
struct Fighter {
    const char* name[2];
    u32 id;
    bool vip, high;
};
// The first entry of each camp is also named in pushLeaders(), so a new order here changes the
// leaders too.
constexpr Fighter nobles[] = {{{"Morgan", "老莫"}, 0x2001, true, true},
                              {{"Ann-Marie", "安-玛丽"}, 0x2002, false, false}};
// fightRound() picks the rival by the count modulo three: fight 1 meets the second entry, fight 2
// the third, fight 3 the first. As each third fight is lost, it is the first entry that beats the
// player.
constexpr Fighter royals[] = {{{"Jade", "小玉"}, 0x3001, false, true},
                              {{"Otto", "奥托"}, 0x3002, true, false},
                              {{"Lee", "小李"}, 0x3003, false, false}};

/// The camp war, event 6: the player is a Noble. Once joined, each round of pairing fights the player as a type-9
/// battle and reports the round's fights, the five kinds in turn; the kill streaks and the members follow.
class CampScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        round_.ticked.connect(this, &CampScript::fightRound);
        server.on(MessageType::CG_CLICK_ACITVITY, [this](Request& request) {
            if (request.read<s32>() == campEvent) open();
        });
        server.on(MessageType::CG_OPEN_CAMPWAR_PANEL, [this](Request&) { open(); });
        server.on(MessageType::CG_CAMPWAR_JOIN, [this](Request&) {
            // A repeated join must not start the running round again.
            if (joined_) return;
            joined_ = true;
            round_.start();
            pushStanding();
        });
        server.on(MessageType::CG_CAMPWAR_STOP, [this](Request&) {
            // The flag is dropped along with the timer, as it also makes fightRound() return
            // should a tick still arrive.
            joined_ = false;
            round_.stop();
            pushStanding();
        });
        // This only answers; it neither sets joined_ nor starts a round.
        server.on(MessageType::CG_CAMPWAR_AUTO_JOIN, [this](Request&) { server.push(gc::GC_CAMPWAR_AUTO_JOIN{1}); });
        server.on(MessageType::CG_CAMPWAR_ONEKEY_ENCOURAGE, [this](Request&) {
            encourage_ = std::min(encourageMost, encourage_ + encourageStep);
            // The flag has the opposite sense to the last one of the boss war's message: 1 here
            // means that the limit is reached.
            server.push(gc::GC_CAMPWAR_ENCOURAGE{encourage_, encourage_ >= encourageMost ? 1 : 0});
        });
    }

    void open() {
        // 0 means not yet set. Later openings count down to the same end, and after the 40 minutes
        // pushStanding() goes on sending 0.
        if (endsAt_ == 0) endsAt_ = Clock::now() + warTime;
        pushStanding();
        pushLeaders();
        pushMembers();
    }

    void pushStanding() {
        // A join before the first open() finds endsAt_ still 0, and the clamp sends that as no
        // time left.
        server.push(gc::GC_OPEN_CAMPWAR_PANEL{.timeLeft = s32(std::max<s64>(0, endsAt_ - Clock::now())),
                                              .unusedId = server.player.id,
                                              .joined = joined_ ? 1 : 0,
                                              .camp = noble,
                                              .bestStreak = bestStreak_,
                                              .currentStreak = streak_,
                                              .wins = wins_,
                                              .losses = losses_,
                                              .honor = honor_,
                                              .gold = gold_,
                                              .encourageRate = encourage_,
                                              .diamondEncourageUsed = encourage_ >= encourageMost ? 1 : 0,
                                              .canAutoJoin = 1});
    }

    void pushLeaders() {
        gc::GC_CAMPWAR_CONWIN_USER_LIST leaders;
        leaders.leaders.push_back({Long(0, nobles[0].id), server.text(nobles[0].name[0], nobles[0].name[1]), 7});
        leaders.leaders.push_back({Long(0, royals[0].id), server.text(royals[0].name[0], royals[0].name[1]), 5});
        // The list stays in falling order: with each third fight lost, the player's streak is 2 at
        // best, below the 5 before it.
        if (bestStreak_ > 0) leaders.leaders.push_back({server.player.id, server.player.name, bestStreak_});
        server.push(leaders);
    }

    void pushMembers() {
        gc::GC_CAMPWAR_USER_LIST members{.band = 1};
        for (const Fighter& fighter : nobles) {
            // This must be a reference: a copy would take the new member and be thrown away.
            auto& group = fighter.high ? members.firstCampHigher : members.firstCampLower;
            group.push_back({Long(0, fighter.id), server.text(fighter.name[0], fighter.name[1]), fighter.vip, 0});
        }
        // The player has no Fighter entry and is added by hand; the last field is 1 here and 0 for
        // the others.
        members.firstCampHigher.push_back({server.player.id, server.player.name, 1, 1});
        for (const Fighter& fighter : royals) {
            auto& group = fighter.high ? members.secondCampHigher : members.secondCampLower;
            group.push_back({Long(0, fighter.id), server.text(fighter.name[0], fighter.name[1]), fighter.vip, 0});
        }
        server.push(members);
    }

    /// The player's fight of the round, which the player wins but each third, and one fight of others.
    void fightRound() {
        if (!joined_) return;
        // The count goes up first, so fights are numbered from 1: 1 and 2 are won, 3 is lost, 4
        // and 5 are won, 6 is lost.
        const bool won = ++fights_ % 3 != 0;
        const Fighter& rival = royals[std::size_t(fights_) % std::size(royals)];
        const std::string rivalName = server.text(rival.name[0], rival.name[1]);
        // These are the gains of a win; a loss replaces the whole record below.
        gc::GC_CAMPWAR_FIGHT_RESULT own{.honor = 20, .gold = 300, .concernsPlayer = 1};
        if (won) {
            ++wins_;
            // The streak goes up inside the call, so the lines below see the new value: a first
            // win has type 1, a second in a row type 2.
            bestStreak_ = std::max(bestStreak_, ++streak_);
            own.resultType = streak_ > 1 ? 2 : 1;
            own.winnerName = server.player.name;
            own.winnerId = server.player.id;
            own.loserName = rivalName;
            own.loserId = Long(0, rival.id);
            own.winnerStreak = streak_;
        } else {
            ++losses_;
            streak_ = 0;
            own = {.resultType = 4,
                   .winnerName = rivalName,
                   .winnerId = Long(0, rival.id),
                   .loserName = server.player.name,
                   .loserId = server.player.id,
                   .honor = 5,
                   .gold = 100,
                   .concernsPlayer = 1};
        }
        honor_ += own.honor;
        gold_ += own.gold;
        // Tested after the addition, so the fight that reaches 200 already reports it: three
        // fights bring 45 honor, twelve 180, and the thirteenth makes 200. The tally itself goes
        // on growing.
        own.honorLimitReached = honor_ >= 200 ? 1 : 0;
        server.push(own);
        // Among the others, a streak is ended now and then, and someone is left without an opponent.
        const Fighter& noble = nobles[std::size_t(fights_) % std::size(nobles)];
        // Both choices hang on the parity of the count: on even fights the first noble has no
        // opponent, type 5, and on odd ones the second noble beats the player's rival of this
        // round, type 3. The local noble above hides the constant of the same name.
        const bool bye = fights_ % 2 == 0;
        server.push(gc::GC_CAMPWAR_FIGHT_RESULT{.resultType = bye ? 5 : 3,
                                                .winnerName = server.text(noble.name[0], noble.name[1]),
                                                .winnerId = Long(0, noble.id),
                                                .loserName = bye ? "" : rivalName,
                                                .loserId = bye ? Long() : Long(0, rival.id),
                                                .honor = 15,
                                                .gold = bye ? 200 : 0,
                                                .winnerStreak = 4});
        // The report gets the same outcome as the result message, so the battle shown and the
        // tallies agree.
        server.push(BattleReports::singleReport(
            {.win = won, .chinese = server.language() == Language::Chinese, .battleType = BattleType::CAMPBATTLE}));
        pushLeaders();
        joined_ = false;  // until the client joins again after the fight
        round_.stop();
    }

    Timer round_{roundTime, 1};
    s64 endsAt_ = 0;
    bool joined_ = false;
    int fights_ = 0;
    s32 streak_ = 0, bestStreak_ = 0, wins_ = 0, losses_ = 0, honor_ = 0, gold_ = 0, encourage_ = 0;
};

const Script::Registration<CampScript> registration;

}  // namespace
