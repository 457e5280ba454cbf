#pragma once

#include <string>

#include "platform/display/Sprite.h"

class Bitmap;
class TextField;

/// A badge of its own picture, with its number at its own size; none for the tree's usual ones.
struct BadgeLook {
    const char* picture = nullptr;
    int textSize = 0;
};

/// The count badge at the corner of a button or tab. It takes no touches.
class ButtonWithPopNum : public Sprite {
public:
    static constexpr int MaxNumLimit = 9;
    static constexpr std::string_view MaxNumShow = "N";

    explicit ButtonWithPopNum(const BadgeLook& own = {});

    bool hasPrize() const { return count_ > 0; }
    /// Hidden for 0 or less; when `capped`, a count above the limit reads "N".
    void handlePrizeNum(int count, bool capped = true);
    /// From the corner of the control that it sits on.
    void resetPosition(int x, int y);
    /// What it reads; empty before the first count above 0.
    std::string text() const;

private:
    void build() override;

    Ref<Sprite> badge_;
    Ref<Bitmap> background_;
    Ref<TextField> number_;
    BadgeLook own_;
    int count_ = 0;
};
