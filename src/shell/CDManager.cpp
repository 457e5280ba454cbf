/*
 * Keeps weak references to the cool-down items and, at most once per cdSpeed, runs those still
 * alive.
 */
#include "shell/CDManager.h"

#include <algorithm>

#include "shell/GameConfig.h"

namespace CDManager {
namespace {

std::vector<Weak<ICDItem>> items;
int prevTime = 0;

bool holds(const ICDItem* item) { return item && std::ranges::count(items, item, &Weak<ICDItem>::get) > 0; }

}  // namespace

void run(int now) {
    removeItem(nullptr);  // those that are gone
    if (items.empty() || now - prevTime < GameConfig::cdSpeed) return;
    prevTime = now;
    // Walks a copy, because an item's run may add or remove items; holds then skips one that went
    // in the meantime.
    for (const auto& item : std::vector(items)) {
        if (holds(item)) item->run();
    }
}

void addItem(ICDItem* item) {
    if (!holds(item)) items.emplace_back(item);
}

void removeItem(ICDItem* item) {
    std::erase_if(items, [&](const auto& held) { return held.get() == item; });
}

void clear() { items.clear(); }

}  // namespace CDManager
