#pragma once

#include "platform/display/Sprite.h"

/// The stars of a gem, centred on the row's own place: one for each attribute line, but none for a single line.
class GemStars final : public Sprite {
public:
    static constexpr int STARTS = 3;

    explicit GemStars(double starSide);
    void showStar(std::size_t attributeLines);

private:
    double side_;
};
