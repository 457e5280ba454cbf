/*
 * Takes layouts of the canvas to the device's screen with the factors in DeviceScale; off Android
 * the layout scale is 1 and resetRect does nothing.
 */
#include "shell/GameConfig.h"

#include <algorithm>

#include "platform/display/Sprite.h"
#include "shell/Tree.h"

GameConfig::LayoutScale GameConfig::layoutScale() { return LayoutScale(isAndroid() ? DeviceScale::across_ : 1); }

void GameConfig::LayoutScale::scale(Node& picture) const { picture.setScale(factor_); }

void GameConfig::LayoutScale::scaleAcross(Node& picture) const { picture.setScaleX(factor_); }

void GameConfig::LayoutScale::scaleDown(Node& picture) const { picture.setScaleY(factor_); }

void GameConfig::resetRect(Node* node) {
    if (!isAndroid() || !node) return;
    const double across = DeviceScale::across_, down = DeviceScale::down_;
    node->setScaleX(across + resetOverlap);
    node->setScaleY(down + resetOverlap);
    // The position is multiplied in place, so a second call moves the node again: with a factor of
    // 0.75, x goes from 100 to 75 and then to 56.25.
    node->setPosition(node->x() * across, node->y() * down);
}

void GameConfig::resetContainer(Sprite* container, const std::vector<const Node*>& excluded) {
    for (const auto& child : container->children()) {
        if (!cast<ISelfScaling>(child) && std::ranges::count(excluded, child.get()) == 0) resetRect(child);
    }
}
