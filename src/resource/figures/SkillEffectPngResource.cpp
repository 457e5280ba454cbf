/*
 * Serves battle pictures by string key from three places: flags from the embedded resources, rides
 * from a map that `setRideChar` fills, and effects from one shared sheet store that `parsePngData`
 * feeds. The two yes-or-no checks make the same lookup as the getters, so they agree with them.
 */
#include "resource/figures/SkillEffectPngResource.h"

#include <algorithm>

#include "resource/EmbedResource.h"
#include "resource/SheetStore.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"

namespace SkillEffectPngResource {
namespace {

constexpr std::array actionFlags{"gedang", "baoji", "shanbi", "shibai", "fanji"};

struct SkillStore final : SheetStore {
    // The device is asked only here, so the choice of offsets holds as long as the store lives.
    SkillStore()
        : SheetStore(GameConfig::isPhone() ? ShoujiEffectConfig::dictionary() : WebShoujiEffectConfig::dictionary(),
                     SpriteSheet::Cells::Cropped) {}
};

std::map<std::string, Ref<Image>> rides;

}  // namespace

Ref<Image> getActionFlag(const std::string& name) {
    const bool known = std::find(actionFlags.begin(), actionFlags.end(), name) != actionFlags.end();
    return known ? EmbedResource::getEmbedResource(name) : nullptr;
}

bool isEffectIn(const std::string& key) { return bool(getEffect(key)); }
bool isRideIn(const std::string& id) { return bool(getRideChar(id)); }
// A second picture under the same id replaces the first.
void setRideChar(Image* picture, const std::string& id) { rides[id] = picture; }

Ref<Image> getRideChar(const std::string& id) {
    const auto found = rides.find(id);
    return found == rides.end() ? nullptr : found->second;
}

Ref<FrameList> getEffect(const std::string& key) { return singleton<SkillStore>()->find(key); }

void parsePngData(const ByteArray& bytes, const std::string& key) {
    SkillStore& store = *singleton<SkillStore>();
    if (store.hasOffsets(key)) store.parse(bytes, key);
}

}  // namespace SkillEffectPngResource
