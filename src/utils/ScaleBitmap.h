#pragma once

#include "platform/display/Bitmap.h"

/// A frame or bar that keeps its corners and borders at any size. Without a grid it simply stretches.
class ScaleBitmap : public NineSlice {
public:
    explicit ScaleBitmap(Image* picture, std::optional<Rect> grid = {});

    const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
    /// Throws `std::invalid_argument` for a grid that reaches beyond the picture.
    void setScale9Grid(std::optional<Rect> grid);
    /// Goes back to the new picture's own size, and drops a grid that does not fit it. Null changes nothing.
    void setBitmapData(Image* picture);
    Image* getOriginalBitmapData() const { return image(); }

    /// With a grid, never less than the two borders.
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    bool fits(const Rect& grid) const;

    std::optional<Rect> scale9Grid_;
};
