#pragma once

#include <array>
#include <map>

#include "platform/display/Sprite.h"
#include "view/contest/INode.h"

class CEOBattleLine;
class WebCEOBattleAvatar;

/// One half of the bracket: the subtree of a semi-final, 15 places in four columns from the semi-final's winner to the
/// eight entrants, each with its line, and on the tablet its finalist's avatar. The right half is mirrored. Both trees
/// build it; the main screen fills it by heap index.
class CEOBattlePromotionInfo final : public Sprite {
public:
    /// A column's places: the first row, and the step to the next.
    struct Column {
        double x, y, step;
    };
    struct Side {
        std::array<Column, 4> nodes, lines;
        Point avatar;
    };
    struct Look {
        Side left, right;
        bool avatar;  // the tablet's finalist
    };
    template <class T>
    struct Entry {
        T* ui;
        int parent;
    };

    explicit CEOBattlePromotionInfo(bool isLeft = true) : isLeft_(isLeft) {}

    /// By heap index.
    const std::map<int, Entry<INode>>& opTree() const { return opTree_; }
    const std::map<int, Entry<CEOBattleLine>>& lineTree() const { return lineTree_; }
    /// Null on the phone.
    WebCEOBattleAvatar* battleAvatar() const { return avatar_; }
    /// Blanks every line and hides every place and the avatar.
    void reset();

private:
    void build() override;
    int heapIndex(int column, int row) const;

    const bool isLeft_;
    std::map<int, Entry<INode>> opTree_;
    std::map<int, Entry<CEOBattleLine>> lineTree_;
    Ref<WebCEOBattleAvatar> avatar_;
};
