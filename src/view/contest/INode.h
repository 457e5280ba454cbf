#pragma once

#include <array>
#include <optional>

#include "model/CEOBattleModel.h"
#include "platform/display/Sprite.h"

/// What a place of the bracket shows: a pairing (nodes 1 to 15) or an entrant (16 to 31).
struct NodeRecord {
    std::optional<CEOBattleModel::BracketNode> pairing;
    std::optional<CeoWarStage2UserInfoData> entrant;
};

/// A place of the bracket, filled by its heap index. Its pair is [game type, index among the pairings of that type];
/// an entrant's game type is 0.
class INode {
public:
    using Pair = std::array<int, 2>;
    virtual ~INode() = default;
    /// Null hides it.
    virtual void setData(const NodeRecord* record) = 0;
    virtual void setIdx(Pair pair) = 0;
    virtual Pair getIdx() const = 0;
};
