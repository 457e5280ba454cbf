/*
 * Keeps a signal's listeners in a list that is replaced on change, so an emit under way finishes
 * with the one it began with. `add` builds a copy with the new slot in its place, and every
 * disconnection goes through `disconnectIf`, which copies the slots that stay. Both leave out
 * listeners whose owner is destroyed.
 */
#include "platform/Signal.h"

#include <algorithm>

namespace {

// A union keeps the object from being destroyed while the process ends.
union Immortal {
    Immortal() : object() {}
    ~Immortal() {}
    Object object;
};
// The priority constructs it ahead of ordinary statics.
[[gnu::init_priority(101)]] const Immortal immortal;

}  // namespace

constinit const Object* const forever = &immortal.object;

void SignalBase::add(std::shared_ptr<const CallbackBase> callback, int priority) const {
    if (!*callback) return;
    auto slots = std::make_shared<Slots>();
    if (slots_) {
        slots->reserve(slots_->size() + 1);
        for (const auto& slot : *slots_) {
            if (*slot->callback == *callback) return;
            // An owner that lost its last holder may still be taken up again, so it stays until it is destroyed.
            if (!slot->callback->ownerDestroyed()) slots->push_back(slot);
        }
    }
    // With priorities 5, 0 a new 5 goes second and a new 0 last, so equals keep the order of
    // connection.
    const auto place = std::ranges::find_if(*slots, [&](const auto& slot) { return slot->priority < priority; });
    slots->insert(place, std::make_shared<Slot>(Slot{std::move(callback), priority}));
    slots_ = std::move(slots);
}

void SignalBase::remove(const CallbackBase& callback) const {
    disconnectIf([&](const CallbackBase& connected) { return connected == callback; });
}

void SignalBase::disconnect(const Object* owner) const {
    disconnectIf([&](const CallbackBase& connected) { return connected.isOwnedBy(owner); });
}

void SignalBase::disconnectAll() {
    disconnectIf([](const CallbackBase&) { return true; });
}

bool SignalBase::empty() const {
    return !slots_ || std::ranges::none_of(*slots_, [](const auto& slot) { return bool(*slot->callback); });
}

void SignalBase::disconnectIf(const std::function<bool(const CallbackBase&)>& matches) const {
    if (!slots_) return;
    auto kept = std::make_shared<Slots>();
    for (const auto& slot : *slots_) {
        // Written on the slot itself, which a running emit's older list shares: that is how the
        // emit knows to skip it.
        slot->connected = !matches(*slot->callback) && !slot->callback->ownerDestroyed();
        if (slot->connected) kept->push_back(slot);
    }
    slots_ = kept->empty() ? nullptr : std::move(kept);
}
