/*
 * Finds interface pictures by key in three places: the cache, the package and the interface movie,
 * trying the platform's own name before the common one. The direct lookup and the requested one
 * share the cache, but the requested one hands package files to the decoder and finishes in a
 * callback. Letting go of a picture also raises a counter, by which a decode still under way
 * learns that its result must not be cached.
 */
#include "resource/EmbedResource.h"

#include <unordered_map>
#include <utility>

#include "platform/display/PictureDecoder.h"
#include "platform/display/PictureNames.h"
#include "platform/io/Files.h"
#include "resource/PictureBundle.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"

namespace EmbedResource {
namespace {

// Entries are filed under the platform's name even when the picture was found under the common
// one. Misses are not stored, so a later call searches again.
std::unordered_map<std::string, Ref<Image>> cache;
// By name, how often the cache let go of it: a picture decoded after that is handed out but not kept.
std::unordered_map<std::string, int> disposals;

std::string commonName(const std::string& key) { return "ZZZZ" + key; }
// Android uses the names of the IPHONE pictures. The platform stands between prefix and key, while
// the common name of "ex_bg" is just "ZZZZex_bg".
std::string platformName(const std::string& key) {
    return commonName((GameConfig::isAndroid() ? std::string(GameType::IPHONE) : GameConfig::platform) + key);
}

Ref<Image> builtIn(const std::string& name) {
    auto file = Files::package().read("pictures/" + name + ".png");
    return file ? Image::decodeSoon(std::move(*file).take()) : nullptr;
}

Ref<Image> fromMovie(const std::string& name) { return iosUIMovie ? iosUIMovie->picture(name) : nullptr; }

Ref<Image> named(Ref<Image> picture, const std::string& key) {
    if (picture) PictureNames::name(*picture, key);
    return picture;
}

Ref<Image> reportMissing(const std::string& key) {
    logDebug("获取静态资源资源错误", key);  // error getting a static resource
    pictureMissing().emit(key);
    return nullptr;
}

// Goes past the cache and the movie, so each call reads the package anew.
Ref<Image> newCommonPicture(const std::string& key) {
    const auto picture = named(builtIn(commonName(key)), key);
    return picture ? picture : reportMissing(key);
}

}  // namespace

Ref<Image> findEmbedResource(const std::string& key) {
    const std::string name = platformName(key);
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
    // Both names are tried in the package before either is tried in the movie, so a common picture
    // of the package wins over a platform picture of the movie.
    for (const auto source : {&builtIn, &fromMovie}) {
        for (const std::string& candidate : {name, commonName(key)}) {
            if (const auto picture = source(candidate)) return cache[name] = named(picture, key);
        }
    }
    return nullptr;
}

Ref<Image> getEmbedResource(const std::string& key) {
    if (auto picture = findEmbedResource(key)) return picture;
    return reportMissing(key);
}

void requestEmbedResource(const std::string& key, Callback<void(Image*)> done) {
    const std::string name = platformName(key);
    if (const auto cached = cache.find(name); cached != cache.end()) return done(cached->second);
    for (const std::string& candidate : {name, commonName(key)}) {
        auto file = Files::package().read("pictures/" + candidate + ".png");
        if (!file) continue;
        // The counter is copied when the request is made. If it was 0 and a disposal raises it to
        // 1 before decoding ends, the two differ and the picture goes only to this caller.
        const auto decoded = [key, name, done, disposed = disposals[name]](Image* picture) {
            if (!picture) return done(getEmbedResource(key));
            PictureNames::name(*picture, key);
            if (disposals[name] != disposed) return done(picture);
            // Another lookup may have filled the entry during decoding; the earlier picture stays,
            // so that later callers share one.
            if (!cache.contains(name)) cache[name] = picture;
            done(cache[name]);
        };
        return PictureDecoder::decode(std::move(*file).take(), {done.owner(), decoded});
    }
    // No package file has either name, which leaves the movie or the report of a missing key.
    done(getEmbedResource(key));
}

void disposeResource(const std::string& key) {
    // Counted even when nothing is cached, because a decode may still be under way.
    ++disposals[platformName(key)];
    if (cache.erase(platformName(key)) > 0) logDebug("释放资源：：：：！" + key);  // resource released
}

Ref<Image> getProgressBarBgBitmapData() { return newCommonPicture("ex_bg"); }
Ref<Image> getProgressBarBitmapData() { return newCommonPicture("ex"); }
Ref<Image> getWebCreateRoleResource(const std::string& name) { return newCommonPicture(name); }

Signal<const std::string&>& pictureMissing() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace EmbedResource
