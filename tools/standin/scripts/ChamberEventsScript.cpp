/*
 * Plays the server's side of the chamber events with sample data kept in the script's fields.
 * Requests change those fields, and the push methods build whole panels from them. Arrival at the
 * holdings puts counters and states back to their starting values and announces the quest. Time
 * passes only by comparison with the clock when a panel is built; no timer pushes an update by
 * itself.
 */
#include <algorithm>

#include "net/message/s2c/CommerceactivityGCMessage.h"
#include "net/message/s2c/CommercemeetingGCMessage.h"
#include "net/message/s2c/CommercequestGCMessage.h"
#include "net/message/s2c/FeedcatGCMessage.h"
#include "platform/Clock.h"
#include "standin/Script.h"

namespace {

// These ids go out in the list and come back in join(). They don't match the pictures: congress is
// 3 with picture 4, and dice is 4 with picture 3, so one can't stand in for the other.
enum Event : s32 { quest = 1, cat = 2, congress = 3, dice = 4 };
// The pictures of the chamber's activities: a list, a cat, dice and a handshake.
constexpr s32 questIcon = 1, catIcon = 2, diceIcon = 3, congressIcon = 4;
// The order matters: the quest handler clamps what the client sends to the span from unseen to
// rewarded. The value done is worked out in pushQuest and never stored in state_.
enum State : s32 { unseen, seen, accepted, done, givenUp, rewarded };

// member() and request() index people directly, so people needs at least as many names as members
// says.
constexpr int members = 9, seats = 8, refreshCd = 30, askWait = 90;  // seconds
constexpr u32 memberIds = 9100;
constexpr int congressReputation = 120;
constexpr std::int64_t questTime = 10000;  // milliseconds from accepting to done
const char* const people[] = {"Jordan", "Mei", "Casey", "Hao", "Quinn", "Lin", "Drew", "Yu", "Avery"};

/// The chamber's events: a list of four, a daily quest that walks its states and its help lists of two pages, a
/// fortune cat of four foods with records, and a congress that fills as the player joins and summons, and ends.
class ChamberEventsScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Holdings, {this, &ChamberEventsScript::enter});
        server.on(MessageType::CG_COMMERCE_ACTIVITY_LIST, [this](Request&) { pushList(); });
        server.on(MessageType::CG_CLICK_COMMERCE_ACITVITY, [this](Request& request) { join(request.read<s32>()); });
        server.on(MessageType::CG_COMMORCE_QUEST, [this](Request& request) {
            const s32 wanted = request.read<s32>();
            // Asking for done (3) collects the reward and stores rewarded (5). Other numbers are
            // held in range: 2 stays accepted, 9 becomes 5 and -1 becomes 0.
            state_ = wanted == done ? rewarded : std::clamp(wanted, s32(unseen), s32(rewarded));
            if (state_ == accepted) acceptedAt_ = Clock::now();
            pushQuest();
            // The quest's reward is taken: no chamber event calls for the player any more.
            if (state_ == rewarded) server.push(gc::GC_COMMERCE_MEMBER_HAS_PRIZE{});
        });
        server.on(MessageType::CG_MODIFY_STAR, [this](Request&) {
            stars_ = std::min(stars_ + 1, 4);
            pushQuest();
        });
        server.on(MessageType::CG_REFRASH_QUEST, [this](Request&) {
            type_ = (type_ + 1) % 3;
            cdUntil_ = Clock::now() + refreshCd * 1000;
            pushQuest();
        });
        server.on(MessageType::CG_COMEBACK_QUEST, [this](Request&) { pushQuest(); });
        server.on(MessageType::CG_REQUEST_REFRASH, [this](Request&) { pushAsk(); });
        server.on(MessageType::CG_REQUEST_REFRASH_QUEST, [this](Request& request) {
            asked_ = request.read<Long>();
            askedUntil_ = Clock::now() + askWait * 1000;
            ++asks_;
            server.push(gc::GC_RESPONDS_REFRASH{asked_, askWait});
        });
        server.on(MessageType::CG_HELP_REFRASH, [this](Request&) {
            gc::GC_HELP_REFRASH list{{}, 5, helps_};
            // This lambda leaves its parameter unnamed, so request(i) is the member function; the
            // next handler names its parameter request and has to write this->request.
            for (int i = 0; i < members; ++i) list.requests.push_back(request(i));
            server.push(list);
        });
        server.on(MessageType::CG_HELP_REFRASH_QUEST, [this](Request& request) {
            const Long id = request.read<Long>();
            // Ids run from 9100 to 9108, so 9103 gives index 3; an id outside them is ignored
            // without a reply.
            const int i = int(id.value() - memberIds);
            if (i < 0 || i >= members) return;
            ++helped_[i];
            ++helps_;
            server.push(gc::GC_HELP_REFRASH_QUEST{this->request(i), 5, helps_});
        });
        server.on(MessageType::CG_FEED_ACTION, [this](Request& request) { feed(request.read<s32>()); });
        server.on(MessageType::CG_OPEN_COMMERCEMEETING, [this](Request&) { pushCongress(); });
        server.on(MessageType::CG_JOIN_COMMERCEMEETING, [this](Request& request) {
            // Any value but 1, and a second join, only shows the congress again.
            const s32 how = request.read<s32>();
            if (how == 1 && !joined_) {
                joined_ = true;
                ++seated_;
            }
            settle();
        });
        server.on(MessageType::CG_COMMERCEMEETING_CALL_MEMBERS_JOIN, [this](Request&) {
            ++seated_;
            settle();
        });
    }

    // acceptedAt_ needs no reset: it is read only while the quest is accepted, and accepting sets
    // it.
    void enter() {
        state_ = unseen;
        stars_ = 2;
        type_ = 0;
        cdUntil_ = askedUntil_ = 0;
        asks_ = helps_ = 0;
        std::fill(std::begin(helped_), std::end(helped_), 0);
        level_ = 3;
        spirit_ = 40;
        records_.clear();
        seated_ = 2;
        joined_ = false;
        // Names the quest as the event that calls for the player; the same message with an empty
        // list goes out once the reward is taken.
        server.push(gc::GC_COMMERCE_MEMBER_HAS_PRIZE{{quest}});
    }

    void pushList() {
        gc::GC_COMMERCE_ACTIVITY_LIST list;
        const auto event = [&](s32 id, s32 icon, const char* en, const char* cn, s32 buttonState, const char* label,
                               const char* labelCn) {
            list.activities.push_back({.activityId = id,
                                       .name = server.text(en, cn),
                                       .detail = server.text("All day", "全天"),
                                       .desc = server.text("Play with your chamber", "和商会成员一起参与"),
                                       .stateDesc = server.text("Open", "进行中"),
                                       .state = buttonState ? 1 : 0,
                                       .icon = icon,
                                       .buttonState = buttonState,
                                       .content = server.text(label, labelCn)});
        };
        event(quest, questIcon, "Daily Quest", "每日任务", 1, "Join", "参加");
        event(cat, catIcon, "Fortune Cat", "招财猫", 1, "Feed", "喂养");
        event(congress, congressIcon, "Trade Congress", "商务会议", 1, "Join", "参加");
        event(dice, diceIcon, "Chamber Dice", "商会骰子", 1, "Join", "参加");
        server.push(list);
    }

    void join(s32 id) {
        if (id == quest) return pushQuest();
        if (id == cat) return pushCat();
        if (id == congress) return pushCongress();
    }

    // The quest.

    void pushQuest() {
        const char* const types[][2] = {{"Trade", "贸易"}, {"Escort", "护航"}, {"Battle", "战斗"}};
        // The remaining milliseconds are cut to whole seconds, so 29,999 is sent as 29, and a
        // moment already past gives 0 rather than a negative count.
        const int left = int(std::max<std::int64_t>(0, cdUntil_ - Clock::now()) / 1000);
        // The client is told done once more than 10,000 ms have passed since accepting, while
        // state_ itself stays accepted until the next quest request. The first reward grows with
        // the stars: two give 30,000 and the limit of four gives 60,000.
        gc::GC_COMMORCE_QUEST message{
            .stars = stars_,
            .name = server.text(types[type_][0], types[type_][1]),
            .text = server.text("Win <font color='#22ab37'>3</font> negotiations today.",
                                "今天赢得<font color='#22ab37'>3</font>次谈判。"),
            .refreshCdSeconds = left,
            .quality = type_ + 2,
            .rewards = {{.currencyMoneyType = 2, .num = 15000 * stars_}, {.currencyMoneyType = 4, .num = 80}},
            .state = state_ == accepted && Clock::now() - acceptedAt_ > questTime ? s32(done) : state_,
        };
        server.push(message);
    }

    // The values are derived from the index: star runs 1, 4, 3, 2 and repeats, and every third
    // person, starting with index 2, is offline.
    RequestRefrashInfoData member(int i) const {
        return {.name = people[i],
                .roleUUID = Long(memberIds + u32(i)),
                .star = 1 + (i * 3) % 4,
                .maxTimes = 5,
                .curTimes = i % 5,
                .roleOnline = i % 3 != 2};
    }

    // Each help moves the nature on by one and wraps after 5: index 4 starts at 5 and goes to 1
    // after one help.
    HelpRefrashInfoData request(int i) const {
        return {.name = people[i],
                .roleUUID = Long(memberIds + u32(i)),
                .questType = server.text("Trade", "贸易"),
                .questNature = 1 + (i + helped_[i]) % 5,
                .maxTimes = 5,
                .curTimes = helped_[i],
                .questSate = i % 6,
                .roleOnline = i % 3 != 2};
    }

    void pushAsk() {
        gc::GC_REQUEST_REFRASH list{{}, 5, asks_, asked_, 0};
        for (int i = 0; i < members; ++i) list.members.push_back(member(i));
        list.waitSeconds = int(std::max<std::int64_t>(0, askedUntil_ - Clock::now()) / 1000);
        server.push(list);
    }

    // The cat.

    std::vector<CatFoodInfoData> foods() const {
        const char* const names[][2] = {{"Fish", "小鱼"}, {"Milk", "牛奶"}, {"Caviar", "鱼子酱"}, {"Gold Bar", "金条"}};
        std::vector<CatFoodInfoData> all;
        // Food 1 costs 1000 in money type 2; the others cost 20, 40 and 60 in money type 1. The
        // fourth is sent unlit, and feed() refuses it to match.
        for (int i = 0; i < 4; ++i)
            all.push_back({.name = server.text(names[i][0], names[i][1]),
                           .bless = 1 + i,
                           .honor = 10 * (i + 1),
                           .cost = i == 0 ? 1000 : 20 * i,
                           .moneyType = i == 0 ? 2 : 1,
                           .needVipLevel = i,
                           .isLighted = i < 3 ? 1 : 0,
                           .isEnough = 1,
                           .foodType = i + 1,
                           .picId = i + 1});
        return all;
    }

    void pushCat() { server.push(gc::GC_FEED_CAT_PANNEL_CONTENT{level_, spirit_, 100, 5, 0, records_, foods()}); }

    void feed(s32 foodType) {
        if (foodType < 1 || foodType > 3) return;
        spirit_ += 10 * foodType;
        // spirit_ is below 100 before feeding and gains at most 30, so one subtraction is enough.
        // From 40, food 3 twice reaches 100: the level rises and spirit_ returns to 0.
        if (spirit_ >= 100) {
            spirit_ -= 100;
            ++level_;
        }
        const std::string link = "<a href='event:20000-" + server.player.id.toHex() + "-" + server.player.name + "'>" +
                                 server.player.name + "</a>";
        records_.push_back(link + server.text(" fed the cat", " 喂养了招财猫"));
        pushCat();
        server.push(gc::GC_HUMAN_BENIFIT{1, level_, 5 * foodType, 3});
    }

    // The congress.

    void pushCongress() {
        gc::GC_COMMERCEMEETING_LIST list{{}, std::max(0, seats - seated_), joined_ ? 0 : 1};
        list.members.push_back(
            {.id = Long(memberIds + 100), .rolePhotoId = 0, .roleName = server.text("Boss", "会长"), .joinType = 0});
        if (joined_)
            list.members.push_back({.id = server.player.id,
                                    .rolePhotoId = server.player.photo,
                                    .roleName = server.player.name,
                                    .joinType = 1});
        // Fills the seats left after the boss and the player, so the list has seated_ entries:
        // with two seated and the player not joined, only Mei (index 1) is added.
        for (int i = int(list.members.size()); i < seated_; ++i)
            list.members.push_back({.id = Long(memberIds + u32(i)),
                                    .rolePhotoId = 100 + i % 4,
                                    .roleName = people[i % members],
                                    .joinType = i % 2 ? 2 : 1});
        server.push(list);
    }

    // The full table is pushed before the congress ends, so the client sees the last arrival. Then
    // it starts over with two seated; that is not pushed and shows at the next opening.
    void settle() {
        seated_ = std::min(seated_, seats);
        pushCongress();
        if (seated_ < seats) return;
        server.push(gc::GC_FINISH_COMMERCEMEETING{congressReputation});
        seated_ = 2;
        joined_ = false;
    }

    s32 state_ = unseen;
    int stars_ = 2, type_ = 0;
    std::int64_t cdUntil_ = 0, askedUntil_ = 0, acceptedAt_ = 0;
    Long asked_;
    int asks_ = 0, helps_ = 0;
    int helped_[members] = {};
    int level_ = 3, spirit_ = 40;
    std::vector<std::string> records_;
    // Counts the boss and, once joined, the player.
    int seated_ = 2;
    bool joined_ = false;
};

const Script::Registration<ChamberEventsScript> registration;

}  // namespace
