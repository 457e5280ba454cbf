#pragma once

#include <set>

#include "view/common/frame/BaseFace.h"
#include "view/common/frame/Doorway.h"
#include "view/common/frame/ScreenRegistry.h"

/// Builds each face on first use, keeps it, and switches between them.
class FaceManager final : public Object {
public:
    static FaceManager* getInstance() { return singleton<FaceManager>(); }

    /// A face whose class declares `static constexpr bool followsWhileHidden = true` follows the server's news while
    /// hidden, and may come up at them unasked.
    template <class Face>
    void registerFace(FaceType key) {
        faces_.add(key, &Faces::kindOf<Face>);
        if constexpr (requires { requires Face::followsWhileHidden; }) {
            following_.insert(key);
        } else {
            following_.erase(key);
        }
    }

    /// Builds it without showing it, as its contract, never as a class that is a node: nothing that it gives moves the
    /// face. Empty for a key that this tree does not register.
    template <class T>
    Ref<T> getFaceByType(FaceType key) {
        static_assert(!isNode<T>, "a lookup hands out a face's contract, never a class that is a node");
        return cast<T>(faces_.get(key));
    }
    /// Whether the face is the current one and has fully arrived (`BaseFace::isShow`). A face that is not built does
    /// not show, and the question builds none.
    bool shows(FaceType key) const {
        const Ref<BaseFace> face = faces_.find(key);
        return face && face->isShow();
    }
    bool isFaceHadInited(FaceType key) const { return faces_.find(key); }
    /// Whether this is the face that is built for the key, and not one that a reset has left behind.
    bool isBuiltFor(FaceType key, const BaseFace& face) const { return faces_.find(key) == &face; }
    bool isRegistered(FaceType key) const { return faces_.has(key); }
    /// The keys that this tree registers.
    std::vector<FaceType> registeredFaces() const { return faces_.keys(); }
    FaceType currentShowFaceType() const { return currentType_; }
    /// Raised when another face becomes the current one, as it starts to come in.
    Signal<FaceType> switched;

    /// The next show or get builds a new face; the old one is not touched.
    void resetFace(FaceType key) { faces_.forget(key); }
    /// Tears the face down for good where it is built (`BaseFace::dispose`), so that the next show builds it anew.
    void disposeFace(FaceType key) {
        if (const Ref<BaseFace> face = faces_.find(key)) face->dispose();
    }
    /// Clears and resets every built face; one that follows the server while hidden is built anew at once. The one that
    /// is shown stays until the next switch.
    void clearAllFace();

private:
    // Only a door shows a face (`Doorway`), and the frame's own `Screens`.
    friend class Doorway;
    friend class Screens;
    friend class StageWatch;
    // What the tests and the benches read of a face beyond its contract (`tests/support/ScreenProbe.h`).
    friend class ScreenProbe;
    /// Closes the open windows, then switches. Dropped during a slide, and for a key that this tree does not register.
    /// Showing the current face only sets its back-to key.
    void showFace(FaceType key, bool forward, bool immediate = false, ScreenKey backTo = {});

    /// The face has left its layer by another way than the frame's while it showed: it closes, and is no longer the
    /// current face. One that was on its way in is none: the face before it stays the current one.
    void lost(BaseFace& face);

    using Faces = ScreenRegistry<FaceType, BaseFace>;

    Faces faces_;
    std::set<FaceType> following_;
    Ref<BaseFace> current_;
    FaceType currentType_ = FaceType::NONE;
};
