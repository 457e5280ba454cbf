#pragma once

#include "platform/Ref.h"

class Node;

/// An endless yellow pulse around a node. Both operations ignore a missing target.
class ShiningEffect final : public Object {
public:
    static ShiningEffect* getInstance() { return singleton<ShiningEffect>(); }

    void start(Node* target);
    /// Kills all of the target's tweens and removes all of its filters.
    void stopPlay(Node* target);
};
