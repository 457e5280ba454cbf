#pragma once

#include <string_view>

/// The distribution channels: the values of `GameConfig::gameplatform`.
namespace GamePlatForm {

// The publisher's own channel and accounts.
inline constexpr std::string_view TAMLO = "kesmigame";

// Stores with accounts of their own.
inline constexpr std::string_view NINEONE = "91";
inline constexpr std::string_view PPZHUSHOU = "ppast";
inline constexpr std::string_view HTC = "htc";
inline constexpr std::string_view XIAOMI = "xiaomi";
inline constexpr std::string_view UC = "uc";
inline constexpr std::string_view DOWNJOY = "downjoy";
inline constexpr std::string_view DOUWAN = "douwan";
inline constexpr std::string_view BAORUAN = "baoruan";
inline constexpr std::string_view NINEONE_DJ = "91dj";

// Second channels: their kit is started, and the publisher's accounts stay.
inline constexpr std::string_view LIANXIANG = "lianxiang";
inline constexpr std::string_view HUAWEI = "huawei";
inline constexpr std::string_view WANPU = "wanpu";
inline constexpr std::string_view SANXING_YL = "sanxingyinlian";

// Never matched.
inline constexpr std::string_view TWM = "taiGeDa";
inline constexpr std::string_view GOOGLEPLAY = "gPlay";
inline constexpr std::string_view ALL = "all";
inline constexpr std::string_view FACEBOOK = "facebook";
inline constexpr std::string_view DENA = "dena";
inline constexpr std::string_view PPS = "pps";
inline constexpr std::string_view THREE_SIX_ZERO = "360";
inline constexpr std::string_view LEDOU = "ledou";

}  // namespace GamePlatForm
