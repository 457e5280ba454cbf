#pragma once

#include "platform/device/NativeExtension.h"

/// The client's side of one native extension. The extension is looked for at every call until it is found; without it
/// a call does nothing and has no answer.
class ExtensionBridge : public Object {
public:
    /// Null while the extension is missing.
    NativeExtension* context();

protected:
    using Arguments = std::vector<NativeExtension::Argument>;

    explicit ExtensionBridge(std::string_view id) : id_(id) {}
    void build() override { context(); }

    std::optional<std::string> call(const std::string& function, const Arguments& arguments = {});
    /// Runs each time the extension is found.
    virtual void onOpened() {}
    virtual void onStatus(const std::string& /*code*/, const std::string& /*level*/) {}

private:
    std::string id_;
    Ref<NativeExtension> context_;
};

/// The form in which named values go to an extension: those that are absent are left out, an empty text is sent.
NativeExtension::Pairs pairList(std::initializer_list<std::pair<const char*, std::optional<std::string>>> fields);
