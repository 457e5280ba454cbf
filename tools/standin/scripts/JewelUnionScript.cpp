#include <algorithm>
#include <vector>

#include "net/message/s2c/JewelryallanceGCMessage.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr int floorsAStage = 12, runLength = 3, bagPlaces = 30;
constexpr int startFight = 1, autoFights = 2, nextStage = 3, lastStage = 4;
constexpr int refreshOn = 1;

struct Name {
    const char *english, *chinese;
};
struct StageSample {
    Name name;
    int icon;
};
constexpr StageSample stageSamples[] = {{{"Emerald Hall", "翡翠厅"}, 641},
                                        {{"Sapphire Hall", "蓝宝石厅"}, 642},
                                        {{"Amethyst Hall", "紫晶厅"}, 643},
                                        {{"Ruby Hall", "红宝石厅"}, 645}};
struct GemSample {
    Name name;
    int quality;
};
constexpr GemSample gemSamples[] = {{{"Jade", "玉石"}, 2},
                                    {{"Sapphire", "蓝宝石"}, 3},
                                    {{"Topaz", "黄玉"}, 1},
                                    {{"Amethyst", "紫晶"}, 4},
                                    {{"Ruby", "红宝石"}, 6}};

/// The jewel alliance: four stages of twelve floors. The first fight of a visit is played as a battle, the later ones
/// run by themselves and stop after a few floors.
class JewelUnionScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        server.on(CG_OPEN_JEWELRYALLIANCE, {this, &JewelUnionScript::pushFloor});
        server.on(CG_BATTLE_JEWELRYALLIANCE, [this](Request& request) {
            request.read<s32>();
            const BattleReports::Options options{.chinese = server.language() == Language::Chinese,
                                                 .battleType = BattleType::JEWELUNIONBATTLE};
            server.push(BattleReports::singleReport(options));
            climb();
            started_ = true;
        });
        server.on(CG_AUTO_BATTLE_JEWELRYALLIANCE, [this](Request& request) { autoFight(request.read<s32>()); });
        server.on(CG_CROSSING_JEWELRYALLIANCE_NEXT, [this] {
            if (!stageDone() || stage_ + 1 >= std::ssize(stageSamples)) return;
            ++stage_;
            floor_ = 1;
            started_ = false;
            pushFloor();
        });
        server.on(CG_CROSSING_JEWELRYALLIANCE_REFRESH, [this] {
            ++refreshes_;
            pushFloor();
        });
    }

    std::string text(const Name& name) const { return server.text(name.english, name.chinese); }
    bool stageDone() const { return floor_ > floorsAStage; }
    int position() const { return std::min(floor_, floorsAStage); }

    int fightState() const {
        if (stageDone()) return stage_ + 1 < std::ssize(stageSamples) ? nextStage : lastStage;
        return started_ ? autoFights : startFight;
    }

    void climb() {
        ++floor_;
        stones_ += 15;
    }

    void pushFloor() {
        gc::GC_OPEN_JEWELRYALLIANCE open;
        for (int i = 0; i < std::ssize(stageSamples); ++i) {
            const StageSample& sample = stageSamples[std::size_t(i)];
            open.floors.push_back({i + 1, text(sample.name), i == stage_ ? 1 : 0, i < stage_ ? 1 : 0,
                                   i > 0 ? text(stageSamples[std::size_t(i - 1)].name) : "", sample.icon, ""});
        }
        for (int i = 1; i <= floorsAStage; ++i) open.stages.push_back({i, i < floor_ ? 1 : 0, ""});
        open.currentFloor = position();
        open.stageName = text(stageSamples[std::size_t(stage_)].name);
        open.stageNumber = position();
        open.opponentName =
            refreshes_ % 2 == 0 ? server.text("Jeweller Wu", "吴掌柜") : server.text("Miss Gold", "金小姐");
        open.bagSpaceLeft = bagPlaces - gems_;
        open.rawStones = stones_;
        for (int i = 0; i < 2; ++i) {
            const GemSample& gem = gemSamples[std::size_t((floor_ + i) % std::ssize(gemSamples))];
            open.prizes.push_back({600 + i, 0, text(gem.name), gem.quality, 1});
        }
        open.exp = 20 + floor_ * 5;
        open.fightButtonState = fightState();
        open.refreshButtonState = refreshOn;
        open.nextStageHint = stageDone() ? server.text("Go on to the next stage", "前往下一关")
                                         : server.text("Pass every floor of this stage first", "请先通过本关所有楼层");
        server.push(open);
    }

    void autoFight(int sellType) {
        if (stageDone()) return;
        const int fought = position();
        climb();
        ++run_;
        const bool goesOn = run_ < runLength && !stageDone();
        if (!goesOn) run_ = 0;
        const GemSample& gem = gemSamples[std::size_t(fought % std::ssize(gemSamples))];
        JewelryAllanceBattleLogInfoData won;
        won.stoneName = text(gem.name);
        won.stoneENatureColor = gem.quality;
        const bool sold = sellType == 2 || (sellType == 1 && gem.quality <= 2);
        if (sold) {
            won.autoSoldStoneDropType = 1;
            won.autoSoldStoneForStoneValue = 5;
            won.autoSoldStoneForMoneyValue = 300;
        } else {
            ++gems_;
        }
        server.push(
            gc::GC_JEWELRYALLIANCE_BATTLE{position(),
                                          goesOn ? 1 : 0,
                                          fought,
                                          {won},
                                          25,
                                          bagPlaces - gems_,
                                          fightState(),
                                          refreshOn,
                                          0,
                                          server.text("Pass every floor of this stage first", "请先通过本关所有楼层")});
    }

    int stage_ = 1, floor_ = 3, stones_ = 120, gems_ = 4, run_ = 0, refreshes_ = 0;
    bool started_ = false;
};

const Script::Registration<JewelUnionScript> registration;

}  // namespace
