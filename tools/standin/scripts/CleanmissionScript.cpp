/*
 * Plays repeated stage runs without a timer: a run stores when it started, and a check works out
 * from the clock how many rounds have ended. While a run exists, open answers with its progress
 * and start does nothing. check reports the ended rounds one at a time, takes the power for each
 * and closes the run after the last. progress and bonus read the run, so they may be called only
 * while it exists.
 */
#include <optional>

#include "net/message/s2c/CleanmissionGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "platform/Clock.h"
#include "shell/constants/ConstantType.h"
#include "standin/Script.h"
#include "standin/scripts/MissionSamples.h"

namespace {

constexpr s32 roundTime = 20000;  // milliseconds
constexpr s32 negotiationCost = 5, sweepCost = 10;
constexpr int blessedEvery = 3;  // the blessing falls on every third round
constexpr s32 blessingPercent = 10;
constexpr s16 floatingTip = 1;
constexpr int dropCatalogue = 15;

// name holds the English text and then the Chinese, in the order in which server.text takes them.
struct Drop {
    s32 templateId;
    const char *name[2], *icon;
    s32 quality;
};
constexpr Drop drops[] = {
    {9601, {"Contract", "合同"}, "512", 2},
    {9602, {"Gold Pen", "金笔"}, "515", 3},
    {9603, {"Company Seal", "公司印章"}, "520", 4},
};

/// Repeated battles on a stage of the campaign and sweeps of an elite map. A run has its rounds end one by one on the
/// clock; the client learns of them when it checks, and a finish ends them all at once.
class CleanmissionScript final : public Script {
public:
    using Script::Script;

private:
    struct Run {
        s32 kind, index, rounds, autoSell;
        s64 startedAt;
        // Stays below rounds between requests, because check ends the run as soon as the two are
        // equal.
        int reported = 0;  // rounds told to the client
    };

    void build() override {
        server.onEnter(Arrival::Notices, [this] {
            if (run_) server.push(progress(0));
        });
        server.on(MessageType::CG_OPEN_CLEAN_MISSION_DLG, [this](Request& request) {
            const auto [kind, index] = request.read<s32, s32>();
            open(kind, index);
        });
        server.on(MessageType::CG_START_CLEAN_MISSION, [this](Request& request) {
            const auto [kind, index, rounds, autoSell] = request.read<s32, s32, s32, s32>();
            start(kind, index, rounds, autoSell);
        });
        server.on(MessageType::CG_CHECK_CLEAN_MISSION, [this](Request&) { check(false); });
        server.on(MessageType::CG_FINISH_CLEAN_MISSION, [this](Request&) { check(true); });
        server.on(MessageType::CG_STOP_CLEAN_MISSION, [this](Request& request) {
            // Closing the window leaves the run going.
            if (request.read<s32>() == 1 && run_) end();
        });
        server.on(MessageType::CG_GET_ITEM_INFO_TIPS, [this](Request& request) {
            const s32 templateId = request.read<s32>();
            for (const Drop& drop : drops) {
                if (drop.templateId == templateId) server.push(gc::GC_GET_ITEM_INFO_TIPS{item(drop)});
            }
        });
    }

    // A kind other than the sweep is priced as a negotiation.
    static s32 costOf(s32 kind) { return kind == ConstantType::SAO_DANG_TYPE ? sweepCost : negotiationCost; }

    void open(s32 kind, s32 index) {
        if (run_) return server.push(progress(0));
        if (kind != ConstantType::TAN_PAN_TYPE && kind != ConstantType::SAO_DANG_TYPE) return;
        // maxRounds is a whole division: 47 power allow 47 / 5 = 9 rounds of negotiation or 47 /
        // 10 = 4 sweeps.
        server.push(gc::GC_OPEN_CLEAN_MISSION_DLG{.kind = kind,
                                                  .stageIndex = index,
                                                  .timePerRound = roundTime,
                                                  .powerPerRound = costOf(kind),
                                                  .power = server.player.power,
                                                  .maxRounds = server.player.power / costOf(kind),
                                                  .hasLog = ranBefore_ ? 1 : 0,
                                                  .targets = targets(kind, index)});
    }

    void start(s32 kind, s32 index, s32 rounds, s32 autoSell) {
        if (run_) return;
        if (rounds < 1) return tell("Choose at least one round.", "请至少选择一轮。");
        // The power for the whole run must be there at the start, but nothing is taken yet; check
        // takes it round by round.
        if (rounds * costOf(kind) > server.player.power) return tell("Not enough strength.", "体力不足。");
        run_ = Run{kind, index, rounds, autoSell, Clock::now()};
        // Name and targets are worked out once and sent again with each progress message, so both
        // have to be set before the first push.
        name_ = nameOf(kind, index);
        targets_ = targets(kind, index);
        server.push(progress(0));
    }

    /// Tells of each round that has ended since the last check, then of the end of the run.
    void check(bool finishNow) {
        if (!run_) return;
        // Full rounds since the start, capped at the number ordered: 50 seconds into a run of five
        // gives 50000 / 20000 = 2. A finish takes the full number whatever the clock says.
        const int ended =
            finishNow ? run_->rounds : int(std::min<s64>(run_->rounds, (Clock::now() - run_->startedAt) / roundTime));
        // No further round has ended, so the client gets the present state without a bonus.
        if (ended == run_->reported) return server.push(progress(0));
        while (run_->reported < ended) {
            // reported moves on before the message is built, because progress takes the rounds
            // left and the next stage from it.
            const int round = ++run_->reported;
            server.add(&SamplePlayer::power, -costOf(run_->kind));
            if (round % blessedEvery == 0) server.push(gc::GC_BENIFIT{round, 1, blessingPercent});
            server.push(progress(round));
        }
        // Comes after the loop because progress still needs the run for the last round.
        if (ended == run_->rounds) end();
    }

    // Serves both a completed run and one broken off. In the second case the rounds not yet
    // reported are dropped, and their power was never taken.
    void end() {
        run_.reset();
        ranBefore_ = true;
        server.push(gc::GC_STOP_CLEAN_MISSION{});
    }

    gc::GC_DOING_CLEAN_MISSION_DLG progress(int finishedRound) const {
        const int reported = run_->reported;
        // Follows the clock and not the rounds reported. A check that comes after the last round's
        // time gives a negative number, which the message raises to 0.
        const s64 left = s64(run_->rounds) * roundTime - (Clock::now() - run_->startedAt);
        gc::GC_DOING_CLEAN_MISSION_DLG message{.kind = run_->kind,
                                               .stageName = name_,
                                               .timeLeft = s32(std::max<s64>(0, left)),
                                               .roundsLeft = run_->rounds - reported,
                                               .nextStageIndex = reported < run_->rounds ? reported + 1 : 0,
                                               .autoSell = run_->autoSell,
                                               .targets = targets_};
        // A finishedRound of 0 means that no round is being told of, and lastRound is then left
        // unset.
        if (finishedRound > 0) message.lastRound = bonus(finishedRound);
        return message;
    }

    CleanMissionBonusInfo bonus(int round) const {
        // Works out what the client is shown; the player's own figures are not changed here. Round
        // 4 shows 800 + 40 * 4 = 960 gold, 2 honor and a drop.
        CleanMissionBonusInfo bonus{.round = round, .enemyName = name_, .exp = 150, .gold = 800 + 40 * round};
        if (round % 4 == 0) bonus.honor = 2;
        if (round % 2 == 0) {
            // Even rounds go through the drops in turn, beginning with the second: round 2 gives
            // index 1, round 4 index 2 and round 6 index 3 % 3 = 0.
            const Drop& drop = drops[std::size_t(round / 2) % std::size(drops)];
            bonus.cleanMissionItemList.push_back({.tplId = drop.templateId,
                                                  .itemName = server.text(drop.name[0], drop.name[1]),
                                                  .itemNum = 1,
                                                  .itemColor = drop.quality,
                                                  .status = run_->autoSell});
        }
        return bonus;
    }

    /// A negotiation's possible drops, or the stages that a sweep runs through.
    std::vector<CleanMissionTargetInfo> targets(s32 kind, s32 index) const {
        std::vector<CleanMissionTargetInfo> found;
        if (kind == ConstantType::TAN_PAN_TYPE) {
            for (const Drop& drop : drops)
                found.push_back({drop.templateId, server.text(drop.name[0], drop.name[1]), 1, drop.quality});
            return found;
        }
        s32 quality = 1;
        // A stage has no item template, hence the 0, and its quality is its place in the list,
        // counted from 1.
        for (const SampleName& stage : sampleStageNames(index))
            found.push_back({0, server.text(stage.english, stage.chinese), 1, quality++});
        return found;
    }

    std::string nameOf(s32 kind, s32 index) const {
        const auto name = kind == ConstantType::SAO_DANG_TYPE ? sampleMapName(index) : sampleStageName(index);
        // An index without a sample name gives an empty string.
        return name ? server.text(name->english, name->chinese) : std::string();
    }

    Ref<CommonItem> item(const Drop& drop) const {
        const auto item = make<CommonItem>();
        item->templateId = drop.templateId;
        item->name = server.text(drop.name[0], drop.name[1]);
        item->desc = server.text("Won in negotiations.", "谈判所得。");
        item->icon = drop.icon;
        item->rarity = drop.quality;
        item->itemCatalogue = dropCatalogue;
        return item;
    }

    void tell(const std::string& english, const std::string& chinese) {
        server.push(gc::GC_SYSTEM_MESSAGE{server.text(english, chinese), 0, floatingTip});
    }

    std::optional<Run> run_;
    std::string name_;
    std::vector<CleanMissionTargetInfo> targets_;
    bool ranBefore_ = false;
};

const Script::Registration<CleanmissionScript> registration;

}  // namespace
