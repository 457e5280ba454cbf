/*
 * Keeps the installed extensions in a map by id, and posts their status signals to the clock.
 */
#include "platform/device/NativeExtension.h"

#include <map>

#include "platform/Clock.h"

namespace {

std::map<std::string, Ref<NativeExtension>>& installed() {
    // Never deleted, so no extension is released by static destruction at exit.
    static auto* extensions = new std::map<std::string, Ref<NativeExtension>>;
    return *extensions;
}

}  // namespace

// An unknown id gains an empty entry here, which reads as null.
NativeExtension* NativeExtension::find(const std::string& id) { return installed()[id]; }
void NativeExtension::install(const std::string& id, NativeExtension* extension) { installed()[id] = extension; }

void NativeExtension::postStatus(std::string code, std::string level) {
    Clock::post({this, [=, this] { status.emit(code, level); }});
}
