#include "app/Wiring.h"

#include "platform/Loop.h"
#include "shell/LogManager.h"

namespace {

void logFailure(const std::string& what) { LogManager::getInstance()->printLog(LogLevel::ERROR, what); }

}  // namespace

Ref<brevo_as_android> launchGame(const Options& options) {
    Loop::setFailureLog(&logFailure);
    brevo_as_android::Features features;
    return brevo_as_android::launch(options, features);
}
