#pragma once

#include <string>
#include <string_view>

/// Which platform runs, and so which tree of screens: the phone's ("android", "iphone") or the tablet's ("ipad",
/// "web"). Start-up, the wiring that chooses a screen for each tree and the folders below the screens read it; the
/// screens and the widgets reach it only through the look pickers of `components/Pick.h`, so that no other question of
/// the tree compiles there.
namespace GameType {
inline constexpr std::string_view IPHONE = "iphone", IPAD = "ipad", ANDROID = "android", WEB = "web";
}

namespace GameConfig {

inline std::string platform;  // a `GameType`, set by start-up

inline bool isAndroid() { return platform == GameType::ANDROID; }
inline bool isIphone() { return platform == GameType::IPHONE; }
inline bool isIpad() { return platform == GameType::IPAD; }
inline bool isWeb() { return platform == GameType::WEB; }
/// Whether the phone tree runs rather than the tablet/web tree.
inline bool isPhone() { return isAndroid() || isIphone(); }

}  // namespace GameConfig
