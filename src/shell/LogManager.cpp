/*
 * Makes the one log sink from the chosen factory at the first getInstance; a later setInstance no
 * longer changes it.
 */
#include "shell/LogManager.h"

#include "shell/GameConfig.h"

namespace {

class StandardErrorLog final : public ILogManager {
    void write(LogLevel, const std::string& line) override {
        if (GameConfig::debug) std::fprintf(stderr, "%s\n", line.c_str());
    }
};

LogManager::Kind chosenKind = []() -> Ref<ILogManager> { return make<StandardErrorLog>(); };

}  // namespace

void LogManager::setInstance(Kind kind) { chosenKind = kind; }

ILogManager* LogManager::getInstance() {
    // Never deleted, so lines can still be logged while other statics are destroyed at exit.
    static const auto* sink = new Ref<ILogManager>(chosenKind());
    return *sink;
}
