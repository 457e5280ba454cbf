#include "view/common/links/Doors.h"

#include <map>
#include <stdexcept>
#include <string>

#include "view/common/frame/FaceManager.h"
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
        door.key.face != FaceType::NONE ? ScreenLocks::lock(door.key.face) : ScreenLocks::lock(door.key.panel);
    }
}

void open(ScreenKey key, const Opening& opening) {
    const auto door = doors().find(key);
    if (door == doors().end()) throw std::logic_error("no door opens the " + nameOf(key));
    const ScreenLocks::Open inside;
    door->second(opening);
}

void back(FaceType key, Opening::Move move) {
    if (doors().contains(key)) return open(key, {.by = Opening::By::Back, .move = move});
    if (const PanelType window = ScreenLocks::panelOf(key); doors().contains(window))
        return open(window, {.by = Opening::By::Back, .move = move});
    const Opening asked{.move = move};
    Doors::move(key, asked);
}

void back(PanelType key) {
    if (doors().contains(key)) return open(key, {.by = Opening::By::Back});
    PanelManager::getInstance()->showPanel(key);
}

void move(FaceType key, const Opening& opening) {
    using enum Opening::Move;
    const bool on = opening.move == SlideOn || opening.move == JumpOn;
    const bool atOnce = opening.move == JumpBack || opening.move == JumpOn;
    FaceManager::getInstance()->showFace(key, on, atOnce);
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
