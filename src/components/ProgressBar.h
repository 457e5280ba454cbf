#pragma once

#include "platform/display/Sprite.h"

class ScaleBitmap;
class TextField;

/// A value out of a maximum. It shows nothing until it is given one.
///
///     exp_ = add(make<ProgressBar>(Size{470, 15}), {80, 200});
///     exp_->setValue(35, 100);
class ProgressBar : public Sprite {
public:
    /// Nothing, "35/100" or "35%".
    enum class Caption { None, Fraction, Percent };
    enum class Style { Common = 1, Charge, Loading };

    explicit ProgressBar(Size size = {304, 20}, Caption caption = Caption::Fraction, Style style = Style::Charge);

    /// A value above the maximum shows as the maximum.
    void setValue(double value, double max, std::string_view prefix = {});
    void setLabel(std::string_view text);

    // In place of the style's pictures.
    void setBgSkin(Image* skin, std::optional<Rect> grid = {});
    void setScrollerSkin(Image* skin, std::optional<Rect> grid = {});
    /// Moves the fill, which otherwise stands at (2, 2).
    void resetScrollBarPosition(double x, double y);
    /// Keeps the fill at the bar's whole length and shows only its filled part, so that a short part reads as short as
    /// it is: a fill drawn to the part's length is never shorter than its picture's two ends.
    void cutFill() { cutFill_ = true; }
    /// Empties it until the next value.
    void dispose();

    int labelSize;  // for a label that is made later

private:
    void ensureBackground();
    void ensureFill();

    Size size_;
    Caption caption_;
    Style style_;
    Ref<Image> fillSkin_;
    std::optional<Rect> fillGrid_;
    Point fillPosition_{2, 2};
    bool cutFill_ = false;
    Ref<ScaleBitmap> background_, fill_;
    Ref<TextField> label_;
};
