/*
 * Runs the business souls in memory: a bag of cells, slots for each wearer, and a list of hunted
 * souls not yet picked up. build fills the bag and registers the handlers; enter dresses the first
 * two hired secretaries, so SecretaryScript must have filled its own list by then. A Soul holds
 * just kind, level and a fragment mark, and itemOf turns it into a client item whenever one is
 * sent. Hunting turns gold into hunted souls, pickAndSell turns those into bag souls or soul
 * pieces, and the shop turns pieces back into souls.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/HuntGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "shell/constants/MessageKinds.h"
#include "standin/scripts/SecretaryScript.h"

namespace {

using namespace MessageType;

constexpr s16 soulBag = 4, wornSouls = 5;
// The bag array has bagCells places from the start; openCells is how many can be used before the
// player pays for more.
constexpr int bagCells = 24, openCells = 16, slots = 6;
constexpr int firstSoulSlotLevel = 5001;  // the constants of the slots' opening levels, slot 0 first
constexpr int slotLevels[slots] = {1, 10, 20, 30, 40, 50};
// By rank among the hired: the first has 4 of the 6 slots open, the second 2, and anyone later has
// none.
constexpr int openSlots[] = {4, 2};  // of the first two secretaries
constexpr s16 destinySoul = 37;
constexpr int cellPrice = 20;  // diamonds
constexpr s32 soulShop = 2;
constexpr int offersAPage = 5;
constexpr int hunterCount = 5, hunterGold = 2000, whitePieces = 2;
constexpr int firstOffer = 901;

/// A soul's kind: a quality from 1 to 7, its attribute, and the destiny soul after them.
struct SoulKind {
    const char *english, *chinese;
    s16 attribute;
};
constexpr SoulKind soulKinds[] = {{"Calm", "沉稳", 401},    {"Charm", "魅力", 402},  {"Wit", "机智", 403},
                                  {"Insight", "洞察", 404}, {"Drive", "干劲", 405},  {"Fortune", "财运", 406},
                                  {"Empire", "帝国", 407},  {"Destiny", "天命", 408}};
// Also serves as the number of ordinary kinds, which the shop uses as its divisor, so the destiny
// soul has to stay last in soulKinds.
constexpr int destinyKind = 7;
constexpr int firstIcon = 3101;
constexpr const char* fragmentIcon = "3100011";

struct Hunter {
    const char *english, *chinese;
};
constexpr Hunter hunterNames[hunterCount] = {
    {"Scout", "探子"}, {"Agent", "经纪"}, {"Broker", "掮客"}, {"Banker", "银行家"}, {"Tycoon", "大亨"}};

struct Soul {
    // An index into soulKinds, from 0, so one less than the quality of an ordinary soul. A
    // fragment has kind 0, which keeps the table lookups in itemOf valid.
    int kind;
    s16 level = 1;
    bool fragment = false;  // a hunted bit that only sells for fragments
};
using Place = std::optional<Soul>;

/// The business souls: the soul bag, the slots of two secretaries, the hunt and the soul exchange.
class SoulScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        const int qualities[] = {0, 1, 2, 3, 4, 5, 6};
        // Fills the even cells 0 to 12 and leaves gaps between them. The number is used as a kind,
        // so kind 3 lands in cell 6 at level 4.
        for (int quality : qualities) bag_[std::size_t(quality) * 2] = Soul{quality, s16(quality + 1)};
        bag_[3] = Soul{destinyKind, 5};
        bag_[5] = Soul{1, 2};
        for (int slot = 0; slot < slots; ++slot)
            server.setConstant(firstSoulSlotLevel + slot, std::to_string(slotLevels[slot]));
        // At least one hunter must be lit for the one-key hunt to find a position, and hunt()
        // keeps the first one lit from here on.
        lit_ = {true, false, false, false, false};
        server.onEnter(Arrival::Holdings, [this] { enter(); });
        server.on(CG_MOVE_ITEM, [this](Request& request) {
            const auto [fromBag, from, toBag, to, secretaryId] = request.read<s16, s16, s16, s16, Long>();
            move(fromBag, from, toBag, to, secretaryId);
        });
        server.on(CG_USE_ITEM, [this](Request& request) {
            const auto [bagId, index, secretaryId] = request.read<s16, s16, Long>();
            use(bagId, index, secretaryId);
        });
        server.on(CG_OPEN_HUNT_ITEM, [this](Request& request) { openCell(request.read<s16>()); });
        server.on(CG_LICKUP_ALL_HUNT_ITEM, [this] { mergeAll(); });
        server.on(CG_SECTERY_HUNT_TIPS, [this](Request& request) { recommend(request.read<Long>()); });
        answerHunt();
        answerShop();
    }

    void answerHunt() {
        server.on(CG_OPEN_HUNT, [this] {
            pushHunt();
            server.push(gc::GC_ONE_KEY_HUNT_ISOPEN{1});
            server.push(gc::GC_ONE_KEY_LICKUP_PURPLE{purple_});
        });
        server.on(CG_CLICK_HUNTER, [this](Request& request) { hunt(request.read<s16>(), true); });
        server.on(CG_VIP_OPEN_HUNTER, [this] {
            lit_[3] = true;
            pushHunters();
        });
        server.on(CG_ONE_KEY_HUNT, [this] {
            for (int round = 0; round < hunterCount; ++round) {
                // Looks for the lit hunter furthest along by searching from the end, then turns
                // the distance back into a position: a hit 2 steps from the end is 5 - 1 - 2 = 2.
                // Starting with just the first hunter lit, the five rounds hunt at positions 0 to
                // 4 and cost 30000 gold in total.
                const auto next = std::ranges::find(lit_ | std::views::reverse, true);
                hunt(hunterCount - 1 - int(next - lit_.rbegin()), false);
            }
        });
        server.on(CG_ONE_KEY_LICKUP_PURPLE, [this](Request& request) {
            purple_ = request.read<s32>() == 1;
            server.push(gc::GC_ONE_KEY_LICKUP_PURPLE{purple_});
        });
        server.on(CG_SELL_ALL_HUNT_ITEM, [this] { pickAndSell(); });
    }

    void answerShop() {
        server.on(CG_SHOP_ITEM_LIST, [this](Request& request) {
            const auto [kind, page] = request.read<s32, s32>();
            // Requests for other shops are left unanswered here.
            if (kind == soulShop) pushShop(page);
        });
        server.on(CG_SHOP_BUY, [this](Request& request) {
            const int offer = request.read<s32>() - firstOffer;
            if (offer < 0 || offer >= offerCount()) return;
            // Undoes the numbering of pushShop. Id 909 is offer 8, so kind 1 at level 2, for 40
            // pieces and from player level 15.
            const int kind = offer % destinyKind, price = priceOf(offer);
            if (server.player.soulPieces < price || server.player.level < levelOf(offer)) return;
            // Storing comes before paying, so a full bag costs nothing; store() has already told
            // the player why.
            if (!store(Soul{kind, s16(1 + offer / destinyKind)})) return;
            server.add(&SamplePlayer::soulPieces, -price);
        });
    }

    // The souls and their places.

    std::string nameOf(const Soul& soul) const {
        if (soul.fragment) return server.text("Soul Bit", "命格碎片");
        return server.text(soulKinds[soul.kind].english, soulKinds[soul.kind].chinese);
    }
    // The destiny soul's index would give 8, so it is set to share the top quality, 7, with kind
    // 6.
    static s16 qualityOf(const Soul& soul) { return soul.kind == destinyKind ? 7 : s16(soul.kind + 1); }

    Ref<CommonItem> itemOf(const Soul& soul, s16 bagId, s16 index, Long wearer) const {
        const auto item = make<CommonItem>();
        item->bagId = bagId;
        item->index = index;
        item->count = 1;
        // Built from the place, not the soul: cell 3 of the soul bag gives soul-4-3, and a soul
        // that moves gets another one.
        item->uuid = fmt::format("soul-{}-{}", bagId, index);
        item->name = nameOf(soul);
        item->rarity = qualityOf(soul);
        item->level = soul.level;
        item->enhanceLevel = soul.level;
        item->itemType = soul.kind == destinyKind ? destinySoul : 0;
        item->icon = soul.fragment ? fragmentIcon : std::to_string(firstIcon + soul.kind);
        item->price = 100 * qualityOf(soul);
        item->desc = server.text("A business soul", "商魂");
        item->wearerId = wearer;
        // Grows with quality and level: Charm has quality 2, so at level 2 it shows +20.
        item->baseAttrs = {{soulKinds[soul.kind].attribute, fmt::format("+{}", 5 * qualityOf(soul) * soul.level)}};
        return item;
    }

    // Rank follows the order of the hired list and is worked out anew on each call. If the first
    // secretary is dismissed, the second moves up to 4 open slots and the third becomes a wearer
    // with 2.
    std::vector<Long> wearers() const {
        std::vector<Long> ids;
        for (const auto& secretary : server.script<SecretaryScript>()->hired()) {
            if (ids.size() < std::size(openSlots)) ids.push_back(secretary->id);
        }
        return ids;
    }
    int openSlotsOf(Long wearer) const {
        const auto ids = wearers();
        const auto at = std::ranges::find(ids, wearer);
        return at == ids.end() ? 0 : openSlots[at - ids.begin()];
    }
    // Creates six empty slots for an id not seen before. Callers make sure that the id is a
    // wearer's, so that strangers gain no entry.
    std::array<Place, slots>& slotsOf(Long wearer) { return worn_[wearer]; }

    // Null for an unknown bag, an index out of range or someone who is no wearer. A locked cell or
    // slot still gives a pointer; open() is the separate test for that.
    Place* placeOf(s16 bagId, s16 index, Long wearer) {
        if (bagId == soulBag && index >= 0 && index < bagCells) return &bag_[std::size_t(index)];
        if (bagId == wornSouls && index >= 0 && index < slots && openSlotsOf(wearer) > 0)
            return &slotsOf(wearer)[std::size_t(index)];
        return nullptr;
    }
    // Checks the upper bound alone, so call it after placeOf has turned away negative indexes.
    bool open(s16 bagId, s16 index, Long wearer) const {
        return bagId == soulBag ? index < capacity_ : index < openSlotsOf(wearer);
    }

    void enter() {
        // Souls are handed out once. A later arrival finds worn_ filled and keeps what the player
        // has moved about; with nobody hired it stays empty, and the next arrival tries again.
        if (worn_.empty()) {
            const auto ids = wearers();
            if (!ids.empty()) slotsOf(ids[0])[0] = Soul{3, 4};
            if (!ids.empty()) slotsOf(ids[0])[1] = Soul{1, 2};
            if (ids.size() > 1) slotsOf(ids[1])[0] = Soul{4, 3};
        }
        server.push(gc::GC_UPDATE_TIPS_INFO{{7500, server.text("Summons the fourth hunter", "召唤第四位猎手")}});
        server.push(gc::GC_UPDATE_TIPS_INFO{{7686, server.text("VIP 3 opens the one-key hunt", "VIP3开启一键猎魂")}});
        pushBag();
        for (const Long& wearer : wearers()) pushSlots(wearer);
    }

    void pushBag() {
        gc::GC_BAG_UPDATE update{{}, soulBag, s16(capacity_), {}};
        for (s16 cell = 0; cell < bagCells; ++cell) {
            // The condition tests whether the cell is filled, so empty cells are left out and each
            // item's own index tells where it lies.
            if (const Place& soul = bag_[std::size_t(cell)]) update.items.push_back(itemOf(*soul, soulBag, cell, {}));
        }
        server.push(update);
    }

    void pushSlots(Long wearer) {
        gc::GC_BAG_UPDATE update{wearer, wornSouls, s16(openSlotsOf(wearer)), {}};
        for (s16 slot = 0; slot < slots; ++slot) {
            if (const Place& soul = slotsOf(wearer)[std::size_t(slot)])
                update.items.push_back(itemOf(*soul, wornSouls, slot, wearer));
        }
        server.push(update);
    }

    // Tells the client what a place holds now, so it must run after the change: an update for a
    // soul, a removal for an empty place.
    void pushPlace(s16 bagId, s16 index, Long wearer) {
        const Place* place = placeOf(bagId, index, wearer);
        const Long owner = bagId == wornSouls ? wearer : Long();
        if (place && *place) return server.push(gc::GC_ITEM_UPDATE{itemOf(**place, bagId, index, owner)});
        server.push(gc::GC_REMOVE_ITEM{owner, bagId, index});
    }

    void refuse(std::string english, std::string chinese) {
        server.push(gc::GC_SYSTEM_MESSAGE{server.text(std::move(english), std::move(chinese)), 0,
                                          ServerPushMessageType::ERROR_MESSAGE});
    }

    void move(s16 fromBag, s16 from, s16 toBag, s16 to, Long wearer) {
        Place* source = placeOf(fromBag, from, wearer);
        // This call may add an entry to worn_, but a map does not move its elements, so the source
        // pointer stays good.
        Place* target = placeOf(toBag, to, wearer);
        if (!source || !target || !*source || source == target) return;
        // Just the destination has to be open. A soul left in a slot that has since closed can
        // still be taken out, as long as she has some slot open.
        if (!open(toBag, to, wearer)) return refuse("That place is locked", "该位置未开启");
        // Has to be read before the swap, after which the target holds the soul.
        const bool ontoEmpty = !*target;
        source->swap(*target);
        // A move onto an empty place, out of a slot or within one bag, is a swap; the rest come place by place.
        if (ontoEmpty && (fromBag == wornSouls || fromBag == toBag)) {
            const Long owner = fromBag == wornSouls ? wearer : Long();
            return server.push(gc::GC_SWAP_ITEM{owner, fromBag, from, toBag == wornSouls ? wearer : Long(), toBag, to});
        }
        // Covers a soul put on from the bag and two souls trading places. When one goes from the
        // bag into an empty slot, the client gets an update for the slot and a removal for the
        // cell.
        pushPlace(toBag, to, wearer);
        pushPlace(fromBag, from, wearer);
    }

    void use(s16 bagId, s16 index, Long wearer) {
        if (bagId == soulBag) {
            // Takes the lowest empty slot among the open ones. The index is not checked here,
            // because move ignores a bad one or an empty cell.
            for (s16 slot = 0; slot < openSlotsOf(wearer); ++slot) {
                if (!slotsOf(wearer)[std::size_t(slot)]) return move(soulBag, index, wornSouls, slot, wearer);
            }
            return refuse("She wears a soul in every open slot", "没有空闲的命格位");
        }
        // A soul in use goes back to the lowest empty cell that has been opened.
        for (s16 cell = 0; cell < capacity_; ++cell) {
            if (!bag_[std::size_t(cell)]) return move(wornSouls, index, soulBag, cell, wearer);
        }
        refuse("The soul bag is full", "商魂背包已满");
    }

    void openCell(s16 cell) {
        if (cell < capacity_ || cell >= bagCells) return;
        // Opens the tapped cell and the closed ones before it, and charges for them together. With
        // 16 open, tapping cell 18 opens 3 cells for 60 diamonds.
        const int cells = cell + 1 - capacity_;
        if (server.player.diamonds < cells * cellPrice) return refuse("Not enough diamonds", "钻石不足");
        server.add(&SamplePlayer::diamonds, -cells * cellPrice);
        capacity_ = cell + 1;
        server.push(gc::GC_RESET_CAPACITY{soulBag, s16(capacity_)});
    }

    /// The best soul of the bag eats the others, but for the destiny soul.
    void mergeAll() {
        Place* best = nullptr;
        for (Place& soul : bag_) {
            // Best means the highest kind, whatever the level, and the first one found wins a tie.
            if (soul && soul->kind != destinyKind && (!best || soul->kind > (*best)->kind)) best = &soul;
        }
        if (!best) return;
        for (Place& soul : bag_) {
            // Each soul eaten adds one level, whatever its own level was. In the starting bag the
            // Empire soul in cell 12 eats seven others and goes from level 7 to 14, while the
            // destiny soul in cell 3 stays.
            if (!soul || &soul == best || soul->kind == destinyKind) continue;
            (*best)->level = s16((*best)->level + 1);
            soul.reset();
        }
        pushBag();
    }

    // Puts the soul into the lowest empty cell and sends that cell. False means that nothing
    // changed and the refusal has been sent.
    bool store(const Soul& soul) {
        for (s16 cell = 0; cell < capacity_; ++cell) {
            Place& place = bag_[std::size_t(cell)];
            if (place) continue;
            place = soul;
            pushPlace(soulBag, cell, {});
            return true;
        }
        refuse("The soul bag is full", "商魂背包已满");
        return false;
    }

    void recommend(Long wearer) {
        const auto secretary = server.script<SecretaryScript>()->hired(wearer);
        if (!secretary) return;
        gc::GC_SECTERY_HUNT_TIPS tips{secretary->name, secretary->nature, {}};
        // Kinds count from 0 and the client gets qualities, so these go out as 7, 5 and 4.
        for (int kind : {6, 4, 3}) {
            tips.souls.push_back({s32(kind + 1), server.text(soulKinds[kind].english, soulKinds[kind].chinese)});
        }
        server.push(tips);
    }

    // The hunt.

    std::vector<HunterInfo> hunterInfo() const {
        std::vector<HunterInfo> hunters;
        for (int position = 0; position < hunterCount; ++position) {
            const Hunter& hunter = hunterNames[position];
            hunters.push_back({s16(position), server.text(hunter.english, hunter.chinese), "",
                               hunterGold * (position + 1), std::to_string(position + 1), s8(lit_[position])});
        }
        return hunters;
    }
    // The first value follows the fourth hunter's light: 0 while it is lit, 1 once it has gone
    // out.
    HuntVipInfo vip() const { return {s8(lit_[3] ? 0 : 1), 50}; }

    void pushHunt() {
        gc::GC_HUNT_UPDATE update;
        update.freeNum = 3;
        update.hunters = hunterInfo();
        update.vip = vip();
        for (s16 position = 0; position < s16(hunted_.size()); ++position) {
            const Place& soul = hunted_[std::size_t(position)];
            // A blank item stands in for an empty place, so the souls after it keep their
            // positions.
            update.souls.push_back(soul ? huntedItem(*soul, position) : make<CommonItem>());
        }
        server.push(update);
    }
    void pushHunters() { server.push(gc::GC_HUNTER_UPDATE{{3, hunterInfo(), vip()}}); }

    Ref<CommonItem> huntedItem(const Soul& soul, s16 position) const {
        const auto item = itemOf(soul, 0, position, {});
        // itemOf names a place in a bag, which a hunted soul does not have yet.
        item->uuid.clear();
        return item;
    }

    void hunt(int position, bool tapped) {
        if (position < 0 || position >= hunterCount || !lit_[std::size_t(position)]) return;
        if (server.player.gold < hunterGold * (position + 1)) return refuse("Not enough gold", "金币不足");
        server.add(&SamplePlayer::gold, -hunterGold * (position + 1));
        // Counted after payment, so a refused hunt does not advance the pattern of finds.
        ++hunts_;
        // The find is fixed by the count, not by chance. Every fourth hunt gives a fragment;
        // otherwise the remainder by 3 is added to the position, so the fifth hunt at position 2
        // gives kind 2 + 2 = 4.
        const Soul soul = hunts_ % 4 == 0 ? Soul{0, 1, true} : Soul{std::min(6, position + hunts_ % 3), 1};
        const s16 at = s16(hunted_.size());
        hunted_.push_back(soul);
        server.push(gc::GC_HUNT_ITEM_ADD{huntedItem(soul, at)});
        // The next hunter lights up; every hunter but the first goes out once it has hunted.
        const int next = position + 1;
        // Must be read before the next line lights that hunter. It is false if the hunter was lit
        // already or there is none after this one.
        const bool opens = next < hunterCount && !lit_[std::size_t(next)];
        if (next < hunterCount) lit_[std::size_t(next)] = true;
        // The first hunter stays lit, so there is always one left to hunt with.
        if (position > 0) lit_[std::size_t(position)] = false;
        pushHunters();
        // The one-key hunt stops here and skips the message about a single tap.
        if (!tapped) return;
        const std::string opened =
            opens ? server.text(hunterNames[next].english, hunterNames[next].chinese) : std::string();
        server.push(gc::GC_CLICK_HUNTER{nameOf(soul), qualityOf(soul), opened, position});
    }

    /// Fragments for the white souls and the bits, the rest into the bag while it has room.
    void pickAndSell() {
        std::vector<Place> kept;
        for (Place& soul : hunted_) {
            if (!soul) continue;
            if (soul->fragment || soul->kind == 0) {
                server.add(&SamplePlayer::soulPieces, whitePieces);
            } else if (!storeQuietly(*soul)) {
                // Souls that do not fit stay hunted, in the same order, but close up to the front;
                // pushHunt then sends the new positions.
                kept.push_back(soul);
            }
        }
        hunted_ = std::move(kept);
        pushBag();
        pushHunt();
    }
    // Does the search of store() without its messages, because pickAndSell sends the whole bag
    // afterwards and a full bag is no error there.
    bool storeQuietly(const Soul& soul) {
        for (s16 cell = 0; cell < capacity_; ++cell) {
            if (bag_[std::size_t(cell)]) continue;
            bag_[std::size_t(cell)] = soul;
            return true;
        }
        return false;
    }

    // The exchange: a soul of each quality, then the same at the next level.

    static int offerCount() { return 2 * destinyKind; }
    // Offers 0 to 6 are the seven ordinary kinds at level 1, and 7 to 13 the same at level 2 for
    // 20 pieces more. Offer 0 costs 10 and offer 7 costs 30.
    static int priceOf(int offer) { return 10 * (offer % destinyKind + 1) + 20 * (offer / destinyKind); }
    static int levelOf(int offer) { return 10 * (offer % destinyKind) + 5 * (offer / destinyKind); }

    void pushShop(int page) {
        // Rounds up: 14 offers at 5 a page make 3 pages, the last with 4. A page number outside 1
        // to 3 is brought to the nearest one.
        const int pages = (offerCount() + offersAPage - 1) / offersAPage;
        page = std::clamp(page, 1, pages);
        gc::GC_SHOP_ITEM_LIST_HUNT list{0, page, pages, {}, {}};
        for (int offer = (page - 1) * offersAPage; offer < std::min(offerCount(), page * offersAPage); ++offer) {
            ShopInfoDataHunt goods;
            goods.id = firstOffer + offer;
            goods.shopType = soulShop;
            goods.levelLimit = levelOf(offer);
            goods.cost = priceOf(offer);
            // These flags are for display; the CG_SHOP_BUY handler makes its own checks with the
            // player's state at that moment.
            goods.isLevelEnough = server.player.level >= goods.levelLimit;
            goods.isVipEnough = 1;
            goods.isCurrencyEnough = server.player.soulPieces >= goods.cost;
            list.goods.push_back(goods);
            const auto item = itemOf(Soul{offer % destinyKind, s16(1 + offer / destinyKind)}, 0, 0, {});
            item->desc = fmt::format(
                "{}+{}", server.text(soulKinds[offer % destinyKind].english, soulKinds[offer % destinyKind].chinese),
                5 * (offer % destinyKind + 1));
            list.items.push_back(item);
        }
        server.push(list);
    }

    std::array<Place, bagCells> bag_;
    // Cells from this one on are empty, since souls are put in below it, and it only grows.
    int capacity_ = openCells;
    // Keyed by secretary id and not cleared on dismissal, so her souls are still there if she
    // becomes a wearer again.
    std::map<Long, std::array<Place, slots>> worn_;
    // A soul's index here is the position sent to the client.
    std::vector<Place> hunted_;
    std::array<bool, hunterCount> lit_{};
    int hunts_ = 0;
    s32 purple_ = 0;
};

const Script::Registration<SoulScript> registration;

}  // namespace
