/*
 * Holds one table of locked screens, face and window pairs and door openers, which check reads
 * before a screen opens. A locked key throws unless the count of living Open guards is above zero.
 * A face counts as locked by its own key or through its paired window.
 */
#include "view/common/frame/ScreenLocks.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace ScreenLocks {
namespace {

struct Locks {
    std::set<FaceType> faces;
    std::set<PanelType> panels;
    std::map<FaceType, PanelType> panelOf;
    std::set<void (*)(const Opening&)> doors;
    int open = 0;
};

Locks& locks() {
    static Locks table;
    return table;
}

[[noreturn]] void fail(const std::string& screen) {
    throw std::logic_error("the " + screen + " has a door, and opens only through it (Doors::open)");
}

}  // namespace

void lock(FaceType face) { locks().faces.insert(face); }

void lock(PanelType panel) { locks().panels.insert(panel); }

void pair(FaceType face, PanelType panel) { locks().panelOf[face] = panel; }

PanelType panelOf(FaceType face) {
    const auto paired = locks().panelOf.find(face);
    return paired == locks().panelOf.end() ? PanelType::NONE : paired->second;
}

void door(void (*open)(const Opening&)) { locks().doors.insert(open); }

bool isDoor(void (*open)(const Opening&)) { return locks().doors.contains(open); }

void check(FaceType face) {
    const Locks& all = locks();
    if (all.open) return;
    // The pair is looked up at each check, so pair and lock may be called in either order.
    const auto paired = all.panelOf.find(face);
    if (all.faces.contains(face) || (paired != all.panelOf.end() && all.panels.contains(paired->second)))
        fail("face " + std::to_string(int(face)));
}

void check(PanelType panel) {
    if (!locks().open && locks().panels.contains(panel)) fail("window " + std::to_string(int(panel)));
}

// True adds 1 and false adds 0, so guards nest: an inner one takes the count from 1 to 2 and back,
// and the screens stay open until the outer one ends.
Open::Open(bool open) : open_(open) { locks().open += open_; }

Open::~Open() { locks().open -= open_; }

}  // namespace ScreenLocks
