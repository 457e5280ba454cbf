/*
 * Turns the command line into an Options value and applies it. parse throws on a bad argument and
 * touches no folder; useFolders then switches the global folders and checks the package, and
 * deviceSize settles the screen.
 */
#include "app/Options.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/io/Files.h"
#include "utils/StringUtil.h"

namespace {

constexpr int shortestSide = 200, longestSide = 4096;

const std::map<std::string, Size> deviceSizes = {
    {"android", {720, 1280}}, {"iphone", {640, 960}}, {"ipad", {1024, 768}}, {"web", {1000, 600}}};

Size parseSize(const std::string& text) {
    const auto sides = StringUtil::split(text, 'x');
    const auto isSide = [](const std::string& side) {
        // A side passes only if clamping and printing it gives back the same text: "100" comes
        // back as "200", and "0640" can't come back with its leading zero, so both are refused.
        return side == std::to_string(std::clamp(toInt(side), shortestSide, longestSide));
    };
    if (sides.size() != 2 || !std::ranges::all_of(sides, isSide)) {
        throw std::invalid_argument(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", shortestSide, longestSide, text));
    }
    return {toReal(sides[0]), toReal(sides[1])};
}

}  // namespace

const char* const Options::usage = R"(Options:
  --platform NAME  android (the default), iphone, ipad or web
  --size WxH       the device's screen; by default the usual one of the platform
  --package DIR    the folder that holds init/; by default "package" beside the program
  --data DIR       the private storage; by default a folder among the user's data
  --help           show this text
)";

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        // Moves the loop's own iterator on to the value, so the loop does not read it as an
        // option; name still refers to the option. The next argument is taken as it is: "--data
        // --help" makes "--help" the folder.
        const auto value = [&] {
            if (++argument == arguments.end() || argument->empty())
                throw std::invalid_argument(name + " needs a value");
            return *argument;
        };
        if (name == "--help") {
            options.help = true;
        } else if (name == "--platform") {
            options.platform = value();
        } else if (name == "--size") {
            options.size = parseSize(value());
        } else if (name == "--package") {
            options.package = value();
        } else if (name == "--data") {
            options.data = value();
        } else {
            throw std::invalid_argument("unknown option \"" + name + "\"; see --help");
        }
    }
    // Checked after the loop, so of several --platform only the last counts, and a wrong name
    // throws even beside --help.
    if (!deviceSizes.contains(options.platform)) {
        throw std::invalid_argument("--platform takes android, iphone, ipad or web, not \"" + options.platform + "\"");
    }
    return options;
}

// at(platform) is evaluated even if size is set, so platform must be a key of deviceSizes either
// way.
Size Options::deviceSize() const { return size.value_or(deviceSizes.at(platform)); }

void Options::useFolders() const {
    if (!package.empty()) Files::package() = Folder(package);
    if (!data.empty()) Files::storage() = Folder(data);
    if (!Files::package().hasFolder("init")) {
        throw std::invalid_argument("\"" + Files::package().root() + "\" is no package: it has no folder init");
    }
}
