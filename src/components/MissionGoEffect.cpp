#include "components/MissionGoEffect.h"

#include "components/Pick.h"
#include "components/Pictures.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"

namespace {

constexpr const char* sheet = "missionGoEffect";
constexpr Point pictureAt{-50, -120}, effectAt{125, -15};
constexpr int frameTime = 100;  // milliseconds

struct Look {
    const char* picture;
};
constexpr Look phoneLook{.picture = "MissionGo"}, tabletLook{.picture = "webMissionGo"};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

MissionGoEffect::MissionGoEffect(Callback<void(int)> onTap) : onTap_(std::move(onTap)), effect_(make<Effect>(this)) {}

void MissionGoEffect::build() {
    picture_ = addPicture(this, look().picture, pictureAt);
    picture_->setVisible(false);
    effect_->setOffsetPostion(effectAt.x, effectAt.y);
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
