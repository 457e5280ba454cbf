/*
 * Keeps the player's car as plain fields and answers the car windows from them. A request that
 * changes something mostly sends its window again in full: training, a new stage and a new look
 * end in pushCar(), conversions in pushParts(), and skill items in pushUpgrade() or pushReset().
 * The fields start close to their thresholds, so a few requests are enough to reach a star, a
 * skill level or the next part. The skill book lives in BagScript, while the manuals, tonics and
 * crystal are counted here.
 */
#include <fmt/format.h>

#include <algorithm>

#include "net/message/data/CommonItem.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "standin/Script.h"
#include "standin/scripts/BagScript.h"

namespace {

constexpr int starMax = 10;
constexpr int goldPerTraining = 50, diamondsPerTraining = 10, superDiamonds = 50;
// The experience of one training of each kind: for each diamond the ordinary one gives 30 and the
// super one 12.
constexpr int goldExp = 40, diamondExp = 300, superExp = 600;
constexpr int conversionDiamonds = 10, mostConversions = 20, conversionExp = 120;
constexpr int skillItemExp = 40, skillBook = 807, cardCatalogue = 19;
constexpr s32 levelOnlyLook = 1, wornLook = 2;

struct Name {
    const char *english, *chinese;
};
// Indexed by stage_ % 3 together with carPictures, so both need the same three entries in the same
// order.
constexpr Name carNames[] = {{"Cheetah GT", "猎豹GT"}, {"Storm RS", "风暴RS"}, {"Falcon X", "猎鹰X"}};
constexpr const char* carPictures[] = {"20_1", "21_1", "25_1"};

struct LookSample {
    Name name;
    const char* picture;
    // wear() refuses a look that is not open, while lookTip() still describes it.
    bool open;
};
// A look's id is firstLook plus its position, 3001 to 3007, so an entry put in the middle changes
// the ids of those after it.
constexpr LookSample lookSamples[] = {
    {{"Cheetah GT", "猎豹GT"}, "20_1", true},    {{"Storm RS", "风暴RS"}, "21_1", true},
    {{"Harvest Van", "丰收货车"}, "22_1", true}, {{"Gold Line", "金线轿车"}, "23_1", true},
    {{"Pink Comet", "粉色彗星"}, "24_1", true},  {{"Night Cruiser", "夜行者"}, "25_1", false},
    {{"Old Faithful", "老伙计"}, "4_1", false},
};
constexpr int firstLook = 3001;

constexpr Name partNames[] = {{"Engine", "引擎"},  {"Turbo", "涡轮"},  {"Wheels", "轮毂"},
                              {"Battery", "电池"}, {"Brakes", "刹车"}, {"Fuel Tank", "油箱"}};
// One key for each name in partNames, by position. The last two are not in number order: the
// brakes have 406 and the fuel tank 405.
constexpr int partKeys[] = {401, 402, 403, 404, 406, 405};

struct ItemSample {
    int id;  // also its picture
    Name name;
    int rarity;
};
// The items of the upgrade tab, then those of the reset tab.
constexpr ItemSample upgradeItems[] = {
    {801, {"Jr. Manual", "初级手册"}, 2}, {802, {"Mid Manual", "中级手册"}, 3}, {803, {"Sr. Manual", "高级手册"}, 4}};
constexpr ItemSample resetItems[] = {
    {804, {"Jr. Tonic", "初级药剂"}, 2}, {805, {"Mid Tonic", "中级药剂"}, 3}, {806, {"Sr. Crystal", "高级晶石"}, 4}};

struct Skill {
    int id;
    Name name;
    // needExp stays as set in skills_: a higher level does not raise it.
    int icon, rarity, level, exp, needExp;
};

/// The player's car: training and its stars, the stage, the looks, the six parts and the skills.
class CarScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        server.onEnter(Arrival::Holdings, {this, &CarScript::pushTips});
        server.onEnter(Arrival::Scene, {this, &CarScript::stockBag});
        server.on(CG_CAR_INFO, {this, &CarScript::pushCar});
        server.on(CG_CAR_TRAIN_GOLG_ONEKEY, [this](Request& request) {
            // The clamp limits the price to 2500 gold and keeps a negative count from giving gold
            // instead of taking it.
            const int times = std::clamp<s32>(request.read<s32>(), 1, 50);
            server.add(&SamplePlayer::gold, -goldPerTraining * times);
            train(goldExp * times);
        });
        server.on(CG_CAR_TRAIN_BOND, [this] {
            server.add(&SamplePlayer::diamonds, -diamondsPerTraining);
            train(diamondExp);
        });
        server.on(CG_CAR_TRAIN_MOST, [this] {
            server.add(&SamplePlayer::diamonds, -superDiamonds);
            train(superExp);
        });
        server.on(CG_CAR_UPDATE_STAGE, {this, &CarScript::raiseStage});
        server.on(CG_CAR_CHANGE_PANAL, [this] { server.push(gc::GC_CAR_CHANGE_PANAL{looks()}); });
        server.on(CG_CAR_CHANGE, [this](Request& request) { wear(request.read<s32>()); });
        server.on(CG_CAR_SHELL_TIPS, [this](Request& request) { lookTip(request.read<s32>()); });
        answerParts();
        answerSkills();
    }

    void answerParts() {
        using namespace MessageType;
        server.on(CG_CAR_MODIFY_PANAL, {this, &CarScript::pushParts});
        server.on(CG_CAR_MODIFY_COMMON, [this] {
            server.add(&SamplePlayer::diamonds, -conversionDiamonds);
            convert(1);
        });
        server.on(CG_CAR_MODIFY_ONEKEY_PANAL, [this] {
            server.push(gc::GC_CAR_MODIFY_ONEKEY_PANAL{0, conversionDiamonds, mostConversions});
        });
        server.on(CG_CAR_MODIFY_ONEKEY, [this](Request& request) {
            // The same limit as the panel announces, applied again to what the client asks for; a
            // full batch costs 200 diamonds.
            const int times = std::clamp<s32>(request.read<s32>(), 1, mostConversions);
            server.add(&SamplePlayer::diamonds, -conversionDiamonds * times);
            convert(times);
        });
    }

    void answerSkills() {
        using namespace MessageType;
        server.on(CG_CAR_SKILL_PANAL, [this] { server.push(gc::GC_CAR_SKILL_PANAL{skillRecords(), closedPlaces()}); });
        server.on(CG_CAR_SKILL_LEVEL_PANAL, [this](Request& request) { pushUpgrade(request.read<s32>()); });
        server.on(CG_CAR_SKILL_RARITY_PANAL, [this](Request& request) { pushReset(request.read<s32>()); });
        server.on(CG_CAR_SKILL_LEVEL, [this](Request& request) {
            const auto [skillId, itemId] = request.read<s32, s32>();
            // The skill is looked up first, so an unknown one costs no item. If spend() fails,
            // nothing changes and nothing is sent.
            if (Skill* skill = skillOf(skillId); skill && spend(upgradeCounts_, upgradeItems, itemId)) {
                skill->exp += skillItemExp;
                // One item raises the skill by one level at most. Flame Start begins with 60 of
                // 100: the first manual makes 100, which gives level 9 with 0 left over.
                if (skill->exp >= skill->needExp) {
                    skill->exp -= skill->needExp;
                    ++skill->level;
                }
                pushUpgrade(skillId);
            }
        });
        server.on(CG_CAR_SKILL_RARITY, [this](Request& request) {
            const auto [skillId, itemId] = request.read<s32, s32>();
            if (Skill* skill = skillOf(skillId); skill && spend(resetCounts_, resetItems, itemId)) {
                // The grade goes round, 3, 4, 5 and back to 2, whichever reset item was spent.
                skill->rarity = skill->rarity == 5 ? 2 : skill->rarity + 1;
                pushReset(skillId);
            }
        });
        server.on(CG_CAR_SKILL_TIPS, [this](Request& request) {
            if (const Skill* skill = skillOf(request.read<s32>())) {
                server.push(gc::GC_CAR_SKILL_TIPS{
                    text(skill->name),
                    server.text("Raises the attack of the whole team in the first round.", "首回合提升全队攻击。"),
                    skill->rarity, 5 * skill->level, server.text("Attack +2% a level", "每级攻击+2%"), skill->level});
            }
        });
        server.on(CG_USE_ITEM, [this](Request& request) {
            const auto [bagId, cell] = request.read<s16, s16>();
            const auto item = server.script<BagScript>()->at(bagId, cell);
            // Using the book only opens the choice of a skill; the book is taken when
            // CG_CAR_SKILL_ITEM_USE names one. Other items and empty cells get no answer here.
            if (item && item->templateId == skillBook)
                server.push(gc::GC_CAR_SKILL_ITEM_PANAL{{skillRecords(), closedPlaces()}, skillBook});
        });
        server.on(CG_CAR_SKILL_ITEM_USE, [this](Request& request) {
            const auto [skillId, itemId] = request.read<s32, s32>();
            BagScript* bag = server.script<BagScript>();
            // The request names a template and no cell, so the first match in the bag is used.
            const auto book = std::ranges::find(bag->items, itemId, [](const auto& item) { return item->templateId; });
            Skill* skill = skillOf(skillId);
            if (!skill || book == bag->items.end()) {
                return server.push(gc::GC_CAR_SKILL_ITEM_USE{0, server.text("Nothing to use", "没有可用的道具")});
            }
            ++skill->level;
            // book points into the bag's own list, which take() may change, so it must not be used
            // after this.
            bag->take(*book);
            server.push(gc::GC_CAR_SKILL_ITEM_USE{1, server.text("The skill has learned more", "技能已提升")});
        });
    }

    std::string text(const Name& name) const { return server.text(name.english, name.chinese); }

    void pushTips() {
        const TipsInfoData tips[] = {
            {7670, server.text("Train with gold, up to 50 times at once", "花费金币培养，一次最多50次"), 0},
            {7671, server.text("Train with 10 diamonds for more EXP", "花费10钻石培养，获得更多经验"), 0},
            {7672, server.text("Super training: 50 diamonds, the most EXP", "高级培养：50钻石，经验最多"), 0},
            {7673, server.text("Your car adds to your secretaries' attributes", "座驾可提升秘书的属性"), 0},
            {7674, server.text("Convert the lit part for 10 diamonds", "花费10钻石改装当前部件"), 0},
            {7680, server.text("Opens at car level 5", "座驾5级开启"), 0},
            {7681, server.text("Opens at car level 10", "座驾10级开启"), 0},
            {7682, server.text("Opens at car level 20", "座驾20级开启"), 0},
            {7683, server.text("Opens at car level 30", "座驾30级开启"), 0},
        };
        for (const TipsInfoData& tip : tips) server.push(gc::GC_UPDATE_TIPS_INFO{tip});
    }

    /// The skill book waits in the bag.
    void stockBag() {
        BagScript* bag = server.script<BagScript>();
        // Keeps a second stack from being added when this runs again; a bag without a book gets a
        // new stack of two.
        if (std::ranges::any_of(bag->items, [](const auto& item) { return item->templateId == skillBook; })) return;
        const auto book = make<CommonItem>();
        book->uuid = "carSkillBook";
        book->templateId = skillBook;
        book->icon = std::to_string(skillBook);
        book->name = server.text("Car Skill Book", "座驾技能书");
        book->desc = server.text("Raises a car skill by one level.", "使一项座驾技能提升一级。");
        book->itemCatalogue = cardCatalogue;
        book->rarity = 4;
        book->level = 1;
        book->count = 2;
        bag->put(book);
    }

    void pushCar() {
        gc::GC_CAR_INFO car{text(carNames[stage_ % 3]), picture_, 3 + stage_, stars_, exp_, expNeeded(), {}, bonus()};
        // At the start, stage 0 with 9 stars, this is 120 + 108 = 228. Ten stars are worth as much
        // as one stage, 120, so the values do not fall when raiseStage() clears the stars.
        const int base = 120 * (stage_ + 1) + 12 * stars_;
        // The keys run from 401 to 408, each value 15 above the one before; i = 0, 3 and 6 also
        // get an extra of 10, 13 and 16.
        for (int i = 0; i < 8; ++i) car.attributes.push_back({401 + i, base + 15 * i, i % 3 == 0 ? 10 + i : 0});
        server.push(car);
        gc::GC_CAR_INFO_SKILL_PANAL skills;
        for (const Skill& skill : skills_)
            skills.skills.push_back({std::to_string(skill.icon), skill.rarity, skill.id});
        server.push(skills);
    }

    // 1000 at stage 0, 1500 at stage 1, and so on. train() tests against it and pushCar() sends
    // it, so the bar shown and the rule agree.
    int expNeeded() const { return 1000 + 500 * stage_; }
    int bonus() const {
        int levels = 0;
        for (const int level : partLevels_) levels += level;
        // The mean level of the six parts, rounded down: 61 / 6 gives 10 at the start.
        return levels / 6;
    }

    void train(int exp) {
        exp_ += exp;
        // A loop, as one batch can fill more than one star. From 980 of 1000, a single gold
        // training makes 1020: the tenth star, with 20 left over.
        while (exp_ >= expNeeded() && stars_ < starMax) {
            exp_ -= expNeeded();
            ++stars_;
        }
        // With all the stars filled, the surplus is held at one star's need: fifty gold trainings
        // from the start leave 1980 after the tenth star, kept as 1000.
        if (stars_ >= starMax) exp_ = std::min(exp_, expNeeded());
        server.push(gc::GC_CAR_TRAIN_CRIT{fmt::format("{} +{}", server.text("EXP", "经验"), exp)});
        pushCar();
    }

    void raiseStage() {
        // Short of ten stars nothing changes, and the client gets 0 instead of 1.
        if (stars_ < starMax) return server.push(gc::GC_CAR_UPDATE_STAGE{0});
        ++stage_;
        stars_ = exp_ = 0;
        // The picture of the new stage replaces a look chosen through wear().
        picture_ = carPictures[stage_ % 3];
        server.push(gc::GC_CAR_UPDATE_STAGE{1});
        pushCar();
    }

    std::vector<CarImageDataInfo> looks() const {
        std::vector<CarImageDataInfo> all;
        int id = firstLook;
        // The ids count up in table order; wear() and lookTip() turn them back into positions by
        // subtracting firstLook.
        for (const LookSample& look : lookSamples) all.push_back({id++, look.picture, text(look.name), look.open});
        return all;
    }

    void wear(s32 templateId) {
        const int at = templateId - firstLook;
        // The bounds are tested before the table is read. An unknown id or a look that is not open
        // gets no answer.
        if (at < 0 || at >= int(std::size(lookSamples)) || !lookSamples[at].open) return;
        picture_ = lookSamples[at].picture;
        pushCar();
    }

    void lookTip(s32 templateId) {
        const int at = templateId - firstLook;
        if (at < 0 || at >= int(std::size(lookSamples))) return;
        // The third look alone carries a time, 3 days and 5 hours or 277200 seconds; the others
        // send 0. The first alone is of the kind levelOnlyLook.
        gc::GC_CAR_SHELL_TIPS tip{
            text(lookSamples[at].name),         3 + at, at % 10, at == 0 ? levelOnlyLook : wornLook,
            at == 2 ? 3 * 86400 + 5 * 3600 : 0, {}};
        for (int i = 0; i < 3; ++i) tip.attributes.push_back({401 + i, 40 + 10 * at, i == 0 ? 5 : 0});
        server.push(tip);
    }

    void pushParts() {
        gc::GC_CAR_MODIFY_PANAL message{currentPart_, {}, {}};
        for (int i = 0; i < 6; ++i) {
            const int level = partLevels_[i];
            // The two values are for this level and the next, at 20 a level: the wheels at level
            // 10 show 200 and 220. The need, 200 plus 40 a level, is written out again in
            // convert(), and the two must agree.
            message.parts.push_back({level, std::to_string(i + 1), text(partNames[i]), attributeName(partKeys[i]),
                                     partKeys[i], 20 * level, 20 * (level + 1), partExp_[i], 200 + 40 * level});
        }
        for (int i = 0; i < 6; ++i)
            message.bonuses.push_back({attributeName(partKeys[i]), partKeys[i], 20 * partLevels_[i]});
        server.push(message);
    }

    std::string attributeName(int key) const {
        switch (key) {
            case 401: return server.text("COM ATK", "普通攻击");
            case 402: return server.text("COM DEF", "普通防御");
            case 403: return server.text("HP", "生命");
            case 404: return server.text("Skill ATK", "绝技攻击");
            case 405: return server.text("EVA", "闪避");
            // Of the keys in partKeys only 406 comes here.
            default: return server.text("Hit", "命中");
        }
    }

    void convert(int times) {
        // currentPart_ is read anew each time, as it can move in the middle of a batch. From the
        // start, four conversions take the wheels from 150 to 630 of 600: level 11 with 30 left
        // over, and a fifth already goes to the battery.
        for (int i = 0; i < times; ++i) {
            int& exp = partExp_[currentPart_];
            exp += conversionExp;
            const int needed = 200 + 40 * partLevels_[currentPart_];
            // One test is enough: a conversion adds 120 and a level needs at least 200, so it
            // cannot fill two levels.
            if (exp < needed) continue;
            exp -= needed;
            ++partLevels_[currentPart_];
            currentPart_ = (currentPart_ + 1) % 6;
        }
        pushParts();
    }

    // The pointer leads into skills_, so changes made through it last. It stays valid because no
    // method here adds or removes a skill.
    Skill* skillOf(int id) {
        const auto found = std::ranges::find(skills_, id, &Skill::id);
        return found == skills_.end() ? nullptr : &*found;
    }

    std::vector<CarSkillDataPanalInfo> skillRecords() const {
        std::vector<CarSkillDataPanalInfo> records;
        for (const Skill& skill : skills_) {
            records.push_back({text(skill.name), std::to_string(skill.icon), skill.rarity, "", skill.level, skill.exp,
                               skill.needExp, skill.id});
        }
        return records;
    }

    std::vector<CarSkillDataPanalNotOpenInfo> closedPlaces() const { return {{"20"}}; }

    // counts goes with samples by position. It has three entries, so a table with more would read
    // past its end.
    template <std::size_t N>
    std::vector<CarSkillLevelInfo> itemsOf(const ItemSample (&samples)[N], const std::array<int, 3>& counts) const {
        std::vector<CarSkillLevelInfo> items;
        for (std::size_t i = 0; i < N; ++i) {
            const ItemSample& item = samples[i];
            items.push_back({text(item.name), std::to_string(item.id), counts[i], item.id, item.rarity});
        }
        return items;
    }

    // Takes one item and returns true. For an id not in the table or a count of 0, as the third
    // item of each table has at the start, it returns false and leaves the counts alone.
    template <std::size_t N>
    static bool spend(std::array<int, 3>& counts, const ItemSample (&samples)[N], int itemId) {
        const auto found = std::ranges::find(samples, itemId, &ItemSample::id);
        if (found == std::end(samples)) return false;
        int& count = counts[std::size_t(found - std::begin(samples))];
        if (count <= 0) return false;
        --count;
        return true;
    }

    // Answers the opening of the tab and also a spent manual, so the new level and the lower count
    // arrive together.
    void pushUpgrade(s32 skillId) {
        const Skill* skill = skillOf(skillId);
        if (!skill) return;
        server.push(gc::GC_CAR_SKILL_LEVEL_PANAL{skill->id, skill->level, skill->exp, skill->needExp, text(skill->name),
                                                 skill->rarity, itemsOf(upgradeItems, upgradeCounts_)});
    }

    void pushReset(s32 skillId) {
        const Skill* skill = skillOf(skillId);
        if (!skill) return;
        server.push(gc::GC_CAR_SKILL_RARITY_PANAL{skill->id, text(skill->name), std::to_string(skill->icon),
                                                  skill->rarity, itemsOf(resetItems, resetCounts_)});
        // A second message after the panel: one tip for each reset item, naming the grade above
        // the item's own, 3, 4 and 5.
        gc::GC_CAR_SKILL_RARITY_TIPS tips;
        for (const ItemSample& item : resetItems) {
            tips.tips.push_back({item.id,
                                 fmt::format("{} {}", server.text("Resets the grade, at best to", "重置品质，最高可达"),
                                             item.rarity + 1),
                                 ""});
        }
        server.push(tips);
    }

    // This is 20 experience short of the tenth star, which raiseStage() asks for.
    int stage_ = 0, stars_ = 9, exp_ = 980;
    std::string picture_ = carPictures[0];
    // By position, as in partNames and partKeys.
    std::array<int, 6> partLevels_{12, 11, 10, 10, 9, 9}, partExp_{80, 40, 150, 20, 60, 0};
    // The part that the next conversion works on, 2 being the wheels; convert() keeps it between 0
    // and 5.
    int currentPart_ = 2;
    std::vector<Skill> skills_{{11, {"Flame Start", "烈焰起步"}, 1, 3, 8, 60, 100},
                               {12, {"Iron Shell", "钢铁外壳"}, 3, 2, 3, 1, 3}};
    // By position in upgradeItems and resetItems. These stocks are apart from the bag, so spending
    // one changes nothing in BagScript.
    std::array<int, 3> upgradeCounts_{5, 2, 0}, resetCounts_{3, 1, 0};
};

const Script::Registration<CarScript> registration;

}  // namespace
