#pragma once

#include "platform/ByteArray.h"
#include "platform/Ref.h"

class HttpRequest;

/// Turns the push schedule file into the device's reminders.
class IosPushManager final : public Object {
public:
    static IosPushManager* getInstance() { return singleton<IosPushManager>(); }

    /// Clears the earlier reminders, except on "android", and schedules those of the file: the packaged one or else,
    /// once in a run, the resource server's.
    void loadXml();

    static inline bool enabled = true;

private:
    void readPackagedCopy();
    void onFailed();
    void schedule(const ByteArray& file);

    Ref<HttpRequest> download_;  // stays, to show that the server was tried
};
