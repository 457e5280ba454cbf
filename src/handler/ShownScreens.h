#pragma once

#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

// A message that only refreshes a screen reaches it through these: the screen of the key, as `T` (a class or a
// contract), while it is the one shown; empty otherwise.

/// The panel that was opened last; it may have closed itself since.
template <class T>
Ref<T> shownPanel(PanelType key) {
    PanelManager* panels = PanelManager::getInstance();
    return panels->currentShowPanelType() == key ? panels->getPanelByType<T>(key) : nullptr;
}

template <class T>
Ref<T> shownFace(FaceType key) {
    FaceManager* faces = FaceManager::getInstance();
    return faces->currentShowFaceType() == key ? faces->getFaceByType<T>(key) : nullptr;
}
