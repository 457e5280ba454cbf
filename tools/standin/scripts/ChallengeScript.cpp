/*
 * Answers the gate road's requests from sample data: it lists five gates, opens a duel at the one
 * in progress, plays its bouts and reports each outcome. The samples are constant; progress lives
 * in states_, which keeps their order. Opening a duel picks the gate and fills both sides' hearts,
 * and bouts, all-in switches and heart purchases must then name that same gate. Nothing here
 * resets progress, so it lasts as long as the script object.
 */
#include <array>
#include <vector>

#include "net/message/data/CommonItem.h"
#include "net/message/s2c/SiliconvalleyroadGCMessage.h"
#include "standin/Script.h"

namespace {

constexpr int levelLocked = 0, afterPrevious = 1, inProgress = 2, passed = 3;
constexpr int won = 1, drawn = 2, lost = 3;
constexpr int bossHearts = 2, playerHearts = 8, mostHearts = 10, hpPrice = 20;
constexpr s16 material = 10;

struct Name {
    const char *english, *chinese;
};
struct GateSample {
    int id;
    Name name;
    int state, level;
};
// The id is the position plus one, which openDuel and bout rely on when they turn a gate's number
// into an index of states_.
constexpr GateSample gateSamples[] = {
    {1, {"Chip Street", "芯片街"}, passed, 10},       {2, {"Data Park", "数据园"}, inProgress, 20},
    {3, {"Cloud Tower", "云塔"}, afterPrevious, 30},  {4, {"Robot Hall", "机器人馆"}, afterPrevious, 40},
    {5, {"Quantum Gate", "量子门"}, levelLocked, 60},
};
struct RewardSample {
    int id;
    Name name;
};
constexpr RewardSample rewardSamples[] = {
    {511, {"Gold Bag", "金币袋"}}, {512, {"Fine Oil", "精油"}}, {509, {"Diamond", "钻石"}}};
// The boss shows these in turn.
constexpr int bossGestures[] = {2, 1, 3, 3, 2};

/// Whether the first gesture beats the second: 1 beats 2, 2 beats 3 and 3 beats 1.
bool beats(int one, int other) { return one % 3 + 1 == other; }

/// The five gates, and the duel at the one in progress: two won bouts pass it.
class ChallengeScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        for (const GateSample& gate : gateSamples) states_.push_back(gate.state);
        server.on(CG_SVROAD_PANEL, {this, &ChallengeScript::pushGates});
        server.on(CG_SVROAD_GATE_PANEL, [this](Request& request) { openDuel(request.read<s32>()); });
        server.on(CG_SVROAD_START, [this](Request& request) {
            const auto [gameId, gesture, one] = request.read<s32, s32, s32>();
            if (gameId == gameId_ && one == 1) bout(gesture);
        });
        server.on(CG_SVROAD_CRAZY, [this](Request& request) {
            if (request.read<s32>() != gameId_) return;
            // The switch shows only in the next duel message; a lost bout costs one heart whether
            // it is on or off.
            allIn_ = !allIn_;
            server.push(gc::GC_REPLY_CLIENT{});
        });
        server.on(CG_SVROAD_ADDJETTON, [this](Request& request) {
            // A duel opens with eight hearts, so two purchases reach the limit of ten; the next is
            // dropped before diamonds are taken and gets no reply.
            if (request.read<s32>() != gameId_ || playerHp_ >= mostHearts) return;
            server.add(&SamplePlayer::diamonds, -hpPrice);
            ++playerHp_;
            server.push(duel());
            server.push(gc::GC_REPLY_CLIENT{});
        });
    }

    std::string text(const Name& name) const { return server.text(name.english, name.chinese); }

    void pushGates() {
        gc::GC_SVROAD_PANEL list;
        for (std::size_t i = 0; i < std::size(gateSamples); ++i) {
            const GateSample& gate = gateSamples[i];
            list.gates.push_back({gate.id, gate.id, text(gate.name), states_[i],
                                  i > 0 ? text(gateSamples[i - 1].name) : "",
                                  server.text("Gold, oil and diamonds", "金币、精油和钻石"), gate.level});
        }
        server.push(list);
    }

    std::vector<Ref<CommonItem>> rewards() const {
        std::vector<Ref<CommonItem>> made;
        for (const RewardSample& sample : rewardSamples) {
            const auto item = made.emplace_back(make<CommonItem>());
            item->templateId = sample.id;
            item->icon = std::to_string(sample.id);
            item->name = text(sample.name);
            item->itemCatalogue = material;
            item->rarity = 3;
            item->count = 1;
        }
        return made;
    }

    gc::GC_SVROAD_GATE_PANEL duel() const {
        return {gameId_, allIn_ ? 1 : 0, rewards(), server.text("Boss Lin", "林总"), bossHp_, playerHp_, hpPrice};
    }

    void openDuel(int gateId) {
        // Zero or a negative id wraps to a huge index here, so the one comparison below refuses
        // ids at both ends.
        const std::size_t at = std::size_t(gateId - 1);
        if (at >= states_.size() || states_[at] != inProgress) return;
        gameId_ = gateId;
        // Hearts start afresh, but bouts_ and allIn_ carry over from the duel before.
        bossHp_ = bossHearts;
        playerHp_ = playerHearts;
        server.push(duel());
    }

    void bout(int gesture) {
        // bouts_ counts across duels, so the boss's sequence goes on where it stopped. At the very
        // start the boss shows 2 and then 1: answering 1 and then 3 wins both bouts and passes the
        // gate.
        const int boss = bossGestures[bouts_++ % std::size(bossGestures)];
        const int outcome = gesture == boss ? drawn : beats(gesture, boss) ? won : lost;
        int hpLost = 0;
        if (outcome == won) {
            hpLost = 1;
            --bossHp_;
        } else if (outcome == lost) {
            hpLost = 1;
            --playerHp_;
        }
        const bool gatePassed = bossHp_ <= 0;
        if (gatePassed) {
            const std::size_t at = std::size_t(gameId_ - 1);
            states_[at] = passed;
            // Passing gate 2 puts gate 3 in progress; after the last gate there is none to open.
            if (at + 1 < states_.size()) states_[at + 1] = inProgress;
        }
        // duel() is read after the hearts have changed, so the result carries the new counts, and
        // the exit is sent only after it.
        server.push(gc::GC_SVROAD_GAME_RESULT{duel(), gesture, boss, hpLost, gatePassed ? 1 : 0, outcome});
        if (playerHp_ <= 0) server.push(gc::GC_GATEPANEL_EXIT{});
    }

    std::vector<int> states_;
    int gameId_ = 0, bossHp_ = 0, playerHp_ = 0, bouts_ = 0;
    bool allIn_ = false;
};

const Script::Registration<ChallengeScript> registration;

}  // namespace
