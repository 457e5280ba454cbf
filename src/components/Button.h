#pragma once

#include <span>

#include "components/ButtonType.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/ColorUtil.h"

class TextField;

/// How far beyond the sides of a button's skin it also takes touches, in its own units.
struct HitReach {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct ButtonOptions {
    std::string skin;  // a picture key; without one the kind decides, but only at the first show
    int size = 0;      // of the label; 0 is the tree's usual size
    Color color = ColorUtil::DefaultButtonTextColor;
    int index = 0;  // tells apart the buttons that share a callback
    ButtonType kind = ButtonType::DEFAULT;
    Size stretch;                // a side of 0 is the picture's own
    double hitFactor = 1;        // 2 takes touches over twice the skin's width and height
    HitReach hitReach;           // and this much more, for a button whose neighbours leave more room on some sides
    bool swipesItsPage = false;  // a swipe that starts on it also turns the swiped page that it lies on
    bool name = false;  // the label is a name or a title that the server chose, cut rather than made unreadable
};

/// The push button: a skin, a one-line label that is made to fit (a name as `fitName` fits it), and a callback.
///
///     add(Button::create(tr(184), {this, &Screen::collect}, {.skin = "huhangbtnBg", .size = 24}), {354, 120});
///     auto login = Button::create<ButtonWithCount>(tr(12), {this, &Screen::logIn});
///
/// A button without a `skin` measures 1 x 1 until it is first on the stage.
class Button : public Sprite, public IComponentTouch, public IPushButton, public IMouseOver, public IMouseOut {
public:
    /// May also be a function without parameters.
    using Click = Callback<void(Button*)>;
    enum class State { Normal = 1, Pressed, Disabled };

    /// Makes a button, or any variant of it.
    template <class T = Button>
    static Ref<T> create(std::string_view label, Click click, const ButtonOptions& options = {}) {
        return make<T>(label, std::move(click), options);
    }
    Button(std::string_view label, Click click, const ButtonOptions& options = {});

    /// A label of two characters is spread with two blanks, and reads back that way.
    const std::string& label() const { return labelText_; }
    virtual void setLabel(std::string_view text);
    /// For text that is set later.
    void setLabelTextSize(int size);
    /// The size of a label whose options name none, on this tree.
    static int treeLabelSize();
    /// Gives the labels of a row of buttons one size, so that none reads smaller than its neighbours: the largest, up
    /// to the smallest size of theirs, at which every label fits its face; no less than half of it, under which the
    /// longest labels are narrowed instead. Labels set later keep the size.
    static void shareLabelSize(std::span<Button* const> row);
    void setLabelColor(Color color);
    /// Null until there has been a label to show.
    TextField* getLabel() const { return label_; }
    /// A label that exists takes these at its next change of look, or on `applyLabelFilter`.
    void setLabelFilter(bool bevel, Color bevelTop, Color bevelBottom, bool glow, Color glowColor, int strength = 10);
    void applyLabelFilter();
    /// Outlines the label until its next change of look.
    void setTextFilter(Color color, int strength);

    /// Shows the picture at once, as the default skin in the normal look.
    void setSkinClass(Image* picture);
    void setSkinClass(const std::string& key);
    /// Null once disposed.
    Bitmap* skin() const { return skin_; }
    /// The picture key that the button was made with; empty for a button of a kind's default look.
    const std::string& skinKey() const { return skinKey_; }

    /// These two only note the size for the next layout; `setSize` also stretches the skin. None scales the button.
    void setWidth(double width) override { wanted_.width = width; }
    void setHeight(double height) override { wanted_.height = height; }
    void setSize(double width, double height) override;

    bool enable() const { return enabled_; }
    /// A disabled button is grey and lets touches through.
    virtual void setEnable(bool enabled);
    /// Latches the pressed look.
    void setSelected(bool selected);
    void applyEnableState(State state);
    /// Lets go of the pictures; the button then ignores touches.
    virtual void dispose();

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void tapItem(Event& event) override;
    bool isEventTerminator() const override { return !swipesItsPage_; }
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

    int index;
    Click clickFunction;
    Point labelOffset;                 // acts at the next layout
    Ref<Image> defaultSkin, downSkin;  // shown at the next change of look; without a down skin a press brightens
    Callback<void(Event&)> mouseOverHandler, mouseOutHandler;

protected:
    void build() override;
    /// Runs when the button is first put on the stage.
    virtual void initSkin();
    virtual void tapHandler();
    virtual bool touchableWhileDisabled() const { return false; }
    /// Shows a text that `label` does not read back.
    void showLabel(std::string_view text);
    void handleEvent(Event& event) override;

private:
    bool responds() const { return enabled_ && skin_; }
    void showNormal();
    void showPressed();
    void layOut();
    void layOutSkin();
    void layOutLabel();
    /// Where the label stands, clear of an icon that it is shifted past; without a picture, of no height.
    Rect labelFace() const;

    std::string skinKey_;
    Ref<Shape> hitArea_;
    Ref<Bitmap> skin_;
    Ref<TextField> label_;
    std::string labelText_, shownLabel_;
    int textSize_;
    Color labelColor_;
    Filters labelFilters_;
    ButtonType kind_;
    Size wanted_;
    double hitFactor_;
    HitReach hitReach_;
    bool swipesItsPage_, labelIsName_;
    bool enabled_ = true, selected_ = false, shownBefore_ = false;
};
