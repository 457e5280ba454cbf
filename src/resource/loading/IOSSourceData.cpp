/*
 * Finds local copies of resources and fills the disk cache. A lookup goes to the package first and
 * then to the cache, whose paths begin with the client version, so a new version does not see the
 * files of an old one. A client that runs from its package uses no cache at all.
 */
#include "resource/loading/IOSSourceData.h"

#include "platform/Clock.h"
#include "platform/display/Image.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

namespace {

bool runsFromPackage() { return GameConfig::clientVersion == "local"; }
bool cacheIsOn() { return !runsFromPackage() && GameConfig::saveres != 0; }

std::string packagedPath(const std::string& key) { return GameConfig::clientVersion + "/" + key; }
std::string cachedPath(const std::string& key) { return packagedPath(std::string(GameConfig::cacheDir) + key); }

void deleteUnlessPicture(const std::string& path) {
    const auto file = Files::storage().read(path);
    if (!file || !Image::decode(file->bytes())) Files::storage().remove(path);
}

}  // namespace

void IOSSourceData::saveCacheSource(const std::string& key, const ByteArray& bytes) {
    // The last test also finds packaged files, so a key that is already held is not written again.
    if (!cacheIsOn() || !Folder::staysInside(key) || getFinalCacheUrl(key)) return;
    if (!Files::storage().write(cachedPath(key), bytes.bytes())) logDebug("Could not cache", key);
}

std::optional<SourceLocation> IOSSourceData::getFileCacheSource(const std::string& key) {
    const std::string path = cachedPath(key);
    if (!cacheIsOn() || !Folder::staysInside(key) || !Files::storage().exists(path)) return {};
    // The path is returned before this test runs, so whoever reads it must allow for a file that
    // has gone by then.
    Clock::post({this, [path] { deleteUnlessPicture(path); }});
    return SourceLocation{&Files::storage(), path};
}

std::optional<SourceLocation> IOSSourceData::getFinalCacheUrl(const std::string& key) {
    if (!Folder::staysInside(key)) return {};
    // Here the key is the whole path, without a version folder in front.
    if (runsFromPackage()) return SourceLocation{&Files::package(), key};
    if (Files::package().exists(packagedPath(key))) return SourceLocation{&Files::package(), packagedPath(key)};
    return getFileCacheSource(key);
}
