#pragma once

#include "platform/text/TextFormat.h"

/// The shared text sizes. Every text uses the device's font.
namespace TextStyle {

inline constexpr int fontSize = 12, fontSize_13 = 13, fontSize_14 = 14, fontSize_16 = 16, fontSize_18 = 18,
                     fontSize_20 = 20, fontSize_22 = 22, fontSize_24 = 24, fontSize_32 = 32;

// The sizes that "ipad" draws larger than "web".
int WEB_INFO_TEXT_SIZE();
int WEB_CONTENT_TEXT_SIZE();
int WEB_LABEL_TEXT_SIZE();
int WEB_PANEL_TITLE_SIZE();
int ROLE_NAME();

/// A text size as a layout table states it: a number, or one of the shared sizes above, which "ipad" and "web" draw
/// differently and which the table names by its function (`.textSize = TextStyle::WEB_INFO_TEXT_SIZE`). A call reads
/// it where the text is made, `look.textSize()`, so that the table stays a constant.
class TextSize {
public:
    constexpr TextSize(int points) : points_(points) {}
    constexpr TextSize(int (*shared)()) : shared_(shared) {}
    int operator()() const { return shared_ ? shared_() : points_; }

private:
    int points_ = 0;
    int (*shared_)() = nullptr;
};

inline TextFormat getBlueFormat() { return {.size = 14, .color = 0x00D0FD, .bold = true}; }
inline TextFormat getGrayStyle(double size = 14) { return {.size = size, .color = 0x333333, .leading = 5}; }
inline TextFormat getSize(double size) { return {.size = size}; }
inline TextFormat getTextFormat(Color color = 0xFFFFFF, double size = 12, bool bold = false, Align align = Align::Left,
                                double leading = 4) {
    return {.size = size, .color = color, .bold = bold, .align = align, .leading = leading};
}

}  // namespace TextStyle
