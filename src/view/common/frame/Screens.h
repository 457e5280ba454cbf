#pragma once

#include <concepts>

#include "view/common/frame/Doorway.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

/// Opens a feature's screen in the running tree by a key that its registration row gives it: a face or a window of
/// both trees by its own key, and a screen that the phone shows as a face and the tablet as a window
/// (`ScreenRows::pair`) by either of its two keys. A screen that already shows is left as it is, and the call gives it
/// for its data, as `T`, which may be a base that both classes share or a contract.
///
/// The result is empty when the running tree registers neither key, and when the screen holds back: a class that
/// does not come up at every message declares `static bool opensNow()`, and while that is false the call opens
/// nothing, so that what the message brought waits in its model for the screen to show it.
///
/// Only a door opens a screen (`Doorway`): the rest of the frame reads.
class Screens final {
public:
    using Entry = ScreenEntry;

    /// What a door has just opened, for its data, as `T`, its contract (`handOut`). `ByKey`, the screen of the key
    /// while it is the one on view; `InTree`, the running tree's screen of either key of a pair, as `Doorway::open`
    /// gives it: none while it holds back.
    template <class T>
    static Ref<T> shown(ScreenKey key, Opening::Show show = Opening::Show::InTree) {
        handOut<T>();
        return cast<T>(onView(key, show == Opening::Show::InTree));
    }

    /// Whether the face is the one on view.
    static bool shows(FaceType key) { return FaceManager::getInstance()->currentShowFaceType() == key; }

    /// The phone's face and the tablet's window of one screen.
    static void pair(FaceType face, PanelType panel);
    /// The window that the face pairs with, when there is exactly one; else `NONE`.
    static PanelType panelOf(FaceType face);
    /// Registers the class's `opensNow`, where it has one.
    template <class Class, class Key>
    static void follow(Key key) {
        if constexpr (requires {
                          { Class::opensNow() } -> std::same_as<bool>;
                      })
            holdBack(key, &Class::opensNow);
    }

private:
    friend class Doorway;
    // The one scene that hands the frame its layers.
    friend class GameWorldScene;
    // The tests' rig takes the layers from here, and hands them in as the game world's scene does
    // (`tests/support/ScreenProbe.h`).
    friend class ScreenProbe;
    /// Where the frame stages the screens: the two layers that the game world's scene makes, the faces' beneath the
    /// windows'. Nothing outside the frame reaches them through it, and the frame takes a pair only from the scene
    /// that stands for the game world (`StageWatch::follow`): another is refused and reported, and the answer is false.
    static bool setLayers(const Ref<Sprite>& faces, const Ref<Sprite>& windows);
    static Sprite* facesLayer();
    static Sprite* windowsLayer();
    template <class T = Sprite>
    static Ref<T> open(FaceType key, Entry entry = {}) {
        return cast<T>(openFace(key, entry, true));
    }
    template <class T = Sprite>
    static Ref<T> open(PanelType key, Entry entry = {}) {
        return cast<T>(openPanel(key, entry, true));
    }

    using Rule = bool (*)();
    static Ref<Sprite> onView(ScreenKey key, bool inTree);
    static Ref<Sprite> openFace(FaceType key, const Entry& entry, bool orPair);
    static Ref<Sprite> openPanel(PanelType key, const Entry& entry, bool orPair);
    static void holdBack(FaceType key, Rule opensNow);
    static void holdBack(PanelType key, Rule opensNow);
};

inline void Doorway::open(FaceType key, ScreenEntry entry) const { Screens::open(key, entry); }

inline void Doorway::open(PanelType key, ScreenEntry entry) const { Screens::open(key, entry); }

template <class T>
Ref<T> Doorway::open(FaceType key, ScreenEntry entry) const {
    handOut<T>();
    return Screens::open<T>(key, entry);
}

template <class T>
Ref<T> Doorway::open(PanelType key, ScreenEntry entry) const {
    handOut<T>();
    return Screens::open<T>(key, entry);
}

inline void Doorway::showPanel(PanelType key) const { PanelManager::getInstance()->showPanel(key); }

template <class T>
Ref<T> Doorway::showPanel(PanelType key) const {
    handOut<T>();
    return PanelManager::getInstance()->showPanel<T>(key);
}
