#pragma once

#include <string>

#include "platform/display/Sprite.h"

class TextField;

/// The box beside the player's convoy that tells what a speed-up did.
class SpeedUpContent final : public Sprite {
public:
    struct Look {
        const char* ground;
        Size size;
        Rect text;
        int textSize;
    };

    void show(const std::string& text);
    void clear();
    double bgWidth() const { return look().size.width; }
    double bgHeight() const { return look().size.height; }

private:
    static const Look& look();
    void build() override;

    Ref<TextField> text_;
};
