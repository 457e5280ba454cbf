#pragma once

#include "platform/display/Image.h"
#include "platform/display/Node.h"

/// Shows a picture, or nothing. It is hit over its whole rectangle and always scaled smoothly.
class Bitmap : public Node {
public:
    explicit Bitmap(Image* image = nullptr) : image_(image) {}

    Image* image() const { return image_; }
    /// The scale stays as it is.
    virtual void setImage(Image* image);
    /// Has the picture scaled off the main thread to the size that it would be painted at where it stands, as if its
    /// topmost parent stood on the stage, so that its first painting there need not scale it.
    void preparePainting() const;
    /// For a large picture that is always shown at the scale where it stands now: has it scaled off the main thread to
    /// the size that it is painted at, then shows that copy in its place at the same size, so that only one of the two
    /// is held. The pixels on the screen stay the same.
    void holdOnlyThePaintedSize();
    /// Calls back once `picture`, shown here at these scales in place of the one shown now, can be drawn from a copy
    /// at the size that it is painted: at once for a small picture or one whose copy is made, else when the decoder's
    /// threads have made it.
    void whenPaintable(const Image& picture, double scaleX, double scaleY, Callback<> ready) const;

protected:
    Rect contentBounds() const override { return image_ ? image_->rect() : Rect{}; }
    void paintContent(QPainter& painter) const override;
    std::optional<Rect> opaqueContent() const override;

private:
    Ref<Image> image_;
};

/// A picture that is resized by nine slices: only what lies within the grid's columns and rows stretches.
class NineSlice : public Node {
public:
    /// Without a grid the middle third stretches.
    explicit NineSlice(Image* image = nullptr, std::optional<Rect> grid = {}) : image_(image), grid_(grid) {}

    Image* image() const { return image_; }
    void setImage(Image* image);
    const std::optional<Rect>& grid() const { return grid_; }
    void setGrid(std::optional<Rect> grid);
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    Rect contentBounds() const override;
    void paintContent(QPainter& painter) const override;
    bool cachesContent() const override { return true; }
    std::optional<ThreadPainting> paintingForThreads() const override;
    void handleEvent(Event& event) override;

private:
    /// What it paints is to be painted in the next frame: the decoder's threads may paint it meanwhile.
    void changedOnStage();

    Ref<Image> image_;
    std::optional<Rect> grid_;
    std::optional<double> width_, height_;  // the picture's own until set
};
