/*
 * Turns a resource path into bytes in one of three ways, chosen in the constructor: a path that
 * leaves its root fails, a local copy is read from its folder, and anything else is downloaded.
 * The failure and the local read are posted, so that the caller can connect to the signals after
 * making the request.
 */
#include "resource/loading/ResourceRequest.h"

#include <fmt/format.h>

#include "platform/io/HttpRequest.h"
#include "platform/io/Url.h"
#include "resource/loading/SourceDataManager.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "utils/StringUtil.h"

namespace {

/// Encoded, so that no "%2e%2e", "?" or "#" in a name changes what is asked for.
std::string addressOf(const std::string& path) {
    std::vector<std::string> steps = StringUtil::split(path, '/');
    // Each step is encoded by itself and the join puts the slashes back, so they still separate
    // folders.
    for (std::string& step : steps) step = Url::encode(step);
    return fmt::format("{}{}", ResourceRequest::resourcePrefix, fmt::join(steps, "/"));
}

}  // namespace

std::string ResourceRequest::keyOf(const std::string& path) {
    const std::string folder = GameConfig::clientVersion + "/";
    // With version "v5", "res/v5/ui/a.png" becomes "ui/a.png". The last match counts, and a path
    // without the folder is its own key.
    const auto last = path.rfind(folder);
    return last == std::string::npos ? path : path.substr(last + folder.size());
}

ResourceRequest::ResourceRequest(std::string path, Keep keep) : location_(path) {
    if (!Folder::staysInside(path)) {
        Clock::post({this, [this] { failed.emit("Not a resource path"); }});
    } else if (const auto copy = SourceDataManager::getInstance()->getFinalCacheUrl(keyOf(path))) {
        location_ = copy->folder->locate(copy->path);
        Clock::post({this, [this, copy] { read(*copy); }});
    } else {
        download(path, keep);
    }
}

void ResourceRequest::read(const SourceLocation& copy) {
    const auto bytes = copy.folder->read(copy.path);
    if (!bytes) return failed.emit("No such file");
    progressed.emit(s64(bytes->size()), s64(bytes->size()));
    completed.emit(*bytes);
}

void ResourceRequest::download(const std::string& path, Keep keep) {
    location_ = addressOf(path);
    download_ = make<HttpRequest>(location_);
    download_->progressed.connect(this, [this](s64 loaded, s64 total) { progressed.emit(loaded, total); });
    download_->grew.connect(this, [this](const ByteArray& soFar) { grew.emit(soFar); });
    download_->failed.connect(this, [this](const std::string& reason) { failed.emit(reason); });
    download_->completed.connect(this, [this, keep, key = keyOf(path)](const ByteArray& bytes) {
        // Saved before the report, so that a listener which asks for the same path again can
        // already be given the local copy.
        if (keep == Keep::InDiskCache) SourceDataManager::getInstance()->saveCacheSource(key, bytes);
        completed.emit(bytes);
    });
}

// Whole-number division gives 83 milliseconds. At 0 the loaders do not use their timer.
int loadPacing() { return GameConfig::isIphone() ? 1000 / 12 : 0; }
