#include "view/common/frame/Screens.h"
#include "view/common/frame/ScreenLocks.h"

#include <map>

namespace {

struct Rows {
    std::map<PanelType, FaceType> faceOf;
    std::map<FaceType, bool (*)()> facesHeldBack;
    std::map<PanelType, bool (*)()> panelsHeldBack;
};

Rows& rows() {
    static Rows table;
    return table;
}

/// The window paired with the face, when there is exactly one.
PanelType panelOf(FaceType face) {
    PanelType found = PanelType::NONE;
    for (const auto& [panel, paired] : rows().faceOf) {
        if (paired != face) continue;
        if (found != PanelType::NONE) return PanelType::NONE;
        found = panel;
    }
    return found;
}

template <class Key>
bool heldBack(const std::map<Key, bool (*)()>& rules, Key key) {
    const auto rule = rules.find(key);
    return rule != rules.end() && !rule->second();
}

}  // namespace

void Screens::pair(FaceType face, PanelType panel) {
    rows().faceOf[panel] = face;
    ScreenLocks::pair(face, panel);
}

void Screens::holdBack(FaceType key, Rule opensNow) { rows().facesHeldBack[key] = opensNow; }

void Screens::holdBack(PanelType key, Rule opensNow) { rows().panelsHeldBack[key] = opensNow; }

Ref<Sprite> Screens::openFace(FaceType key, const Entry& entry, bool orPair) {
    FaceManager* faces = FaceManager::getInstance();
    if (!faces->isRegistered(key)) {
        const PanelType panel = orPair ? panelOf(key) : PanelType::NONE;
        return panel == PanelType::NONE ? nullptr : openPanel(panel, entry, false);
    }
    if (heldBack(rows().facesHeldBack, key)) return nullptr;
    if (faces->currentShowFaceType() != key) faces->showFace(key, entry.forward, entry.immediate, int(entry.backTo));
    return faces->getFaceByType(key);
}

Ref<Sprite> Screens::openPanel(PanelType key, const Entry& entry, bool orPair) {
    PanelManager* panels = PanelManager::getInstance();
    if (!panels->isRegistered(key)) {
        const auto face = rows().faceOf.find(key);
        return orPair && face != rows().faceOf.end() ? openFace(face->second, entry, false) : nullptr;
    }
    if (heldBack(rows().panelsHeldBack, key)) return nullptr;
    return panels->showPanel(key);
}
