#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/Ref.h"

enum class LogLevel { FATAL = 1, ERROR, WARN, INFO, DEBUG };

/// Where log lines go. No line may carry a password, a cookie, a token or a key.
class ILogManager : public Object {
public:
    /// One line, of the values joined with ",".
    template <class... Values>
    void printLog(LogLevel level, const Values&... values) {
        write(level, fmt::format("{}", fmt::join(std::vector<std::string>{fmt::to_string(values)...}, ",")));
    }

protected:
    virtual void write(LogLevel level, const std::string& line) = 0;
};

namespace LogManager {

using Kind = Ref<ILogManager> (*)();

/// Chooses the sink that the first `getInstance` makes. Without a choice, lines go to the standard error while
/// `GameConfig::debug` is on.
void setInstance(Kind kind);
ILogManager* getInstance();

}  // namespace LogManager

template <class... Values>
void logDebug(const Values&... values) {
    LogManager::getInstance()->printLog(LogLevel::DEBUG, values...);
}
