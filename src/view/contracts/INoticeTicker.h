#pragma once

#include <string>

#include "platform/Signal.h"
#include "platform/display/Sprite.h"

/// The scrolling notices of the HUD.
class INoticeTicker : public Sprite {
public:
    /// The arena's ticker shows its mark-up as it comes, and has no links.
    enum class Use { Default, JingJiChang, HuHang };
    static inline Callback<Ref<INoticeTicker>(Use)> create;

    /// Clips the whole ticker.
    void setFilter(Node* clip) { setMask(clip); }
    /// Higher priorities scroll first.
    virtual void addInfo(const std::string& markup, int priority) = 0;
    /// Drops its notices and ignores new ones until `reshow`.
    virtual void close() = 0;
    virtual void reshow() = 0;

    /// The strip has gone: its last notice has run out, or the player has closed it.
    Signal<> emptied;
};
