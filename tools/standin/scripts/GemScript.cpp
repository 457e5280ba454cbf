/*
 * Plays the gem side of the game for a sample player: laying gems into watches, moving, selling
 * and rerolling them, and trading stones for new ones. The build step fills the bag and registers
 * the request handlers, which find a place through placeOf or watchOf, change it and push the
 * resulting bag, watch or gem back. A place is an optional gem, so a gem travels by swapping a
 * full place with an empty one. Prices, icons, colours and roll ranges all derive from the gem's
 * kind, which is its index in gemKinds.
 */
#include "standin/scripts/GemScript.h"

#include <fmt/format.h>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/DiamondGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/JewelryallanceGCMessage.h"
#include "shell/constants/MessageKinds.h"

namespace {

struct Kind {
    const char *english, *chinese;
    s16 quality;
    int stones;  // in the exchange
};
// The index of a row is the kind stored in a gem, and lowest, the icon number and the shop's
// number are computed from it, so moving a row changes them all.
constexpr Kind gemKinds[] = {{"Jade", "翡翠", 2, 40},   {"Sapphire", "蓝宝石", 3, 80}, {"Amethyst", "紫水晶", 4, 120},
                             {"Topaz", "黄玉", 5, 200}, {"Ruby", "红宝石", 6, 320},    {"Brilliant", "金刚石", 7, 500}};
constexpr int kindCount = int(std::size(gemKinds)), firstIcon = 641;
constexpr int gemBag = 6, openPositions = 4, mostLines = 3;
constexpr int resetStones = 20, resetGold = 500, activationDiamonds = 10, dailyStones = 50, diamondsForMore = 10;
constexpr int firstAttribute = 401, attributeCount = 5;

int lowest(int kind) { return 10 * (kind + 1); }
// Kind 3 ranges from 40 to 120. The factor agrees with mostLines: newGem gives line n the value n
// times the lowest, so a third line lands exactly on the highest.
int highest(int kind) { return 3 * lowest(kind); }
int priceOf(int kind) { return 25 * gemKinds[kind].stones; }
/// The better the roll, the better its colour.
int qualityOf(int kind, int value) { return 1 + value / lowest(kind); }

const Script::Registration<GemScript> registration;

}  // namespace

void GemScript::build() {
    // Cells 0 to 5 receive one gem of each kind, with 1, 2, 3, 1, 2 and 3 lines. The extra gem in
    // cell 9 leaves a gap before it, which pushBag must preserve.
    for (int cell = 0; cell < kindCount; ++cell) bag_[cell] = newGem(cell, 1 + cell % mostLines);
    bag_[9] = newGem(1, 1);
    // Remembered now because server.player may be another role by the time enter compares the two.
    owner_ = server.player.id;
    server.onEnter(Arrival::Holdings, {this, &GemScript::enter});
    answerInlays();
    answerResets();
    answerShop();
}

void GemScript::answerInlays() {
    // A gem that leaves one side arrives on the other, so both are sent. The handlers outlive this
    // function and therefore hold their own copy of the lambda.
    const auto pushBoth = [this](Long secretaryId) {
        pushBag();
        pushWatch(secretaryId);
    };
    server.on(MessageType::CG_DIAMOND_PACKAGE_PANNEL, [this](Request& request) { pushWatch(request.read<Long>()); });
    server.on(MessageType::CG_EMBEDED_DIAMOND, [=, this](Request& request) {
        // The request is read front to back, so bagId has to be read to reach the cell, although
        // it is not used.
        const auto [bagId, cell, secretaryId] = request.read<s16, s16, Long>();
        // Only the first four of the six positions are offered, so a gem never lands in a closed
        // one. With no free position the gem stays in its cell and nothing is pushed but the
        // message from store.
        if (store(bag_.at(cell), std::span(watchOf(secretaryId)).first(openPositions))) pushBoth(secretaryId);
    });
    server.on(MessageType::CG_UNMOUNT_DIAMOND, [=, this](Request& request) {
        const auto [secretaryId, position] = request.read<Long, s32>();
        if (store(watchOf(secretaryId).at(position), bag_)) pushBoth(secretaryId);
    });
    server.on(MessageType::CG_SWAP_DIAMOND, [=, this](Request& request) {
        const auto [bagId, cell, secretaryId, position] = request.read<s16, s16, Long, s16>();
        if (position >= openPositions) return;
        // Swapping covers an empty place on either side: the gem simply moves across. The
        // references stay valid even if one of the lookups creates the watch, because a std::map
        // does not move its elements.
        placeOf(bagId, cell, secretaryId).swap(watchOf(secretaryId).at(position));
        pushBoth(secretaryId);
    });
    server.on(MessageType::CG_MOVE_ITEM, [this](Request& request) {
        const auto [fromBag, from, toBag, to] = request.read<s16, s16, s16, s16>();
        if (fromBag != gemBag || toBag != gemBag) return;
        bag_.at(from).swap(bag_.at(to));
        pushBag();
    });
    server.on(MessageType::CG_SELL_DIAMOND, [=, this](Request& request) {
        const auto [bagId, cell, secretaryId] = request.read<s16, s16, Long>();
        // Empties the place while keeping the gem for its price. A Jade brings 25 * 40 = 1000 gold
        // and 40 / 4 = 10 stones; an empty place brings nothing.
        const Place sold = std::exchange(placeOf(bagId, cell, secretaryId), {});
        if (!sold) return;
        server.add(&SamplePlayer::gold, priceOf(sold->kind));
        server.add(&SamplePlayer::stones, gemKinds[sold->kind].stones / 4);
        pushBoth(secretaryId);
    });
}

void GemScript::answerResets() {
    // Each of these requests begins with the gem, and is answered with it.
    const auto on = [this](int id, auto change) {
        // The change is copied into the handler, since it is called long after this function has
        // returned.
        server.on(id, [=, this](Request& request) {
            const auto [secretaryId, position] = request.read<Long, s16>();
            Place& gem = watchOf(secretaryId).at(position);
            if (!gem) return;
            // The change goes on reading where the common fields end, so the gem must be read
            // first. The gem is pushed afterwards even if the change was refused for want of
            // money.
            change(*gem, request);
            pushReset(*gem);
        });
    };
    on(MessageType::CG_WASH_DIAMOND_PANNEL_CONTENT, [](Gem&, Request&) {});
    on(MessageType::CG_WASH_DIAMOND, [this](Gem& gem, Request&) {
        if (freeResets_ > 0) {
            --freeResets_;
        } else {
            // Leaving here keeps both the gold and the lines as they were when the stones do not
            // suffice.
            if (!pay(&SamplePlayer::stones, resetStones)) return;
            server.add(&SamplePlayer::gold, -resetGold);
        }
        reroll(gem);
    });
    on(MessageType::CG_ACTIVE_DIAMOD_PROPERTY, [this](Gem& gem, Request&) {
        const int lines = int(gem.lines.size());
        // The number of lines is tested first, so that a full gem costs nothing. The new line is
        // the last of a fresh gem with one line more: an Amethyst with two lines gains attribute
        // 401 + (2 + 2) % 5 = 405 at 3 * 30 = 90.
        if (lines < mostLines && pay(&SamplePlayer::diamonds, activationDiamonds))
            gem.lines.push_back(newGem(gem.kind, lines + 1).lines.back());
    });
    on(MessageType::CG_CHANGE_LOCK_DIAMOD, [](Gem& gem, Request& request) {
        const auto [line, unlocked] = request.read<s16, s16>();
        gem.lines.at(line).locked = unlocked == 0;
    });
}

void GemScript::answerShop() {
    server.on(MessageType::CG_DIAMOND_SHOP, [this](Request&) { pushOffers(); });
    server.on(MessageType::CG_BUY_DIAMOND, [this](Request& request) {
        // The shop counts kinds from 1, as pushOffers sends them. Clamping keeps the index inside
        // the table for a number outside it.
        const int kind = std::clamp(request.read<s32>() - 1, 0, kindCount - 1), price = gemKinds[kind].stones;
        Place gem = newGem(kind, 1);
        // The stones are tested before store, which already puts the gem in the bag; they are
        // taken only after it has found a cell.
        if (server.player.stones < price || !store(gem, bag_)) return;
        server.add(&SamplePlayer::stones, -price);
        pushBag();
        // A sample player who runs out need not wait for the day's event.
        if (server.player.stones < gemKinds[0].stones && !dailyStonesTaken_) offerDailyStones();
    });
    server.on(MessageType::CG_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE, [this](Request& request) {
        const int times = std::clamp(request.read<s32>(), 1, 3);
        // The first portion is free, so three cost 20 diamonds and bring 150 stones. Testing the
        // flag first keeps a second claim from being charged, and a failed payment leaves the
        // offer open.
        if (dailyStonesTaken_ || !pay(&SamplePlayer::diamonds, (times - 1) * diamondsForMore)) return;
        dailyStonesTaken_ = true;
        server.add(&SamplePlayer::stones, times * dailyStones);
    });
}

// Line i takes the attribute after that of the line before, wrapping round after five, so up to
// five lines never repeat one. newGem(2, 2) yields 403 at 30 and 404 at 60.
GemScript::Gem GemScript::newGem(int kind, int lines) {
    Gem gem{kind, {}};
    for (int i = 0; i < lines; ++i)
        gem.lines.push_back({firstAttribute + (kind + i) % attributeCount, (i + 1) * lowest(kind)});
    return gem;
}

std::string GemScript::nameOf(int kind) const { return server.text(gemKinds[kind].english, gemKinds[kind].chinese); }

// The first request for a secretary creates her watch with two sample gems and four empty
// positions; later ones find it as it was left, since try_emplace does not overwrite.
GemScript::Watch& GemScript::watchOf(Long secretaryId) {
    return watches_.try_emplace(secretaryId, Watch{newGem(2, 2), newGem(3, 3)}).first->second;
}

// The cell counts within the bag or within the watch, depending on bagId; at throws for one
// outside the chosen array.
GemScript::Place& GemScript::placeOf(int bagId, int cell, Long secretaryId) {
    return bagId == gemBag ? bag_.at(cell) : watchOf(secretaryId).at(cell);
}

bool GemScript::store(Place& gem, std::span<Place> places) {
    for (Place& place : places) {
        if (place) continue;
        // The swap leaves the caller's place empty, which is what removes the gem from where it
        // was.
        place.swap(gem);
        return true;
    }
    server.push(gc::GC_SYSTEM_MESSAGE{server.text("There is no free place", "没有空位"), 0,
                                      ServerPushMessageType::ERROR_MESSAGE});
    return false;
}

// Takes the whole price or nothing, and reports which, so callers must stop on false. A price of 0
// passes with an empty purse.
bool GemScript::pay(SamplePlayer::Number currency, int price) {
    const bool affordable = server.player.*currency >= price;
    if (affordable)
        server.add(currency, -price);
    else
        server.push(gc::GC_SYSTEM_MESSAGE{server.text("You cannot afford that", "余额不足"), 0,
                                          ServerPushMessageType::ERROR_MESSAGE});
    return affordable;
}

void GemScript::reroll(Gem& gem) {
    const int range = highest(gem.kind) - lowest(gem.kind) + 1;
    for (Line& line : gem.lines) {
        // The counter makes rolls repeatable. For a Topaz the range is 81, so the first three
        // rolls of a session's counter give 40 + 37 = 77, 40 + 74 = 114 and 40 + 111 % 81 = 70. A
        // locked line keeps its value and does not advance the counter.
        if (!line.locked) line.value = lowest(gem.kind) + ++rolls_ * 37 % range;
    }
}

void GemScript::enter() {
    const auto tip = [this](int id, std::string english, std::string chinese) {
        server.push(gc::GC_UPDATE_TIPS_INFO{{id, server.text(std::move(english), std::move(chinese))}});
    };
    tip(7606, "Opens at company level 60", "公司60级开启");
    tip(7607, "Opens at company level 80", "公司80级开启");
    tip(7608, "Stones pay for gems and resets", "原石可用于兑换和洗练宝石");
    tip(7609, "Drop a gem here to sell it", "将宝石拖到此处出售");
    tip(7610, "A new line costs 10 diamonds", "激活一条属性需要10钻石");
    tip(7611, "A reset leaves a locked line alone", "锁定的属性不会被洗练");
    tip(7617, "Pass the last floor first", "请先通过最后一层");
    tip(7618, "Not enough stones", "原石不足");
    if (server.player.id == owner_) pushBag();
}

void GemScript::pushBag() {
    gc::GC_BAG_UPDATE update{{}, gemBag, s16(bag_.size()), {}};
    for (s16 cell = 0; cell < update.capacity; ++cell) {
        const Place& gem = bag_[cell];
        // Empty cells are left out, so the index sent with each item is what keeps the gaps.
        if (!gem) continue;
        const auto item = update.items.emplace_back(make<CommonItem>());
        item->bagId = gemBag;
        item->index = cell;
        item->count = 1;
        item->name = nameOf(gem->kind);
        item->icon = std::to_string(firstIcon + gem->kind);
        item->rarity = gemKinds[gem->kind].quality;
        item->price = priceOf(gem->kind);
        for (const Line& line : gem->lines) {
            item->addonAttrs.push_back(
                {s16(line.key), fmt::format("{}:{}", line.value, qualityOf(gem->kind, line.value))});
        }
    }
    server.push(update);
}

void GemScript::pushWatch(Long secretaryId) {
    gc::GC_DIAMOND_PACKAGE_PANNEL watch{openPositions, {}};
    for (int position = 0; position < openPositions; ++position) {
        // Indexing is in range because only the four open positions are visited, of the six that a
        // watch has.
        const Place& gem = watchOf(secretaryId)[position];
        if (!gem) continue;
        const int kind = gem->kind;
        DiamondInfo record{
            nameOf(kind), position, priceOf(kind), gemKinds[kind].quality, std::to_string(firstIcon + kind), {}};
        for (const Line& line : gem->lines)
            record.propertyList.push_back({line.key, line.value, qualityOf(kind, line.value)});
        watch.gems.push_back(record);
    }
    server.push(watch);
}

void GemScript::pushReset(const Gem& gem) {
    const int kind = gem.kind;
    gc::GC_WASH_DIAMOND_PANNEL_CONTENT content{.iconId = firstIcon + kind,
                                               .rarity = gemKinds[kind].quality,
                                               .name = nameOf(kind),
                                               .properties = {},
                                               .resetType = freeResets_ == 0,
                                               .freeResets = freeResets_,
                                               .cost = resetStones,
                                               .goldCost = resetGold};
    for (const Line& line : gem.lines) {
        // The bounds go along with each value: a Topaz line at 120 is sent with 40 and 120 and
        // marked as the highest.
        content.properties.push_back({std::to_string(line.key), line.value, lowest(kind), highest(kind),
                                      line.value == highest(kind), qualityOf(kind, line.value), line.locked,
                                      gem.lines.size() > 1});
    }
    server.push(content);
}

void GemScript::pushOffers() {
    gc::GC_DIAMOND_SHOP shop;
    for (int kind = 0; kind < kindCount; ++kind) {
        const bool open = kind < kindCount - 1;
        shop.offers.push_back({nameOf(kind), std::to_string(firstIcon + kind), kind + 1, open, 0, gemKinds[kind].stones,
                               gemKinds[kind].quality});
    }
    server.push(shop);
}

void GemScript::offerDailyStones() {
    gc::GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL choices;
    for (int times = 1; times <= 3; ++times) {
        // Must agree with the charge in the pickup handler: 0, 10 and 20 diamonds for 50, 100 and
        // 150 stones.
        const std::string price = std::to_string((times - 1) * diamondsForMore);
        choices.offers.push_back({0, times * dailyStones, times, !dailyStonesTaken_,
                                  server.text("Costs " + price + " diamonds", "花费" + price + "钻石")});
    }
    server.push(choices);
}
