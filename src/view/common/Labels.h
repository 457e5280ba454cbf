#pragma once

#include <functional>
#include <string>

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
/// A name of more than `kept` characters keeps its first and its last ones, `kept` in all, with "…" between them, so
/// that two long names that begin alike ("Golden Business Card", "Golden Business Suit") still read apart.
std::string cutName(std::string_view name, int kept);
/// Shows in a field of a fixed box a name that a player or the server chose, in the mark-up that `line` makes of it
/// (given the name as plain text, it escapes it). A name too long for the box, with its letters no smaller than
/// `readableScale` of their size, is cut by `cutName`, down to its first character, so that what follows it in the
/// line stays in view:
///
///     showName(partner_, partner.charName, [&](const std::string& name) { return escapeMarkup(name) + "  Lv.9"; });
void showName(TextField* field, std::string_view name, const std::function<std::string(const std::string&)>& line);
/// The smallest share of their size to which a field that shrinks its letters may take a name's.
inline constexpr double readableScale = 0.82;
/// The name alone, as plain text.
void showName(TextField* field, std::string_view name);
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
