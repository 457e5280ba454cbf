#pragma once

#include "platform/text/TextField.h"

class Image;
class InputField;

/// How a label looks. Without a width it is one line of its own size, which keeps the edge (or the centre) that
/// `align` names when its text changes; with only a width it wraps and grows down; with both its box is fixed and its
/// letters shrink a little rather than be cut off.
struct Label {
    int size = 32;
    Color color = 0;
    Align align = Align::Left;
    double width = 0, height = 0;
    bool multiline = false;
    bool touchable = false;
    bool bold = false;
    double leading = 0;
    std::optional<Color> outline;
    bool markup = false;
};

struct MarkupLabel {
    Color color = 0xFFFFFF;
    int size = 12;
    bool bold = false, italic = false, fixedSize = false;
    Align align = Align::Left;
    double letterSpacing = 0;
    std::optional<Color> shadow;
    double leading = 0;
};

/// Makes the text fields of every screen.
namespace TextUtils {

/// `createTextField(tr(184), {.size = 24, .color = 0xFFFFFF, .align = Align::Center, .width = 200, .height = 30})`
Ref<TextField> createTextField(std::string_view text, const Label& label = {});
/// The same for a field of another class, such as one with a tooltip.
void setUp(TextField* field, std::string_view text, const Label& label);

/// A mark-up field that takes touches, so that its links work.
Ref<TextField> getTextField(std::string_view markup, const MarkupLabel& label = {});
Ref<InputField> getInputTextField(Color color, int size);
Ref<TextField> getNomalTextField(Color color, int size, bool bold = false, Align align = Align::Left);
Ref<TextField> getTextlabel(std::string_view text, Color color = 0xFFFFFF, int size = 0, bool bold = false);
/// The format applies to this text only; one that is set later has the plain default format.
Ref<TextField> getFilterTextFiled(std::string_view text, const Filters& filters, Color color, int size,
                                  const std::string& font = {}, bool bold = true);

GlowFilter getGlowFilter(Color color = 0, double strength = 10);
DropShadowFilter getDropShadowFilter(Color color = 0, double strength = 10);
/// One shared picture for each text at each size.
Image* getTextFieldBitmap(const std::string& text, int size);

Ref<TextField> getFilterText(const Filters& filters, Color color, int size);
Ref<TextField> getSpecialTextFiled(std::string_view markup, Color color, int size, const std::string& font = {},
                                   bool bold = false);
Ref<TextField> getFilterHtmlTextFiled(std::string_view markup, const Filters& filters, Color color, int size,
                                      const std::string& font = {}, bool bold = true, bool multiline = false);
Ref<TextField> getHtmlPureEdge(std::string_view markup, Color edge = 0, bool multiline = false);
Ref<TextField> getPureEdge(std::string_view text, int size = 12, Color color = 0xFFFFFF, Color edge = 0);

// Bevelled and outlined lettering.
Ref<TextField> getGlowTextFiled(std::string_view text, int size = 12);
Ref<TextField> getGGTextField(std::string_view text, int size = 20);
Ref<TextField> getYellowGlowTextFiled(std::string_view markup, int size = 20, bool multiline = false);
Ref<TextField> getBlackYellowGlowTextFiled(std::string_view text, int size = 20);
Ref<TextField> getWhiteBlackTextFiled(std::string_view text, int size = 20);
Ref<TextField> getMapTextField(std::string_view markup, int size, const std::string& font = {});

}  // namespace TextUtils
