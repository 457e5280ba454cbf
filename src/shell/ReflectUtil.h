#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/Ref.h"

/// What a tutorial path can reach: nothing, a flag, a number, a text, an object or a list of objects.
using PathValue = std::variant<std::monostate, bool, double, std::string, Ref<Object>, std::vector<Ref<Object>>>;

/// A class that paths from the server may address, and the only members that they may read.
struct ClassDescription {
    std::string package, name;
    bool (*isInstance)(const Object& object);
    std::function<PathValue()> ins;  // the newest instance, for a class that paths may start from
    std::map<std::string, std::function<PathValue(Object&)>> propertys;
};

/// The one lookup by name in the client. A path only reads: it never calls an operation.
namespace ReflectUtil {

/// Follows a path such as "pkg::Screen.ins.list[2].button", or one that starts from `root`. A missing step gives
/// nothing; an unknown class, a bad child index or a member of a plain value throws `std::runtime_error`.
PathValue eval(std::string_view path, PathValue root = {});

/// With or without its package; throws `std::runtime_error` for a class that is not in the table.
const ClassDescription& getDefinitionByName(std::string_view name);
/// Null for an object of no listed class.
const ClassDescription* getClass(const Object& object);
/// The package, which may be empty, and the local name.
std::pair<std::string, std::string> getQName(std::string_view qualifiedName);
/// Every addressable member with its present value.
std::map<std::string, PathValue> getPropertyList(Object& object);

ClassDescription& addClass(std::string_view qualifiedName, bool (*isInstance)(const Object&));

template <class T>
PathValue toPathValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return double(value);
    } else if constexpr (requires { value.begin(); }) {
        return std::vector<Ref<Object>>(value.begin(), value.end());
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? PathValue(Ref<Object>(value)) : PathValue();
    } else {
        return value ? PathValue(Ref<Object>(value.operator->())) : PathValue();
    }
}

/// Lists a class in the table: `Addressable<Shop>("Shop").anchor(Shop::ins).member("buyBtn", &Shop::buyBtn);`
template <class Class>
class Addressable {
public:
    explicit Addressable(std::string_view qualifiedName)
        : description_(addClass(qualifiedName,
                                [](const Object& object) { return dynamic_cast<const Class*>(&object) != nullptr; })) {}

    Addressable& anchor(const Weak<Class>& ins) {
        description_.ins = [&ins] { return toPathValue(ins); };
        return *this;
    }
    /// A field, or a getter without side effects.
    template <class Member>
    Addressable& member(const std::string& name, Member member) {
        description_.propertys[name] = [member](Object& object) {
            return toPathValue(std::invoke(member, dynamic_cast<Class&>(object)));
        };
        return *this;
    }

private:
    ClassDescription& description_;
};

}  // namespace ReflectUtil

namespace ObjectUtil {

template <class Container>
bool isEmptyObject(const Container* container) {
    return !container || container->empty();
}

}  // namespace ObjectUtil
