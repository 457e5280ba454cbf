/*
 * Plays the part of a user: it presses, swipes and types on the stage, and reads back what the
 * stage shows. Every gesture hands its events to the stage and then goes through wait, which moves
 * the clock step by step, lets the work of each step finish and paints at the end, so that a
 * caller finds the effects in place when the gesture returns. Finding a target rests on the walk
 * of the node tree in collect, whose order also decides what covers what. A gesture that cannot be
 * made throws instead of being skipped.
 */
#include "drive/Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cxxabi.h>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <variant>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Utf.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/PictureNames.h"
#include "platform/text/TextField.h"

using namespace std::chrono_literals;

namespace {

constexpr auto pressTime = 50ms, pauseAfterGesture = 500ms;

Stage& stage() { return *Stage::instance(); }

/// A text as a reader finds it, wherever its lines break.
std::string withoutBlanks(std::string text) {
    // Going byte by byte does not break UTF-8, as the bytes of a longer character are all above
    // 0x7F.
    std::erase_if(text, [](char byte) { return byte == ' ' || byte == '\n'; });
    return text;
}

/// What of the screen the node's clips and masks, and those of its ancestors, leave open.
Rect window(const Node* node) {
    // Starts from the whole stage and can only shrink on the way up from the node to its root. A
    // mask counts only while it has a parent itself.
    Rect open{0, 0, stage().size().width, stage().size().height};
    for (; node; node = node->parent()) {
        if (node->clipRect()) open = open.intersected(node->stageBounds());
        if (node->mask() && node->mask()->parent()) open = open.intersected(node->mask()->stageBounds());
    }
    return open;
}

// Lists a parent before its children and siblings in their order, so the list runs from back to
// front, which Driver::reaches relies on. A hidden or fully transparent node drops out with all
// below it, while one that merely lies outside its window is left out alone and its children are
// still looked at.
void collect(Node* node, std::vector<Node*>& nodes) {
    if (!node->visible() || node->alpha() <= 0) return;
    if (node->stageBounds().intersects(window(node))) nodes.push_back(node);
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        for (const auto& child : sprite->children()) collect(child, nodes);
    }
}

}  // namespace

// What waits for a moment of the clock (a late answer of the stand-in, a request held behind it) is left to the clock:
// the verdict of a journey follows what it does, never how fast the machine is.
void Driver::settle() {
    // The limit is in real time, unlike the durations of wait, which are the clock's.
    if (Platform::settle(int(longestRealWait.count()))) return;
    throw StillBusy(
        fmt::format("Still waiting after {} ms of real time for:\n{}", longestRealWait.count(), Platform::busyWork()));
}

void Driver::wait(Duration duration) {
    const s64 end = Clock::now() + duration.count();
    settle();
    while (Clock::now() < end) {
        // Goes to the next due moment or to the end, whichever comes first. From 100 with a
        // duration of 50 and something due at 116, the clock stops at 116, settles, and goes on
        // towards 150. One jump to the end would let later timers run before the work begun by
        // earlier ones was done.
        Clock::advance(std::min(Clock::nextDue(), end) - Clock::now());
        settle();
    }
    stage().paint();
}

void Driver::waitFrames(int count) {
    // The target is fixed once at the start, so a step that brings several frames counts them all.
    // A step lasts at least 1 ms, as a wait of nothing would leave the clock where it is and the
    // loop without an end.
    for (const s64 last = Clock::frameCount() + count; Clock::frameCount() < last;) {
        wait(Duration(std::max<s64>(1, Clock::nextDue() - Clock::now())));
    }
}

std::vector<Node*> Driver::visibleNodes() {
    std::vector<Node*> nodes;
    collect(&stage(), nodes);
    return nodes;
}

/// False when the touch would go to something that lies over the node and is no part of it.
bool Driver::reaches(const Node* node, Point point) {
    if (!window(node).contains(point)) return false;
    const Node* target = stage().nodeAt(point);
    const auto* container = dynamic_cast<const Sprite*>(node);
    if (container && container->contains(target)) return true;
    const auto nodes = visibleNodes();
    const auto own = std::ranges::find(nodes, node);
    // A target at or before the node in the back-to-front list does not cover it. With the node at
    // place 5, a target at 3 lies behind it and passes, while one at 7 lies over it. A target that
    // is not in the list is found at the end, past the node, and so counts as covering.
    return own != nodes.end() && std::ranges::find(nodes, target) <= own;
}

void Driver::tap(const std::string& text) {
    auto fields = all<TextField>();
    // Tries the field that was found last first.
    std::ranges::reverse(fields);
    const auto isWhole = [&](const TextField* field) { return withoutBlanks(field->text()) == withoutBlanks(text); };
    // One field whose whole text matches rules out all partial matches: with both "OK" and "OK, go
    // on" present, a tap on "OK" considers only the first. Blanks are ignored in this comparison.
    const bool anyWhole = std::ranges::any_of(fields, isWhole);
    for (const TextField* field : fields) {
        const int start = anyWhole ? 0 : Utf::indexOf(field->text(), text);
        if (anyWhole ? !isWhole(field) : start < 0) continue;
        const int length = anyWhole ? field->length() : Utf::length(text);
        // Aims at the matched stretch and not at the middle of the field, so that a tap on a few
        // words within a long text lands on those words.
        const Point point = field->localToGlobal(field->rangeBounds(start, start + length).center());
        if (reaches(field, point)) return tapAt(point);
    }
    throw std::runtime_error("\"" + text + (sees(text) ? "\" is covered" : "\" is not on the screen"));
}

void Driver::tap(const Node* node) {
    if (!node) throw std::runtime_error("There is no such node to tap");
    // The middle of the part left open, not of the whole node: for a node from x = 180 to 240 in a
    // window that ends at 200, this is 190, where 210 would be clipped away.
    const Point point = node->stageBounds().intersected(window(node)).center();
    if (!reaches(node, point)) throw std::runtime_error("The node to tap is hidden or covered");
    tapAt(point);
}

void Driver::tapAt(Point point) {
    stage().press(point);
    // The clock moves between press and release, so whatever is due while the finger is down gets
    // its turn.
    wait(pressTime);
    stage().release(point);
    wait(pauseAfterGesture);
}

void Driver::doubleTapAt(Point point) {
    // No time passes within the first tap, and the second press follows 50 ms after its release.
    stage().press(point);
    stage().release(point);
    wait(pressTime);
    tapAt(point);
}

void Driver::swipe(Point from, Point to, Duration duration) {
    constexpr int steps = 10;
    stage().press(from);
    for (int step = 1; step <= steps; ++step) {
        wait(duration / steps);
        // Each point is reckoned from the start, so no error adds up. From x = 100 to 200 the
        // moves go to 110, 120 and so on, and the last one is at the end point, where the release
        // follows.
        stage().move(from + (to - from) * (double(step) / steps));
    }
    stage().release(to);
    wait(pauseAfterGesture);
}

void Driver::type(const std::string& text) {
    if (!stage().focus()) throw std::runtime_error("No field has the focus");
    const std::u16string units = Utf::toUtf16(text);
    for (std::size_t i = 0; i < units.size();) {
        const char16_t unit = units[i];
        // A surrogate pair is one key, as a keyboard sends it.
        const std::size_t count = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() ? 2 : 1;
        const KeyPress key = unit == '\n'   ? KeyPress{Key::Enter}
                             : unit == '\b' ? KeyPress{Key::Backspace}
                                            : KeyPress{Key::Character, Utf::toUtf8(units.substr(i, count))};
        // Steps over both halves of a pair, as the second must not be sent as a key of its own.
        // U+1F600 is D83D DE00 and makes one key press.
        i += count;
        stage().pressKey(key);
        stage().releaseKey(key);
    }
    // Time passes once after the last key, not between keys.
    wait(pressTime);
}

bool Driver::sees(const std::string& text) const {
    // The text has to lie within a single field, since one that is spread over two fields is not
    // joined. An empty text is found as soon as some field has text.
    return std::ranges::any_of(texts(), [&](const std::string& shown) {
        return withoutBlanks(shown).find(withoutBlanks(text)) != std::string::npos;
    });
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> found;
    for (const TextField* field : all<TextField>()) {
        const auto* input = dynamic_cast<const TextInputClient*>(field);
        // A secret input gives one star for each unit of its length, so what was typed there does
        // not get into the list, nor into what sees searches.
        if (field->length() > 0)
            found.push_back(input && input->isSecret() ? std::string(field->length(), '*') : field->text());
    }
    return found;
}

std::vector<std::string> Driver::clippedTexts() const {
    std::vector<std::string> found;
    for (const TextField* field : all<TextField>()) {
        if (field->overflows()) found.push_back(field->text());
    }
    return found;
}

std::vector<std::string> Driver::chineseTexts() const {
    // The unified ideographs with their first extension, and the compatibility ones.
    const auto isChinese = [](char16_t unit) {
        return (unit >= 0x3400 && unit <= 0x9FFF) || (unit >= 0xF900 && unit <= 0xFAFF);
    };
    std::vector<std::string> found;
    for (const std::string& text : texts()) {
        if (std::ranges::any_of(Utf::toUtf16(text), isChinese)) found.push_back(text);
    }
    return found;
}

namespace {

std::string className(const Node& node) {
    int status = 0;
    // The demangler allocates the name with malloc, so it has to be released with free. If it
    // fails, the raw name of the type is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

std::string filtersOf(const Node& node) {
    std::string out;
    for (const Filter& filter : node.filters()) {
        if (const auto* glow = std::get_if<GlowFilter>(&filter)) {
            out += fmt::format(" glow={:06X}/{}/{}", glow->color, glow->blurX, glow->strength);
            // Values that equal the usual one, such as an alpha of 1, are left out to keep the
            // line short.
            if (glow->alpha != 1) out += fmt::format(" alpha {:.2f}", glow->alpha);
            if (glow->inner) out += " inner";
        } else if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
            out += fmt::format(" shadow={:06X}/{}", shadow->color, shadow->distance);
            out += fmt::format(" angle {} blur {} strength {}", shadow->angle, shadow->blurX, shadow->strength);
            if (shadow->alpha != 1) out += fmt::format(" alpha {:.2f}", shadow->alpha);
        } else {
            out += " filter";
            if (const auto* bevel = std::get_if<GradientBevelFilter>(&filter)) {
                out += fmt::format(" bevel={}/{}", bevel->distance, bevel->angle);
                for (const Color color : bevel->colors) out += fmt::format(" {:06X}", color);
            } else if (const auto* blur = std::get_if<BlurFilter>(&filter)) {
                out += fmt::format(" blur={}/{}", blur->blurX, blur->blurY);
            } else if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter)) {
                out += " matrix=" + fmt::format("{}", fmt::join(matrix->matrix, "/"));
            }
        }
    }
    return out;
}

/// A built-in picture's key or a downloaded one's path.
std::string pictureOf(const Node& node) {
    const Image* picture = nullptr;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) picture = bitmap->image();
    if (const auto* frame = dynamic_cast<const NineSlice*>(&node)) picture = frame->image();
    // Nodes that carry no picture add nothing, while a picture without a name is given as drawn.
    if (!picture) return {};
    const std::string name = PictureNames::of(*picture);
    return name.empty() ? " picture drawn" : " picture " + name;
}

std::string lookOf(const TextFormat& look) {
    // Indexed by the value of the alignment, so the order here must match that of Align, and a new
    // value there needs a name here.
    static constexpr const char* aligns[] = {"left", "center", "right"};
    return fmt::format("size {} color {:06X}{}{}{} {}{}", look.size, look.color, look.bold ? " bold" : "",
                       look.italic ? " italic" : "", look.underline ? " underline" : "", aligns[int(look.align)],
                       look.link.empty() ? "" : " link");
}

/// The stretches of the text that the program or its mark-up gave another look than the field's default.
std::string runsOf(const TextField& field) {
    std::vector<std::pair<int, int>> runs;  // start, end
    for (int at = 0; at < field.length(); ++at) {
        // A character joins the run while its look equals that of the run's first. Five characters
        // with the first two in red give 0-2 and 2-5, the end being exclusive.
        if (runs.empty() || !(field.formatAt(at) == field.formatAt(runs.back().first)))
            runs.emplace_back(at, at + 1);
        else
            runs.back().second = at + 1;
    }
    const bool allDefault =
        std::ranges::all_of(runs, [&](const auto& run) { return field.formatAt(run.first) == field.defaultFormat(); });
    std::string out;
    // One run with another look brings out all of them, the default ones included. An empty field
    // has no runs and prints none.
    if (!allDefault) {
        std::vector<std::string> described;
        for (const auto& [start, end] : runs)
            described.push_back(fmt::format("{}-{} {}", start, end, lookOf(field.formatAt(start))));
        out += " runs " + fmt::format("{}", fmt::join(described, " | "));
    }
    if (field.background()) out += fmt::format(" background {:06X}", *field.background());
    return out;
}

void describeInto(const Node& node, int depth, std::string& out) {
    // Hidden nodes are left out with their children, but unlike in collect the window is not
    // asked, so nodes beyond the screen or clipped away are described too.
    if (!node.visible() || node.alpha() <= 0) return;
    const Rect box = node.stageBounds();
    // The empty string padded to twice the depth makes the indent: a depth of 2 gives 4 spaces.
    out += fmt::format("{:{}}{} at ({:.1f}, {:.1f}) size {:.1f} x {:.1f} stage ({:.1f}, {:.1f}, {:.1f} x {:.1f})", "",
                       depth * 2, className(node), node.x(), node.y(), node.width(), node.height(), box.x, box.y,
                       box.width, box.height);
    if (node.scaleX() != 1) out += fmt::format(" scale {:.3f}", node.scaleX());
    if (node.alpha() < 1) out += fmt::format(" alpha {:.2f}", node.alpha());
    if (!node.name().empty()) out += " named " + node.name();
    if (node.clipRect()) out += " clips";
    out += filtersOf(node);
    if (const auto* field = dynamic_cast<const TextField*>(&node)) {
        const TextFormat& look = field->defaultFormat();
        static constexpr const char* aligns[] = {"left", "center", "right"};
        out += fmt::format(" text size {} color {:06X}{} {} letters {:.2f} lines {}{} \"{}\"", look.size, look.color,
                           look.bold ? " bold" : "", aligns[int(look.align)], field->letterScale(), field->numLines(),
                           field->overflows() ? " CUT" : "", field->text());
        out += runsOf(*field);
    }
    out += pictureOf(node);
    out += '\n';
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        for (const Node* child : sprite->children()) describeInto(*child, depth + 1, out);
    }
}

}  // namespace

std::string Driver::describe() const {
    std::string out;
    describeInto(stage(), 0, out);
    return out;
}

void Driver::screenshot(const std::string& path) const {
    if (!stage().screenshot()->savePng(path)) throw std::runtime_error("Cannot write " + path);
}
