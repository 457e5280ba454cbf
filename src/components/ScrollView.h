#pragma once

#include "components/Button.h"

/// A left and a right arrow that step an index, counted from 0, through a number of entries.
class ScrollView : public Sprite {
public:
    enum class Style {
        Shot = 0,    // the phone's arrow; the left one lies to the left of its x
        Small = 2,   // 26 x 28
        ByKind = 4,  // the arrow of the running tree
    };
    struct Options {
        Point left, right;
        Style style = Style::ByKind;
        bool loop = false;  // wraps around at the ends rather than stopping
    };

    /// The handlers run after the index has moved.
    static Ref<ScrollView> create(Button::Click onLeft, Button::Click onRight, const Options& options) {
        return make<ScrollView>(std::move(onLeft), std::move(onRight), options);
    }
    ScrollView(Button::Click onLeft, Button::Click onRight, const Options& options);

    int currentIndex() const { return index_; }
    /// An index out of range is stored, but leaves the arrows as they are.
    void setIndex(int index, int total);
    /// An index out of range is ignored.
    void setCurrentIndex(int index);

private:
    void build() override;
    bool inRange(int index) const { return index >= 0 && index < total_; }
    void stepLeft(Button* arrow);
    void stepRight(Button* arrow);
    void stopAtEnds();

    Button::Click onLeft_, onRight_;
    const Options options_;
    Ref<Button> left_, right_;
    bool loop_;
    int index_ = 0, total_ = 0;
};
