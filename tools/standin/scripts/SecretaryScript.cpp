/*
 * Keeps a small cast of secretaries in memory and answers requests to hire, dismiss, promote and
 * dress them. build registers the handlers; enter refills all_ from the samples on arrival, so
 * hires and dismissals last until the next one. all_ holds hired and unhired alike, and isHired
 * tells them apart. Clothes are not stored here: dress and undress change the bag, index and
 * wearer of items in BagScript's list, and tell the client.
 */
#include "standin/scripts/SecretaryScript.h"

#include "net/message/s2c/HeritageGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "shell/constants/RoleProperties.h"
#include "standin/scripts/BagScript.h"

namespace {

constexpr s16 itemBag = 1, wornBag = 3;
constexpr int ownedAtFirst = 3, examOpen = 4, secretaryObject = 2;
// Indexed by an item's position, giving the slot it is worn in: position 1 goes to slot 2,
// position 6 to slot 0. Entry 0 is a filler, since dress turns away positions below 1.
constexpr s16 slotOfPosition[] = {0, 2, 1, 3, 5, 4, 0};

struct Sample {
    const char *name, *chineseName, *skill, *chineseSkill;
    int level, nature, honor;
};
constexpr Sample samples[] = {{"Ivy", "小薇", "Charm", "魅力", 30, 4, 0},
                              {"Grace", "雅琪", "Insight", "洞察", 26, 3, 0},
                              {"Nina", "妮娜", "Poise", "从容", 18, 2, 0},
                              {"Clara", "嘉怡", "Eloquence", "雄辩", 1, 5, 3000},
                              {"Vera", "薇拉", "Resolve", "果断", 1, 4, 9000}};

const Script::Registration<SecretaryScript> registration;

}  // namespace

void SecretaryScript::onSecretary(int id, auto answer) {
    // The answer is copied into the handler, which outlives this call. An id that matches nobody
    // gets no reply.
    server.on(id, [this, answer](Request& request) {
        const auto secretaryId = request.read<Long>();
        for (const auto& one : all_) {
            if (one->id == secretaryId) answer(*one);
        }
    });
}

void SecretaryScript::build() {
    using namespace MessageType;
    server.onEnter(Arrival::Holdings, {this, &SecretaryScript::enter});
    server.on(CG_SECRETARY_HIRED_LIST, {this, &SecretaryScript::offer});
    server.on(CG_USE_ITEM, {this, &SecretaryScript::dress});
    server.on(CG_HERITAGE_BUTTON, [this] {
        gc::GC_HERITAGE_BUTTON states;
        for (const auto& one : those(true))
            states.buttons.push_back({one->id, 1, server.text("Pass her training on", "传承培养属性"), 2});
        server.push(states);
    });
    onSecretary(CG_HIRE_SECRETARY, [this](SecretaryData& one) {
        // A candidate who asks for more honor than the player has is passed over without a reply.
        // offer() makes the same comparison, so its flags agree with this test.
        if (one.requireHonor > server.player.honor) return;
        server.add(&SamplePlayer::gold, -one.costMoney);
        one.isHired = 1;
        server.push(gc::GC_SECRETARY_INFO{&one});
    });
    onSecretary(CG_FIRE_SECRETARY, [this](SecretaryData& one) {
        one.isHired = one.isFirst = 0;
        server.push(gc::GC_SECRETARY_INFO{&one});
    });
    onSecretary(CG_SET_FIRST_SECRETARY, [this](SecretaryData& chief) {
        // Each hired secretary is pushed, not just the new chief, so that the client also sees the
        // old one lose the mark.
        for (const auto& one : those(true)) {
            one->isFirst = one->id == chief.id;
            server.push(gc::GC_SECRETARY_INFO{one});
        }
    });
    onSecretary(CG_REQ_SECRETARY_CERTIFICATE, [this](SecretaryData& one) {
        server.push(gc::GC_SECRETARY_CERTIFICATE{one.id, examOpen, 1, 1, server.text("Junior secretary", "初级秘书")});
    });
}

std::vector<Ref<SecretaryData>> SecretaryScript::those(bool hired) const {
    // The copy holds references, so erasing from it leaves all_ whole, while a change made through
    // the result reaches the same secretary.
    auto list = all_;
    std::erase_if(list, [hired](const auto& one) { return bool(one->isHired) != hired; });
    return list;
}

void SecretaryScript::enter() {
    all_.clear();
    for (const Sample& sample : samples) {
        // Must be read before emplace_back, which would raise it by one. Nina comes third, so her
        // place is 2, her id 503 and her template 103, and she starts out hired because 2 < 3.
        const int place = int(all_.size());
        SecretaryData& one = *all_.emplace_back(make<SecretaryData>());
        one.id = Long(501 + place);
        one.templateId = one.secretaryPhotoId = 101 + place;
        one.name = server.text(sample.name, sample.chineseName);
        one.skillName = server.text(sample.skill, sample.chineseSkill);
        one.skillDesc = server.text("Sways a whole row of opponents", "说服一整排对手");
        one.level = sample.level;
        one.nature = sample.nature;
        // Ivy's nature 4 gives 80, 68 and 92 here and a price of 20000; her level 30 gives 1200
        // experience out of 3000.
        one.negotiation = 20 * one.nature;
        one.refute = 17 * one.nature;
        one.confidence = 23 * one.nature;
        one.exp = 40 * one.level;
        one.expMax = 100 * one.level;
        one.requireHonor = sample.honor;
        one.costMoney = 5000 * one.nature;
        one.isHired = place < ownedAtFirst;
        one.isFirst = place == 0;
    }
    server.push(gc::GC_SECRETARY_LIST{those(true)});
    for (const auto& one : all_) {
        server.push(gc::GC_BAG_UPDATE{one->id, wornBag, 6, {}});
        server.push(gc::GC_PROPERTY_CHANGED_NUMBER{
            {secretaryObject, one->id},
            {{RoleProperties::SEC_PO_LI, 60 * one->nature}, {RoleProperties::SEC_XIAN_GONG, 4 * one->level}}});
    }
}

void SecretaryScript::offer() {
    gc::GC_SECRETARY_HIRED_LIST_ADD terms;
    for (const auto& one : those(false)) terms.hireFlags.push_back({one->id, one->requireHonor <= server.player.honor});
    server.push(terms);
    server.push(gc::GC_SECRETARY_HIRED_LIST{those(false)});
}

Ref<CommonItem> SecretaryScript::worn(Long wearer, s16 slot) const {
    for (const auto& item : server.script<BagScript>()->items) {
        if (item->bagId == wornBag && item->wearerId == wearer && item->index == slot) return item;
    }
    return nullptr;
}

void SecretaryScript::move(CommonItem* item, s16 bagId, s16 cell, Long wearer) {
    item->bagId = bagId;
    item->index = cell;
    item->wearerId = wearer;
}

bool SecretaryScript::undress(Long wearer, s16 slot) {
    const auto item = worn(wearer, slot);
    const auto cell = server.script<BagScript>()->freeCell();
    // An empty slot counts as success even when the bag is full. A worn item with no free cell to
    // go to is a failure, and it stays on.
    if (!item || !cell) return !item;
    server.push(gc::GC_SWAP_ITEM{wearer, wornBag, slot, Long(), itemBag, *cell});
    move(item, itemBag, *cell, Long());
    return true;
}

void SecretaryScript::dress(Request& request) {
    const auto [bagId, cell, wearer] = request.read<s16, s16, Long>();
    if (wearer == Long()) return;
    if (bagId == wornBag) return void(undress(wearer, cell));
    const auto item = server.script<BagScript>()->at(bagId, cell);
    if (!item || item->position < 1 || item->position >= std::ssize(slotOfPosition)) return;
    const s16 slot = slotOfPosition[item->position];
    // The old piece has to leave the slot first, or worn() would find two items there.
    if (!undress(wearer, slot)) return;
    move(item, wornBag, slot, wearer);
    // move has overwritten the item's own bag and index, so the old place is taken from the
    // request.
    server.push(gc::GC_REMOVE_ITEM{Long(), bagId, cell});
    server.push(gc::GC_ITEM_UPDATE{item});
}

Ref<SecretaryData> SecretaryScript::hired(Long id) const {
    for (const auto& one : all_) {
        if (one->id == id && one->isHired) return one;
    }
    return nullptr;
}
