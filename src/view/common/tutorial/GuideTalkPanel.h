#pragma once

#include "platform/display/Sprite.h"

class Bitmap;
class GameImage;
class TextField;

/// What the chief secretary says on the tablet: her portrait and a text in a speech box.
class GuideTalkPanel final : public Sprite {
public:
    /// The styles with the portrait on the left.
    static constexpr int tailUp = 1, tailDown = 2;
    /// The styles with the portrait on the right.
    static constexpr int tailUpLeft = 4, tailDownLeft = 5;

    explicit GuideTalkPanel(double textHeight = 70, double leading = 5);

    /// A style outside 1 to 5 keeps the look that it has.
    void setData(int style, std::string_view markup);

private:
    void build() override;

    double textHeight_, leading_;
    Ref<Bitmap> ground_;
    Ref<Sprite> portrait_;
    Ref<GameImage> face_;
    Ref<TextField> text_;
};
