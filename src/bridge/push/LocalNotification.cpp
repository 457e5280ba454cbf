/*
 * Passes reminder and badge requests by name to the native extension, and turns its status events
 * into the received signal.
 */
#include "bridge/push/LocalNotification.h"

#include "platform/Numbers.h"

void LocalNotification::registerLocalNotification(unsigned id, unsigned delay, const std::string& body, unsigned repeat,
                                                  const std::optional<std::string>& action) {
    if (id == 0 || delay == 0) return;
    // The arguments travel as one list of text pairs, so the numbers are written out; an absent
    // action is passed on as absent.
    call("registerLocalNotification", {pairList({{"id", std::to_string(id)},
                                                 {"ft", std::to_string(delay)},
                                                 {"rt", std::to_string(repeat)},
                                                 {"bd", body},
                                                 {"act", action}})});
}

void LocalNotification::cancelLocalNotification(unsigned id) {
    if (id > 0) call("cancelLocalNotification", {int(id)});
}

int LocalNotification::getAppBadgeNumber() { return toInt(call("getAppBadgeNumber").value_or("")); }
// A negative count becomes 0.
void LocalNotification::resetApplicationBadgeNumber(int count) { call("resetAppBadgeNumber", {std::max(count, 0)}); }

void LocalNotification::onStatus(const std::string& code, const std::string& level) {
    // Events with another code are dropped; for this one, listeners get the level text.
    if (code == "GAMES_TAMLO_RECEIVE_LOCAL_NOTIFICATION") received.emit(level);
}
