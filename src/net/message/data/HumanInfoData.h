#pragma once

#include "net/base/Wire.h"
#include "shell/Observable.h"

/// The player's own record. One instance lasts the whole run, so screens bind to its properties with
/// `BindingUtils::bindSetter`.
struct HumanInfoData : Object {
    Observable<Long> UUID;
    Observable<std::string> name;
    Observable<s32> photo;
    Observable<s32> level{Observable<s32>::Announce::ChangesOnly};
    Observable<s32> gold;
    Observable<s32> allBond;  // diamonds
    Observable<s32> profession;
    Observable<s32> honor;     // reputation
    Observable<s32> power;     // strength
    Observable<s32> exp;       // practice points
    Observable<s32> stone;     // raw gem stones
    Observable<s32> xianGong;  // first strike
    Observable<s32> score;     // of the recharge events
    Observable<s32> suiPian;   // business-soul pieces

    /// Without `stone`, `xianGong`, `score` and `suiPian`, which only come as property changes.
    void wire(Wire& io);
    /// `gold` alone.
    void wireAssets(Wire& io);
};

/// The training row of the cool-down queue.
struct CDSecretaryTrainData : Object {
    Observable<std::string> info;  // "(2/5)": places in use and in all
};
