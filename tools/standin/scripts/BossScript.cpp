/*
 * Answers the boss war's requests from state kept in the script. Opening the window starts a wait;
 * when arrival_ ticks, a fight of 30 minutes begins, and attack() takes health until the boss
 * falls, a reward waits and the next wait starts. The phases are not stored: fighting() and
 * coolDownLeft() compare end times with the clock whenever they are asked. pushState() sends the
 * whole window from this state, and pushRanking() sets the player's damage against that of fixed
 * rivals.
 */
#include <algorithm>

#include "net/message/s2c/BosswarGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr int bossEvent = 3;
constexpr s32 waitTime = 60000, fightTime = 30 * 60000;  // milliseconds
constexpr s32 coolDown = 5000;                           // after each attack
constexpr s32 fullHealth = 60000, hitDamage = 9000;
constexpr s32 encourageStep = 10, encourageMost = 50;  // per cent
constexpr s32 rewardGold = 20000;
constexpr int okOnly = 1, noticeIcon = 1;

struct Rival {
    const char* name[2];
    s32 damage;
};
// Together they hold 37500 points, so the player's first hit of 9000 already ranks third of four.
constexpr Rival rivals[] = {{{"Morgan", "老莫"}, 21000}, {{"Jade", "小玉"}, 12500}, {{"Otto", "奥托"}, 4000}};

/// The shared boss of event 3: it arrives a minute after the player first looks, then takes hits until its health
/// is gone, when its reward waits and the next boss is awaited. Each attack is a battle of type 5, with a cool-down.
class BossScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        arrival_.ticked.connect(this, [this] {
            // Set before pushState(), which asks fighting() whether to send status 2 or 1.
            fightEndsAt_ = Clock::now() + fightTime;
            // Only a player who waits in the window hears of it; one who left sees it at the next opening.
            if (watching_) pushState();
        });
        server.on(MessageType::CG_LEAVE_BOSSWAR, [this](Request&) { watching_ = false; });
        // The events button: until the event list has a window, a notice links to the events of the day.
        server.on(MessageType::CG_ACTIVITY_LIST, [this](Request&) { announce(); });
        // The camp war script listens to the same message; each acts only on its own event number.
        server.on(MessageType::CG_CLICK_ACITVITY, [this](Request& request) {
            if (request.read<s32>() == bossEvent) open();
        });
        server.on(MessageType::CG_OPEN_BOSSWAR_DLG, [this](Request&) { open(); });
        server.on(MessageType::CG_ATTACK_BOSS, [this](Request&) { attack(); });
        server.on(MessageType::CG_WAR_REVIVE, [this](Request&) {
            coolsAt_ = 0;
            pushState();
        });
        server.on(MessageType::CG_WAR_ONEY_KEY_ENCOURAGE, [this](Request&) {
            // Five requests of 10 reach the limit of 50; further ones change nothing, and the last
            // field is then 0.
            encourage_ = std::min(encourageMost, encourage_ + encourageStep);
            server.push(gc::GC_WAR_ENCOURAGE{encourage_, 0, encourage_ < encourageMost ? 1 : 0});
        });
        server.on(MessageType::CG_DRAW_REWARD, [this](Request&) {
            // Clearing the flag makes a repeated request pay nothing. It is a flag and not a
            // count, so two bosses beaten before a draw give one reward.
            if (!rewardWaits_) return;
            rewardWaits_ = false;
            server.add(&SamplePlayer::gold, rewardGold);
            server.push(gc::GC_IS_DRAW_REWARD{0});
        });
    }

    // Nothing ticks at the end of a fight: this turns false once the clock reaches fightEndsAt_,
    // and the next open() starts a new wait.
    bool fighting() const { return fightEndsAt_ > Clock::now(); }
    // The difference is negative once the cool-down is over; it is clamped before the cast, so no
    // large negative value is narrowed.
    s32 coolDownLeft() const { return s32(std::max<s64>(0, coolsAt_ - Clock::now())); }

    void announce() {
        const auto notice = make<NoticeTipsInfoData>();
        notice->content = server.text(
            "Today's events: the boss is coming to town, <a href='event:43-3'><u>join the fight</u></a>; the camp war "
            "is on, <a href='event:43-6'><u>take your side</u></a>.",
            "今日活动：BOSS来袭，<a href='event:43-3'><u>参加战斗</u></a>；阵营战开始了，<a "
            "href='event:43-6'><u>加入阵营</u></a>。");
        notice->tag = "events";
        notice->type = okOnly;
        notice->icon = noticeIcon;
        server.push(gc::GC_NOTICE_TIPS_INFO_ADD{notice});
    }

    void open() {
        watching_ = true;
        // Reopening during a wait must not restart it, or the countdown would begin again at 60
        // seconds. arrivesAt_ feeds the countdown shown and the timer brings the boss, so the two
        // are set together.
        if (!fighting() && !arrival_.running()) {
            arrivesAt_ = Clock::now() + waitTime;
            arrival_.setDelay(waitTime);
            arrival_.start();
        }
        pushState();
        server.push(gc::GC_IS_DRAW_REWARD{rewardWaits_ ? 1 : 0});
    }

    void pushState() {
        const bool fight = fighting();
        // Before the first open() arrivesAt_ is 0, which the clamp turns into no time left.
        const s32 left = s32(std::max<s64>(0, (fight ? fightEndsAt_ : arrivesAt_) - Clock::now()));
        // This local hides the constant of the same name: here it is the time left, not the full
        // 5000.
        const s32 coolDown = coolDownLeft();
        server.push(gc::GC_OPEN_BOSSWAR_DLG{.status = fight ? 2 : 1,
                                            .timeLeft = left,
                                            .bossName = server.text("Tycoon Grumble", "大亨格兰"),
                                            .bossPhotoId = 3,
                                            .bossLevel = 40,
                                            .bossHp = health_,
                                            .bossMaxHp = fullHealth,
                                            .participants = 4,
                                            .encourageRate = encourage_,
                                            .canEncourage = encourage_ < encourageMost ? 1 : 0,
                                            .canRevive = coolDown > 0 ? 1 : 0,
                                            .canAttack = fight && coolDown == 0 ? 1 : 0,
                                            .reviveCdTime = coolDown});
        if (!fight) return;
        server.push(gc::GC_BOSS_JOIN{1});
        pushRanking();
    }

    void pushRanking() {
        s32 total = damage_;
        for (const Rival& rival : rivals) total += rival.damage;
        // 100.0 keeps the division floating: with 9000 damage of the player's the total is 46500
        // and the share about 19.4.
        const auto share = [total](s32 damage) { return f32(total > 0 ? 100.0 * damage / total : 0); };
        gc::GC_BOSS_RANK rank{.ownDamage = damage_, .ownPercentage = share(damage_)};
        for (const Rival& rival : rivals)
            rank.ranking.push_back({server.text(rival.name[0], rival.name[1]), rival.damage, share(rival.damage)});
        rank.ranking.push_back({server.player.name, damage_, share(damage_)});
        // Highest score first. The player was added last and the sort is stable, so on equal
        // damage a rival stays ahead.
        std::ranges::stable_sort(rank.ranking, std::greater{}, &BossWarRankingInfoData::score);
        server.push(rank);
    }

    void attack() {
        if (!fighting() || coolDownLeft() > 0) return;
        coolsAt_ = Clock::now() + coolDown;
        // Kept for the steps of the blood message: from 60000 they are 51000, 54000 and 57000.
        const s32 before = health_;
        health_ = std::max(0, health_ - hitDamage);
        // Counts only the health really lost: six hits leave 6000 of 60000, so the seventh adds
        // 6000 and not 9000.
        damage_ += before - health_;
        server.push(BattleReports::singleReport(
            {.chinese = server.language() == Language::Chinese, .battleType = BattleType::BOSSBATTLE}));
        // The client tries the last first: the health goes down in three steps.
        server.push(
            gc::GC_BOSS_BLOOD{{health_, std::max(0, before - 2 * hitDamage / 3), std::max(0, before - hitDamage / 3)}});
        pushRanking();
        if (health_ > 0) return;
        // Beaten: its reward waits, and the next one is awaited.
        rewardWaits_ = true;
        server.push(gc::GC_IS_DRAW_REWARD{1});
        // Reset only after the blood message was built, which must still carry the 0.
        health_ = fullHealth;
        // Ends the fight at once: fighting() is false from here, so attacks are ignored until
        // arrival_ ticks.
        fightEndsAt_ = 0;
        arrivesAt_ = Clock::now() + waitTime;
        arrival_.start();
    }

    Timer arrival_{waitTime, 1};
    bool watching_ = false;                              // in the boss's window
    s64 arrivesAt_ = 0, fightEndsAt_ = 0, coolsAt_ = 0;  // by the clock
    s32 health_ = fullHealth, damage_ = 0, encourage_ = 0;
    bool rewardWaits_ = false;
};

const Script::Registration<BossScript> registration;

}  // namespace
