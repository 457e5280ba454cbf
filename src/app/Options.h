#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

/// The client's command line.
struct Options {
    static const char* const usage;

    /// Throws `std::invalid_argument`, with one line for the user.
    static Options parse(const std::vector<std::string>& arguments);

    /// Points the package and the storage at the folders asked for. Throws `std::invalid_argument` without a package.
    void useFolders() const;
    /// The size asked for, or else that of the platform's usual device.
    Size deviceSize() const;

    std::string platform = "android";
    std::optional<Size> size;
    std::string package, data;  // empty for the defaults
    bool help = false;
};
