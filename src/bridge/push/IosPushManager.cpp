/*
 * Reads the list of reminders and registers its usable entries with the device. loadXml clears the
 * earlier ones where it may, then the packaged file is read; when that is missing, onFailed asks
 * the server for it. Both sources end in schedule, which turns the entries into PushData and hands
 * them to scheduleEntry.
 */
#include "bridge/push/IosPushManager.h"

#include "bridge/AneManager.h"
#include "bridge/push/LocalNotification.h"
#include "bridge/push/PushData.h"
#include "platform/io/Files.h"
#include "platform/io/HttpRequest.h"
#include "platform/io/Xml.h"
#include "resource/PathProxy.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"
#include "utils/StringUtil.h"

namespace {

void scheduleEntry(const PushData& entry) {
    const s64 now = Clock::wallTime();
    const auto firing = entry.nextFiring(now);
    if (entry.id <= 0 || !firing) return;
    // The moment is in seconds, the clock in milliseconds. A moment 5 s past would give -5, which
    // as unsigned is 4294967291; held at 0, it is dropped by registerLocalNotification.
    const s64 delay = std::max<s64>(firing->moment - now / 1000, 0);
    LocalNotification::getInstance()->registerLocalNotification(unsigned(entry.id), unsigned(delay), entry.msg, 0,
                                                                entry.actionmsg);
    logDebug(firing->kind, entry.id, StringUtil::format("{0:yyyy-MM-dd HH:mm:ss}", Date{firing->moment * 1000}),
             entry.msg, entry.actionmsg);
}

}  // namespace

void IosPushManager::loadXml() {
    if (!enabled || !AneManager::useAne) return;
    if (!GameConfig::isAndroid()) {
        LocalNotification::getInstance()->cancelAllLocalNotification();
        LocalNotification::getInstance()->resetApplicationBadgeNumber(0);
    }
    Clock::post({this, &IosPushManager::readPackagedCopy});
}

void IosPushManager::readPackagedCopy() {
    const auto file = Files::package().read(PathProxy::getIOSPushXmlPath());
    file ? schedule(*file) : onFailed();
}

void IosPushManager::onFailed() {
    logDebug("iosPush.xml loading error!");
    // Reached for a missing packaged file and again for a failed download; the second time the
    // request exists, so nothing is retried endlessly.
    if (download_) return;
    download_ = make<HttpRequest>(ResourceRequest::resourcePrefix + PathProxy::getIOSPushXmlPath());
    download_->completed.connect(this, &IosPushManager::schedule);
    download_->failed.connect(this, &IosPushManager::onFailed);
}

void IosPushManager::schedule(const ByteArray& file) {
    logDebug("iosPushXmlLoaderComplete!");
    const auto root = XmlElement::parse(file.text());
    if (!root) return;
    for (const XmlElement* entry : root->child("pushlist").childrenNamed("onepush")) {
        // The fields are filled by position, so this order must follow PushData's declaration.
        scheduleEntry({toInt(entry->attribute("id")), entry->attribute("time"), entry->attribute("msg"),
                       entry->attribute("actionmsg"), entry->attribute("props")});
    }
}
