/*
 * Plays the server's side of chips: it holds a bag of chip stacks and the slots of equipment, and
 * answers requests to inlay, remove, combine, convert and sort them. Requests name a stack by its
 * cell and a piece by bag, wearer and index; inBag and piece turn these into objects or null.
 * Changes to the stacks' counts run through takeOne and give, which also tell the client, while
 * changes to a piece end in pushPiece. The arrival handler has to run before requests on worn
 * equipment, because it makes the watch.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "net/message/s2c/ChipGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "standin/scripts/BagScript.h"
#include "standin/scripts/SecretaryScript.h"

namespace {

constexpr s16 itemBag = 1, wornBag = 3, chipBag = 7;
constexpr s16 inlaidBag = 0;  // what the chips in a piece of equipment say of their bag
constexpr s16 chipCatalogue = 18, equipmentCatalogue = 1;
constexpr int chipLevelKey = 9001, highestLevel = 5;
constexpr int chipCapacity = 40, slotCount = 4, materialsPerChip = 4;
constexpr s32 gold = 2;  // money type
constexpr int synthGold = 800, conversionGold = 150;
constexpr s16 floatingTip = 1;

/// A chip's kind: its attribute and its level.
struct ChipKind {
    s16 attribute;
    const char *english, *chinese;
};
constexpr ChipKind chipKinds[] = {{401, "Drive", "驱动"}, {402, "Logic", "逻辑"}, {403, "Vigor", "活力"}};
constexpr int kindCount = int(std::size(chipKinds)), levels = 3;
constexpr int firstTemplate = 901;  // also the first icon; a level after another

// Templates run level by level, with the kinds side by side inside a level. Kind 1 at level 2 is
// 901 + 1 * 3 + 1 = 905; going back, 905 - 901 = 4 gives kind 4 % 3 = 1 and level 4 / 3 + 1 = 2.
// The three functions have to change together.
int templateOf(int kind, int level) { return firstTemplate + (level - 1) * kindCount + kind; }
int kindOf(int templateId) { return (templateId - firstTemplate) % kindCount; }
int levelOf(int templateId) { return (templateId - firstTemplate) / kindCount + 1; }

// What the chip bag holds at first, besides the first level's stacks, which fill more than a page.
struct Stack {
    int kind, level, count;
};
constexpr int firstLevelStacks = 23;
constexpr Stack laterStacks[] = {{0, 2, 5}, {1, 2, 2}, {2, 2, 1}, {0, 2, 4}, {1, 3, 1}, {2, 3, 2}};

/// A piece of equipment with chip slots.
struct Piece {
    // Slots open from 0 upwards, so slot n is open when n < open. The number of chips stays at or
    // below this.
    int open = 0;
    std::vector<Ref<CommonItem>> chips;  // from slot 0, without gaps
};

const Long ivy(501);  // she wears the purple watch

class ChipScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        server.onEnter(Arrival::Scene, {this, &ChipScript::enter});
        server.on(CG_CHIP_EQUIP_BAG_ITEMS, [this](Request& request) {
            const auto [bagId, wearer, index] = request.read<s16, Long, s16>();
            pushPiece(bagId, wearer, index);
        });
        server.on(CG_SECTERY_CHIP_TIPS, [this](Request& request) { recommend(request.read<Long>()); });
        server.on(CG_SECTERY_CHIP_INSTALL, [this](Request& request) {
            const auto [bagId, wearer, index, cell] = request.read<s16, Long, s16, s16>();
            install(bagId, wearer, index, cell);
        });
        server.on(CG_SECTERY_CHIP_UNLOAD, [this](Request& request) {
            const auto [bagId, wearer, index, slot] = request.read<s16, Long, s16, s16>();
            unload(bagId, wearer, index, slot);
        });
        server.on(CG_CHIP_BAGOPEN_SECTERY, [this](Request& request) {
            const auto [bagId, wearer, index] = request.read<s16, Long, s16>();
            openSlot(bagId, wearer, index);
        });
        server.on(CG_CHIP_ITEM_COMPOSIT_SELECT, [this](Request& request) { offerSynthesis(request.read<s16>()); });
        server.on(CG_CHIP_ITEM_COMPOSIT, [this](Request& request) {
            const auto [cell, count] = request.read<s16, s32>();
            synthesise(cell, count);
        });
        server.on(CG_CHIP_ITEM_BOOK, [this] { pushBook(); });
        server.on(CG_TIDY_BAG, [this](Request& request) {
            if (request.read<s16>() == chipBag) tidy();
        });
        server.on(CG_CHIP_ITEM_TRANSFORM_SELECT, [this](Request& request) { offerConversion(request.read<s16>()); });
        server.on(CG_CHIP_ITEM_TRANSFORM, [this](Request& request) {
            const auto [cell, count, target] = request.read<s16, s32, s32>();
            convert(cell, count, target);
        });
    }

    void enter() {
        server.setConstant(chipLevelKey, std::to_string(highestLevel));
        // The samples are made only while there are no chips, so an arrival with chips in the bag
        // finds the stacks, the watch and its slots as the player left them.
        if (chips_.empty()) {
            s16 cell = 0;
            // Counts lie between 1 and 12: for i = 5, 1 + 25 % 12 = 2. These stacks take cells 0
            // to 22, and cell goes on counting, so the later stacks land in 23 to 28.
            for (int i = 0; i < firstLevelStacks; ++i) chips_.push_back(chip(i % kindCount, 1, 1 + i * 5 % 12, cell++));
            for (const Stack& stack : laterStacks) chips_.push_back(chip(stack.kind, stack.level, stack.count, cell++));
            watch_ = equipment("Onyx Watch", "玛瑙腕表", 503, 4);
            watch_->bagId = wornBag;
            watch_->wearerId = ivy;
            watch_->index = 2;  // the watch's slot
            watch_->position = 1;
            watch_->enhanceLevel = 3;
            pieces_[watch_->uuid] = {2, {chip(1, 2, 1, 0)}};
            // chip() marks what it makes as lying in the chip bag, so an inlaid chip needs its bag
            // overwritten.
            for (auto& inlaid : pieces_[watch_->uuid].chips) inlaid->bagId = inlaidBag;
            // Among the bag script's worn equipment, so that the other screens that take a worn piece find it too.
            server.script<BagScript>()->items.push_back(watch_);
        }
        // This script keeps the chip bag from here on, in place of the bag script's sample.
        server.push(gc::GC_BAG_UPDATE{{}, chipBag, chipCapacity, chips_});
        server.push(gc::GC_BAG_UPDATE{ivy, wornBag, 6, {watch_}});
    }

    /// The stacks close up from the first cell, the lowest template first; none is merged or lost.
    void tidy() {
        // The template number rises with the level first and the kind second, so this one key
        // sorts by both. Being stable, the sort keeps stacks of the same template in their former
        // order.
        std::ranges::stable_sort(chips_, {}, [](const auto& item) { return item->templateId; });
        s16 cell = 0;
        // inBag looks at index and not at the position in chips_, so the sort takes effect only
        // once the cells are numbered anew.
        for (const auto& item : chips_) item->index = cell++;
        server.push(gc::GC_BAG_UPDATE{{}, chipBag, chipCapacity, chips_});
    }

    // Makes a loose item and leaves chips_ alone; the caller decides whether it goes into the bag,
    // into a piece or only into a message as a preview.
    Ref<CommonItem> chip(int kind, int level, int count, s16 cell) {
        const auto item = make<CommonItem>();
        item->uuid = fmt::format("chip{}", ++made_);
        item->bagId = chipBag;
        item->index = cell;
        item->count = s16(count);
        setKind(*item, templateOf(kind, level));
        return item;
    }

    // Fills in what follows from the template. The count has to be set beforehand, because the
    // price depends on it: five chips of level 2 get a singlePrice of 200 and a price of 1000. The
    // attribute grows with the square of the level: +6, +24, +54.
    void setKind(CommonItem& item, int templateId) {
        const ChipKind& kind = chipKinds[kindOf(templateId)];
        const int level = levelOf(templateId);
        item.templateId = templateId;
        item.icon = std::to_string(templateId);
        item.itemCatalogue = chipCatalogue;
        item.level = s16(level);
        item.rarity = s16(level + 1);
        item.name = server.text(fmt::format("{} Chip Lv{}", kind.english, level),
                                fmt::format("{}芯片{}级", kind.chinese, level));
        item.desc = server.text("Inlaid in equipment of purple or better.", "可镶嵌在紫色及以上品质的装备上。");
        item.baseAttrs = {{kind.attribute, fmt::format("+{}", 6 * level * level)}};
        item.singlePrice = 100 * level;
        item.price = item.singlePrice * item.count;
    }

    Ref<CommonItem> equipment(const char* english, const char* chinese, int icon, s16 rarity) {
        const auto item = make<CommonItem>();
        item->uuid = fmt::format("chipEquipment{}", ++made_);
        item->templateId = icon;
        item->icon = std::to_string(icon);
        item->itemCatalogue = equipmentCatalogue;
        item->name = server.text(english, chinese);
        item->desc = server.text("Fit for a rising company.", "新锐公司的必备之物。");
        item->rarity = rarity;
        item->level = 1;
        item->count = 1;
        return item;
    }

    // Searches by cell, since a stack's cell and its position in chips_ part ways once another
    // stack is erased. An empty cell gives null.
    Ref<CommonItem> inBag(s16 cell) const {
        const auto found = std::ranges::find(chips_, cell, [](const auto& one) { return one->index; });
        return found == chips_.end() ? nullptr : *found;
    }

    std::optional<s16> freeCell() const {
        // Takes the lowest gap, so the cells of used-up stacks are filled again before higher
        // ones.
        for (s16 cell = 0; cell < chipCapacity; ++cell) {
            if (!inBag(cell)) return cell;
        }
        return {};
    }

    /// The piece that the client names, and its slots; the bag's purple pieces have one slot open.
    Piece* piece(s16 bagId, Long wearer, s16 index) {
        Ref<CommonItem> item;
        // watch_ is looked into only after bag and wearer match, and enter must have made it by
        // then.
        if (bagId == wornBag && wearer == ivy && index == watch_->index) item = watch_;
        if (bagId == itemBag) item = server.script<BagScript>()->at(itemBag, index);
        if (!item || item->rarity < 4) return nullptr;
        // The slots are remembered under the piece's uuid from the first time it is asked for. The
        // pointer returned stays valid when other pieces are added, because std::map does not move
        // its elements.
        if (!pieces_.contains(item->uuid)) pieces_[item->uuid] = {1, {}};
        return &pieces_[item->uuid];
    }

    void pushPiece(s16 bagId, Long wearer, s16 index) {
        Piece* held = piece(bagId, wearer, index);
        gc::GC_CHIP_EQUIP_BAG_ITEMS contents;
        // The message carries four slot entries whatever the piece: the watch with two open slots
        // sends 1, 1, 0, 0, and a null piece sends four zeros and no chips.
        for (int slot = 0; slot < slotCount; ++slot) contents.slots.push_back({held && slot < held->open ? 1 : 0});
        if (held) contents.chips = held->chips;
        server.push(contents);
    }

    void recommend(Long secretaryId) {
        const auto secretary = server.script<SecretaryScript>()->hired(secretaryId);
        if (!secretary) return;
        gc::GC_SECTERY_CHIP_TIPS tips{secretary->name, secretary->nature, {}};
        for (int kind = 0; kind < kindCount; ++kind) {
            // The kind that the nature maps to is left out, so the other two are recommended:
            // nature 4 gives 4 % 3 = 1 and leaves kinds 0 and 2.
            if (kind == secretary->nature % kindCount) continue;
            tips.chips.push_back({kind + 2, server.text(fmt::format("{} Chip", chipKinds[kind].english),
                                                        fmt::format("{}芯片", chipKinds[kind].chinese))});
        }
        server.push(tips);
    }

    /// One off the stack, telling the client.
    void takeOne(CommonItem& stack, int count = 1) {
        // A stack larger than count stays and has its price worked out again; otherwise the whole
        // stack goes. Callers make sure beforehand that it holds enough.
        if (stack.count > count) {
            stack.count = s16(stack.count - count);
            stack.price = stack.singlePrice * stack.count;
            return server.push(gc::GC_ITEM_UPDATE{&stack});
        }
        // The cell is read for the message before the erase drops the bag's reference to the
        // stack. Callers hold a Ref of their own, so the object outlives this call.
        server.push(gc::GC_REMOVE_ITEM{{}, chipBag, stack.index});
        std::erase_if(chips_, [&](const auto& one) { return one.get() == &stack; });
    }

    /// Into a stack of its kind, or a free cell. False when the bag is full.
    bool give(int templateId, int count) {
        auto found = std::ranges::find(chips_, templateId, [](const auto& one) { return one->templateId; });
        // An existing stack takes the chips without needing a cell, so a full bag refuses only a
        // template that it does not hold yet.
        if (found != chips_.end()) {
            (*found)->count = s16((*found)->count + count);
            (*found)->price = (*found)->singlePrice * (*found)->count;
            server.push(gc::GC_ITEM_UPDATE{*found});
            return true;
        }
        const auto cell = freeCell();
        if (!cell) return false;
        // The template is split into kind and level, and chip() joins them again to the same
        // number.
        const auto item = chips_.emplace_back(chip(kindOf(templateId), levelOf(templateId), count, *cell));
        server.push(gc::GC_ITEM_UPDATE{item});
        return true;
    }

    void tell(const std::string& english, const std::string& chinese) {
        server.push(gc::GC_SYSTEM_MESSAGE{server.text(english, chinese), 0, floatingTip});
    }

    void install(s16 bagId, Long wearer, s16 index, s16 cell) {
        Piece* held = piece(bagId, wearer, index);
        const auto stack = inBag(cell);
        if (!held || !stack) return;
        // Chips sit without gaps, so their number is also the next slot: with one chip and two
        // open slots, the new one goes to slot 1.
        if (int(held->chips.size()) >= held->open) return tell("No open slot is free", "没有空闲的开启插槽");
        // A fresh item of count 1 is inlaid instead of the stack itself, whose remaining chips
        // stay in the bag.
        const auto inlaid = chip(kindOf(stack->templateId), stack->level, 1, s16(held->chips.size()));
        inlaid->bagId = inlaidBag;
        held->chips.push_back(inlaid);
        takeOne(*stack);
        pushPiece(bagId, wearer, index);
    }

    void unload(s16 bagId, Long wearer, s16 index, s16 slot) {
        Piece* held = piece(bagId, wearer, index);
        if (!held || slot < 0 || slot >= int(held->chips.size())) return;
        const auto inlaid = held->chips[std::size_t(slot)];
        // The bag takes the chip before the piece gives it up, so that a failed give leaves the
        // piece whole.
        if (!give(inlaid->templateId, 1)) return tell("The chip bag is full", "芯片背包已满");
        held->chips.erase(held->chips.begin() + slot);
        // Chips behind the removed one move down a slot and their index has to follow: taking out
        // slot 0 of three leaves slots 0 and 1.
        for (std::size_t i = 0; i < held->chips.size(); ++i) held->chips[i]->index = s16(i);
        pushPiece(bagId, wearer, index);
    }

    void openSlot(s16 bagId, Long wearer, s16 index) {
        Piece* held = piece(bagId, wearer, index);
        if (!held) return tell("Only equipment of purple or better has chip slots", "紫色及以上品质的装备才有芯片插槽");
        if (held->open >= slotCount) return;
        ++held->open;
        pushPiece(bagId, wearer, index);
    }

    void offerSynthesis(s16 cell) {
        const auto stack = inBag(cell);
        if (!stack) return;
        const int level = stack->level;
        gc::GC_CHIP_ITEM_COMPOSIT_SELECT terms;
        if (level < levels) {
            terms.recipeName = server.text(fmt::format("Lv{} recipe", level + 1), fmt::format("{}级配方", level + 1));
            // Only the recipe from level 1 to level 2 is known; synthesise refuses by the same
            // condition.
            terms.learned = level == 1;
            // A preview for the message, not put into the bag.
            const auto product = chip(kindOf(stack->templateId), level + 1, 1, 0);
            terms.chips = {stack, product};
            terms.cost = synthGold * level;
            terms.moneyType = gold;
            terms.defaultCount = 1;
            // Only full sets count: 11 chips allow 11 / 4 = 2 products.
            terms.maxCount = stack->count / materialsPerChip;
        } else {
            terms.chips = {stack};
        }
        server.push(terms);
    }

    void synthesise(s16 cell, s32 count) {
        const auto stack = inBag(cell);
        if (!stack || count < 1 || stack->level >= levels) return;
        if (stack->level != 1) return tell("Learn the recipe first", "请先学习配方");
        if (stack->count < count * materialsPerChip) return tell("Too few chips", "芯片数量不足");
        if (server.player.gold < synthGold * count) return tell("Too little gold", "金币不足");
        // The checks above come before the first change, so a refused request costs nothing. Two
        // products take 2 * 4 = 8 chips and 2 * 800 = 1600 gold. The price has no factor for the
        // level here, since only level 1 gets this far.
        server.add(&SamplePlayer::gold, -synthGold * count);
        const int product = templateOf(kindOf(stack->templateId), stack->level + 1);
        // The materials go first, so that a stack used up frees its cell before give looks for
        // one.
        takeOne(*stack, count * materialsPerChip);
        give(product, count);
    }

    void pushBook() {
        gc::GC_CHIP_ITEM_BOOK book;
        for (int level = 1; level <= levels; ++level) {
            ChipCompsitBooks& group = book.groups.emplace_back();
            group.type = level;
            // The top level still gets its group, left empty, so that the book has one group for
            // each level.
            if (level == levels) continue;  // nothing is made of the top level
            for (int kind = 0; kind < kindCount; ++kind) {
                group.chipCompsitBook.push_back(
                    {server.text(
                         fmt::format("4 {} Chips Lv{} make 1 of Lv{}", chipKinds[kind].english, level, level + 1),
                         fmt::format("4个{}级{}芯片合成1个{}级", level, chipKinds[kind].chinese, level + 1)),
                     level == 1, kind, level, templateOf(kind, level + 1)});
            }
        }
        server.push(book);
    }

    void offerConversion(s16 cell) {
        const auto stack = inBag(cell);
        if (!stack) return;
        gc::GC_CHIP_ITEM_TRANSFORM_SELECT terms{{}, conversionGold * stack->level, gold, 0, stack->count};
        for (int kind = 0; kind < kindCount; ++kind) {
            // The targets are previews of the other two kinds at the stack's own level, since a
            // conversion changes the kind alone.
            if (kind != kindOf(stack->templateId)) terms.targets.push_back(chip(kind, stack->level, 1, 0));
        }
        server.push(terms);
    }

    void convert(s16 cell, s32 count, s32 target) {
        const auto stack = inBag(cell);
        if (!stack || count < 1 || count > stack->count || levelOf(target) != stack->level) return;
        // Charged by level and by chip: three chips of level 2 cost 150 * 2 * 3 = 900. The price
        // in offerConversion is that of a single chip.
        const int cost = conversionGold * stack->level * count;
        if (server.player.gold < cost) return tell("Too little gold", "金币不足");
        server.add(&SamplePlayer::gold, -cost);
        takeOne(*stack, count);
        give(target, count);
    }

    std::vector<Ref<CommonItem>> chips_;  // in the chip bag, besides the bag script's own
    // Null until enter makes it; the bag script's items list it as well.
    Ref<CommonItem> watch_;
    std::map<std::string, Piece> pieces_;  // by the uuid of the piece
    // Numbers the items made, previews included, so that no two made here share a uuid.
    int made_ = 0;
};

const Script::Registration<ChipScript> registration;

}  // namespace
