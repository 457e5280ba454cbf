#pragma once

#include "platform/display/Bitmap.h"
#include "view/common/lists/RowList.h"

/// A row of lit, half and grey stars: five places, or more when that many are lit.
class StarLevel final : public Sprite {
public:
    /// Far above any real level; the server's number is cut to it.
    static constexpr int mostStars = 20;

    /// The level counts half stars.
    void setLevel(int level);

private:
    void build() override;
    Ref<Bitmap> makePlace() { return make<Bitmap>(); }
    void fillPlace(Bitmap& star, int place);

    std::optional<int> level_;
    int full_ = 0, lit_ = 0;
    Ref<RowList<Bitmap>> places_;
};
