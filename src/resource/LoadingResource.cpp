/*
 * Keeps downloaded pictures in one map keyed by type and path together, so the same path under two
 * types makes two entries.
 */
#include "resource/LoadingResource.h"

#include <map>

namespace LoadingResource {
namespace {

std::map<std::pair<GameImageType, std::string>, Ref<Image>> pools;

}  // namespace

Ref<Image> getBitmapData(GameImageType type, const std::string& path) {
    const auto found = pools.find({type, path});
    return found == pools.end() ? nullptr : found->second;
}

void pushBitmapData(GameImageType type, const std::string& path, Image* picture) {
    // These types are dropped here, so looking them up later gives null.
    if (type == GameImageType::NO_CACHE || type == GameImageType::SECRETARY_HEAD_SMALL) return;
    pools.try_emplace({type, path}, picture);
}

void disposeCommonImageBitmapData(const std::string& path) { pools.erase({GameImageType::GAME_COMMON, path}); }

}  // namespace LoadingResource
