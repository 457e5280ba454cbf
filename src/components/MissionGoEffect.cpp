#include "components/MissionGoEffect.h"

#include "components/Pick.h"
#include "components/Pictures.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"

namespace {

constexpr const char* sheet = "missionGoEffect";
constexpr int frameTime = 100;  // milliseconds

// The marker stands 20 above where the runner will stand on its stage; our picture lies on the stage's tile, beside
// the runner and clear of the stage two rows up and of the names, and the sheet's arrow beside it.
struct Look {
    const char* picture;
    Point pictureAt, effectAt;
};
constexpr Look phoneLook{.picture = "MissionGo", .pictureAt = {-65, -10}, .effectAt = {110, 95}},
    tabletLook{.picture = "webMissionGo", .pictureAt = {-65, -22}, .effectAt = {110, 83}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

MissionGoEffect::MissionGoEffect(Callback<void(int)> onTap) : onTap_(std::move(onTap)), effect_(make<Effect>(this)) {}

void MissionGoEffect::build() {
    picture_ = addPicture(this, look().picture, look().pictureAt);
    picture_->setVisible(false);
    effect_->setOffsetPostion(look().effectAt.x, look().effectAt.y);
    CommonEffectPngResource::loadEffectResource(sheet, {this, &MissionGoEffect::sheetLoaded});
}

void MissionGoEffect::start() {
    const Ref<FrameList> frames = CommonEffectPngResource::getEffect(sheet);
    waiting_ = !frames;
    if (waiting_) return;
    effect_->setSource(frames);
    effect_->show(Effect::forEver, Effect::onTop, frameTime);
    picture_->setVisible(true);
}

void MissionGoEffect::hide() {
    waiting_ = false;
    effect_->dispose();
    picture_->setVisible(false);
}

void MissionGoEffect::sheetLoaded() {
    if (waiting_) start();
}
