#pragma once

#include "components/RadioItemGroup.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/ColorUtil.h"

class TextField;

struct CheckBoxOptions {
    int index = 0;
    bool radio = true;     // a dot rather than a tick
    bool inGroup = false;  // a tap is left to a `RadioItemGroup` rather than flipping the box
};

/// A frame, a mark while it is selected, and a label to its right.
///
///     auto box = CheckBox::create({.radio = false}, {this, &Screen::saveChoice});
class CheckBox : public Sprite, public IComponentTouch, public IRadioItem {
public:
    /// Makes a check box, or any variant of it. The callback follows every tap and sees the new state.
    template <class T = CheckBox>
    static Ref<T> create(const CheckBoxOptions& options = {}, Callback<> click = {}) {
        return make<T>(options, std::move(click));
    }
    explicit CheckBox(const CheckBoxOptions& options = {}, Callback<> click = {});

    void setSkin(Image* mark, Image* frame);
    bool selected() const { return dianSkin_ && dianSkin_->parent() == this; }
    void setSelected(bool selected) override;
    bool enable() const { return touchable(); }
    /// A disabled box looks the same and lets touches through.
    void setEnable(bool enabled) { setTouchable(enabled); }

    /// The first call fixes the size, colour and weight; later ones only change the text.
    void setLabel(std::string_view text) { setLabel(text, labelTextSize, textColor, bold); }
    void setLabel(std::string_view text, int size, Color color = ColorUtil::TitleLableColor, bool isBold = false);
    void setHtmlLabel(std::string_view markup) { setHtmlLabel(markup, labelTextSize, textColor, bold); }
    void setHtmlLabel(std::string_view markup, int size, Color color = ColorUtil::TitleLableColor, bool isBold = false);
    /// The label wraps at this width.
    void setLabelWidth(double width);
    void setLabelFilters(Filters filters);
    virtual void dispose();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

    // For a label that is made later without a size.
    int labelTextSize = 24;
    Color textColor = ColorUtil::TitleLableColor;
    bool bold = false;

protected:
    void build() override;

    Ref<Bitmap> kaungSkin_, dianSkin_;  // the frame and the mark
    Ref<TextField> label_;
    Callback<> clickHandler_;

private:
    bool inGroup_;
    double labelWidth_ = 0;
    Filters labelFilters_;
};

/// Ignores taps for half a second after a tap.
class CheckBoxWithDelay : public CheckBox {
public:
    using CheckBox::CheckBox;
    void tapItem(Event& event) override;

private:
    s64 readyAt_ = 0;
};

class CheckBoxWithTips : public CheckBox, public ITips {
public:
    using CheckBox::CheckBox;
    void showTips(Event& event) override;

    std::string tips;  // mark-up
    int tipWidth = 0;  // 0 fits the text
};
