#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Signal.h"

/// Native code outside the client, called by function name. Any extension may be absent.
class NativeExtension : public Object {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    using Argument = std::variant<std::string, int, Pairs>;

    /// Null when there is none of that id.
    static NativeExtension* find(const std::string& id);
    /// Null removes it.
    static void install(const std::string& id, NativeExtension* extension);

    /// The answer, where the function gives one.
    virtual std::optional<std::string> call(const std::string& function,
                                            const std::vector<Argument>& arguments = {}) = 0;

    Signal<const std::string&, const std::string&> status;  // code, level

protected:
    /// Raises `status` after the current event.
    void postStatus(std::string code, std::string level);
};
