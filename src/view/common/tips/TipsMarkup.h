#pragma once

#include <fmt/format.h>

#include "utils/StringUtil.h"
#include "view/common/tips/TipsContent.h"

/// The pieces that the builders of `TipsContent` write with.
namespace TipsMarkup {

inline const std::string br = "<br/>", gap = "<br/> <br/>";
inline constexpr std::string_view white = "#ffffff", yellow = "#fff100", green = "#33ff00", blue = "#00b6fe",
                                  red = "#fe0000", grey = "#808080", darkGrey = "#696969";
inline constexpr int percentAttribute = 423;  // the one attribute whose amount is a percentage

/// Texts and numbers, one after the other.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    return (fmt::to_string(pieces) + ...);
}

inline std::string run(std::string_view color, std::string_view text, int size = TipsContent::getPromptSize()) {
    return fmt::format("<font color='{}' size='{}'>{}</font>", color, size, text);
}
/// In the colour of an `ItemQuality`.
inline std::string run(int quality, std::string_view text, int size = TipsContent::getPromptSize()) {
    return StringUtil::getMingGeQualityName(quality, text, size);
}
template <class Ink>
std::string title(const Ink& colorOrQuality, std::string_view text) {
    return run(colorOrQuality, text, TipsContent::getNameSize());
}
/// Keeps the size around it.
inline std::string tint(std::string_view color, std::string_view text) {
    return fmt::format("<font color='{}'>{}</font>", color, text);
}

inline std::string attr(int key) { return StringUtil::getAttrNameByKey(key); }
inline std::string_view unitOf(int attribute) { return attribute == percentAttribute ? "%" : ""; }
inline std::string dashes(int count) { return StringUtil::repeat("—", count); }

}  // namespace TipsMarkup
