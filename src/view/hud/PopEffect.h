#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

/// The marker beside the chief secretary while a quest can be handed in. A tap opens the quests.
class PopEffect final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    explicit PopEffect(Image* picture) : image_(picture) {}

    /// Swells out of its lower right corner, and takes taps once it has.
    void show();
    /// Fades, and stays where it is.
    void hide();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override;
    void mouseOver(Event&) override;
    void mouseOut(Event&) override;

private:
    void build() override { picture_ = add(make<Bitmap>(image_)); }
    Point cornerAt(double scale) const;
    void settle();

    Ref<Image> image_;
    Ref<Bitmap> picture_;
};
