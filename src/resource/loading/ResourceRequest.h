#pragma once

#include <string>

#include "platform/ByteArray.h"
#include "platform/Signal.h"

class HttpRequest;
struct SourceLocation;

/// Fetches the bytes of one resource path: from the package, the disk cache or the resource server. It is the one door
/// for paths: one that would leave its root is a missing resource. It ends in `completed` or `failed`, always after the
/// call that starts it; dropping it cancels it.
class ResourceRequest final : public Object {
public:
    enum class Keep { Nothing, InDiskCache };

    /// The address of the resource server, which the login reads from the service settings.
    static inline std::string resourcePrefix;

    /// The path without its client-version folder.
    static std::string keyOf(const std::string& path);

    ResourceRequest(std::string path, Keep keep);

    /// Where the bytes come from, for the log.
    const std::string& location() const { return location_; }

    Signal<s64, s64> progressed;    // bytes so far, and in all when that is known
    Signal<const ByteArray&> grew;  // what has arrived of a download that is not yet whole
    Signal<const ByteArray&> completed;
    Signal<const std::string&> failed;

private:
    void read(const SourceLocation& copy);
    void download(const std::string& path, Keep keep);

    std::string location_;
    Ref<HttpRequest> download_;
};

/// The pause between two loads, in milliseconds: "iphone" starts at most twelve a second.
int loadPacing();
