#include "support/Legibility.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>
#include <variant>

#include "drive/Driver.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/game/Contrast.h"

namespace {

Stage& stage() { return *Stage::instance(); }

/// What of the screen the node's clips and masks, and those of its ancestors, leave open.
Rect openArea(const Node* node) {
    Rect open{0, 0, stage().size().width, stage().size().height};
    for (; node; node = node->parent()) {
        if (node->clipRect()) open = open.intersected(node->stageBounds());
        if (node->mask() && node->mask()->parent()) open = open.intersected(node->mask()->stageBounds());
    }
    return open;
}

std::string holderOf(const Node& node) {
    const Node* parent = node.parent();
    if (!parent) return {};
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*parent).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(*parent).name();
}

/// Characters of one colour on one line.
struct Stretch {
    int start, end;
    Color ink;
};

std::vector<Stretch> stretchesOf(const TextField& field) {
    std::vector<Stretch> stretches;
    double lineTop = NAN;
    for (int i = 0; i < field.length(); ++i) {
        const double top = field.rangeBounds(i, i).y;
        const Color ink = field.formatAt(i).color & 0xFFFFFF;
        if (!stretches.empty() && stretches.back().ink == ink && top == lineTop) {
            stretches.back().end = i + 1;
            continue;
        }
        stretches.push_back({i, i + 1, ink});
        lineTop = top;
    }
    return stretches;
}

/// The colour of the outline or glow that the text is drawn with, its own or an ancestor's.
std::optional<Color> edgeOf(const Node* node) {
    for (; node; node = node->parent()) {
        for (const Filter& filter : node->filters()) {
            if (const auto* glow = std::get_if<GlowFilter>(&filter); glow && !glow->inner && glow->alpha > 0)
                return glow->color & 0xFFFFFF;
            if (const auto* shadow = std::get_if<DropShadowFilter>(&filter); shadow && shadow->alpha > 0)
                return shadow->color & 0xFFFFFF;
        }
    }
    return std::nullopt;
}

int channelGap(Pixel pixel, Color ink) {
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(gap, std::abs(int((pixel >> shift) & 0xFF) - int((ink >> shift) & 0xFF)));
    return gap;
}

/// Antialiasing leaves a letter's middle within this much of its ink in each channel.
constexpr int inkTolerance = 48;

/// Whether a pixel of a letter has come most of the way from its ground to its ink: under a veil (a dimmed screen
/// behind a window, a bar across the text) or faded, none has.
bool fullyDrawn(Pixel drawn, Pixel ground, Color ink) {
    int widest = 0;
    for (int shift : {8, 16, 0}) {
        if (std::abs(int((ink >> shift) & 0xFF) - int((ground >> shift) & 0xFF)) >
            std::abs(int((ink >> widest) & 0xFF) - int((ground >> widest) & 0xFF)))
            widest = shift;
    }
    const int span = int((ink >> widest) & 0xFF) - int((ground >> widest) & 0xFF);
    // An ink that hardly differs from its ground does not read whatever covers it.
    if (std::abs(span) < 16) return true;
    return double(int((drawn >> widest) & 0xFF) - int((ground >> widest) & 0xFF)) / span >= 0.75;
}

/// Whether the node, painted after a text, lies over this point of it: a window over the screen that the text is on,
/// or a bar across it. Texts cover nothing.
bool liesOver(const Node* node, Point point) {
    if (dynamic_cast<const TextField*>(node)) return false;
    // A sprite covers with its own drawing, as a dimmed layer behind a window does, and not with its children's
    // nor its lines; a picture only where it is not clear, as a button's tap area around its picture is.
    if (!node->stageBounds().intersected(openArea(node)).contains(point)) return false;
    const Point at = node->globalToLocal(point);
    if (const auto* shape = dynamic_cast<const Shape*>(node); shape && !shape->fills(at)) return false;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(node);
        bitmap && (!bitmap->image() || bitmap->image()->alphaAt(int(at.x), int(at.y)) < 32))
        return false;
    return true;
}

/// Whether something painted after the node, no part of it, lies over this point.
bool covered(const std::vector<Node*>& painted, std::size_t after, Point point) {
    for (std::size_t i = after + 1; i < painted.size(); ++i) {
        if (liesOver(painted[i], point)) return true;
    }
    return false;
}

/// Any of nine points spread over the box.
bool coveredAnywhere(const std::vector<Node*>& painted, std::size_t after, const Rect& box) {
    for (double across : {1.0 / 6, 0.5, 5.0 / 6}) {
        for (double down : {1.0 / 6, 0.5, 5.0 / 6}) {
            if (covered(painted, after, {box.x + box.width * across, box.y + box.height * down})) return true;
        }
    }
    return false;
}

/// What, painted after the node, reaches into the box: only these can cover a pixel of it.
std::vector<const Node*> overTheBox(const std::vector<Node*>& painted, std::size_t after, const Rect& box) {
    std::vector<const Node*> over;
    for (std::size_t i = after + 1; i < painted.size(); ++i) {
        const Node* node = painted[i];
        if (!dynamic_cast<const TextField*>(node) &&
            !node->stageBounds().intersected(openArea(node)).intersected(box).empty())
            over.push_back(node);
    }
    return over;
}

/// The ground of a stretch as `measureInks` reads it, or none where its letters do not show their ink. Pixels that
/// something painted after the text lies over (an open menu across the end of a line) are neither letters nor ground.
std::optional<Pixel> groundOf(const Rect& stageBox, Color ink, const Image& shown, const Image& bare,
                              const std::vector<const Node*>& over) {
    const Matrix toStage = stage().view().inverted();
    const auto hidden = [&](int x, int y) {
        const Point point = toStage.map({x + 0.5, y + 0.5});
        return std::ranges::any_of(over, [&](const Node* node) { return liesOver(node, point); });
    };
    const Rect box = stage().view().mapRect(stageBox);
    const int left = std::max(0, int(std::floor(box.x))), top = std::max(0, int(std::floor(box.y)));
    const int right = std::min(shown.width(), int(std::ceil(box.right())));
    const int bottom = std::min(shown.height(), int(std::ceil(box.bottom())));
    // The letters' own box: the pixels that the text changes, within the stretch's.
    int inkLeft = right, inkTop = bottom, inkRight = left, inkBottom = top;
    bool inkShows = false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Pixel drawn = shown.pixel(x, y);
            if (((drawn ^ bare.pixel(x, y)) & 0xFFFFFF) == 0 || hidden(x, y)) continue;
            inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
            inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y + 1);
            inkShows = inkShows || (channelGap(drawn, ink) <= inkTolerance && fullyDrawn(drawn, bare.pixel(x, y), ink));
        }
    }
    if (!inkShows) return std::nullopt;
    std::vector<std::pair<double, Pixel>> reads;
    for (int y = inkTop; y < inkBottom; ++y) {
        for (int x = inkLeft; x < inkRight; ++x) {
            if (hidden(x, y)) continue;
            const Pixel ground = bare.pixel(x, y);
            reads.emplace_back(contrast(ink, ground), ground);
        }
    }
    const auto tenth = reads.begin() + std::ptrdiff_t(reads.size() / 10);
    std::ranges::nth_element(reads, tenth);
    return tenth->second;
}

}  // namespace

std::vector<InkOnGround> measureInks() {
    const std::vector<Node*> painted = Driver().all<Node>();
    std::vector<std::pair<TextField*, std::size_t>> fields;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        if (auto* field = dynamic_cast<TextField*>(painted[i]); field && field->length() > 0)
            fields.emplace_back(field, i);
    }
    const Ref<Image> shown = stage().screenshot();
    for (const auto& [field, _] : fields) field->setVisible(false);
    const Ref<Image> bare = stage().screenshot();
    for (const auto& [field, _] : fields) field->setVisible(true);
    stage().paint();

    std::vector<InkOnGround> measured;
    for (const auto& [field, index] : fields) {
        const Rect open = openArea(field).intersected(field->stageBounds());
        const std::optional<Color> edge = edgeOf(field);
        for (const Stretch& stretch : stretchesOf(*field)) {
            const Rect local = field->rangeBounds(stretch.start, stretch.end);
            const Rect box = field->worldMatrix().mapRect(local).intersected(open);
            if (box.empty() || coveredAnywhere(painted, index, box)) continue;
            const auto ground = groundOf(box, stretch.ink, *shown, *bare, overTheBox(painted, index, box));
            if (!ground) continue;
            InkOnGround one{field->text(), stretch.ink,     *ground & 0xFFFFFF, contrast(stretch.ink, *ground),
                            false,         holderOf(*field)};
            if (edge && one.ratio < leastContrast && contrast(stretch.ink, *edge) >= leastContrast)
                one = {field->text(), stretch.ink, *edge, contrast(stretch.ink, *edge), true, holderOf(*field)};
            measured.push_back(std::move(one));
        }
    }
    return measured;
}
