/*
 * Runs the training panel on courses_, which maps a secretary's id to the end time and mode of the
 * course. Starting, stopping, changing mode and speeding up each end in pushPanel(), which first
 * drops the courses that have ended or whose secretary is no longer hired, then sends the queue
 * count and the whole panel. No timer ends a course; it is removed when a panel is next pushed.
 * Secretaries belong to SecretaryScript and are looked up there by id.
 */
#include <algorithm>

#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "net/message/s2c/TrainingGCMessage.h"
#include "platform/Clock.h"
#include "shell/CDManager.h"
#include "shell/constants/ConstantType.h"
#include "standin/scripts/CoolDownScript.h"
#include "standin/scripts/SecretaryScript.h"

namespace {

constexpr int hour = 3'600'000;  // milliseconds
constexpr int slotPrice = 20;    // diamonds
constexpr int speedUpCost = 300, speedUpExp = 450, speedUpWait = 60'000;

// Each entry holds an id, a time in hours, a currency and a cost. start() finds the entry by id
// and multiplies the time by hour.
const std::vector<TrainingTimeInfoData> durations{{1, 2, ConstantType::MONEY_TYPE_JIN_BI, 1000},
                                                  {2, 8, ConstantType::MONEY_TYPE_JIN_BI, 3500}};

/// The training slots. Nobody trains at first, and one duration and one mode are held back as if for a higher VIP.
class TrainingScript final : public Script {
public:
    using Script::Script;

private:
    struct Course {
        s64 endsAt;  // by the clock
        std::size_t mode = 0;
    };

    void build() override {
        server.onEnter(Arrival::Notices, {this, &TrainingScript::enter});
        server.on(MessageType::CG_SHOW_TRAINING_PANEL, [this](Request&) { pushPanel(); });
        server.on(MessageType::CG_START_TRAINING, {this, &TrainingScript::start});
        server.on(MessageType::CG_CHANGE_TRAINING_MODE, {this, &TrainingScript::changeMode});
        server.on(MessageType::CG_RAPID_TRAINING, {this, &TrainingScript::speedUp});
        server.on(MessageType::CG_ONE_KEY_UPDATE_TRAIN, {this, &TrainingScript::speedUp});
        server.on(MessageType::CG_STOP_TRAINING, [this](Request& request) {
            // Erasing an id that is not training does nothing, and the panel is sent either way.
            courses_.erase(request.read<Long>());
            pushPanel();
        });
        server.on(MessageType::CG_BUY_TRAINING_QUEUE, [this](Request&) {
            ++slots_;
            server.add(&SamplePlayer::diamonds, -slotPrice);
            pushPanel();
        });
        server.on(MessageType::CG_SHOW_TRAINING_MODE_DIALOG, [this](Request& request) {
            server.push(gc::GC_SHOW_TRAINING_MODE_DIALOG{request.read<Long>(), modes()});
        });
    }

    // The order matters: a course stores its mode as a position in this list, and changeMode()
    // takes a place counted from 1.
    std::vector<TrainingModeInfoData> modes() const {
        return {{1, server.text("Normal", "普通模式"), 100},
                {2, server.text("Intensive", "加强模式"), 120},
                {3, server.text("Elite", "精英模式"), 150}};
    }

    void enter() {
        const TipsInfoData tips[] = {
            {1008, server.text("One more slot for 20 diamonds.", "花费20钻石增加一个培训位。")},
            {7620, server.text("120% experience", "获得120%经验")},
            {7621, server.text("150% experience", "获得150%经验")},
            {7687, server.text("VIP 4 opens 24 hours", "VIP4开启24小时培训")},
            {7688, server.text("VIP 5 opens Master", "VIP5开启大师模式")},
        };
        for (const auto& tip : tips) server.push(gc::GC_UPDATE_TIPS_INFO{tip});
        pushQueue();
    }

    void start(Request& request) {
        const auto [id, durationId] = request.read<Long, s32>();
        const auto duration = std::ranges::find(durations, durationId, &TrainingTimeInfoData::id);
        // An unknown duration or a full set of slots ends the request without a reply, before any
        // gold is taken.
        if (duration == durations.end() || std::ssize(courses_) >= slots_) return;
        // Duration 2 ends 8 * 3,600,000 = 28,800,000 ms from now and costs 3500 gold. The course
        // begins in mode 0, Normal; for an id already in the map this replaces the old course,
        // mode included.
        courses_[id] = {Clock::now() + duration->time * hour};
        server.add(&SamplePlayer::gold, -duration->cost);
        pushPanel();
    }

    void changeMode(Request& request) {
        const auto [id, place] = request.read<Long, s32>();
        // The course must exist already, because courses_[id] below would otherwise create one.
        // Places run from 1 to 3 and are stored as 0 to 2.
        if (!courses_.contains(id) || place < 1 || place > std::ssize(modes())) return;
        courses_[id].mode = std::size_t(place - 1);
        pushPanel();
    }

    void speedUp(Request& request) {
        const auto secretary = server.script<SecretaryScript>()->hired(request.read<Long>());
        if (!secretary) return;
        secretary->exp += speedUpExp;
        // The surplus carries over: with expMax at 1000, 700 + 450 = 1150 leaves 150 and one more
        // level. One call raises the level by one at most and leaves expMax as it was.
        if (secretary->exp >= secretary->expMax) {
            secretary->exp -= secretary->expMax;
            ++secretary->level;
        }
        server.push(gc::GC_SECRETARY_INFO{secretary});
        // The price is paid in the player's own experience: 300 of it buys the secretary 450.
        server.add(&SamplePlayer::exp, -speedUpCost);
        server.script<CoolDownScript>()->start(CDType::SECRETARY_TUFEI, speedUpWait);
        pushPanel();
    }

    void pushQueue() { server.push(gc::GC_TRAINING_INFO{{s32(courses_.size()), slots_}}); }

    void pushPanel() {
        // This has to run before the counts are read, so that the panel and the queue message
        // leave out ended courses and dismissed secretaries.
        std::erase_if(courses_, [this](const auto& one) {
            return one.second.endsAt <= Clock::now() || !server.script<SecretaryScript>()->hired(one.first);
        });
        // The values are given by position, so their order must match the message's fields. The
        // empty braces are the list of secretaries, which the loop below fills.
        gc::GC_SHOW_TRAINING_PANEL panel{
            s32(courses_.size()), slots_,     {},         durations, ConstantType::MONEY_TYPE_YUE_LI,
            speedUpCost,          speedUpExp, speedUpWait};
        for (const auto& [id, course] : courses_) {
            const auto entry = panel.secretaries.emplace_back(make<TrainingSecretaryInfoData>());
            entry->uuid = id;
            // The time left in milliseconds, not the end time. The longest course, 28,800,000 ms,
            // fits easily in an s32.
            entry->time = s32(course.endsAt - Clock::now());
            entry->modeString = modes()[course.mode].name;
        }
        pushQueue();
        server.push(panel);
    }

    std::map<Long, Course> courses_;
    s32 slots_ = 2;
};

const Script::Registration<TrainingScript> registration;

}  // namespace
