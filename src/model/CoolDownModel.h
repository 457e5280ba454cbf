#pragma once

#include <optional>
#include <vector>

#include "model/IModel.h"
#include "net/message/data/HudData.h"
#include "platform/Held.h"
#include "platform/Signal.h"
#include "shell/CDManager.h"

/// One slot of a cool-down queue. Its wait ends at a moment of the clock, so every screen that follows it shows the
/// same time; while the wait runs, the slot steps with `CDManager` and tells its followers.
class CoolDownSlot final : public Object, public ICDItem {
public:
    CoolDownSlot(int kind, int index) : kind(kind), index(index) {}

    const int kind;   // a `CDType`
    const int index;  // within its kind, for the requests that end its wait or open it

    /// The server's last word on the slot: its icon, whether it is open.
    const CdQueueInfoData& record() const { return record_; }
    bool open() const { return record_.opened == 1; }
    /// Milliseconds until the end, rounded up to a whole step; 0 when the slot is free.
    int left() const;
    /// For the revenue slot: while the day's collections are used up, its wait stands still.
    void hold(bool held);
    bool held() const { return heldLeft_.has_value(); }

    /// The milliseconds left, whenever a step or a record changes them; 0 at the end.
    Signal<int> changed;
    /// A record has come: the slot may have opened, started a wait or been freed.
    Signal<> taken;

    void take(const CdQueueInfoData& record);
    void run() override;

private:
    void tell();

    CdQueueInfoData record_;
    int told_ = 0;
    std::int64_t endsAt_ = 0;  // by the clock
    std::optional<int> heldLeft_;
};

/// The cool-down queue: revenue, training, arena challenges and intercepts have one slot each, branch upgrades and
/// enhancing several. Any number of screens follow a slot's `changed`; the HUD's queue shows them all.
class CoolDownModel final : public Model<CoolDownModel> {
public:
    using Records = std::vector<Ref<CdQueueInfoData>>;
    using Slots = std::vector<Held<CoolDownSlot>>;

    /// Those of a kind, in the order in which they were first seen.
    const Slots& slots(int kind) const;
    /// The slot of a kind that has one; null until the server has told of it.
    const CoolDownSlot* slot(int kind) const;
    /// The slot of the kind that will be free first; null while an open one is free already, or none counts.
    const CoolDownSlot* soonest(int kind) const;
    bool hasFreeSlot(int kind) const;

    /// An update of one kind: its slots change in place, new ones join, and those that it omits stay.
    void take(int kind, const Records& records);
    /// On entering the game: each kind that the records name is replaced by them, and the branch upgrades always.
    void enter(const Records& records);

    Signal<int> kindChanged;  // after `take`, with the `CDType`
    Signal<> entered;         // after `enter`: the slots are new objects

    /// Holds the slot's wait, or lets it go on; a slot that is not this model's is left as it is.
    void hold(const CoolDownSlot* slot, bool held);

    /// What the HUD's revenue row keeps here, which the HUD defines beside it (`view/hud/cooldown/CoolDownHudSteps.h`).
    class HudSteps;

private:
    void replace(int kind, const Records& records);

    std::vector<std::pair<int, Slots>> kinds_;
};
