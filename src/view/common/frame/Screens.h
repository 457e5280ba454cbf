#pragma once

#include <concepts>

#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"

/// How a face comes in as `Screens::open` opens it; a window only shows.
struct ScreenEntry {
    bool forward = true;
    bool immediate = false;
    /// Where the face's way back leads; `NONE` for its own.
    FaceType backTo = FaceType::NONE;
};

/// Opens a feature's screen in the running tree by a key that its registration row gives it: a face or a window of
/// both trees by its own key, and a screen that the phone shows as a face and the tablet as a window
/// (`ScreenRows::pair`) by either of its two keys. A screen that already shows is left as it is, and the call gives it
/// for its data, as `T`, which may be a base that both classes share or a contract.
///
/// The result is empty when the running tree registers neither key, and when the screen holds back: a class that
/// does not come up at every message declares `static bool opensNow()`, and while that is false the call opens
/// nothing, so that what the message brought waits in its model for the screen to show it.
class Screens final {
public:
    using Entry = ScreenEntry;

    template <class T = Sprite>
    static Ref<T> open(FaceType key, Entry entry = {}) {
        return cast<T>(openFace(key, entry, true));
    }
    template <class T = Sprite>
    static Ref<T> open(PanelType key, Entry entry = {}) {
        return cast<T>(openPanel(key, entry, true));
    }

    /// Whether the face is the one on view.
    static bool shows(FaceType key) { return FaceManager::getInstance()->currentShowFaceType() == key; }

    /// The phone's face and the tablet's window of one screen.
    static void pair(FaceType face, PanelType panel);
    /// Registers the class's `opensNow`, where it has one.
    template <class Class, class Key>
    static void follow(Key key) {
        if constexpr (requires {
                          { Class::opensNow() } -> std::same_as<bool>;
                      })
            holdBack(key, &Class::opensNow);
    }

private:
    using Rule = bool (*)();
    static Ref<Sprite> openFace(FaceType key, const Entry& entry, bool orPair);
    static Ref<Sprite> openPanel(PanelType key, const Entry& entry, bool orPair);
    static void holdBack(FaceType key, Rule opensNow);
    static void holdBack(PanelType key, Rule opensNow);
};
