/*
 * Finds and opens screens by key, crossing to the other half of a face and window pair when the
 * running tree does not register the key asked for. Pairs and hold-back rules sit in one shared
 * table, filled by pair and holdBack and read at each lookup or opening. Doorway::show takes that
 * route for an opening in the tree, and otherwise passes the exact key straight to the managers.
 */
#include "view/common/frame/Screens.h"

#include <map>

#include "view/common/frame/StageWatch.h"

namespace {

struct Rows {
    // Keyed by window, so several windows may share one face; each still leads to that face, but
    // the face then leads back to none of them.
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
    // A rule answers whether the screen may open now, and is asked afresh each time. A key without
    // a rule is never held back.
    return rule != rules.end() && !rule->second();
}

}  // namespace

bool Screens::setLayers(const Ref<Sprite>& faces, const Ref<Sprite>& windows) {
    // When the watch refuses the layers, the former ones stay in place.
    if (!StageWatch::follow(faces, windows)) return false;
    BaseFace::slipContainer = faces;
    BasePanel::holder = windows;
    return true;
}

Sprite* Screens::facesLayer() { return BaseFace::slipContainer.get(); }

Sprite* Screens::windowsLayer() { return BasePanel::holder.get(); }

void Screens::pair(FaceType face, PanelType panel) { rows().faceOf[panel] = face; }

PanelType Screens::panelOf(FaceType face) { return ::panelOf(face); }

Ref<Sprite> Screens::onView(ScreenKey key, bool inTree) {
    FaceManager* faces = FaceManager::getInstance();
    PanelManager* panels = PanelManager::getInstance();
    if (!inTree) {
        if (key.face != FaceType::NONE)
            return faces->currentShowFaceType() == key.face ? faces->faces_.get(key.face) : nullptr;
        return panels->currentShowPanelType() == key.panel ? panels->panels_.get(key.panel) : nullptr;
    }
    // Either half is turned into the one that is registered. If neither is, the result is empty:
    // the face leads to its window, the window back to the face, and the registry has nothing to
    // build for it.
    if (key.face != FaceType::NONE && !faces->isRegistered(key.face)) key = panelOf(key.face);
    if (key.panel != PanelType::NONE && !panels->isRegistered(key.panel)) {
        const auto face = rows().faceOf.find(key.panel);
        if (face == rows().faceOf.end()) return nullptr;
        key = face->second;
    }
    if (key.face != FaceType::NONE)
        return heldBack(rows().facesHeldBack, key.face) ? nullptr : faces->faces_.get(key.face);
    // A face with no single paired window arrives here with both halves NONE.
    if (key.panel == PanelType::NONE || heldBack(rows().panelsHeldBack, key.panel)) return nullptr;
    return panels->panels_.get(key.panel);
}

void Doorway::show(ScreenKey key, const Opening& opening) const {
    using enum Opening::Move;
    // JumpOn is forward and immediate, SlideOn forward only, JumpBack immediate only; any other
    // move slides back.
    const ScreenEntry entry{.forward = opening.move == SlideOn || opening.move == JumpOn,
                            .immediate = opening.move == JumpBack || opening.move == JumpOn,
                            .backTo = opening.backTo};
    if (opening.show == Opening::Show::InTree) {
        key.face != FaceType::NONE ? void(Screens::open(key.face, entry)) : void(Screens::open(key.panel, entry));
    } else if (key.face != FaceType::NONE) {
        move(key.face, opening);
    } else {
        PanelManager::getInstance()->showPanel(key.panel);
    }
}

void Doorway::move(FaceType key, const Opening& opening) const {
    using enum Opening::Move;
    const bool on = opening.move == SlideOn || opening.move == JumpOn;
    const bool atOnce = opening.move == JumpBack || opening.move == JumpOn;
    FaceManager::getInstance()->showFace(key, on, atOnce, opening.backTo);
}

void Screens::holdBack(FaceType key, Rule opensNow) { rows().facesHeldBack[key] = opensNow; }

void Screens::holdBack(PanelType key, Rule opensNow) { rows().panelsHeldBack[key] = opensNow; }

Ref<Sprite> Screens::openFace(FaceType key, const Entry& entry, bool orPair) {
    FaceManager* faces = FaceManager::getInstance();
    if (!faces->isRegistered(key)) {
        const PanelType panel = orPair ? panelOf(key) : PanelType::NONE;
        // Passing false allows one crossing only, so a pair with neither half registered ends in
        // an empty Ref instead of calling back and forth forever.
        return panel == PanelType::NONE ? nullptr : openPanel(panel, entry, false);
    }
    if (heldBack(rows().facesHeldBack, key)) return nullptr;
    // The current face is left alone, since showFace would replace its back-to key.
    if (faces->currentShowFaceType() != key) faces->showFace(key, entry.forward, entry.immediate, entry.backTo);
    // The face is returned even if showFace dropped the request during a slide, so a filled Ref
    // does not prove that it is coming in.
    return faces->faces_.get(key);
}

Ref<Sprite> Screens::openPanel(PanelType key, const Entry& entry, bool orPair) {
    PanelManager* panels = PanelManager::getInstance();
    if (!panels->isRegistered(key)) {
        const auto face = rows().faceOf.find(key);
        return orPair && face != rows().faceOf.end() ? openFace(face->second, entry, false) : nullptr;
    }
    // Asked before showPanel, which closes the current window first: a window held back leaves
    // that one open.
    if (heldBack(rows().panelsHeldBack, key)) return nullptr;
    return panels->showPanel(key);
}
