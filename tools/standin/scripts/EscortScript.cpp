/*
 * Plays an escort lane whose convoys hold a start time and a duration, from which the time left is
 * worked out when needed. No timer lands them: pushScene first lets land settle what has arrived,
 * then sends the whole lane. The dialog prepares the player's next flight, with the craft in
 * current_ and an invited friend whose answer comes by timeout; start turns current_ into a
 * convoy. Limits such as the day's escorts and intercepts are counted down here and restored by
 * reset.
 */
#include <fmt/format.h>

#include <algorithm>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "platform/Clock.h"
#include "shell/CDManager.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"
#include "standin/scripts/CoolDownScript.h"

namespace {

constexpr s16 floatingTip = 1;
constexpr int others = 11;         // convoys of other players; the player's makes a dozen
constexpr int minute = 60 * 1000;  // milliseconds
constexpr int interceptCoolDown = 5 * minute;
constexpr int speedUpSaves = 10 * minute;
constexpr int invitationTime = 60 * 1000, answerDelay = 3000;
constexpr int buffTime = 30 * minute;
constexpr int askDelay = 20 * 1000;
constexpr int price = 10;  // diamonds, of a refresh, a call, an inspire and a speed-up

struct Craft {
    const char *english, *chinese;
    s32 gold, reputation, minutes;
};
// A convoy's kind counts from 1, so its craft is at kind - 1. A refresh climbs through them in
// this order.
constexpr Craft crafts[] = {
    {"Biplane", "双翼机", 20000, 200, 30},    {"Airliner", "客机", 30000, 300, 40},
    {"Helicopter", "直升机", 45000, 450, 50}, {"Saucer", "飞碟", 65000, 650, 60},
    {"Rocket", "火箭", 90000, 900, 75},
};

struct Name {
    const char *english, *chinese;
};
constexpr Name pilots[] = {
    {"Mia Wong", "王美娅"},   {"Leo Brandt", "布兰特"},  {"Nora Ellis", "诺拉"},   {"Hugo Park", "朴雨果"},
    {"Ivy Chen", "陈艾薇"},   {"Omar Haddad", "奥马尔"}, {"Zoe Martin", "马佐伊"}, {"Kai Tanaka", "田中凯"},
    {"Ruth Adler", "阿德勒"}, {"Sven Berg", "斯文"},     {"Lina Rossi", "罗丽娜"},
};
constexpr Name friends[] = {{"Ada Novak", "诺娃"}, {"Finn Walsh", "沃尔什"}, {"Maya Singh", "辛格"}};

/// The lane: eleven other convoys that start again when they arrive, and the player's own; three friends, of whom the
/// second always says no, and a call of the saucer on offer.
class EscortScript final : public Script {
public:
    using Script::Script;

private:
    struct Convoy {
        s64 owner;
        int kind;  // 1 to 5
        s64 startedAt;
        int total;  // milliseconds
    };

    void build() override {
        server.onEnter(Arrival::Holdings, [this] { reset(); });
        server.on(MessageType::CG_ENTER_ESCORT_SCENE, [this](Request&) { pushScene(); });
        server.on(MessageType::CG_LEAVE_ESCORT_SCENE, [](Request&) {});
        server.on(MessageType::CG_REQUEST_ESCORT_DIALOG, [this](Request&) { pushDialog(); });
        server.on(MessageType::CG_ESCORT_REFRESH_MESSENGER, [this](Request&) {
            if (current_ >= 5) return tell("You already fly the best craft.", "已经是最好的飞行器了。");
            server.add(&SamplePlayer::diamonds, -price);
            ++current_;
            pushDialog();
        });
        // Works for the offered kind alone, and once until reset, as canCall_ is then cleared.
        server.on(MessageType::CG_ESCORT_CALL_MESSENGER, [this](Request& request) {
            const int kind = request.read<s16>();
            if (!canCall_ || kind != calledKind) return;
            server.add(&SamplePlayer::diamonds, -price);
            current_ = kind;
            canCall_ = false;
            pushDialog();
        });
        server.on(MessageType::CG_ESCORT_INVITE_FRIEND, [this](Request& request) { invite(request.read<Long>()); });
        server.on(MessageType::CG_ESCORT_CANCEL_INVITE, [this](Request&) {
            invited_.clear();
            accepted_ = false;
        });
        server.on(MessageType::CG_START_ESCORT, [this](Request&) { start(); });
        // Five steps of 10 reach the limit of 50.
        server.on(MessageType::CG_ESCORT_ENCOURAGE, [this](Request&) {
            if (encourage_ >= 50) return tell("Your crew is as inspired as it gets.", "鼓舞已达上限。");
            server.add(&SamplePlayer::diamonds, -price);
            encourage_ += 10;
            server.push(gc::GC_ESCORT_ENCOURAGE{encourage_});
        });
        server.on(MessageType::CG_REQUEST_ESCORTOR_DETAIL_INFO,
                  [this](Request& request) { details(s64(request.read<Long>().value())); });
        server.on(MessageType::CG_ATTACK_ESCORTOR, [this](Request& request) { intercept(request.read<Long>()); });
        server.on(MessageType::CG_ESCORT_SPEEDUP, [this](Request& request) { speedUp(request.read<s32>()); });
        server.on(MessageType::CG_ESCORT_SPEEDUP_TIPS, [this](Request& request) {
            const bool finish = request.read<s32>() == 1;
            server.push(gc::GC_ESCORT_SPEEDUP_TIPS{
                finish ? server.text("Spend <font color='#70fe3e'>10 diamonds</font> to land at once.",
                                     "花费<font color='#70fe3e'>10钻石</font>立即到达。")
                       : server.text("Spend <font color='#70fe3e'>10 diamonds</font> to save 10 minutes.",
                                     "花费<font color='#70fe3e'>10钻石</font>节省10分钟。")});
        });
        server.on(MessageType::CG_ESCORT_OPEN_SATELLITE_TIPS, [this](Request&) {
            server.push(gc::GC_ESCORT_OPEN_SATELLITE_TIPS{
                server.text("Open the satellite for everyone on the lane: +20% reputation for 30 minutes.",
                            "为航线上所有人开启卫星：30分钟内声望+20%。")});
        });
        // The end is counted from now, so opening it again replaces the time that was left instead
        // of adding to it.
        server.on(MessageType::CG_ESCORT_OPEN_SCENE_BUFF, [this](Request&) {
            server.add(&SamplePlayer::diamonds, -price);
            unlocker_ = server.player.name;
            buffEnds_ = Clock::now() + buffTime;
            pushBuff();
        });
        server.on(MessageType::CG_ESCORT_ANSWER_INVITE, [this](Request& request) {
            const auto [inviter, accepted] = request.read<Long, s32>();
            if (accepted == 0 || helps_ <= 0) return;
            --helps_;
            tell("You are guarding the convoy of your friend.", "你正在为好友护航。");
        });
    }

    void reset() {
        convoys_.clear();
        const s64 now = Clock::now();
        // Spreads the convoys over their flights: convoy i has flown (i + 1) / 13 of its time, so
        // none has arrived yet. The first is a biplane of 30 minutes with about 27.7 left; the
        // last, also a biplane, has 30 + 10 minutes and about 6 left.
        for (int i = 0; i < others; ++i) {
            const int kind = 1 + (i * 3) % 5;
            const int total = (crafts[kind - 1].minutes + i) * minute;
            convoys_.push_back({7000 + i, kind, now - s64(total) * (i + 1) / (others + 2), total});
        }
        // The player's own helicopter has flown 8 of its 50 minutes, so 42 are left.
        const int own = 3;
        convoys_.push_back({s64(server.player.id.value()), own, now - 8 * minute, crafts[own - 1].minutes * minute});
        attacks_ = 5;
        escorts_ = 2;
        helps_ = 3;
        current_ = 2;
        canCall_ = true;
        encourage_ = 0;
        invited_.clear();
        accepted_ = false;
        unlocker_ = server.text(pilots[0].english, pilots[0].chinese);
        buffEnds_ = now + 20 * minute;
        asked_ = false;
    }

    s64 ownId() const { return s64(server.player.id.value()); }

    // Null when the player has no convoy in the lane. The pointer goes into convoys_, so do not
    // use it after adding or erasing a convoy.
    Convoy* ownConvoy() {
        const auto found = std::ranges::find(convoys_, ownId(), &Convoy::owner);
        return found == convoys_.end() ? nullptr : &*found;
    }

    // Falls to zero and below after arrival; callers test for that or clamp it.
    int left(const Convoy& convoy) const { return int(convoy.total - (Clock::now() - convoy.startedAt)); }

    std::string ownerName(s64 owner) const {
        if (owner == ownId()) return server.player.name;
        const Name& name = pilots[std::size_t(owner - 7000) % std::size(pilots)];
        return server.text(name.english, name.chinese);
    }

    /// Arrived convoys of others take off again; the player's own lands and pays.
    void land() {
        for (Convoy& convoy : convoys_) {
            if (left(convoy) > 0 || convoy.owner == ownId()) continue;
            convoy.startedAt = Clock::now();
        }
        // The pay is read through own before the erase, which makes that pointer invalid. A
        // helicopter brings 45000 gold and 450 honor. Without the erase the next scene would pay
        // again.
        if (Convoy* own = ownConvoy(); own && left(*own) <= 0) {
            server.add(&SamplePlayer::gold, crafts[own->kind - 1].gold);
            server.add(&SamplePlayer::honor, crafts[own->kind - 1].reputation);
            std::erase_if(convoys_, [this](const Convoy& convoy) { return convoy.owner == ownId(); });
            logs_.push_back(server.text("Your convoy has landed safely.", "你的护航已安全抵达。"));
        }
    }

    void pushScene() {
        land();
        gc::GC_ESCORT_SCENE_INFO scene{server.player.id, attacks_, escorts_, helps_, 0, {}};
        for (const Convoy& convoy : convoys_) {
            const auto record = scene.convoys.emplace_back(make<EscortorBaseInfoData>());
            record->playerId = Long(u64(convoy.owner));
            record->name = ownerName(convoy.owner);
            record->messengerId = convoy.kind;
            // A convoy may run out between land and this line, so at least 1 millisecond is sent.
            record->remainTime = std::max(1, left(convoy));
            record->totalTime = convoy.total;
            if (convoy.owner == ownId()) scene.escortRemainTime = record->remainTime;
        }
        server.push(scene);
        // Sample lines for an empty log. If the player's convoy has landed by the first visit, its
        // line is already there and these do not appear.
        if (logs_.empty()) {
            logs_ = {server.text("Leo Brandt intercepted Nora Ellis.", "布兰特拦截了诺拉。"),
                     server.text("Hugo Park guarded Ivy Chen home.", "朴雨果护送陈艾薇安全抵达。"),
                     server.text("Your convoy took off.", "你的护航已起飞。")};
        }
        server.push(gc::GC_ADD_ESCORT_LOGS{logs_});
        server.push(gc::GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT{
            server.text("Double reputation from 20:00 to 22:00", "20:00至22:00声望双倍")});
        server.push(
            gc::GC_ESCORT_PRIZE_ADD_RATE_HINT{server.text("Reputation of convoys +20% today", "今日护航声望+20%")});
        pushBuff();
        // A while after the first visit, a friend asks for a guard.
        if (!std::exchange(asked_, true)) {
            // asked_ lets this run once until reset. Id 8002 is friends[2] in the numbering of the
            // dialog, 8000 plus the index.
            Clock::setTimeout(askDelay, {this, [this] {
                                             const Name& asker = friends[2];
                                             server.push(gc::GC_SHOW_ESCORT_INVITE_DIALOG{
                                                 Long(u64(8002)), 0, server.text(asker.english, asker.chinese), 600});
                                         }});
        }
    }

    void pushBuff() {
        // The time left is held at 0 once the buff has ended, so a late visit does not get a
        // negative one.
        server.push(gc::GC_ESCORT_SCENE_BUFF_SATELLITE{Long(u64(7000)), unlocker_,
                                                       s32(std::max<s64>(0, buffEnds_ - Clock::now())), 20});
    }

    void pushDialog() {
        // The invitation time is sent in full with each dialog once a friend has accepted, and as
        // 0 before that.
        gc::GC_SHOW_ESCORT_DIALOG dialog{current_,  price,    invited_, accepted_ ? invitationTime : 0,
                                         accepted_, attacks_, escorts_, helps_,
                                         0,         {},       {},       {}};
        for (int kind = 1; kind <= 5; ++kind) {
            const Craft& one = crafts[kind - 1];
            dialog.messengers.push_back(
                {kind, server.text(one.english, one.chinese), one.gold, one.reputation, one.minutes * minute});
        }
        for (std::size_t at = 0; at < std::size(friends); ++at) {
            dialog.friends.push_back(
                {Long(u64(8000 + at)), server.text(friends[at].english, friends[at].chinese), s32(3 - at)});
        }
        // The offer stays in the list after use; canCall_ tells whether it is still open.
        dialog.calls.push_back({calledKind, canCall_, price});
        server.push(dialog);
    }

    void invite(Long friendId) {
        // An id below 8000 turns into a huge number in the unsigned cast, so one test covers both
        // ends: 7999 becomes the largest value and is refused, while 8001 becomes 1.
        const auto at = std::size_t(s64(friendId.value()) - 8000);
        if (at >= std::size(friends)) return;
        invited_ = server.text(friends[at].english, friends[at].chinese);
        accepted_ = false;
        Clock::setTimeout(answerDelay, {this, [this, at] {
                                            // Cancelling the invitation or starting the flight
                                            // empties invited_, and an answer that finds it empty
                                            // is dropped.
                                            if (invited_.empty()) return;
                                            if (at == 1) {
                                                invited_.clear();
                                                return server.push(gc::GC_REFUSE_INVITE{});
                                            }
                                            accepted_ = true;
                                            pushDialog();
                                        }});
    }

    // Allows one own convoy at a time, since ownConvoy looks for a single entry; it counts as on
    // its way until a scene has landed it. Both checks come before the count drops, so a refused
    // start costs nothing.
    void start() {
        if (ownConvoy()) return tell("Your convoy is still on its way.", "你的护航尚未结束。");
        if (escorts_ <= 0) return tell("No convoys left today.", "今日护航次数已用完。");
        --escorts_;
        convoys_.push_back({ownId(), current_, Clock::now(), crafts[current_ - 1].minutes * minute});
        invited_.clear();
        accepted_ = false;
        pushScene();
    }

    void details(s64 owner) {
        const auto found = std::ranges::find(convoys_, owner, &Convoy::owner);
        if (found == convoys_.end()) return;
        const Craft& kind = crafts[found->kind - 1];
        // Several values are derived from the owner's id, so they stay the same from one request
        // to the next: 7000 gives 30 + 7 = 37, a remainder of 1 by three and, being even, a
        // friend's name. A tenth of the craft's load is sent too, 2000 gold and 20 reputation for
        // its biplane.
        server.push(gc::GC_SHOW_ESCORTOR_DETAIL_INFO{
            Long(u64(owner)), ownerName(owner), 30 + int(owner % 9), server.text("Harbour Traders", "港口商会"),
            int(owner % 3), 3, std::max(0, left(*found)), owner % 2 == 0 ? server.text("Finn Walsh", "沃尔什") : "",
            kind.gold / 10, kind.reputation / 10, 0, 0, server.text(kind.english, kind.chinese)});
    }

    // The owner is compared with the player's own id and nothing more: the report is built from
    // the language and the battle type alone. The cool-down of 5 minutes starts only if its script
    // is there.
    void intercept(Long owner) {
        if (s64(owner.value()) == ownId()) return tell("You cannot intercept your own convoy.", "不能拦截自己的护航。");
        if (attacks_ <= 0) return tell("No intercepts left today.", "今日拦截次数已用完。");
        --attacks_;
        if (const auto coolDowns = server.script<CoolDownScript>())
            coolDowns->start(CDType::HUHANG_LANJIE, interceptCoolDown);
        server.push(BattleReports::singleReport(
            {.chinese = server.language() == Language::Chinese, .battleType = BattleType::HUSONG}));
    }

    void speedUp(int kind) {
        Convoy* own = ownConvoy();
        if (!own) return tell("You have no convoy on its way.", "你没有正在进行的护航。");
        server.add(&SamplePlayer::diamonds, -price);
        // Kind 1 saves all the time left; other kinds save 10 minutes, or less if less is left.
        const int saved = kind == 1 ? left(*own) : std::min(speedUpSaves, left(*own));
        // Moving the start back leaves total unchanged, which the scene sends as the full length.
        // With 42 minutes left, 10 saved leave 32; with 6 left, 6 are saved and 0 remain. The pay
        // follows when the next scene lands the convoy.
        own->startedAt -= saved;
        const int remain = std::max(0, left(*own));
        server.push(gc::GC_ESCORT_SPEEDUP_RESULT{
            remain > 0 ? server.text("10 minutes saved!", "节省了10分钟！") : server.text("Landed!", "已到达！"),
            remain});
    }

    void tell(const std::string& english, const std::string& chinese) {
        server.push(gc::GC_SYSTEM_MESSAGE{server.text(english, chinese), 0, floatingTip});
    }

    static constexpr int calledKind = 4;

    std::vector<Convoy> convoys_;
    std::vector<std::string> logs_;
    // current_ is a kind from 1 to 5; start and the craft table rely on that range.
    s32 attacks_ = 5, escorts_ = 2, helps_ = 3, current_ = 2, encourage_ = 0;
    bool canCall_ = true, accepted_ = false, asked_ = false;
    // invited_ also serves as the flag of an open invitation: empty means there is none.
    std::string invited_, unlocker_;
    s64 buffEnds_ = 0;
};

const Script::Registration<EscortScript> registration;

}  // namespace
