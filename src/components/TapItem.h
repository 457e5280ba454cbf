#pragma once

#include <optional>

#include "components/ButtonWithPopNum.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class TextField;

/// The shape of the tabs of a bar.
struct TabOptions {
    double width = 50, height = 34;
    double gap = 5;              // below 0 the tabs overlap
    bool vertical = false;       // a column, with one character a line
    int textSize = 0;            // 0 is the platform's usual size
    double labelX = 0;           // moves the label off centre
    double labelWidth = 0;       // of the label's box from `labelX`, to keep it clear of a badge; 0 for the tab's width
    std::optional<Point> badge;  // where the badge's corner stands on the tab; none for the tree's usual place
    BadgeLook badgeLook;         // the badge's picture and number; none for the tree's usual ones
    bool name = false;           // the labels are the server's names or titles, cut rather than made unreadable
};

/// One tab of a `TapBar`. A label of the screen's own stands at its size in the middle of the tab, one character a line
/// in a column, and one longer than its tab runs beyond both of its ends alike rather than be cut; a label that is a
/// server's name is fitted to the tab (`TabOptions::name`).
class TapItem : public Sprite, public IComponentTouch {
public:
    TapItem(int index, std::string_view label, Callback<void(int)> onTap, const TabOptions& options);

    const std::string& label() const { return labelText_; }
    void setLabel(std::string_view text);
    /// The count on the tab's badge.
    void refreshNum(int count, bool capped = true);
    /// Shows the unselected one, whatever the tab's state.
    void setSkin(Image* unselected, Image* selected);
    bool selected() const { return selected_; }
    /// Also raises the tab above its neighbours.
    void setSelected(bool selected);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { onTap_(index); }

    int index;

private:
    void build() override;
    void show(Image* picture);
    void layOutColumn();

    Callback<void(int)> onTap_;
    TabOptions options_;
    Ref<Bitmap> skin_;
    Ref<ButtonWithPopNum> badge_;
    Ref<TextField> label_;
    Ref<Image> unselectedSkin_, selectedSkin_;
    std::string labelText_;
    bool selected_ = false;
};
