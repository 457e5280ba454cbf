/*
 * Builds text fields with their format, filters and sizing in one call. createTextField and setUp
 * follow a Label, getTextField follows a MarkupLabel, and the named styles towards the end pass
 * fixed colours and filters to getFilterTextFiled or getFilterHtmlTextFiled. The look is set in
 * two ways: setDefaultFormat also serves text that is set later, while restyle changes the text
 * already in the field and so has to come after setText or setMarkup. The pictures of
 * getTextFieldBitmap are the only state kept between calls.
 */
#include "utils/TextUtils.h"

#include <fmt/format.h>

#include "platform/display/Image.h"
#include "platform/text/InputField.h"
#include "utils/ColorUtil.h"
#include "utils/TextStyle.h"

namespace TextUtils {
namespace {

constexpr double widthMargin = 5;
constexpr Color paleGold = 0xFFF072;

Ref<TextField> fieldWith(const TextFormat& format) {
    auto field = make<TextField>();
    field->setDefaultFormat(format);
    return field;
}

// Writes four members and leaves the others, so the leading of 10 that filteredMarkup applied is
// still there afterwards.
void restyle(TextField* field, Color color, int size, const std::string& font, bool bold) {
    field->applyFormat([&](TextFormat& format) {
        format.color = color;
        format.size = size;
        format.font = font;
        format.bold = bold;
    });
}

// The leading goes in after setMarkup, because applyFormat works on the text that the field holds
// at that moment.
Ref<TextField> filteredMarkup(std::string_view markup, const Filters& filters, bool multiline) {
    auto field = make<TextField>();
    field->setWordWrap(multiline);
    field->setHeight(30);
    field->setFilters(filters);
    field->setMarkup(markup);
    field->applyFormat([](TextFormat& format) { format.leading = 10; });
    return field;
}

GlowFilter edge(Color color, double strength = 150, int quality = 1) { return {color, 1, 2, 2, strength, quality}; }

// The colours, the alphas and the pair 50 and 255 belong together by position. A topAlpha of 0
// makes the first colour fully transparent.
GradientBevelFilter bevel(double distance, Color top, double topAlpha, Color bottom, double bottomAlpha) {
    return {distance, 270, {top, bottom}, {topAlpha, bottomAlpha}, {50, 255}, 5, 5, 10, 3};
}

}  // namespace

Ref<TextField> createTextField(std::string_view text, const Label& label) {
    auto field = make<TextField>();
    setUp(field, text, label);
    return field;
}

void setUp(TextField* field, std::string_view text, const Label& label) {
    // Sizing and aligning can shift the field, so its position is read before them and put back
    // near the end. A caller may therefore place the field before it is set up.
    const Point place = field->position();
    const bool fixed = label.width > 0 && label.height > 0;
    field->setDefaultFormat({.size = double(label.size),
                             .color = label.color,
                             .bold = label.bold,
                             .align = label.align,
                             .leading = label.leading});
    // A fixed box wraps only if multiline says so, a width alone always wraps, and without a width
    // the text is not wrapped.
    field->setWordWrap(fixed ? label.multiline : label.width > 0);
    field->setShrinkToFit(fixed);
    if (label.width > 0) field->setWidth(label.width);
    if (label.height > 0) field->setHeight(label.height);
    label.markup ? field->setMarkup(text) : field->setText(text);
    // The text and its format must be in place before textWidth is asked. A text measured as 90
    // wide gets a field of 95.
    if (label.width <= 0) field->setWidth(field->textWidth() + widthMargin);
    if (!fixed) {
        field->setAutoSize(label.align == Align::Left     ? AutoSize::Left
                           : label.align == Align::Center ? AutoSize::Center
                                                          : AutoSize::Right);
    }
    field->setPosition(place);
    field->setTouchable(label.touchable);
    if (label.outline) field->setFilters({getGlowFilter(*label.outline)});
}

Ref<TextField> getTextField(std::string_view markup, const MarkupLabel& label) {
    auto field = fieldWith({.size = double(label.size),
                            .color = label.color,
                            .bold = label.bold,
                            .italic = label.italic,
                            .align = label.align,
                            .leading = label.leading,
                            .letterSpacing = label.letterSpacing});
    if (!label.fixedSize) field->setAutoSize(AutoSize::Left);
    field->setMarkup(markup);
    if (label.shadow) field->setFilters({DropShadowFilter{0, 0, *label.shadow, 1, 4, 4, 4}});
    return field;
}

Ref<InputField> getInputTextField(Color color, int size) {
    auto field = make<InputField>();
    field->setDefaultFormat({.size = double(size), .color = color});
    return field;
}

// Comes back without text or size. The format is the default one, so the text that the caller sets
// takes it on.
Ref<TextField> getNomalTextField(Color color, int size, bool bold, Align align) {
    return fieldWith({.size = double(size), .color = color, .bold = bold, .align = align});
}

Ref<TextField> getTextlabel(std::string_view text, Color color, int size, bool bold) {
    // A size of 0 selects the shared size of 12.
    auto field = getNomalTextField(color, size != 0 ? size : TextStyle::fontSize, bold);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    return field;
}

Ref<TextField> getFilterTextFiled(std::string_view text, const Filters& filters, Color color, int size,
                                  const std::string& font, bool bold) {
    auto field = make<TextField>();
    field->setFilters(filters);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    restyle(field, color, size, font, bold);
    return field;
}

GlowFilter getGlowFilter(Color color, double strength) { return edge(color, strength, 3); }
DropShadowFilter getDropShadowFilter(Color color, double strength) { return {0, 0, color, 0.8, 2, 2, strength}; }

Image* getTextFieldBitmap(const std::string& text, int size) {
    // The map is allocated once and not deleted, so its pictures live on and the map stays their
    // owner; callers get a plain pointer. Each new pair of text and size adds a picture for good,
    // so a text that keeps changing, such as a countdown, would pile them up.
    static auto* pictures = new std::map<std::pair<std::string, int>, Ref<Image>>;
    Ref<Image>& picture = (*pictures)[{text, size}];
    // A new key starts with an empty Ref, which marks a picture that is still to be drawn.
    if (!picture) {
        const auto field = createTextField(text, {.size = size, .color = ColorUtil::TitleLableColor});
        picture = make<Image>(toInt(field->width()), toInt(field->height()));
        picture->draw(*field);
    }
    return picture;
}

// The format is set as the default here, so text set later keeps the colour and size, unlike in a
// field from getFilterTextFiled.
Ref<TextField> getFilterText(const Filters& filters, Color color, int size) {
    auto field = getNomalTextField(color, size);
    field->setFilters(filters);
    return field;
}

Ref<TextField> getSpecialTextFiled(std::string_view markup, Color color, int size, const std::string& font, bool bold) {
    auto field = make<TextField>();
    // Wrapping depends on the field's width, which is not set here and is left to the caller.
    field->setWordWrap(true);
    field->setMarkup(markup);
    restyle(field, color, size, font, bold);
    return field;
}

Ref<TextField> getFilterHtmlTextFiled(std::string_view markup, const Filters& filters, Color color, int size,
                                      const std::string& font, bool bold, bool multiline) {
    auto field = filteredMarkup(markup, filters, multiline);
    restyle(field, color, size, font, bold);
    return field;
}

Ref<TextField> getHtmlPureEdge(std::string_view markup, Color edgeColor, bool multiline) {
    auto field = filteredMarkup(markup, {edge(edgeColor)}, multiline);
    // Only the size is forced, to 12; this call sets no colour over those the mark-up gives.
    field->applyFormat([](TextFormat& format) { format.size = TextStyle::fontSize; });
    return field;
}

Ref<TextField> getPureEdge(std::string_view text, int size, Color color, Color edgeColor) {
    return getFilterTextFiled(text, {getGlowFilter(edgeColor)}, color, size, {}, false);
}

Ref<TextField> getGlowTextFiled(std::string_view text, int size) {
    return getFilterTextFiled(text, {bevel(8, 0xFFF000, 0, 0xF59500, 1), edge(0)}, paleGold, size, {}, false);
}

Ref<TextField> getGGTextField(std::string_view text, int size) {
    // Differs from getGlowTextFiled in being bold, through the default argument, and in an edge of
    // strength 100 at quality 2 instead of 150 at 1.
    return getFilterTextFiled(text, {bevel(8, 0xFFF000, 0, 0xF59500, 1), edge(0, 100, 2)}, paleGold, size);
}

Ref<TextField> getYellowGlowTextFiled(std::string_view markup, int size, bool multiline) {
    // The empty font and the true only repeat the defaults, to reach the multiline argument behind
    // them.
    return getFilterHtmlTextFiled(markup, {bevel(1, 0xFFF0BE, 0, 0xA16A0A, 0.8), edge(0x371C00)}, paleGold, size, {},
                                  true, multiline);
}

Ref<TextField> getBlackYellowGlowTextFiled(std::string_view text, int size) {
    return getFilterTextFiled(text, {bevel(1, 0xFFF0CC, 0, 0xA16A0A, 0.8), edge(0x481C00)}, paleGold, size);
}

Ref<TextField> getWhiteBlackTextFiled(std::string_view text, int size) {
    return getFilterTextFiled(text, {bevel(1, 0xFFFFFF, 1, 0x606060, 0.5), edge(0x010101)}, 0xAAAAAA, size, {}, false);
}

Ref<TextField> getMapTextField(std::string_view markup, int size, const std::string& font) {
    // Written out in full because bevel fixes the pair 50 and 255 and the closing 10 and 3, where
    // this style has 0 and 255, then 100 and 2.
    const GradientBevelFilter blue{1, 270, {0x1636F6, 0x2EF5FC}, {0.5, 1}, {0, 255}, 5, 5, 100, 2};
    return getFilterHtmlTextFiled(markup, {blue, edge(0, 150, 2)}, 0xF6FF00, size, font);
}

}  // namespace TextUtils
