/*
 * Keeps the grid, the picture and the size in step. Without a grid of its own it hands the base
 * class the whole picture as the grid, while `scale9Grid_` stays empty to mark the plain stretch.
 * A grid is accepted only if a picture is there and contains it, which is why the size setters may
 * use the picture unchecked once a grid is set.
 */
#include "utils/ScaleBitmap.h"

ScaleBitmap::ScaleBitmap(Image* picture, std::optional<Rect> grid) : NineSlice(picture) {
    setScale9Grid(picture ? grid : std::nullopt);
}

bool ScaleBitmap::fits(const Rect& grid) const {
    return image() && grid.right() <= image()->width() && grid.bottom() <= image()->height();
}

void ScaleBitmap::setScale9Grid(std::optional<Rect> grid) {
    if (grid && !fits(*grid))
        throw std::invalid_argument("#001 - The _scale9Grid does not match the original BitmapData");
    // A size reached under another grid does not carry over.
    if (grid && grid != scale9Grid_) setScale(1);
    scale9Grid_ = grid;
    setGrid(grid.value_or(image() ? image()->rect() : Rect{}));
}

void ScaleBitmap::setBitmapData(Image* picture) {
    if (!picture) return;
    // A plain stretch carries over to the new picture.
    const bool stretched = !scale9Grid_ && image() && !image()->rect().empty();
    // Must be read before `setImage` replaces the old picture. One 100 wide shown at 150 gives
    // 1.5, so a new one 80 wide is shown at 120.
    const Point stretch =
        stretched ? Point{contentBounds().width / image()->width(), contentBounds().height / image()->height()}
                  : Point{1, 1};
    setImage(picture);
    setScale9Grid(scale9Grid_ && fits(*scale9Grid_) ? scale9Grid_ : std::nullopt);
    setSize(picture->width() * stretch.x, picture->height() * stretch.y);
}

void ScaleBitmap::setWidth(double width) {
    // A picture 100 wide with a grid 60 wide has borders of 40 together, so a width of 25 becomes
    // 40; fractions are cut off.
    NineSlice::setWidth(scale9Grid_ ? std::trunc(std::max(width, image()->width() - scale9Grid_->width)) : width);
}

void ScaleBitmap::setHeight(double height) {
    NineSlice::setHeight(scale9Grid_ ? std::trunc(std::max(height, image()->height() - scale9Grid_->height)) : height);
}
