#pragma once

#include <functional>
#include <string>

#include "components/Names.h"
#include "components/Pictures.h"
#include "utils/TextUtils.h"

class MoneyItem;
enum class MoneyKind;
struct MoneyLook;

// The short forms in which screens lay out their fixed pieces.

/// The inks of text, by the ground that it stands on (the art's styles, docs/art.md): a window's light ground and the
/// controls take dark brown, a dark ground white with an outline.
namespace Ink {
inline constexpr Color onWindow = 0x5A3A1A;  // on `window`, `paper`, `panel`, `card`, `bubble` and the controls
inline constexpr Color onDark = 0xFFFFFF;    // on `inset`, `plate`, `titlebar`, `slot`, `ribbon`, `badge`
}  // namespace Ink

/// A label at the top left of `box`, which gives its width and height: a box of neither fits the label to its text,
/// one of only a width wraps the text and grows down, and a whole box is fixed.
///
///     title_ = addLabel(this, tr(184), {20, 12, 200, 30}, {.size = 24, .color = Ink::onWindow});
///     addLabel(this, tr(296), {x, y}, {.size = 20});  // Price:
Ref<TextField> addLabel(Sprite* parent, std::string_view text, const Rect& box, Label look = {});
struct RowOptions {
    double gap = 8;                 // from the end of the caption's text to what follows it
    std::optional<double> column;   // or where the value starts, from the row's left; the caption stays left of it
    const char* picture = nullptr;  // an icon before the value
};
/// A "name: value" row: the caption at the left of `row`, the value in the rest of it. Answers the value's field.
///
///     revenue_ = addLabelRow(this, tr(543) + ":", {36, 398, 456, 32}, {.size = 24}, {.picture = "coinIcon"});
///     revenue_->setText(std::to_string(branch.income));
Ref<TextField> addLabelRow(Sprite* parent, std::string_view caption, const Rect& row, const Label& look,
                           const RowOptions& options = {});
/// A price or an amount, with the icon of its currency, `gap` after the text of its caption.
///
///     const auto caption = addLabel(this, tr(296), {30, 84, 300, 30}, body);  // Price:
///     price_ = addCostLine(this, caption, MoneyKind::Gold, {.offset = {22, 0}, .size = 20});
///     price_->setAmount(offer.price);
Ref<MoneyItem> addCostLine(Sprite* parent, const TextField* caption, MoneyKind kind, const MoneyLook& look,
                           double gap = 12);
/// Moves a node across so that its middle lies at `x`.
void centerAt(Node* node, double x);

/// The letters of coloured mark-up: a size of 0 keeps the field's own.
struct Lettering {
    int size = 0;
    bool bold = false;
};
/// Mark-up in a colour: `colored(tr(231), 0x33FF00, {.size = 14, .bold = true})`.
std::string colored(std::string_view markup, Color color, Lettering lettering = {});
/// Mark-up in the colour of a quality counted from 1.
std::string qualityColored(std::string_view markup, int quality, Lettering lettering = {});
/// A plain text as mark-up, in the colour of a quality counted from 1.
std::string inQualityColor(std::string_view text, int quality, Lettering lettering = {});
/// Mark-up in letters of their own, in the colour around it: `lettered(percent + "%", {.size = 22})`.
std::string lettered(std::string_view markup, Lettering lettering);

struct LinkOptions {
    bool underlined = true;
};
/// Mark-up that its field's `linkActivated` answers with `event` when tapped, underlined unless the options say not:
/// `linked("route", escapeMarkup(name))`. The event is mark-up too: a name in it is escaped first.
std::string linked(std::string_view event, std::string_view markup, LinkOptions options = {});
