/*
 * Ties an object to its native extension: each call passes through context(), which looks the
 * extension up, keeps it and listens to its status.
 */
#include "bridge/ExtensionBridge.h"

NativeExtension* ExtensionBridge::context() {
    // This early return also keeps the status handler from being connected twice.
    if (context_) return context_;
    context_ = NativeExtension::find(id_);
    if (context_) {
        context_->status.connect(this, &ExtensionBridge::onStatus);
        // context_ is already set, so onOpened() may use call() without starting another search.
        onOpened();
    }
    return context_;
}

std::optional<std::string> ExtensionBridge::call(const std::string& function, const Arguments& arguments) {
    NativeExtension* extension = context();
    return extension ? extension->call(function, arguments) : std::nullopt;
}

NativeExtension::Pairs pairList(std::initializer_list<std::pair<const char*, std::optional<std::string>>> fields) {
    NativeExtension::Pairs pairs;
    for (const auto& [key, value] : fields) {
        if (value) pairs.emplace_back(key, *value);
    }
    return pairs;
}
