#pragma once

#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"

/// What the tests and the benches read of a screen beyond the contract that the product hands out: the screen as its
/// own class, or as the frame's base, built where it is not built, as a lookup builds it; and the layers that the frame
/// stages the screens on, for a test's own pieces. Empty for a key that the running tree does not register. Only here
/// does a screen leave the frame as a node; a piece put on a layer by hand stays, and a screen put there is taken off.
class ScreenProbe final {
public:
    template <class T = BasePanel>
    static Ref<T> panel(PanelType key) {
        return cast<T>(PanelManager::getInstance()->panels_.get(key));
    }
    template <class T = BasePanel>
    static Ref<T> prompt(PanelType key) {
        return cast<T>(PanelManager::getInstance()->prompts_.get(key));
    }
    template <class T = BaseFace>
    static Ref<T> face(FaceType key) {
        return cast<T>(FaceManager::getInstance()->faces_.get(key));
    }

    /// Opens the screen through its door and gives it as its class, where `Doors::shown` gives its contract: empty
    /// where it does not show or holds back.
    template <class T>
    static Ref<T> shown(ScreenKey key, const Opening& opening = {}) {
        Doors::open(key, opening);
        return cast<T>(Screens::onView(key, opening.show == Opening::Show::InTree));
    }
    /// Shows the prompt, as `PanelManager::showPromptPanel` does, and gives it as its class.
    template <class T = BasePanel>
    static Ref<T> showPrompt(PanelType key) {
        return cast<T>(PanelManager::getInstance()->openPrompt(key));
    }

    /// The same, to be read.
    static const BasePanel* panelToRead(PanelType key) { return panel(key).get(); }
    static const BasePanel* promptToRead(PanelType key) { return prompt(key).get(); }
    static const BaseFace* faceToRead(FaceType key) { return face(key).get(); }

    /// Hands the frame the layers of a test's scene that stands for the game world's, as that one does as it shows.
    static bool setLayers(const Ref<Sprite>& faces, const Ref<Sprite>& windows) {
        return Screens::setLayers(faces, windows);
    }
    /// Where the frame stages the faces and the windows; none before a scene has handed it its layers.
    static Sprite* facesLayer() { return Screens::facesLayer(); }
    static Sprite* windowsLayer() { return Screens::windowsLayer(); }
};
