/*
 * Resolves textual paths against live objects through a table of registered classes, keyed by
 * local name. `addClass` fills the table, and `eval` splits a path into steps, picks a starting
 * object and lets `follow` read one step at a time. Each read goes through a registered getter, a
 * list index or a sprite's child index. Classes must be registered before a path or lookup names
 * them.
 */
#include "shell/ReflectUtil.h"

#include <fmt/format.h>
#include <algorithm>
#include <deque>

#include "platform/display/Sprite.h"

namespace ReflectUtil {
namespace {

// Built on first use, so registration may run during static initialisation. Map nodes do not move,
// so references handed out by `addClass` stay valid as more classes are added.
std::map<std::string, ClassDescription>& table() {
    static std::map<std::string, ClassDescription> classes;
    return classes;
}

[[noreturn]] void fail(std::string_view what = "") { throw std::runtime_error(fmt::format("反射{}失败", what)); }

// Variants compare equal only when they hold the same alternative, so an empty list does not count
// as false.
bool countsAsFalse(const PathValue& value) {
    return value == PathValue() || value == PathValue(false) || value == PathValue(0.0) ||
           value == PathValue(std::string());
}

// Empty pieces are dropped: "list[2].button" gives "list", "2", "button", although "]" and "." are
// adjacent.
std::deque<std::string> stepsOf(std::string_view path) {
    std::deque<std::string> steps;
    while (!path.empty()) {
        const std::size_t end = std::min(path.size(), path.find_first_of(".[]"));
        if (end > 0) steps.emplace_back(path.substr(0, end));
        path.remove_prefix(std::min(path.size(), end + 1));
    }
    return steps;
}

PathValue follow(const PathValue& from, const std::string& step) {
    const bool isIndex = !std::isnan(toReal(step));
    const auto index = std::size_t(toInt(step));
    if (const auto* list = std::get_if<std::vector<Ref<Object>>>(&from)) {
        // An index past the end of a list gives nothing, while one past a sprite's children
        // throws.
        return isIndex && index < list->size() ? toPathValue((*list)[index]) : PathValue();
    }
    const auto* object = std::get_if<Ref<Object>>(&from);
    if (!object) fail();
    if (const auto container = cast<Sprite>(*object); container && isIndex) {
        if (index >= container->children().size()) fail();
        return toPathValue(container->children()[index]);
    }
    for (const auto& [name, description] : table()) {
        // An object can match several entries, its base classes included; the first in key order
        // that lists the member answers.
        const auto member = description.propertys.find(step);
        if (member != description.propertys.end() && description.isInstance(**object)) return member->second(**object);
    }
    return {};
}

}  // namespace

PathValue eval(std::string_view path, PathValue root) {
    const std::size_t separator = path.find("::");
    const bool qualified = separator != path.npos;
    auto steps = stepsOf(qualified ? path.substr(separator + 2) : path);
    // Without a root to start from, a leading "A" or "Z" can only be a class as well.
    const bool capital =
        !path.empty() && (countsAsFalse(root) ? std::isupper(u8(path[0])) : path[0] > 'A' && path[0] < 'Z');
    if (qualified || capital) {
        if (steps.empty() || !table().contains(steps[0]))
            fail(qualified ? path.substr(0, path.find('.', separator)) : "");
        const ClassDescription& start = table().at(steps[0]);
        // The class name and "ins" are consumed here, so "pkg::Screen.ins.list[2]" leaves "list"
        // and "2" to follow.
        if (steps.size() < 2 || steps[1] != "ins" || !start.ins) return {};
        root = start.ins();
        steps.erase(steps.begin(), steps.begin() + 2);
    }
    for (const std::string& step : steps) {
        // Checked before each step, so a final false or 0 is still returned as it is.
        if (countsAsFalse(root)) return {};
        root = follow(root, step);
    }
    return root;
}

const ClassDescription& getDefinitionByName(std::string_view name) {
    const auto found = table().find(getQName(name).second);
    if (found == table().end()) fail(name);
    return found->second;
}

const ClassDescription* getClass(const Object& object) {
    const auto found =
        std::ranges::find_if(table(), [&](const auto& entry) { return entry.second.isInstance(object); });
    return found == table().end() ? nullptr : &found->second;
}

std::pair<std::string, std::string> getQName(std::string_view qualifiedName) {
    const std::size_t separator = qualifiedName.find("::");
    if (separator == qualifiedName.npos) return {"", std::string(qualifiedName)};
    return {std::string(qualifiedName.substr(0, separator)), std::string(qualifiedName.substr(separator + 2))};
}

std::map<std::string, PathValue> getPropertyList(Object& object) {
    std::map<std::string, PathValue> values;
    for (const auto& [className, description] : table()) {
        if (!description.isInstance(object)) continue;
        // If matching classes share a member name, the last in key order wins.
        for (const auto& [name, read] : description.propertys) values[name] = read(object);
    }
    return values;
}

ClassDescription& addClass(std::string_view qualifiedName, bool (*isInstance)(const Object&)) {
    const auto [package, name] = getQName(qualifiedName);
    // Adding the same local name again, even under another package, replaces the whole
    // description.
    return table()[name] = {package, name, isInstance};
}

}  // namespace ReflectUtil
