/*
 * Keeps the waits of the cool-down queue as instants on the clock, so nothing has to tick. A wait
 * is started by start(), or a slot is bought free or open through sell(), and both finish by
 * sending the slots of that kind. Entering the holdings sends all slots without resetting them.
 */
#include "standin/scripts/CoolDownScript.h"

#include "net/message/s2c/HumanGCMessage.h"
#include "platform/Clock.h"
#include "shell/CDManager.h"

namespace {

constexpr int price = 5;  // diamonds, to end a wait or to open a slot

const Script::Registration<CoolDownScript> registration;

}  // namespace

void CoolDownScript::build() {
    using namespace CDType;
    slots_ = {{COMPANY_TAKE_GOLD, 0, "1"},    {SECRETARY_TUFEI, 0, "2"},   {EQUIP_UPGRADE, 0, "3"},
              {EQUIP_UPGRADE, 1, "3", false}, {SUBCOMPANY_UPDATE, 0, "4"}, {SUBCOMPANY_UPDATE, 1, "4", false},
              {ARENA_TIAOZHAN, 0, "5"},       {HUHANG_LANJIE, 0, ""}};

    server.onEnter(Arrival::Holdings, {this, &CoolDownScript::enter});
    server.on(MessageType::CG_KILL_CD_TIME, [this](Request& request) {
        const auto [kind, index] = request.read<s32, s32>();
        sell(kind, index, [](Slot& slot) { slot.freeAt = 0; });
    });
    server.on(MessageType::CG_ADD_CD, [this](Request& request) {
        const auto [kind, index] = request.read<s16, s16>();
        sell(kind, index, [](Slot& slot) { slot.open = true; });
    });
}

void CoolDownScript::enter() { pushSlots(); }

void CoolDownScript::start(int kind, int milliseconds) {
    Slot* first = nullptr;
    for (Slot& slot : slots_) {
        // Of equally free slots the earlier in the list wins. Closed slots are passed over, and
        // with none open the wait is dropped.
        if (slot.kind == kind && slot.open && (!first || slot.freeAt < first->freeAt)) first = &slot;
    }
    if (!first) return;
    // Waits queue up behind one another: at 10000, a slot busy until 13000 given 5000 more is free
    // at 18000. An idle slot counts from now, not from its old instant.
    first->freeAt = std::max(first->freeAt, Clock::now()) + milliseconds;
    pushSlots(kind);
}

void CoolDownScript::sell(int kind, int index, void (*change)(Slot&)) {
    for (Slot& slot : slots_) {
        if (slot.kind != kind || slot.index != index) continue;
        change(slot);
        server.add(&SamplePlayer::diamonds, -price);
        pushSlots(kind);
    }
}

void CoolDownScript::pushSlots(std::optional<int> kind) {
    gc::GC_HUMAN_CD_QUEUE_UPDATE update;
    for (const Slot& slot : slots_) {
        if (kind && slot.kind != kind) continue;
        const auto record = update.coolDowns.emplace_back(make<CdQueueInfoData>());
        record->cdTypeInt = slot.kind;
        record->index = slot.index;
        record->icon = slot.icon;
        // The client gets the time left, never below zero, since a free slot's instant lies in the
        // past.
        record->currTimeDiff = s32(std::max<s64>(0, slot.freeAt - Clock::now()));
        record->opened = slot.open;
    }
    server.push(update);
}
