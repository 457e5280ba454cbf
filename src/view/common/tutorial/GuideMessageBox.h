#pragma once

#include "platform/display/Sprite.h"

class TextField;

/// The message of a step of the phone's tutorial, in a box of its own size.
class GuideMessageBox final : public Sprite {
public:
    GuideMessageBox();

    void setMarkup(std::string_view markup);
    /// Without the blank line that may hang below it.
    Size boxSize() const { return {ground_->width(), ground_->height()}; }

    void showAt(Point place);
    /// Fades out, travels there, and fades in again.
    void glideTo(Point place);
    void hide();

private:
    void build() override;

    Ref<Node> ground_;
    Ref<TextField> text_;
};
