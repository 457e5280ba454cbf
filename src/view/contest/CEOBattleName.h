#pragma once

#include <optional>

#include "view/contest/INode.h"

class Bitmap;
class CEOBattleNameWithTips;

/// An entrant's place of the bracket, and the name and price of an avatar: a name over an optional background. The
/// player's own name stands out in the bracket. Both trees build it.
class CEOBattleName final : public Sprite, public INode {
public:
    struct Look {
        const char* background;
        double width;   // of the label without a background
        double height;  // of its box, in which a long name takes smaller letters; 0: the label grows down
        bool wraps;     // onto further lines, its size fitted to its widest word
        double reach;   // the widest the label stands, clear of the bracket's line; 0: its width
        int size;
        Point labelAt;
        double splitLabelY;  // phone: a name with a "." takes two lines, raised to here; NaN keeps one line
    };

    CEOBattleName(bool withBackground = false, bool bold = true, bool isNode = true)
        : withBackground_(withBackground), bold_(bold), isNode_(isNode) {}

    void setData(const NodeRecord* record) override;
    void setIdx(Pair pair) override { pair_ = pair; }
    Pair getIdx() const override { return pair_; }
    /// Shows the mark-up as it stands, without the tooltip.
    void setValue(std::string_view markup);
    CEOBattleNameWithTips* label() const { return label_; }

private:
    void build() override;

    const bool withBackground_, bold_, isNode_;
    Ref<Bitmap> background_;
    Ref<CEOBattleNameWithTips> label_;
    double labelWidth_ = 0;
    Pair pair_{};
};
