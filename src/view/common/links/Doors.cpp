#include "view/common/links/Doors.h"

#include <map>
#include <stdexcept>
#include <string>

#include "view/common/frame/ScreenLocks.h"
#include "view/common/links/LinkManager.h"

namespace Doors {
namespace {

/// Made on first use, since the features add their doors while the program loads.
std::map<ScreenKey, void (*)(const Opening&)>& doors() {
    static std::map<ScreenKey, void (*)(const Opening&)> table;
    return table;
}

std::string nameOf(ScreenKey key) {
    if (key.face != FaceType::NONE) return "face " + std::to_string(int(key.face));
    return "window " + std::to_string(int(key.panel));
}

}  // namespace

void add(std::span<const Door> added) {
    for (const Door& door : added) {
        if (!door.open) throw std::logic_error("the door of the " + nameOf(door.key) + " opens nothing");
        if (!doors().emplace(door.key, door.open).second)
            throw std::logic_error("two doors open the " + nameOf(door.key));
        ScreenLocks::door(door.open);
        if (door.lock == Door::Lock::Locked)
            door.key.face != FaceType::NONE ? ScreenLocks::lock(door.key.face) : ScreenLocks::lock(door.key.panel);
    }
}

void open(ScreenKey key, const Opening& opening) {
    const auto door = doors().find(key);
    if (door == doors().end()) throw std::logic_error("no door opens the " + nameOf(key));
    const ScreenLocks::Open inside;
    door->second(opening);
}

void openByLink(ScreenKey key, int code, Opening opening) {
    opening.by = Opening::By::Link;
    opening.from = code;
    open(key, opening);
}

void checkGuide(const Opening& opening) {
    if (opening.guide) LinkManager::checkGuide(opening.guide);
}

std::vector<ScreenKey> keys() {
    std::vector<ScreenKey> all;
    for (const auto& [key, open] : doors()) all.push_back(key);
    return all;
}

}  // namespace Doors
