#include "shell/GameConfig.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "shell/Tree.h"

GameConfig::LayoutScale GameConfig::layoutScale() { return LayoutScale(isAndroid() ? width_Efficient : 1); }

void GameConfig::LayoutScale::scale(Node& picture) const { picture.setScale(factor_); }

void GameConfig::LayoutScale::scaleAcross(Node& picture) const { picture.setScaleX(factor_); }

void GameConfig::resetRect(Node* node) {
    if (!isAndroid() || !node) return;
    node->setScaleX(width_Efficient + resetOverlap);
    node->setScaleY(height_Efficient + resetOverlap);
    node->setPosition(node->x() * width_Efficient, node->y() * height_Efficient);
}

void GameConfig::resetContainer(Sprite* container, const std::vector<const Node*>& excluded) {
    for (const auto& child : container->children()) {
        if (!cast<ISelfScaling>(child) && std::ranges::count(excluded, child.get()) == 0) resetRect(child);
    }
}
