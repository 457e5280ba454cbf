#include "view/common/links/Doors.h"

#include <map>
#include <stdexcept>
#include <string>

#include "view/common/frame/FaceManager.h"
#include "view/common/links/LinkManager.h"

namespace Doors {
namespace {

/// Made on first use, since the features add their doors while the program loads.
std::map<ScreenKey, Door>& doors() {
    static std::map<ScreenKey, Door> table;
    return table;
}

std::string nameOf(ScreenKey key) {
    if (key.face != FaceType::NONE) return "face " + std::to_string(int(key.face));
    return "window " + std::to_string(int(key.panel));
}

/// The feature's own door of the key, or of the window that its face pairs with; null for the plain door.
const Door* doorOf(ScreenKey key) {
    if (const auto door = doors().find(key); door != doors().end()) return &door->second;
    if (key.face == FaceType::NONE) return nullptr;
    const auto paired = doors().find(Screens::panelOf(key.face));
    return paired == doors().end() ? nullptr : &paired->second;
}

}  // namespace

void add(std::span<const Door> added) {
    for (const Door& door : added) {
        if (!door.open == !door.named) throw std::logic_error("the door of the " + nameOf(door.key) + " opens nothing");
        if (!doors().emplace(door.key, door).second) throw std::logic_error("two doors open the " + nameOf(door.key));
    }
}

void open(ScreenKey key, const Opening& opening) {
    const Door* door = doorOf(key);
    // A named door goes through its own body, which asks for the tutorial itself (`NamedDoor::enter`).
    if (door && door->named) return door->named(opening);
    const Doorway way;
    door ? door->open(way, opening) : way.show(key, opening);
    checkGuide(opening);
}

void back(FaceType key, Opening::Move move) { open(key, {.wayBack = Opening::WayBack::AsItWas, .move = move}); }

void back(PanelType key) { open(key, {.wayBack = Opening::WayBack::AsItWas}); }

void home(Opening::Move move) { back(FaceType::FACE_SubCompanyMap, move); }

void checkGuide(const Opening& opening) {
    if (opening.guide) LinkManager::checkGuide(opening.guide);
}

std::vector<ScreenKey> keys() {
    std::vector<ScreenKey> all;
    for (const auto& [key, open] : doors()) all.push_back(key);
    return all;
}

}  // namespace Doors
