/*
 * Draws a push button as a transparent touch area under a skin and a label, and turns touches into
 * looks and a callback. The constructor only stores the options; build makes the touch area and
 * the skin, and the first AddedToStage event runs initSkin, which adds the kind's picture and the
 * label where they are still missing. setSize and setSkinClass end in layOut, which fits the touch
 * area and the label to the skin. skin_ also tells whether the button is in use: while it is null,
 * layouts, looks and taps do nothing.
 */
#include "components/Button.h"

#include <algorithm>
#include <cmath>

#include "components/FitLine.h"
#include "components/Pick.h"
#include "platform/Utf.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "utils/FilterUtil.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"

namespace {

struct KindSkin {
    ButtonType kind;
    const char *phone, *tablet;
};
constexpr KindSkin kindSkins[] = {
    {.kind = ButtonType::DEFAULT, .phone = "button", .tablet = "button"},
    {.kind = ButtonType::BACK, .phone = "back", .tablet = "back"},
    {.kind = ButtonType::MAINDOWNLIST, .phone = "main_choose", .tablet = "main_choose"},
    {.kind = ButtonType::DOWNLIST, .phone = "choose", .tablet = "choose"},
    {.kind = ButtonType::JIESHU_BATTLE, .phone = "jieguo", .tablet = "jieguo"},
    {.kind = ButtonType::JINZHI_TEXIAO, .phone = "texiao", .tablet = "texiao"},
    {.kind = ButtonType::MingGeButton, .phone = "newButton", .tablet = "newButton"},
    {.kind = ButtonType::SHOTARROWLEFT, .phone = "RightShotArrow", .tablet = "webmidRightArrow"},
    {.kind = ButtonType::SHOTARROWRIGHT, .phone = "RightShotArrow", .tablet = "webmidRightArrow"},
    {.kind = ButtonType::EMPLOYEE_CHANGE_NAME, .phone = "changeName", .tablet = "changeName"},
    {.kind = ButtonType::EMPLOYEE_HIRE, .phone = "huhangstartbtn", .tablet = "webButtonRed"},
    {.kind = ButtonType::HUHANG_BTN, .phone = "huhangbtnBg", .tablet = "webButtonYellow"},
};

struct Look {
    int labelSize;  // where the options name none
    // Selects the column of kindSkins, so that one lookup serves both phone and tablet.
    const char* KindSkin::*skin;
};
constexpr Look phoneLook{.labelSize = 24, .skin = &KindSkin::phone},
    tabletLook{.labelSize = 16, .skin = &KindSkin::tablet};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr double labelSlack = 8;  // the label's box is this much higher than its text
constexpr double bareLabelX = 8, bareLabelWidth = 110;
constexpr double smallestShare = 0.5;  // of a row's size; under it the longest labels are narrowed instead

Ref<Image> pictureOfKind(ButtonType kind, Image* otherwise) {
    const auto* row = std::ranges::find(kindSkins, kind, &KindSkin::kind);
    // A kind without a row, such as LIEMINGSHI, keeps the skin that its creator set.
    if (row == std::end(kindSkins)) return otherwise;
    const Ref<Image> picture = EmbedResource::getEmbedResource((*row).*look().skin);
    // Both arrows share a picture; initSkin mirrors it for the left one.
    const bool arrow = kind == ButtonType::SHOTARROWLEFT || kind == ButtonType::SHOTARROWRIGHT;
    if (!picture && arrow) return EmbedResource::getWebCreateRoleResource("webCreateRoleRightBtn");
    return picture;
}

// "OK" becomes "O  K". That has four characters, so spreading it again changes nothing and label()
// can be passed back to setLabel.
std::string spread(std::string_view text) {
    const std::string first = Utf::substr(text, 0, 1);
    const bool twoCharacters = Utf::length(text) == 2 && text.starts_with(first);  // not one surrogate pair
    return twoCharacters ? first + "  " + Utf::substr(text, 1) : std::string(text);
}

}  // namespace

int Button::treeLabelSize() { return look().labelSize; }

Button::Button(std::string_view label, Click click, const ButtonOptions& options)
    : index(options.index),
      clickFunction(std::move(click)),
      skinKey_(options.skin),
      labelText_(spread(label)),
      textSize_(options.size != 0 ? options.size : look().labelSize),
      labelColor_(options.color),
      kind_(options.kind),
      wanted_(options.stretch),
      hitFactor_(options.hitFactor),
      hitReach_(options.hitReach),
      swipesItsPage_(options.swipesItsPage),
      labelIsName_(options.name) {}

void Button::build() {
    // Added before the skin, so that it lies beneath it.
    hitArea_ = add(make<Shape>());
    skin_ = add(make<Bitmap>());
    hitArea_->graphics().beginFill(0, 0).drawRect(0, 0, 1, 1);
    // Must follow the creation of skin_, without which setSkinClass does nothing.
    if (!skinKey_.empty()) setSkinClass(skinKey_);
}

void Button::handleEvent(Event& event) {
    // The flag lets only the first show through, so a button that is taken off the stage and put
    // back does not run initSkin again.
    if (event.type == EventType::AddedToStage && skin_ && !std::exchange(shownBefore_, true)) initSkin();
}

void Button::initSkin() {
    // A picture set earlier through setSkinClass wins over the kind's.
    if (!skin_->image()) {
        defaultSkin = pictureOfKind(kind_, defaultSkin);
        skin_->setImage(defaultSkin);
        // The button may have been disabled before it had a picture.
        applyEnableState(enabled_ ? State::Normal : State::Disabled);
        if (kind_ == ButtonType::SHOTARROWLEFT) skin_->setScaleX(-1);
    }
    if (!label_ && !labelText_.empty()) showLabel(labelText_);
    layOut();
}

void Button::setLabel(std::string_view text) {
    labelText_ = spread(text);
    showLabel(labelText_);
}

// Makes the label at the first text, with the size, colour and filters stored until then.
// labelText_ is left alone, so a subclass can show a passing text while label() still gives the
// lasting one.
void Button::showLabel(std::string_view text) {
    if (!label_) {
        label_ = add(make<TextField>());
        label_->setDefaultFormat(
            {.size = double(textSize_), .color = labelColor_, .bold = true, .align = Align::Center});
        label_->setTouchable(false);
        label_->setFilters(enabled_ ? labelFilters_ : Filters{ColorUtil::fadeFilter});
    }
    shownLabel_ = std::string(text);  // the view may be of it
    label_->setText(text);
    layOutLabel();
}

void Button::setLabelTextSize(int size) {
    textSize_ = size;
    if (!label_) return;
    TextFormat format = label_->defaultFormat();
    format.size = size;
    label_->setDefaultFormat(format);
}

void Button::setLabelColor(Color color) {
    labelColor_ = color;
    if (!label_) return;
    label_->setTextColor(color);
    showLabel(shownLabel_);
}

void Button::setLabelFilter(bool bevel, Color bevelTop, Color bevelBottom, bool glow, Color glowColor, int strength) {
    labelFilters_.clear();
    if (bevel) labelFilters_.emplace_back(FilterUtil::getGradientBevelFilter(bevelTop, bevelBottom));
    if (glow) labelFilters_.emplace_back(TextUtils::getGlowFilter(glowColor, strength));
}

void Button::applyLabelFilter() {
    if (label_) label_->setFilters(labelFilters_);
}

void Button::setTextFilter(Color color, int strength) {
    if (label_) label_->setFilters({TextUtils::getGlowFilter(color, strength)});
}

void Button::setSkinClass(const std::string& key) { setSkinClass(EmbedResource::getEmbedResource(key)); }

void Button::setSkinClass(Image* picture) {
    if (!skin_) return;
    defaultSkin = picture;
    showNormal();
    layOut();
}

void Button::setSize(double width, double height) {
    wanted_ = {width, height};
    layOut();
}

void Button::layOut() {
    if (!skin_) return;
    layOutSkin();
    layOutLabel();
}

void Button::layOutSkin() {
    if (wanted_.width != 0) skin_->setWidth(wanted_.width);
    if (wanted_.height != 0) skin_->setHeight(wanted_.height);
    // Mirroring turns the picture about its left edge: 40 wide, it covers -40 to 0, and an x of 40
    // brings it back to 0 to 40.
    if (kind_ == ButtonType::SHOTARROWLEFT && skin_->scaleX() < 0) skin_->setX(skin_->width());
    const Rect area = skin_->boundsIn(this);
    // Half of the growth goes to each side: with a factor of 2, a 100 x 40 skin gains 50 and 20
    // per side and takes touches over 200 x 80, before hitReach is added.
    const double margin = (hitFactor_ - 1) / 2;
    const Rect scaled = area.inflated(area.width * margin, area.height * margin);
    const HitReach& reach = hitReach_;
    hitArea_->graphics().clear().beginFill(0, 0).drawRect({scaled.x - reach.left, scaled.y - reach.top,
                                                           scaled.width + reach.left + reach.right,
                                                           scaled.height + reach.top + reach.bottom});
}

Rect Button::labelFace() const {
    const Image* picture = skin_ ? skin_->image() : nullptr;
    if (!picture) return {bareLabelX + labelOffset.x, labelOffset.y, bareLabelWidth, 0};
    const double width = wanted_.width != 0 ? wanted_.width : picture->width();
    const double height = wanted_.height != 0 ? wanted_.height : picture->height();
    // A label that is shifted past an icon must still end on the skin; one shifted further is meant to leave it.
    const double shift = std::abs(labelOffset.x) < width / 4 ? std::abs(labelOffset.x) : 0;
    // On a skin 120 wide, an offset of 20 is under a quarter, so the box moves to 20..140 and
    // loses 20 at both ends, leaving 40..120. An offset of 40 is not, and gives 40..160.
    return Rect{labelOffset.x, labelOffset.y, width, height}.inflated(-shift, 0);
}

void Button::layOutLabel() {
    if (!label_ || !skin_) return;
    if (labelIsName_) return fitName(label_, shownLabel_, labelFace(), labelSlack);
    fitLine(label_, labelFace(), labelSlack);
}

// The row must hold no null pointers. A button that has no picture yet is measured against
// bareLabelWidth, so the result suits the skins only once they are set.
void Button::shareLabelSize(std::span<Button* const> row) {
    if (row.empty()) return;
    // With sizes 24 and 20 the search runs from 20 down to 10, and 10 is taken even if a label
    // does not fit.
    const int largest = std::ranges::min(row, {}, &Button::textSize_)->textSize_;
    const int smallest = int(std::ceil(largest * smallestShare));
    const auto fits = [&row](int size) {
        // A separate field does the measuring, in bold like the real labels, because some of those
        // may not exist yet.
        const auto probe = make<TextField>();
        probe->setDefaultFormat({.size = double(size), .bold = true});
        return std::ranges::all_of(row, [&probe](const Button* button) {
            probe->setText(button->label_ ? button->shownLabel_ : button->labelText_);
            return probe->textWidth() + 2 * TextField::gutter <= fitLineRoom(button->labelFace().width);
        });
    };
    int size = largest;
    while (size > smallest && !fits(size)) --size;
    for (Button* button : row) {
        button->setLabelTextSize(size);
        // setLabelTextSize changes only the format of later text, so the text is set again.
        if (button->label_) button->showLabel(button->shownLabel_);
    }
}

// Changes the look but not enabled_. A pressed label keeps its own filters, and each look replaces
// an outline from setTextFilter.
void Button::applyEnableState(State state) {
    if (!skin_) return;
    switch (state) {
        case State::Normal: skin_->setFilters({}); break;
        case State::Pressed: skin_->setFilters({FilterUtil::getButtonBrightnessFilter()}); break;
        case State::Disabled: skin_->setFilters({ColorUtil::fadeFilter}); break;
    }
    if (label_) label_->setFilters(state == State::Disabled ? Filters{ColorUtil::fadeFilter} : labelFilters_);
}

void Button::showNormal() {
    if (!skin_) return;
    skin_->setImage(defaultSkin);
    applyEnableState(State::Normal);
}

// Does not check skin_ itself, so callers must have done so.
void Button::showPressed() { downSkin ? skin_->setImage(downSkin) : applyEnableState(State::Pressed); }

void Button::setEnable(bool enabled) {
    // A call that changes nothing ends here and leaves a pressed look as it is.
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (!touchableWhileDisabled()) {
        setTouchable(enabled);
        setChildrenTouchable(enabled);
    }
    enabled ? showNormal() : applyEnableState(State::Disabled);
}

void Button::setSelected(bool selected) {
    if (!skin_) return;
    selected_ = selected;
    if (selected) return showPressed();
    // A down skin only swapped the picture, so the picture alone is put back, and filters such as
    // a disabled button's grey stay.
    downSkin ? skin_->setImage(defaultSkin) : showNormal();
}

void Button::touchOnItem(Event&) {
    if (responds()) showPressed();
}

void Button::touchOutItem(Event&) {
    if (responds() && !selected_) showNormal();
}

void Button::tapItem(Event&) {
    if (!responds()) return;
    // The look is reset before the callback runs, so a look that the callback sets, for instance
    // through setSelected, remains.
    if (!selected_) showNormal();
    tapHandler();
}

void Button::tapHandler() { clickFunction(this); }

void Button::mouseOver(Event& event) {
    if (responds()) skin_->setFilters({FilterUtil::getButtonBrightnessFilter()});
    // The handler runs for a disabled button too, and after the brightening, so it can replace
    // that.
    if (skin_) mouseOverHandler(event);
}

void Button::mouseOut(Event& event) {
    if (responds()) skin_->setFilters({});
    if (skin_) mouseOutHandler(event);
}

void Button::dispose() {
    if (skin_ && skin_->image()) std::exchange(skin_, nullptr)->setImage(nullptr);
    defaultSkin = downSkin = nullptr;
    labelFilters_.clear();
    // The label itself stays, stripped of its filters.
    applyLabelFilter();
    mouseOverHandler = mouseOutHandler = nullptr;
}
