/*
 * Turns names from a guide into live objects through ReflectUtil, giving back an empty value for a
 * name that cannot be followed.
 */
#include "view/common/tutorial/GuidePath.h"

#include <fmt/format.h>

#include "shell/ReflectUtil.h"

namespace {

PathValue follow(std::string_view path) {
    try {
        // The package mark makes the first part a class, whatever it looks like.
        return ReflectUtil::eval("::" + ReflectUtil::getQName(path).second);
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

Ref<Object> GuidePath::resolve(std::string_view path) {
    const PathValue value = follow(path);
    // A path may end in a plain value such as a flag, which gives null too.
    const auto* object = std::get_if<Ref<Object>>(&value);
    return object ? *object : nullptr;
}

Ref<Object> GuidePath::resolveCheckName(std::string_view name) { return resolve(fmt::format("{}.ins", name)); }

bool GuidePath::hasData(std::string_view checkName) {
    const auto anchor = resolveCheckName(checkName);
    // Only the boolean true counts; without an anchor, the member is not asked for.
    return anchor && ReflectUtil::eval("dataGot", anchor) == PathValue(true);
}
