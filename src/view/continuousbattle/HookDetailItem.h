#pragma once

#include "platform/display/Sprite.h"

class NineSlice;
class TextField;
struct CleanMissionBonusInfo;

/// A row of the repeated-battle log: what a finished round won, with the blessing of that round, or the round that is
/// being fought. Rows look the same for negotiations and sweeps.
class HookDetailItemBase : public Sprite {
public:
    /// A finished round.
    void setData(const CleanMissionBonusInfo& result);
    /// The blessing of this round, in per cent; 0 or less shows none.
    void showZhuFuResult(int result);
    /// The round that is being fought.
    void showBattlingMsg(int round);
    /// Down to where the next row goes.
    double itemHeight() const;

public:
    struct Look {
        const char* background;
        double backgroundWidth;  // 0: the picture's own
        int textSize;
        double detailWidth;
        const char* gainsGap;  // after the practice and the gold
        int soldSize;          // of an item's sold mark
    };

protected:
    explicit HookDetailItemBase(const Look& look) : look_(look) {}
    explicit HookDetailItemBase(Look&&) = delete;  // the table is kept

private:
    void build() override;
    void placeBlessing();

    const Look& look_;
    Ref<NineSlice> background_;
    Ref<TextField> header_, detail_, blessing_;
};

class HookDetailItem final : public HookDetailItemBase {
public:
    HookDetailItem();
};

class WebHookDetailItem final : public HookDetailItemBase {
public:
    WebHookDetailItem();
};
