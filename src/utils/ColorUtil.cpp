/*
 * Changes how nodes look through their filter list and their colour transform, and formats colours
 * as text. Fading uses both, highlighting only the transform, so undoing either look resets the
 * transform for the other. Filter lists are copied, edited and set back whole.
 */
#include "utils/ColorUtil.h"

#include <fmt/format.h>
#include <algorithm>

#include "platform/display/Node.h"
#include "utils/FilterUtil.h"

namespace ColorUtil {
namespace {

void append(Node* node, const Filter& filter) {
    Filters filters = node->filters();
    filters.push_back(filter);
    node->setFilters(std::move(filters));
}

}  // namespace

void fadeColor(Node* node) {
    // Removing the old grey first keeps a second call from stacking another.
    deFadeColor(node);
    append(node, fadeFilter);
    node->setColorTransform({0.8, 0.8, 0.8, 1, 10, 10, 10, 0});
}

void deFadeColor(Node* node) {
    Filters filters = node->filters();
    // Only the grey filter is erased; a shadow or blur on the node stays.
    if (const auto grey = std::ranges::find(filters, Filter(fadeFilter)); grey != filters.end()) filters.erase(grey);
    node->setFilters(std::move(filters));
    node->setColorTransform(defaultTransform);
}

void highLight(Node* node) { node->setColorTransform({.redOffset = 50, .greenOffset = 50}); }
void deHighLight(Node* node) { node->setColorTransform(defaultTransform); }

ColorTransform setTint(Color color, double amount) {
    // Rounds to the nearest whole offset. For 0xFF2323 at 0.5 the multipliers are 0.5 and the
    // offsets 128, 18 and 18, so black turns into (128, 18, 18).
    const auto offset = [&](int shift) { return std::floor((color >> shift & 0xFF) * amount + 0.5); };
    return {1 - amount, 1 - amount, 1 - amount, 1, offset(16), offset(8), offset(0), 0};
}

void addColorRing(Node* node) {
    if (node) node->setFilters(FilterUtil::getTargetSelectedFilterArray());
}

void removeColorRing(Node* node) {
    if (node) node->setFilters({});
}

void addShadow(Node* node, int distance, int strength, double alpha) {
    // Appended without a search, so repeated calls add up shadows.
    append(node, DropShadowFilter{double(distance), 45, 0x000000, alpha, 2, 2, double(strength)});
}

void addBlur(Node* node, int amount) {
    if (!node) return;
    Filters filters = node->filters();
    const auto found =
        std::ranges::find_if(filters, [](const Filter& filter) { return std::holds_alternative<BlurFilter>(filter); });
    // An existing blur is changed in place, so a node blurred at 4 and then at 8 has one blur of
    // 8.
    auto& blur = std::get<BlurFilter>(found != filters.end() ? *found : filters.emplace_back(BlurFilter{}));
    blur.blurX = blur.blurY = amount;
    node->setFilters(std::move(filters));
}

Color levelColor(int index) {
    constexpr std::array<Color, 7> colors{0xFFFFFF, 0x22AB37, 0x00B6FE, 0xFF00FF, 0xFF6500, 0xFE0000, 0xFFF100};
    // Out-of-range indexes take the nearest end: -1 gives white, 9 gives 0xFFF100.
    return colors[std::size_t(std::clamp(index, 0, int(colors.size()) - 1))];
}

// Padding to six digits keeps leading zeros: index 2 gives `#00b6fe`.
std::string getLevelColorString(int index) { return fmt::format("#{:06x}", levelColor(index)); }

std::string toHexColor(Color color) { return fmt::format("#{:x}", color); }

}  // namespace ColorUtil
