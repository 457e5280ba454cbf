#pragma once

#include "standin/Script.h"

/// The slots of the cool-down queue. All that are open begin free; other scripts start their waits here.
class CoolDownScript final : public Script {
public:
    using Script::Script;

    /// Adds the wait to the open slot of that `CDType` that is free first, and tells the client.
    void start(int kind, int milliseconds);

private:
    struct Slot {
        s32 kind, index;
        const char* icon;
        bool open = true;
        s64 freeAt = 0;  // by the clock
    };

    void build() override;
    void enter();
    /// Changes a slot at a price, when there is such a slot.
    void sell(int kind, int index, void (*change)(Slot&));
    /// Those of one kind, or all.
    void pushSlots(std::optional<int> kind = {});

    std::vector<Slot> slots_;
};
