#include "net/base/Sender.h"

#include "shell/LogManager.h"

void logUnsent(int id, const char* reason) { logDebug(fmt::format("Not sent: {}", MessageType::nameOf(id)), reason); }
