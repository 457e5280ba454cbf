/*
 * Runs the cool-down slots and groups them by kind. A record from the server reaches
 * `CoolDownSlot::take`, which sets the end of the wait and enters the slot in `CDManager` or
 * removes it; `run` and `take` then report through `tell` when the time left has changed.
 * `CoolDownModel::take` updates one kind and keeps slots that the records omit, while `enter` goes
 * through `replace`, which drops them.
 */
#include "model/CoolDownModel.h"

#include <algorithm>
#include <limits>

#include "platform/Clock.h"
#include "shell/GameConfig.h"

namespace {

constexpr std::size_t mostSlots = 100;  // of one kind; a real queue has a handful

/// The kinds that keep one slot, whatever its number.
bool single(int kind) { return kind != CDType::SUBCOMPANY_UPDATE && kind != CDType::EQUIP_UPGRADE; }

// Rounds up to a whole step, so a running wait does not show 0 before its end: with a step of
// 1000, 1 gives 1000 and 2001 gives 3000. The step is at least 1, which keeps the division valid,
// and the result is capped to fit an `int`.
int roundedUp(std::int64_t milliseconds) {
    if (milliseconds <= 0) return 0;
    const auto step = std::max<std::int64_t>(1, std::int64_t(GameConfig::cdSpeed));
    const std::int64_t steps = (milliseconds + step - 1) / step;
    return int(std::min<std::int64_t>(steps * step, std::numeric_limits<s32>::max()));
}

const CoolDownModel::Slots noSlots;

}  // namespace

int CoolDownSlot::left() const { return heldLeft_ ? *heldLeft_ : roundedUp(endsAt_ - Clock::now()); }

void CoolDownSlot::hold(bool held) {
    if (held == this->held()) return;
    if (held) {
        // Computed while `heldLeft_` is still empty, so it comes from the clock; from here on
        // `left` returns this fixed value.
        heldLeft_ = left();
        return CDManager::removeItem(this);
    }
    // The end moves to the present plus the saved rest: a wait held at 5000 has 5000 to go,
    // however long it stood still. `heldLeft_` may be reset only after this.
    endsAt_ = Clock::now() + *heldLeft_;
    heldLeft_.reset();
    if (left() > 0) CDManager::addItem(this);
}

void CoolDownSlot::take(const CdQueueInfoData& record) {
    record_ = record;
    endsAt_ = Clock::now() + std::max(0, record.currTimeDiff);
    // A held slot stays held and takes over the new wait; `endsAt_` is set again when the hold
    // ends.
    if (held()) heldLeft_ = roundedUp(record.currTimeDiff);
    if (!held() && left() > 0) CDManager::addItem(this);
    if (left() <= 0) CDManager::removeItem(this);
    taken.emit();
    tell();
}

void CoolDownSlot::run() {
    // At the end the slot leaves `CDManager` before its followers hear the final 0.
    if (left() <= 0) CDManager::removeItem(this);
    tell();
}

void CoolDownSlot::tell() {
    // `told_` is stored before the followers are called. It starts at 0, so a new slot that is
    // free raises no `changed`.
    if (left() != told_) changed.emit(told_ = left());
}

// An unknown kind yields the shared empty list. Don't keep the reference: adding or replacing a
// kind can move or destroy the list behind it.
const CoolDownModel::Slots& CoolDownModel::slots(int kind) const {
    const auto found = std::ranges::find(kinds_, kind, &std::pair<int, Slots>::first);
    return found == kinds_.end() ? noSlots : found->second;
}

const CoolDownSlot* CoolDownModel::slot(int kind) const {
    const Slots& all = slots(kind);
    return all.empty() ? nullptr : all.front().get();
}

bool CoolDownModel::hasFreeSlot(int kind) const {
    // A slot that is not open doesn't count, even with no wait left.
    return std::ranges::any_of(slots(kind), [](const auto& slot) { return slot->open() && slot->left() <= 0; });
}

const CoolDownSlot* CoolDownModel::soonest(int kind) const {
    if (hasFreeSlot(kind)) return nullptr;
    const CoolDownSlot* best = nullptr;
    for (const auto& slot : slots(kind)) {
        const int left = slot->left();
        // Skips slots without a wait, which are not open at this point. With 5000, 3000 and 3000
        // left, the first of the two equal ones is chosen.
        if (left > 0 && (!best || left < best->left())) best = slot.get();
    }
    return best;
}

void CoolDownModel::take(int kind, const Records& records) {
    if (records.empty()) return;
    auto found = std::ranges::find(kinds_, kind, &std::pair<int, Slots>::first);
    if (found == kinds_.end()) found = kinds_.emplace(kinds_.end(), kind, Slots());
    Slots& slots = found->second;
    if (single(kind)) {
        const CdQueueInfoData& record = *records.front();
        // A single kind uses the first record only. The slot object survives while its index stays
        // the same; another index brings a new object, and the old one leaves `CDManager` before
        // it is dropped.
        if (slots.empty() || slots.front()->index != record.index) {
            const auto replacing = make<CoolDownSlot>(kind, record.index);
            if (!slots.empty()) CDManager::removeItem(slots.front());
            slots.clear();
            slots.emplace_back(replacing);
        }
        slots.front()->take(record);
    } else {
        for (const auto& record : records) {
            auto slot = std::ranges::find(slots, record->index, &CoolDownSlot::index);
            if (slot == slots.end()) {
                // Goes on instead of stopping, since later records may still update slots that
                // exist.
                if (slots.size() == mostSlots) continue;
                // `slot` is the end here, so this appends; the returned iterator is needed because
                // the insertion invalidates the old one.
                slot = slots.insert(slot, make<CoolDownSlot>(kind, record->index));
            }
            (*slot)->take(*record);
        }
    }
    kindChanged.emit(kind);
}

void CoolDownModel::replace(int kind, const Records& records) {
    Slots old;
    if (const auto found = std::ranges::find(kinds_, kind, &std::pair<int, Slots>::first); found != kinds_.end()) {
        old = std::move(found->second);
        kinds_.erase(found);
    }
    Slots fresh;
    for (const auto& record : records) {
        if (fresh.size() == mostSlots || (single(kind) && !fresh.empty())) break;
        const auto same = std::ranges::find(old, record->index, &CoolDownSlot::index);
        if (same == old.end()) {
            fresh.emplace_back(make<CoolDownSlot>(kind, record->index));
        } else {
            // A slot with a known index is carried over as the same object, so its followers stay
            // connected.
            fresh.emplace_back(*same);
        }
        fresh.back()->take(*record);
    }
    for (auto& slot : old) {
        // Slots that were not carried over must leave `CDManager`, or it would go on stepping
        // them.
        if (std::ranges::none_of(fresh, [&](const auto& kept) { return kept.get() == slot.get(); }))
            CDManager::removeItem(slot);
    }
    if (!fresh.empty()) kinds_.emplace_back(kind, std::move(fresh));
}

void CoolDownModel::hold(const CoolDownSlot* slot, bool held) {
    // Callers have a const pointer only; the search finds the model's own slot, which may be
    // changed.
    for (auto& [kind, slots] : kinds_) {
        for (auto& own : slots) {
            if (own.get() == slot) return own->hold(held);
        }
    }
}

void CoolDownModel::enter(const Records& records) {
    // Clears the branch upgrades even when no record names them. If some do, `replace` finds no
    // old slots below and makes new ones.
    replace(CDType::SUBCOMPANY_UPDATE, {});
    std::vector<int> named;
    for (const auto& record : records) {
        // Each kind is listed once and replaced with its whole group: for the kinds 3, 1, 3 a
        // second `replace` of 3 would drop the slot of the first.
        if (std::ranges::find(named, record->cdTypeInt) == named.end()) named.push_back(record->cdTypeInt);
    }
    for (const int kind : named) {
        Records group;
        std::ranges::copy_if(records, std::back_inserter(group),
                             [kind](const auto& record) { return record->cdTypeInt == kind; });
        replace(kind, group);
    }
    entered.emit();
}
