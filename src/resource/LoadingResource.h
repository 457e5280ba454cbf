#pragma once

#include <string>

#include "platform/display/Image.h"

/// Chooses the pool of a downloaded picture. The first and the last have none.
enum class GameImageType { NO_CACHE, GAME_COMMON, EMPLOYEE_HEAD, SECRETARY_BODY, ITEM_ICON, SECRETARY_HEAD_SMALL };

/// The pools of downloaded pictures, by type and resource path.
namespace LoadingResource {

Ref<Image> getBitmapData(GameImageType type, const std::string& path);
/// The first picture stored under a path stays.
void pushBitmapData(GameImageType type, const std::string& path, Image* picture);
/// Only the common pool ever loses an entry.
void disposeCommonImageBitmapData(const std::string& path);

}  // namespace LoadingResource
