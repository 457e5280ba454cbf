/*
 * Answers requests about events, offers and a donation from fixed data and a little state in
 * memory. build() binds request types to handlers, and the handlers reply by pushing messages
 * through server. An accepted donation updates the cool-down, progress_ and level_ first and then
 * calls pushDonation(), which reads the same fields back, so the panel shows the result only if
 * the update comes before the push.
 */
#include <algorithm>
#include <map>

#include "net/message/s2c/ActivityGCMessage.h"
#include "net/message/s2c/AllcomeGCMessage.h"
#include "platform/Clock.h"
#include "standin/Script.h"

namespace {

constexpr s32 donationEvent = 9;
constexpr int offers = 20;
constexpr int donationCd = 5000;  // milliseconds
constexpr int donationStep = 30, donationGoal = 100, donationReward = 50;

/// The server's events in every state, a discount festival of twenty offers, and a donation whose cool-down is each
/// role's own and whose every full goal gives a reward to collect.
class EventsScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        // Only the progress goes back to 40 here. level_ and the cool-downs are left alone, so a
        // role that enters again still waits out its old cool-down.
        server.onEnter(Arrival::Holdings, [this] { progress_ = 40; });
        server.on(MessageType::CG_ACTIVITY_LIST, [this](Request&) { server.push(gc::GC_ACTIVITY_LIST{events()}); });
        server.on(MessageType::CG_CLICK_ACITVITY, [this](Request& request) {
            if (request.read<s32>() == donationEvent) pushDonation(0);
        });
        server.on(MessageType::CG_DISCOUNTRATE_LIST, [this](Request&) { pushOffers(); });
        server.on(MessageType::CG_DO_THING, [this](Request& request) {
            if (request.read<s32>() != donationEvent) return;
            // A role that has not donated yet gets an entry of 0 here. The reference points into
            // the map, so the assignment below is what pushDonation() reads back.
            auto& until = cdUntil_[server.player.id.value()];
            if (until > Clock::now()) return pushDonation(0);
            until = Clock::now() + donationCd;
            progress_ += donationStep;
            // From 40, two donations give 70 and then 100, which leaves 0 and raises the level by
            // one. A single subtraction is enough, because the progress stays below 100 between
            // donations and a step adds only 30.
            if (progress_ >= donationGoal) {
                progress_ -= donationGoal;
                ++level_;
                server.push(gc::GC_ALL_COME_PRIZE{1});
            }
            pushDonation(donationStep);
        });
        server.on(MessageType::CG_GET_ALL_COME_PRIZE, [this](Request&) {
            server.add(&SamplePlayer::gold, donationReward);
            server.push(gc::GC_ALL_COME_PRIZE{0});
        });
    }

    std::vector<Ref<ActivityInfoData>> events() const {
        std::vector<Ref<ActivityInfoData>> all;
        const auto event = [&](s32 id, const char* en, const char* cn, s32 state) {
            const auto one = all.emplace_back(make<ActivityInfoData>());
            one->activityId = id;
            one->name = server.text(en, cn);
            one->timeDesc = server.text("12:00-14:00 daily", "每天12:00-14:00");
            one->desc = server.text("Join in for great rewards", "参加可得丰厚奖励");
            one->icon = id;
            one->state = state;
        };
        // Together the six events cover the states 0 to 4, with 2 used twice.
        event(donationEvent, "Snowman", "堆雪人", 1);
        event(1, "Lucky Draw", "幸运抽奖", 2);
        event(3, "Boss Battle", "世界首领", 0);
        event(7, "Gem Ore", "宝石原矿", 3);
        event(6, "Camp War", "阵营战", 4);
        event(11, "3v3 Battle", "3v3团队战", 2);
        return all;
    }

    void pushOffers() {
        gc::GC_DISCOUNTRATE_LIST list{server.text("Discount Festival", "折扣节"), {}};
        for (int i = 0; i < offers; ++i) {
            const std::string n = std::to_string(i + 1);
            // The last of every four offers has an empty activityUi; the others carry the donation
            // event's id after the dash.
            list.entries.push_back({.name = server.text("Offer ", "优惠") + n,
                                    .desc = server.text("Half price today", "今日半价"),
                                    .activityUi = i % 4 == 3 ? "" : "43-" + std::to_string(donationEvent),
                                    .activityUiName = server.text("Go", "前往")});
        }
        server.push(list);
    }

    void pushDonation(int gained) {
        // find() adds no entry for a role that only looks at the panel. A cool-down that ends at
        // 15000 gives 3000 at 12000, and one that has run out gives 0 rather than a negative time.
        const auto found = cdUntil_.find(server.player.id.value());
        const std::int64_t left = found == cdUntil_.end() ? 0 : std::max<std::int64_t>(0, found->second - Clock::now());
        server.push(gc::GC_ALL_COME_PANNEL{
            .activityId = donationEvent,
            .title = server.text("Snowman", "堆雪人"),
            .buttonLabel = server.text("Donate", "捐献"),
            .figureId = 1,
            .backgroundId = 1,
            .level = level_,
            .maxProgress = donationGoal,
            .progress = progress_,
            .cdTime = s32(left),
            .floatingText = gained ? server.text("Thanks!", "谢谢！") : "",
            .gained = gained,
            .effectName = "joinActivityEffect",
            .contributors = {{3, "Casey", 40}, {1, server.player.name, 120}, {2, "Mei", 90}},
        });
    }

    int progress_ = 40, level_ = 2;
    std::map<std::int64_t, std::int64_t> cdUntil_;  // by role
};

const Script::Registration<EventsScript> registration;

}  // namespace
