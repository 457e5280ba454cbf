#include "shell/GameConfig.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "shell/Tree.h"

double GameConfig::layoutScale() { return isAndroid() ? width_Efficient : 1; }

void GameConfig::resetRect(Node* node) {
    if (!isAndroid() || !node) return;
    constexpr double overlap = 0.01;  // closes the gaps between neighbours
    node->setScaleX(width_Efficient + overlap);
    node->setScaleY(height_Efficient + overlap);
    node->setPosition(node->x() * width_Efficient, node->y() * height_Efficient);
}

void GameConfig::resetContainer(Sprite* container, const std::vector<const Node*>& excluded) {
    for (const auto& child : container->children()) {
        if (!cast<ISelfScaling>(child) && std::ranges::count(excluded, child.get()) == 0) resetRect(child);
    }
}
