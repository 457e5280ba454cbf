/*
 * Draws soldiers from one shared store that parsePngData fills; nothing here starts a download.
 */
#include "resource/figures/RolePngResource.h"

#include "platform/display/Bitmap.h"
#include "resource/SheetStore.h"
#include "resource/tables/RoleData.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"

namespace {

struct SoldierStore final : SheetStore {
    // The table is picked once, when the store is first used, so the platform must be known by
    // then. The store keeps a reference to it, so the table must outlive the store.
    SoldierStore()
        : SheetStore(
              GameConfig::isPhone() ? RoleDataConfig::posotionDictionary() : WebRoleDataConfig::posotionDictionary(),
              SpriteSheet::Cells::Cropped) {}
};

}  // namespace

bool RolePngResource::isRoleResourceIn(const std::string& modelId) {
    const auto has = [&](int action) {
        // Forms the same key as sheetId does, from a model id that is already text: "51" and
        // action 2 give "512".
        return bool(singleton<SoldierStore>()->find(modelId + std::to_string(action)));
    };
    return has(ActionType::STAND) || has(ActionType::ATTACK);
}

void RolePngResource::update(int modelId, Bitmap* picture, int frame, int action, int /*facing*/) {
    const SourceData* shown = singleton<SoldierStore>()->frame(SheetStore::sheetId(modelId, action), frame);
    if (!shown || !picture) return;
    picture->setImage(shown->data);
    picture->setPosition(shown->x, shown->y);
}

void RolePngResource::parsePngData(const ByteArray& bytes, const std::string& sheetId) {
    singleton<SoldierStore>()->parse(bytes, sheetId);
}
