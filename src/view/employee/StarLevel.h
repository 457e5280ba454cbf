#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

/// A row of lit, half and grey stars: five places, or more when that many are lit.
class StarLevel final : public Sprite {
public:
    /// Far above any real level; the server's number is cut to it.
    static constexpr int mostStars = 20;

    /// The level counts half stars.
    void setLevel(int level);

private:
    std::optional<int> level_;
    std::vector<Ref<Bitmap>> places_;
};
