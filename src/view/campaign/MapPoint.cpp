#include "view/campaign/MapPoint.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/MissionCGMessage.h"
#include "net/message/data/CampaignData.h"
#include "net/message/data/MissionEnemyData.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/StageManager.h"
#include "utils/ColorUtil.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/tips/AskedTips.h"

namespace {

constexpr const char* bossSheet = "missionBossEffect";
constexpr int bossFrameTime = 300;  // milliseconds
constexpr int starCells = 3;
constexpr double labelWidth = 140;
constexpr int unknownName = 332;  // Unknown
constexpr int phoneTipsWidth = 250, phoneTipsTop = 160;

Ref<Bitmap> picture(const char* key) { return make<Bitmap>(EmbedResource::getEmbedResource(key)); }

namespace phone {
constexpr MapPointBase::Look look{
    .road = {"tuitu_road", "jingyingmap_road"},
    .barrier = {"tuituzhalan", "jingyingzhalan"},
    .namePlate = "minggeItemName",
    .bonusSkin = "watchBonus",
    .star = "tuitu_caseStar",
    .noStar = "tuitu_blackStar",
    .flag = "tuituqizi",
    .newFunction = "missionNewFunc",
    .boss = "missionBoss",
    .pointer = "tuitu_pointer",
    .plateWidth = 120,
    .starSize = 30,
    .textSize = 18,
    .mirrorsPreviousPointer = false,
    // The bars of the runner's stage stand 120 above its point, and the road's rows lie about 74 apart: the names, the
    // bonuses and the ways' labels keep to the strip between the bars of a row and those of the row below, and the
    // stars, the badge and the ways' pointers to the strip under that, above the tile.
    .plate = {26, -78},
    .stars = {41, -6},
    .bonus = {132, -84},
    .marker = {60, 4},
    // Beside the stars, clear of the fence or flag, of the runner and of the go marker on the tile.
    .badge = {131, 0},
    .pointerAt = {58, -4},
    .previousLabel = {16, -78},
    .nextLabel = {16, -78},
};
}  // namespace phone

namespace tablet {
constexpr MapPointBase::Look look{
    .road = {"webtuitu_road", "webjingyingmap_road"},
    .barrier = {"webtuituzhalan", "webjingyingzhalan"},
    .namePlate = "webMissionPointnameBg",
    .bonusSkin = "webwatchBonus",
    .star = "webMissionMapPointStar",
    .noStar = "webMissionMapGrayStar",
    .flag = "webtuituqizi",
    .newFunction = "webTuiTuNewFunc",
    .boss = "webTuiTuBoss",
    .pointer = "webMissionPointer",
    .plateWidth = 0,
    .starSize = 25,
    .textSize = 14,
    .mirrorsPreviousPointer = true,
    // Name and stars under the tile: above it the bars of the stage two rows down would stand on them.
    .plate = {20, 66},
    .stars = {32, 88},
    .bonus = {114, 60},
    .marker = {48, 2},
    .badge = {98, -8},
    .pointerAt = {38, -58},
    // Clear of the bars over the second stage, which stand right above the way back, and of the runner on it.
    .previousLabel = {0, -84},
    // Under the tile, where the stages have their names: above it, the label would lie on the stars of the stage two
    // rows up or on the bars of the stage two rows down.
    .nextLabel = {0, 64},
};
}  // namespace tablet

}  // namespace

WebBossEffect::WebBossEffect() : effect_(make<Effect>(this)) {
    setTouchable(false);
    CommonEffectPngResource::loadEffectResource(bossSheet, {this, &WebBossEffect::sheetLoaded});
}

void WebBossEffect::start() {
    const Ref<FrameList> frames = CommonEffectPngResource::getEffect(bossSheet);
    waiting_ = !frames;
    if (waiting_) return;
    effect_->dispose();
    effect_->setSource(frames);
    effect_->show(Effect::forEver, Effect::onTop, bossFrameTime);
}

void WebBossEffect::hide() {
    waiting_ = false;
    effect_->dispose();
    removeFromParent();
}

void WebBossEffect::sheetLoaded() {
    if (waiting_) start();
}

WebBossEffect* WebBossEffectSingleton::getBossEffect() { return singleton<WebBossEffect>(); }

MapPointBase::MapPointBase(const Look& look, int index, int mapType, Callback<void(int)> onTap)
    : look_(look), index_(index), mapType_(mapType == 1 ? 1 : 0), onTap_(std::move(onTap)) {}

void MapPointBase::build() {
    road_ = add(make<Bitmap>());
    furniture_ = add(make<Sprite>());
    plate_ = furniture_->add(picture(look_.namePlate), look_.plate);
    if (look_.plateWidth > 0) plate_->setWidth(look_.plateWidth);
    bonus_ =
        furniture_->add(Button::create("", {this, &MapPointBase::askBonus}, {.skin = look_.bonusSkin}), look_.bonus);
    // Centred on the plate and ending before the bonus button at its right end: a longer name is set smaller, then cut.
    const double plateWidth = plate_->width();
    const double nameWidth = std::min(plateWidth, 2 * (look_.bonus.x - look_.plate.x) - plateWidth);
    name_ = addLabel(furniture_.get(), "",
                     {look_.plate.x + (plateWidth - nameWidth) / 2, look_.plate.y, nameWidth, plate_->height()},
                     {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center});
    name_->setShrinkToFit(true);
    starBar_ = furniture_->add(make<Bitmap>(), look_.stars);
    badge_ = furniture_->add(make<Bitmap>(), look_.badge);
    // Lifted over the road, they still let a tap through to whatever lies under them, but for the bonus button.
    for (Node* part :
         {static_cast<Node*>(furniture_.get()), static_cast<Node*>(plate_.get()), static_cast<Node*>(name_.get()),
          static_cast<Node*>(starBar_.get()), static_cast<Node*>(badge_.get())})
        part->setTouchable(false);
    drawStars(0);
}

void MapPointBase::setData(int direction) {
    if (std::exchange(direction_, direction) == direction) return;
    road_->setImage(EmbedResource::getEmbedResource(look_.road[mapType_]));
}

void MapPointBase::setPointData(const MissionEnemyInfoData& stage, int stateId) {
    stateId_ = stateId;
    enemyId_ = stage.enemyId;
    defeated_ = stage.defeated;
    showName(name_, stage.enemyName.empty() ? tr(unknownName) + std::to_string(stage.index) : stage.enemyName);
    drawStars(stage.evaluate);
    WebBossEffect* boss = WebBossEffectSingleton::getBossEffect();
    const auto hideBoss = [&] {
        if (boss->parent() == this) boss->hide();
    };
    if (stage.defeated == 0 && stage.isBoss != 0) {
        if (flag_) flag_->setVisible(false);
        if (barrier_) barrier_->setVisible(false);
        add(Ref<WebBossEffect>(boss), look_.marker + Point{24, 24});
        boss->start();
    } else if (stage.defeated == 0) {
        if (flag_) flag_->setVisible(false);
        marker(barrier_, look_.barrier[mapType_])->setVisible(true);
        hideBoss();
    } else if (stage.defeated == 1) {
        if (barrier_) barrier_->setVisible(false);
        marker(flag_, look_.flag)->setVisible(true);
        hideBoss();
    }
}

Bitmap* MapPointBase::marker(Ref<Bitmap>& picture, const char* key) {
    if (!picture) picture = add(::picture(key), look_.marker);
    return picture;
}

void MapPointBase::setPointState(const MissionStageInfoAddFuncData* mark) {
    const char* key = nullptr;
    if (mark && defeated_ == 0) {
        key = mark->funcShow == 1 ? look_.newFunction : mark->isBoss == 1 ? look_.boss : nullptr;
    } else if (mark && mark->isBoss == 1) {
        key = look_.boss;
    }
    badge_->setImage(key ? EmbedResource::getEmbedResource(key).get() : nullptr);
}

void MapPointBase::drawStars(int count) {
    stars_ = count;
    const auto bar = make<Image>(look_.starSize * starCells, look_.starSize);
    for (int cell = 0; cell < starCells; ++cell) {
        const char* key = starAt(cell, count);
        if (!key) continue;
        const Ref<Image> star = EmbedResource::getEmbedResource(key);
        const Point centred{double(cell * look_.starSize + (look_.starSize - star->width()) / 2),
                            double((look_.starSize - star->height()) / 2)};
        bar->copyPixels(*star, star->rect(), centred, true);
    }
    starBar_->setImage(bar);
}

void MapPointBase::askBonus() {
    if (stateId_ == 0) return;
    AskedTips::ask(MessageType::GC_MISSION_TIPS_INFO, this, tipsPosition());
    MissionCGMessage::CG_MISSION_TIPS_INFO(stateId_, enemyId_);
}

void MapPointBase::becomeNeighbour(std::string_view mapName, bool mirrored, Point labelAt) {
    neighbour_ = true;
    if (!pointer_) pointer_ = add(picture(look_.pointer), look_.pointerAt);
    pointer_->setImage(EmbedResource::getEmbedResource(look_.pointer));
    pointer_->setScaleX(mirrored ? -1 : 1);
    pointer_->setX(look_.pointerAt.x + (mirrored ? pointer_->width() : 0));
    if (!label_) {
        label_ = addLabel(furniture_.get(), "", {labelAt.x, labelAt.y, labelWidth, look_.textSize * 1.6},
                          {.size = look_.textSize + 2, .color = 0xFFFFFF, .align = Align::Center});
        label_->setFilters({TextUtils::getGlowFilter(0x1F3A5A, 4)});
        label_->setTouchable(false);
        label_->setShrinkToFit(true);
    }
    showName(label_, mapName);  // a long one smaller, then cut, within its 140
    pointer_->setVisible(true);
    label_->setVisible(true);
    dropFurniture();
}

void MapPointBase::dropFurniture() {
    plate_->removeFromParent();
    name_->removeFromParent();
    bonus_->removeFromParent();
    starBar_->removeFromParent();
}

void MapPointBase::setPreMapPoint(std::string_view mapName) {
    becomeNeighbour(mapName, look_.mirrorsPreviousPointer, look_.previousLabel);
}

void MapPointBase::clearPreData() {
    dropFurniture();
    if (pointer_) pointer_->removeFromParent();
    if (label_) label_->setText("");
}

void MapPointBase::setNextMapPoint(std::string_view mapName) {
    becomeNeighbour(mapName, !look_.mirrorsPreviousPointer, look_.nextLabel);
}

void MapPointBase::clearNextData() { dropFurniture(); }

Bitmap* MapPointBase::pointer() const { return pointer_ && pointer_->parent() ? pointer_.get() : nullptr; }

void MapPointBase::tapItem(Event& event) {
    if (!onTap_) return;
    bool onTile = false;
    if (Image* tile = road_->image()) {
        const Point at = road_->globalToLocal(event.stagePoint);
        const int x = int(at.x), y = int(at.y);
        onTile = at.x >= 0 && at.y >= 0 && x < tile->width() && y < tile->height() && tile->pixel(x, y) != 0;
    }
    if (onTile || neighbour_) onTap_(index_);
}

void MapPointBase::askPictures(const Look& look, int mapType) {
    const int type = mapType == 1 ? 1 : 0;
    for (const char* key :
         {look.road[type], look.barrier[type], look.namePlate, look.star, look.noStar, look.flag, look.pointer})
        EmbedResource::getEmbedResource(key);
}

MapPoint::MapPoint(int index, int mapType, Callback<void(int)> onTap)
    : MapPointBase(phone::look, index, mapType, std::move(onTap)) {}

void MapPoint::askPictures(int mapType) { MapPointBase::askPictures(phone::look, mapType); }

Point MapPoint::tipsPosition() const {
    return {double(int((StageManager::stageWidth() - phoneTipsWidth) / 2)), phoneTipsTop};
}

const char* MapPoint::starAt(int cell, int count) const {
    if (count < 0 || count > starCells) return nullptr;
    return cell < count ? phone::look.star : phone::look.noStar;
}

WebMapPoint::WebMapPoint(int index, int mapType, Callback<void(int)> onTap)
    : MapPointBase(tablet::look, index, mapType, std::move(onTap)) {}

void WebMapPoint::askPictures(int mapType) { MapPointBase::askPictures(tablet::look, mapType); }

const char* WebMapPoint::starAt(int cell, int count) const {
    return cell < count ? tablet::look.star : tablet::look.noStar;
}
