/*
 * Keeps the player's items and answers the requests to use, sell, sort, enhance and forge them.
 * The bags share one list, `items`, where `bagId` and `index` say in which cell an item lies.
 * `put` and `take` change that list and push the change together, so client and list stay in step,
 * while `pushBag` sends a whole bag. The tables at the top describe what `create` makes, both for
 * the first stock and for the entries of a recipe.
 */
#include "standin/scripts/BagScript.h"

#include <fmt/format.h>
#include <algorithm>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "shell/CDManager.h"
#include "standin/scripts/CoolDownScript.h"

namespace {

constexpr s16 itemBag = 1, chipBag = 7;
enum Catalogue : s16 { equipment = 1, material = 10, blueprint = 14, giftPack = 15, chip = 18, card = 19 };
// Names without a number count on from the one before, so coat is 502 and crystal 509. The numbers
// also serve as icons, so a name inserted in the middle would change the icons of those after it.
enum Template {
    necklace = 501,
    coat,
    watch,
    belt,
    ring,
    boots,
    gift,
    watchPlan,
    crystal,
    oil = 512,
    tools = 514,
    ringPlan = 517,
    bonusCard = 520,
    logicChip = 523,
    gear = 525
};

struct Sample {
    Template id;  // also its icon
    Catalogue catalogue;
    const char *english, *chinese;
    s16 rarity;
    s32 price;
    // Set for equipment only; the other samples leave it 0.
    s16 position = 0;
};
constexpr Sample samples[] = {
    {necklace, equipment, "Jade Beads", "翡翠项链", 3, 900, 6},
    {coat, equipment, "Silk Coat", "真丝外套", 2, 600, 2},
    {watch, equipment, "Gold Watch", "金表", 5, 2400, 1},
    {belt, equipment, "Satin Belt", "缎面腰带", 1, 200, 3},
    {ring, equipment, "Royal Ring", "皇家戒指", 4, 1800, 5},
    {boots, equipment, "City Boots", "都市长靴", 2, 500, 4},
    {gift, giftPack, "Gift Pack", "新手礼包", 3, 100},
    {bonusCard, card, "Bonus Card", "奖金卡", 4, 300},
    {watchPlan, blueprint, "Watch Plan", "金表图纸", 5, 400},
    {ringPlan, blueprint, "Ring Plan", "戒指图纸", 4, 350},
    {crystal, material, "Crystal", "水晶", 3, 80},
    {oil, material, "Fine Oil", "精油", 1, 20},
    {tools, material, "Tools", "工具", 2, 40},
    {gear, material, "Gear", "齿轮", 2, 50},
    {logicChip, chip, "Logic Chip", "逻辑芯片", 3, 150},
};

struct Stack {
    Template id;
    int count = 1;
};
// The order here is the order of the cells: the coat lies in cell 0 and the gifts in cell 1. These
// 13 stacks leave 3 of the first 16 cells free.
constexpr Stack firstItems[] = {{coat},  {gift, 3},      {gear, 12}, {watchPlan}, {ringPlan}, {crystal, 2}, {necklace},
                                {boots}, {bonusCard, 2}, {oil, 9},   {tools, 4},  {belt},     {ring}};
// The first entry is the product and the others are the parts it takes. The stock begins with 2
// crystals, so the ring's list, which needs 5, shows a part that falls short.
const std::vector<Stack> watchRecipe{{watch}, {gear, 6}, {crystal, 1}, {oil, 3}, {tools, 2}},
    ringRecipe{{ring}, {crystal, 5}, {tools, 1}};

constexpr int cellPrice = 2, forgePrice = 50, skipPrice = 1;  // diamonds
constexpr int giftGold = 2000, goldPerLevel = 400;
constexpr int topLevel = 20, enhanceWait = 30000, oneTapVipLevel = 3;
constexpr int plainMode = 0, topLevelMode = 2;
constexpr s16 attackKey = 401, lifeKey = 403, floatingTip = 1;

// The price of the next level: 800 from level 1, 8000 from level 19.
int enhanceCost(const CommonItem& item) { return goldPerLevel * (item.enhanceLevel + 1); }

// The attributes are computed anew from rarity and level, never added to, so a level may be set in
// any order. Rarity 2 at level 3 gives +32 and +160.
void setEnhanceLevel(CommonItem& item, int level) {
    item.enhanceLevel = s16(level);
    item.baseAttrs = {{attackKey, fmt::format("+{}", item.rarity * 10 + level * 4)},
                      {lifeKey, fmt::format("+{}", item.rarity * 50 + level * 20)}};
    item.specAttrs = {{AttrDescSpecData::upgradableKey, level < topLevel ? "1" : "0"}};
}

const Script::Registration<BagScript> registration;

}  // namespace

void BagScript::build() {
    using namespace MessageType;
    server.onEnter(Arrival::Holdings, {this, &BagScript::enter});
    server.on(CG_USE_ITEM, {this, &BagScript::use});
    server.on(CG_SELL_ITEM, {this, &BagScript::sell});
    server.on(CG_TIDY_BAG, {this, &BagScript::tidy});
    server.on(CG_OPEN_BAG_ITEM, [this](Request& request) { openCells(itemBag, request.read<s16>()); });
    server.on(CG_OPEN_CHIP_BAG, [this](Request& request) { openCells(chipBag, request.read<s16>()); });
    server.on(CG_SHOW_EQUIP_ENHANCE_PANEL, {this, &BagScript::openEnhancing});
    server.on(CG_EQUIP_ENHANCE_INFO, [this](Request& request) {
        if (const auto item = withUuid(request.read<std::string>())) pushTerms(*item);
    });
    server.on(CG_LEVEL_UP_EQUIP, [this](Request& request) { enhance(request.read<std::string>(), plainMode); });
    server.on(CG_LEVEL_UP_EQUIP_ONE_KEY, [this](Request& request) {
        // The middle number is not used, but it has to be read because fields come in order and
        // the mode lies behind it.
        const auto [uuid, zero, mode] = request.read<std::string, s32, s32>();
        enhance(uuid, mode);
    });
    server.on(CG_SYNTHETIC_TIPS, [this](Request& request) {
        if (const auto plan = withUuid(request.read<std::string>()))
            server.push(gc::GC_SYNTHETIC_TIPS{{recipeOf(*plan)}});
    });
    server.on(CG_MEDAL_SYNTHETIC, [this](Request& request) { forge(request.read<std::string>(), false); });
    server.on(CG_MEDAL_SYNTHETIC_BY_BOND, [this](Request& request) { forge(request.read<std::string>(), true); });
    server.on(CG_GET_ITEM_ROUTE,
              [this] { tell("Win it in the negotiations of that stage", "可在该关卡的谈判中获得"); });
}

void BagScript::enter() {
    // An empty capacity map marks the first entry. Later entries send the items as they stand, so
    // what was sold or forged stays so after a reconnect, and names keep the language of the first
    // entry.
    if (capacity_.empty()) {
        capacity_ = {{itemBag, 16}, {chipBag, 7}};
        s16 cell = 0;
        for (const Stack& stack : firstItems) items.emplace_back(create(stack.id, stack.count))->index = cell++;
        // One item at the limit from the start, for which `enhance` has nothing left to do.
        setEnhanceLevel(*withTemplate(necklace), topLevel);
        items.emplace_back(create(logicChip, 4))->bagId = chipBag;
    }
    pushBag(itemBag);
    pushBag(chipBag);
}

Ref<CommonItem> BagScript::create(int templateId, int count) {
    // The id must be one of `samples`, as the result of the search is dereferenced at once.
    const Sample& sample = *std::ranges::find(samples, templateId, &Sample::id);
    const auto item = make<CommonItem>();
    item->bagId = itemBag;
    // The counter also moves for the samples that `recipeOf` makes and drops, so the numbers have
    // gaps but do not repeat.
    item->uuid = fmt::format("item{}", ++itemsMade_);
    item->templateId = templateId;
    item->icon = std::to_string(templateId);
    item->name = server.text(sample.english, sample.chinese);
    item->desc = server.text("Fit for a rising company.", "新锐公司的必备之物。");
    item->itemCatalogue = sample.catalogue;
    item->rarity = sample.rarity;
    item->position = sample.position;
    item->level = 1;
    item->count = s16(count);
    item->singlePrice = sample.price;
    // The price of the whole stack, 12 gears at 50 being 600; `take` has to recompute it when the
    // count changes.
    item->price = sample.price * count;
    if (sample.catalogue == equipment) setEnhanceLevel(*item, 1);
    return item;
}

Ref<CommonItem> BagScript::at(int bagId, int cell) const {
    const auto found =
        std::ranges::find_if(items, [&](const auto& item) { return item->bagId == bagId && item->index == cell; });
    return found == items.end() ? nullptr : *found;
}

Ref<CommonItem> BagScript::withUuid(const std::string& uuid) const {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->uuid == uuid; });
    return found == items.end() ? nullptr : *found;
}

Ref<CommonItem> BagScript::withTemplate(int templateId) const {
    // Finds the first in list order, so of two stacks with one template only one is seen, and
    // `tidy` may change which.
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->templateId == templateId; });
    return found == items.end() ? nullptr : *found;
}

std::optional<s16> BagScript::freeCell() const {
    // Needs the capacities that `enter` fills in; before that, `at` throws.
    for (s16 cell = 0; cell < capacity_.at(itemBag); ++cell) {
        if (!at(itemBag, cell)) return cell;
    }
    return {};
}

void BagScript::pushBag(s16 bagId) {
    gc::GC_BAG_UPDATE bag{{}, bagId, capacity_[bagId], {}};
    std::ranges::copy_if(items, std::back_inserter(bag.items), [&](const auto& item) { return item->bagId == bagId; });
    server.push(bag);
}

void BagScript::pushItem(CommonItem* item) { server.push(gc::GC_ITEM_UPDATE{item}); }

bool BagScript::put(CommonItem* item) {
    const auto cell = freeCell();
    // With a full bag nothing has changed yet, neither the item nor the list.
    if (!cell) return false;
    item->bagId = itemBag;
    item->index = *cell;
    // An item already held is only moved to the new cell; adding it again would list it twice.
    if (!withUuid(item->uuid)) items.emplace_back(item);
    pushItem(item);
    return true;
}

void BagScript::take(CommonItem* item, int count) {
    // Taking 3 of 12 leaves a stack of 9, while taking all 12 or more goes on to remove the item.
    if (item->count > count) {
        item->count = s16(item->count - count);
        item->price = item->singlePrice * item->count;
        return pushItem(item);
    }
    // Pushed before the erasure, which may drop the last reference to the item whose cell is read
    // here.
    server.push(gc::GC_REMOVE_ITEM{{}, item->bagId, item->index});
    std::erase_if(items, [&](const auto& held) { return held.get() == item; });
}

void BagScript::tell(const std::string& english, const std::string& chinese) {
    server.push(gc::GC_SYSTEM_MESSAGE{server.text(english, chinese), 0, floatingTip});
}

bool BagScript::pay(SamplePlayer::Number money, int price) {
    // Checked before `add`, which stops at 0: a price of 50 with 30 in hand would otherwise go
    // through for 30.
    const bool enough = server.player.*money >= price;
    enough ? server.add(money, -price) : tell("You cannot afford that", "余额不足");
    return enough;
}

void BagScript::use(Request& request) {
    const auto [bagId, cell] = request.read<s16, s16>();
    const auto item = at(bagId, cell);
    // Another feature's item is its own script's to use.
    if (!item || std::ranges::find(samples, item->templateId, &Sample::id) == std::end(samples)) return;
    // Using a blueprint only shows what it needs. The plan itself is taken in `forge`.
    if (item->itemCatalogue == blueprint) {
        server.push(gc::GC_SYNTHESIS_ITEM_INFO{recipeOf(*item)});
        server.push(gc::GC_MEDAL_SYNTHETIC_BY_BOND{item->templateId == ringPlan, forgePrice});
    } else if (item->itemCatalogue == giftPack || item->itemCatalogue == card) {
        take(item);
        server.add(&SamplePlayer::gold, giftGold);
    }
}

void BagScript::sell(Request& request) {
    const auto [bagId, cell, count] = request.read<s16, s16, s32>();
    const auto item = at(bagId, cell);
    if (!item) return;
    // A negative count sells nothing and one too large sells the stack: 20 asked of 12 gears
    // brings 12 * 50 = 600 gold.
    const int sold = std::clamp<int>(count, 0, item->count);
    server.add(&SamplePlayer::gold, item->singlePrice * sold);
    take(item, sold);
}

void BagScript::tidy(Request& request) {
    const auto bagId = request.read<s16>();
    // The chip script keeps the chip bag once the game is entered, and sorts it itself.
    if (bagId == chipBag || !capacity_.contains(bagId)) return;
    // Equipment comes first and cards last, by the numbers of `Catalogue`, and items of one
    // catalogue keep their order. The sort moves the items of all bags within the list, but only
    // cells of the bag asked for are renumbered.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return item->itemCatalogue; });
    s16 cell = 0;
    for (const auto& item : items) {
        if (item->bagId == bagId) item->index = cell++;
    }
    pushBag(bagId);
}

void BagScript::openCells(s16 bagId, s16 lastCell) {
    // `lastCell` counts from 0: with 16 cells, asking for 19 opens 4 of them for 8 diamonds. A
    // cell that is already open gives 0 or less and ends before any payment.
    const int count = lastCell + 1 - capacity_[bagId];
    if (count <= 0 || !pay(&SamplePlayer::diamonds, count * cellPrice)) return;
    capacity_[bagId] = s16(lastCell + 1);
    server.push(gc::GC_RESET_CAPACITY{bagId, capacity_[bagId]});
}

void BagScript::openEnhancing() {
    // The sample player's VIP level of 3 just reaches this limit.
    if (server.player.vipLevel >= oneTapVipLevel) server.push(gc::GC_VIP_EVENT{{{.key = 1, .value = 1}}});
    server.push(gc::GC_SHOW_EQUIP_ENHANCE_PANEL{});
}

void BagScript::pushTerms(const CommonItem& equipment) {
    server.push(gc::GC_EQUIP_ENHANCE_INFO{{.uuid = equipment.uuid,
                                           .name = equipment.name,
                                           .rarity = equipment.rarity,
                                           .enhanceLevel = equipment.enhanceLevel,
                                           .levelUpCost = enhanceCost(equipment),
                                           .baseAttrs = equipment.baseAttrs}});
}

void BagScript::enhance(const std::string& uuid, int mode) {
    const auto item = withUuid(uuid);
    if (!item) return;
    // Any mode but `topLevelMode` aims one level up, and no goal lies above 20.
    const int before = item->enhanceLevel, goal = mode == topLevelMode ? topLevel : std::min(before + 1, topLevel);
    if (before >= topLevel) tell("It is at its top level", "已达到最高等级");
    // Each level is paid for by itself, and the first refusal ends the loop while the levels
    // gained stay. From level 1 with 2500 gold, 800 and 1200 are paid and 1600 is refused, which
    // leaves level 3 and 500 gold.
    while (item->enhanceLevel < goal && pay(&SamplePlayer::gold, enhanceCost(*item)))
        setEnhanceLevel(*item, item->enhanceLevel + 1);
    const int gained = item->enhanceLevel - before;
    if (gained > 0) pushItem(item);
    // Sent with false when nothing was gained, too, so each request for a known item gets its
    // result.
    server.push(gc::GC_LEVEL_UP_EQUIP{gained > 0});
    if (gained == 0) return;
    // A plain step starts the cool-down of 30 seconds; the other modes pay 1 diamond for each
    // level gained instead, 19 for the way from 1 to 20.
    if (mode == plainMode) {
        server.script<CoolDownScript>()->start(CDType::EQUIP_UPGRADE, enhanceWait);
    } else {
        server.add(&SamplePlayer::diamonds, -gained * skipPrice);
    }
    pushTerms(*item);
}

/// The product goes by the uuid of its blueprint, which the request to forge it sends back.
std::vector<SynthesisInfo> BagScript::recipeOf(const CommonItem& blueprint) {
    std::vector<SynthesisInfo> recipe;
    for (const Stack& stack : blueprint.templateId == watchPlan ? watchRecipe : ringRecipe) {
        // The sample only lends its texts and numbers and never enters `items`. `held` is null
        // when the player has none, which counts as 0 below.
        const auto sample = create(stack.id), held = withTemplate(stack.id);
        // Equals the number of entries already made, so the product gets stage 0 and the first
        // part stage 1.
        const int stage = int(recipe.size());
        recipe.push_back({.uuid = blueprint.uuid,
                          .name = sample->name,
                          .icon = sample->icon,
                          .templateId = stack.id,
                          .itemCatalogue = sample->itemCatalogue,
                          .enhanceLevel = sample->enhanceLevel,
                          .rarity = sample->rarity,
                          .price = blueprint.price,
                          .curItemNum = held ? held->count : s16(0),
                          .needItemNum = s16(stack.count),
                          .missionName = server.text(fmt::format("Stage {}", stage), fmt::format("第{}关", stage)),
                          .baseAttrs = sample->baseAttrs});
    }
    return recipe;
}

void BagScript::forge(const std::string& uuid, bool forDiamonds) {
    const auto plan = withUuid(uuid);
    // The payment is tried last, so an unknown uuid costs nothing, and a refused payment leaves
    // plan and parts untouched.
    if (!plan || (forDiamonds && !pay(&SamplePlayer::diamonds, forgePrice))) return;
    const auto recipe = recipeOf(*plan);
    // Skips the product in front, so that a ring the player already has is not taken as a part of
    // the new one.
    for (const SynthesisInfo& need : std::span(recipe).subspan(1)) {
        // Paying with diamonds spares the parts; the plan is taken either way.
        if (const auto held = withTemplate(need.templateId); held && !forDiamonds) take(held, need.needItemNum);
    }
    // Taken before the product is put, so that a cell the plan leaves can receive it even in a
    // full bag.
    take(plan);
    put(create(recipe.front().templateId));
    server.push(gc::GC_SYNTHESIS_SUCCESS{});
}
