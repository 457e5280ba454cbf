#pragma once

#include <map>

#include "platform/display/Sprite.h"

struct OnLinePresentModel;

/// The rewards that have a slot on the HUD.
enum class Prize {
    Online,
    LoginPack,
    Boss,
    CeoBattle,
    CeoKuaFu,
    CeoConsolation,
    CommonActive,  // tablet only
    Battle3v3,
    KuaFu3v3,
    RechargeActivity,
};

/// The button of a reward, which takes its own taps. The HUD places it and decides when it is visible; it measures
/// 96 x 110 on the phone and 60 x 72 on the tablet.
class IPrizeButton : public Sprite {
public:
    /// Set by `app`. A reward without a maker leaves its slot empty.
    static inline std::map<Prize, Callback<Ref<IPrizeButton>()>> makers;

    // Start and stop the glow. Not called for `Online` and `LoginPack`.
    virtual void show() {}
    virtual void hide() {}
    /// `Online` only.
    virtual void setData(const OnLinePresentModel&) {}
    /// `LoginPack` only.
    virtual void setCanGet(bool) {}
    /// Asked of the two 3v3 rewards, whose model belongs to their feature.
    virtual bool prizeWaits() const { return false; }
};
