/*
 * Answers the campaign's requests from a constant table of sample maps. On arrival at the holdings
 * the table is turned into live maps whose stages carry their own flags. Requests to enter,
 * inspect, fight or reset a stage look it up there, change the flags where needed and push the
 * answer. A fight marks its stage as beaten and unlocks what follows before the battle report goes
 * out. The free functions at the end read the constant table alone, so the names they give do not
 * depend on progress.
 */
#include <fmt/format.h>
#include <algorithm>
#include <map>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"
#include "standin/scripts/MissionSamples.h"

namespace {

constexpr s16 floatingTip = 1;
// These values go out as `missionType` and `enemyType`, and a request names a map type by the same
// numbers, so they cannot be renumbered here alone.
constexpr int normalMap = 0, eliteMap = 1;
constexpr int stars = 3;
/// The one stage that is fought as a group battle.
constexpr int groupStage = 104;

// A stage's place in its map gives it its number, so inserting or moving a row changes the ids of
// the stages behind it.
struct StageSample {
    const char* name[2];  // English, Chinese
    bool boss = false;
};
/// A map's picture (`assets/art/campaign.json`) draws its road as far as its stages go: a change to their number goes
/// there too.
struct MapSample {
    // `stateId` must be unique and is also the base of the stage ids: map 11 holds 1101 to 1104.
    // Two digits remain for the number, so a map can have at most 99 stages.
    int stateId, type, background;
    const char* name[2];
    std::vector<StageSample> stages;
    int beaten;  // stages beaten at the start; the next one may be fought
    bool opened;
};

// The order of the rows matters: within a type it is the order in which maps open and in which
// neighbours are sent.
const std::vector<MapSample>& samples() {
    // Built at the first call and kept from then on, so a returned reference stays good and
    // callers need no set-up step.
    static const std::vector<MapSample> maps{
        {1,
         normalMap,
         1,
         {"Old Town", "老城区"},
         {{{"Corner Kiosk", "街角报亭"}},
          {{"Noodle Bar", "面馆"}},
          {{"Print Shop", "印刷铺"}},
          {{"Tea House", "茶馆"}},
          {{"Bike Repair", "单车铺"}},
          {{"Market Hall", "市场大厅"}, true}},
         4,
         true},
        {2,
         normalMap,
         2,
         {"Ceremony Zone", "盛典区"},
         {{{"Flower Stall", "花摊"}},
          {{"Photo Studio", "照相馆"}},
          {{"Bakery", "面包房"}},
          {{"Tailor", "裁缝铺"}},
          {{"Jeweller", "珠宝行"}},
          {{"Wedding Hall", "婚礼堂"}},
          {{"Banquet House", "宴会厅"}},
          {{"Grand Theatre", "大剧院"}, true}},
         0,
         false},
        {3,
         normalMap,
         3,
         {"Harbour", "港湾区"},
         {{{"Fish Market", "鱼市"}},
          {{"Boat Yard", "船坞"}},
          {{"Crane Works", "吊机厂"}},
          {{"Customs", "海关"}},
          {{"Warehouse", "仓库"}},
          {{"Ferry Pier", "渡口"}},
          {{"Lighthouse", "灯塔"}},
          {{"Rope Walk", "缆绳厂"}},
          {{"Dry Dock", "干船坞"}},
          {{"Freight Line", "货运公司"}},
          {{"Sea Bank", "海港银行"}},
          {{"Harbour Master", "港务局"}, true}},
         0,
         false},
        {11,
         eliteMap,
         11,
         {"Elite Old Town", "精英老城区"},
         {{{"Night Kiosk", "夜间报亭"}},
          {{"Noodle Chain", "连锁面馆"}},
          {{"Print House", "印刷厂"}},
          {{"Tea Guild", "茶商会"}, true}},
         2,
         true},
        {12,
         eliteMap,
         12,
         {"Elite Ceremony", "精英盛典区"},
         {{{"Flower Court", "花卉城"}},
          {{"Studio Chain", "连锁影楼"}},
          {{"Grand Bakery", "大面包坊"}},
          {{"Royal Theatre", "皇家剧院"}, true}},
         0,
         false},
    };
    return maps;
}

/// Wins every battle with three stars, opens the next stage and, after the last, the next map. An elite stage that
/// has been fought waits for a reset before its next fight.
class MissionScript final : public Script {
public:
    using Script::Script;

private:
    // A map in play: the sample's data plus the flags that fights and resets change. `enemies`
    // keeps the stage order, which openAfter() relies on.
    struct Map {
        MissionStageInfoData info;
        std::vector<MissionEnemyInfoData> enemies;
    };

    // Until the first arrival at the holdings `maps_` is empty and lookups find nothing: an attack
    // is then answered with a tip, the other requests not at all.
    void build() override {
        server.onEnter(Arrival::Holdings, {this, &MissionScript::reset});
        server.on(MessageType::CG_ENTER_MISSION_STAGE, [this](Request& request) {
            const auto [stateId, type] = request.read<s32, s32>();
            enter(stateId, type);
        });
        server.on(MessageType::CG_MISSION_ENEMY_INFO, [this](Request& request) {
            const auto [stateId, enemyId] = request.read<s32, s32>();
            if (const auto* enemy = find(stateId, enemyId))
                server.push(gc::GC_MISSION_ENEMY_INFO{{*enemy, drops(*enemy)}});
        });
        server.on(MessageType::CG_MISSION_TIPS_INFO, [this](Request& request) {
            const auto [stateId, enemyId] = request.read<s32, s32>();
            if (const auto* enemy = find(stateId, enemyId))
                server.push(gc::GC_MISSION_TIPS_INFO{{*enemy, drops(*enemy)}});
        });
        server.on(MessageType::CG_ATTACK_ENEMY, [this](Request& request) {
            const auto [stateId, enemyId] = request.read<s32, s32>();
            attack(stateId, enemyId);
        });
        server.on(MessageType::CG_RESET_ENEMY, [this](Request& request) {
            const auto [stateId, enemyId] = request.read<s32, s32>();
            resetStage(stateId, enemyId);
        });
        // The stage links of the company's upgrade terms and of texts lead to the stage's map.
        server.on(MessageType::CG_GET_ENEMY_ROUTE, [this](Request& request) {
            const int enemyId = request.read<s32>();
            // A stage id belongs to one map, so the first hit is the answer. Stages of closed maps
            // are passed over and get no route.
            for (const Map& map : maps_) {
                if (map.info.opened == 1 && std::ranges::count(map.enemies, enemyId, &MissionEnemyInfoData::enemyId))
                    return server.push(gc::GC_GET_ROUTE{map.info.missionType, map.info.stateId, enemyId});
            }
        });
    }

    // Puts the campaign back to the table's state, dropping earlier progress. Pointers into
    // `maps_` taken before this call are no longer valid after it.
    void reset() {
        maps_.clear();
        lastEntered_.clear();
        for (const MapSample& sample : samples()) {
            Map map;
            map.info = {.stateId = sample.stateId,
                        .name = server.text(sample.name[0], sample.name[1]),
                        .opened = sample.opened ? 1 : 0,
                        .background = sample.background,
                        .missionType = sample.type};
            for (std::size_t i = 0; i < sample.stages.size(); ++i) {
                const StageSample& stage = sample.stages[i];
                const int number = int(i) + 1;
                MissionEnemyInfoData enemy;
                // Stage 3 of map 11 becomes 1103. sampleStageName() takes the id apart by the same
                // rule, so both must change together.
                enemy.enemyId = sample.stateId * 100 + number;
                enemy.enemyName = server.text(stage.name[0], stage.name[1]);
                enemy.enemyDes = server.text(fmt::format("Win {} over to your company's side.", stage.name[0]),
                                             fmt::format("说服{}加入你的公司。", stage.name[1]));
                enemy.isBoss = stage.boss ? 1 : 0;
                enemy.level = 20 + number * 2;
                enemy.photo = 101 + int(i);
                enemy.index = number;
                enemy.enemyType = sample.type;
                enemy.exp = stage.boss ? 0 : 150 * number;
                enemy.money = 800 * number;
                enemy.costPower = sample.type == eliteMap ? 10 : 5;
                const bool beaten = int(i) < sample.beaten;
                enemy.defeated = beaten ? 1 : 0;
                // Spreads the ratings over the stages beaten at the start: the 4 of the first map
                // get 1, 2, 3 and 1 stars.
                enemy.evaluate = beaten ? 1 + int(i) % stars : 0;
                // With 4 beaten, indices 0 to 4 pass, which are stages 1 to 5. In a closed map not
                // even the first stage may be fought until openAfter() opens it.
                enemy.canAttack = sample.opened && int(i) <= sample.beaten ? 1 : 0;
                // An elite stage that was fought today waits for a reset.
                enemy.showReset = enemy.canReset = sample.type == eliteMap && i == 1 ? 1 : 0;
                map.enemies.push_back(enemy);
            }
            map.info.finishRate = rateOf(map);
            maps_.push_back(std::move(map));
        }
    }

    // Percentage of beaten stages, rounded down: 4 of 6 give 66. An empty map gives 0 instead of a
    // division by zero.
    static int rateOf(const Map& map) {
        const auto beaten = std::ranges::count(map.enemies, 1, &MissionEnemyInfoData::defeated);
        return map.enemies.empty() ? 0 : int(beaten * 100 / std::ssize(map.enemies));
    }

    std::vector<Map*> ofType(int type) {
        std::vector<Map*> found;
        for (Map& map : maps_) {
            if (map.info.missionType == type) found.push_back(&map);
        }
        return found;
    }

    /// Map 0 is the one entered last, and at first the last opened map of the type.
    void enter(int stateId, int type) {
        const std::vector<Map*> maps = ofType(type);
        // Asking contains() first keeps operator[] from adding a 0 entry for a type not entered
        // yet. Once there is an entry, 0 turns into a real id and is searched for like any other.
        if (stateId == 0 && lastEntered_.contains(type)) stateId = lastEntered_[type];
        auto at = std::ranges::find(maps, stateId, [](Map* map) { return map->info.stateId; });
        // Still 0 here means that no map of this type was entered. From the first opened map the
        // loop steps on while the following one is opened too: with maps 1 and 2 open and 3 closed
        // it stops at 2.
        if (stateId == 0) {
            at = std::ranges::find_if(maps, [](Map* map) { return map->info.opened == 1; });
            while (at != maps.end() && std::next(at) != maps.end() && (*std::next(at))->info.opened == 1) ++at;
        }
        // Unknown ids, unknown types and closed maps get no answer and leave `lastEntered_` as it
        // was.
        if (at == maps.end() || (*at)->info.opened != 1) return;
        lastEntered_[type] = (*at)->info.stateId;
        gc::GC_ENTER_MISSION_STAGE message{.stage = (*at)->info, .enemies = (*at)->enemies};
        // At most one neighbour goes along on each side, whether it is opened or not. The first
        // map of a type has none before it and the last none after it.
        if (at != maps.begin()) message.stagesBefore.push_back((*std::prev(at))->info);
        if (std::next(at) != maps.end()) message.stagesAfter.push_back((*std::next(at))->info);
        server.push(message);
        gc::GC_ENTER_MISSION_STAGE_FUNC marks{.missionType = s16(type)};
        // In the first map this marks 105 for its function and 106 as the boss; in the other maps
        // the boss alone qualifies.
        for (const MissionEnemyInfoData& enemy : (*at)->enemies) {
            if (enemy.isBoss != 0 || enemy.enemyId == firstFunctionStage) {
                marks.marks.push_back(
                    {enemy.enemyId, s16(enemy.enemyId == firstFunctionStage ? 1 : 0), s16(enemy.isBoss), ""});
            }
        }
        server.push(marks);
    }

    // Null for an unknown id. A null from here also makes find() return null.
    Map* mapOf(int stateId) {
        const auto at = std::ranges::find(maps_, stateId, [](const Map& map) { return map.info.stateId; });
        return at == maps_.end() ? nullptr : &*at;
    }

    MissionEnemyInfoData* find(int stateId, int enemyId) {
        Map* map = mapOf(stateId);
        if (!map) return nullptr;
        const auto at = std::ranges::find(map->enemies, enemyId, &MissionEnemyInfoData::enemyId);
        return at == map->enemies.end() ? nullptr : &*at;
    }

    // The items follow from the stage's id and number alone, so a stage shows the same ones each
    // time. A boss has 5, other stages have 3 for an odd number and 2 for an even one.
    std::vector<DropItemInfo> drops(const MissionEnemyInfoData& enemy) const {
        std::vector<DropItemInfo> found;
        const int count = enemy.isBoss != 0 ? 5 : 2 + enemy.index % 2;
        for (int i = 0; i < count; ++i) {
            // Keeps the icon within 501 to 530: stage 101 gets 512, 519 and 526 for its three
            // items.
            const int icon = 501 + (enemy.enemyId + i * 7) % 30;
            found.push_back({server.text(dropNames[i % 5][0], dropNames[i % 5][1]), s16(1 + i % 3),
                             s16(1 + (enemy.index + i) % 7), std::to_string(icon), 9000 + icon, ""});
        }
        return found;
    }

    void attack(int stateId, int enemyId) {
        Map* map = mapOf(stateId);
        MissionEnemyInfoData* enemy = find(stateId, enemyId);
        // find() goes through mapOf() too, so a found enemy implies a found map and `map` needs no
        // check of its own.
        if (!enemy || enemy->canAttack != 1) return tell("This stage cannot be fought yet.", "该关卡尚未开放。");
        // A fought elite stage keeps `canAttack` at 1, so this flag alone holds it back until the
        // reset.
        if (enemy->showReset == 1) return tell("Reset the stage before fighting it again.", "请先重置关卡。");
        const bool elite = enemy->enemyType == eliteMap;
        const BattleReports::Options options{.chinese = server.language() == Language::Chinese,
                                             .battleType = elite ? BattleType::SPECIAL_MISSION : BattleType::MISSION};
        server.add(&SamplePlayer::power, -enemy->costPower);
        server.add(&SamplePlayer::exp, enemy->exp);
        // Must be set before rateOf() counts below. Beating the fifth stage of the first map takes
        // its rate from 66 to 83.
        enemy->defeated = 1;
        enemy->evaluate = stars;
        if (elite) enemy->showReset = enemy->canReset = 1;
        openAfter(*map, *enemy);
        map->info.finishRate = rateOf(*map);
        // The report goes out last, when the numbers and flags are settled. `groupStage` is a full
        // stage id, so it matches a stage of the first map only.
        if (enemyId == groupStage) return server.push(BattleReports::groupReport(options));
        server.push(BattleReports::singleReport(options));
    }

    /// The next stage, or after the last the first of the next map.
    void openAfter(Map& map, const MissionEnemyInfoData& enemy) {
        // `enemy` has to be an element of `map.enemies`: the search then always hits, and
        // std::next may be applied without a check for the end.
        const auto at = std::ranges::find(map.enemies, enemy.enemyId, &MissionEnemyInfoData::enemyId);
        if (std::next(at) != map.enemies.end()) {
            std::next(at)->canAttack = 1;
            return;
        }
        // The next map is looked for within the same type: beating 106 opens map 2 and stage 201,
        // while 312 opens nothing although map 11 follows in the table.
        const std::vector<Map*> maps = ofType(map.info.missionType);
        const auto here = std::ranges::find(maps, &map);
        if (here == maps.end() || std::next(here) == maps.end()) return;
        Map& next = **std::next(here);
        next.info.opened = 1;
        if (!next.enemies.empty()) next.enemies.front().canAttack = 1;
    }

    // Clears just the two reset flags. The stage stays beaten and open, so the next attack passes
    // its checks.
    void resetStage(int stateId, int enemyId) {
        MissionEnemyInfoData* enemy = find(stateId, enemyId);
        if (!enemy || enemy->canReset != 1) return;
        // With `canReset` at 0 a repeated request ends at the check above, so the diamonds are
        // charged once for each fight.
        enemy->showReset = enemy->canReset = 0;
        server.add(&SamplePlayer::diamonds, -20);
        tell("The stage may be fought again.", "关卡已重置，可以再次挑战。");
        server.push(gc::GC_MISSION_ENEMY_INFO{{*enemy, drops(*enemy)}});
    }

    void tell(const std::string& english, const std::string& chinese) {
        server.push(gc::GC_SYSTEM_MESSAGE{server.text(english, chinese), 0, floatingTip});
    }

    static constexpr int firstFunctionStage = 105;  // beating it opens a function
    static constexpr const char* dropNames[5][2]{
        {"Contract", "合同"}, {"Business Card", "名片"}, {"Gold Pen", "金笔"}, {"Ledger", "账本"}, {"Seal", "印章"}};

    // mapOf(), find() and ofType() hand out pointers into this vector, so nothing may be added or
    // removed while one is in use.
    std::vector<Map> maps_;
    std::map<int, int> lastEntered_;  // by map type
};

const Script::Registration<MissionScript> registration;

}  // namespace

// Empty for an unknown id. The pointers lead to string literals and stay good for the whole run.
std::optional<SampleName> sampleMapName(int stateId) {
    for (const MapSample& map : samples()) {
        if (map.stateId == stateId) return SampleName{map.name[0], map.name[1]};
    }
    return {};
}

std::optional<SampleName> sampleStageName(int enemyId) {
    // Splits the id: 104 gives map 1 and number 4, its fourth stage.
    const std::vector<SampleName> stages = sampleStageNames(enemyId / 100);
    const int number = enemyId % 100;
    // Stops ids such as 100, whose number is 0, negative ids, numbers past the last stage, and
    // unknown maps, whose list is empty. Without it the index below could leave the vector.
    if (number < 1 || number > std::ssize(stages)) return {};
    return stages[std::size_t(number - 1)];
}

std::vector<SampleName> sampleStageNames(int stateId) {
    std::vector<SampleName> names;
    for (const MapSample& map : samples()) {
        if (map.stateId != stateId) continue;
        for (const StageSample& stage : map.stages) names.push_back({stage.name[0], stage.name[1]});
    }
    return names;
}
