#pragma once

#include "components/ButtonWithDelay.h"

class Bitmap;

/// A hunter of the hunting screen: its head as a button, a frame behind it and the marker of the next hunter.
class HunterButton final : public Sprite {
public:
    struct Look {
        const char *head, *frame, *marker, *light;  // the head's key before its number; no light
        Point headAt, markerAt;
        int tapGuard;  // milliseconds in which a further tap does nothing
    };

    HunterButton(int position, const Look& look, Callback<void(int position)> tapped);
    HunterButton(int, Look&&, Callback<void(int)>) = delete;

    /// Hunters 1 to 4 carry the marker exactly while enabled; the tablet's light follows too.
    void setEnable(bool enabled);
    bool enable() const;
    void light();
    void deLight();
    bool lit() const;
    ButtonWithDelay* button() const { return button_; }

    const int position;

private:
    void build() override;

    const Look& look_;
    Callback<void(int)> tapped_;
    Ref<ButtonWithDelay> button_;
    Ref<Bitmap> marker_, light_;
};
