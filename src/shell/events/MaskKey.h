#pragma once

#include <string_view>

/// A thing that the client waits for behind the busy mask (`MaskLoading`). A feature names its keys in its own header
/// of `shell/events`, under `MaskLoadingType`, each with its own name: `inline constexpr MaskKey
/// SUB_COMPANY_INFO{"SUB_COMPANY_INFO"};`.
struct MaskKey {
    std::string_view name;
    bool operator==(const MaskKey&) const = default;
};
