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

/// What follows every door: the opening's tutorial, then what the door asks of the server.
void askAfter(const Door* door, const Opening& opening) {
    checkGuide(opening);
    if (door && door->thenAsk) door->thenAsk(opening);
}

}  // namespace

void add(std::span<const Door> added) {
    for (const Door& door : added) {
        if (!door.open) throw std::logic_error("the door of the " + nameOf(door.key) + " opens nothing");
        if (!door.openWith != !door.ways)
            throw std::logic_error("the named door of the " + nameOf(door.key) + " names no ways");
        if (!doors().emplace(door.key, door).second) throw std::logic_error("two doors open the " + nameOf(door.key));
    }
}

void open(ScreenKey key, const Opening& opening) {
    const Doorway way;
    const Door* door = doorOf(key);
    door ? door->open(way, opening) : way.show(key, opening);
    askAfter(door, opening);
}

void openWith(ScreenKey key, const void* waysTag, const void* ways, const Opening& opening) {
    const Door* door = doorOf(key);
    // A named door that its feature left unfilled opens at its first ways; the doors' test holds every one filled.
    if (!door || door->ways != waysTag) return open(key, opening);
    door->openWith(Doorway(), opening, ways);
    askAfter(door, opening);
}

bool filledWith(ScreenKey key, const void* waysTag) {
    const Door* door = doorOf(key);
    return door && door->ways == waysTag;
}

void back(FaceType key, Opening::Move move) { open(key, {.by = Opening::By::Back, .move = move}); }

void back(PanelType key) { open(key, {.by = Opening::By::Back}); }

void home(Opening::Move move) { back(FaceType::FACE_SubCompanyMap, move); }

void openByLink(ScreenKey key, Opening opening) {
    opening.by = Opening::By::Link;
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
