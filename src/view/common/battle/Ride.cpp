/*
 * Adapts the battle figure to a car, which shows a still picture instead of an animated model and
 * has no bars. The side comes from the direction, so `setDirection` has to precede `setRideData`;
 * `configRole` has to precede both, since it runs `dispose` and resets the direction. Skill
 * effects play one after another on two players, each finished effect starting the next.
 */
#include "view/common/battle/Ride.h"

#include <stdexcept>

#include "components/Pick.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/Tween.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/popups/InfoMovie.h"
#include "resource/popups/PopUpMover.h"
#include "resource/tables/RoleTables.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "utils/TextUtils.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr double pictureOrigin = 256;  // the offsets are counted from here
constexpr Point skillNameAt{250, 100}, popUpAt{100, 60};
constexpr double moveSeconds = 1;

struct Look {
    const RideOffsets& (*offsets)();  // of the car pictures
    int tipWidth;
};
// The looks hold the table's function, not the table, so they can be compile-time constants; the
// table is fetched when a car is placed.
constexpr Look phoneLook{.offsets = &RoleDataConfig::rideOffsetDic, .tipWidth = 315};
constexpr Look ipadLook{.offsets = &WebRoleDataConfig::rideOffsetDic, .tipWidth = 250};
constexpr Look webLook{.offsets = &WebRoleDataConfig::rideOffsetDic, .tipWidth = 195};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

}  // namespace

Ride::Ride(Sprite* container) : Role(container) {}

void Ride::build() {
    Role::build();
    effects_[0] = make<Effect>(this);
    effects_[1] = make<Effect>(this);
    skillName_ = TextUtils::createTextField("", {.size = toInt(InfoMovie::tf().size), .color = 0xFFFFFF, .bold = true});
    skillName_->setFilters({InfoMovie::skillNameOutline()});
    addChild(picture_);
    // `Role::build` has run this already; the second run puts the model back above the picture
    // just added.
    initData();
}

// Leaves out `Role::setDirection`, which would show the life and energy bars.
void Ride::setDirection(int direction) { setFacing(direction); }

void Ride::setRideData() {
    const auto& sides = BattleReportCenter::getInstance()->getRideData();
    // Direction -1 takes the second side's records, any other the first's; a side that the report
    // lacks gives an empty list.
    const std::size_t side = direction() == -1 ? 1 : 0;
    rideData_ = side < sides.size() ? sides[side] : std::vector<BattleRideRecord>{};
    std::string id;
    // The first record with an icon decides the picture; the tooltip still uses all of them.
    for (const BattleRideRecord& record : rideData_) {
        if (!record.iconId.value_or("").empty()) {
            id = *record.iconId;
            break;
        }
    }
    logDebug("car picture", id);
    Ref<Image> image = SkillEffectPngResource::getRideChar(id);
    if (!image) {
        // The default is chosen by the icon's last character: "1203" becomes "rideDefaultIcon3",
        // and an empty id plain "rideDefaultIcon". The offset is then looked up under this new id.
        id = "rideDefaultIcon" + (id.empty() ? std::string() : id.substr(id.size() - 1));
        image = EmbedResource::getEmbedResource(id);
        logDebug("car picture instead", id);
    }
    const RideOffsets& offsets = look().offsets();
    const auto offset = offsets.find(id);
    if (offset == offsets.end() || !image) throw std::runtime_error("no car picture " + id);
    pictureId_ = id;
    picture_->setPosition(offset->second.x + pictureOrigin, offset->second.y + pictureOrigin);
    logDebug("car placed", picture_->x(), picture_->y());
    setChar(image);
}

// Shows a clone, so the bitmap doesn't hold the stored image itself; null empties the picture.
void Ride::setChar(Image* image) { picture_->setImage(image ? image->clone() : nullptr); }

void Ride::startMove() {
    // Drives from wherever the car stands to the path's last two numbers; the first two are
    // applied by `dispose`. A path of fewer than four numbers means no drive.
    if (path_.size() < 4) return;
    moving_ = true;
    Tween::to(this, moveSeconds).x(path_[2]).y(path_[3]).onComplete({this, [this] { moving_ = false; }});
}

void Ride::stopMove() {
    // Cleared by hand, since the flag otherwise falls only when the tween completes. The car then
    // jumps to the path's end.
    moving_ = false;
    Tween::killTweensOf(this);
    if (path_.size() >= 4) setPosition(path_[2], path_[3]);
}

void Ride::showEffect(const std::string& id) {
    clearEffect();
    pendingEffects_ = RideEffectConfig::getEffectId(id);
    playNextEffect();
}

void Ride::playNextEffect() {
    const auto& table = RideEffectConfig::rideEffectConfig();
    while (nextEffect_ < pendingEffects_.size() && usedPlayers_ < std::size(effects_)) {
        const std::string& name = pendingEffects_[nextEffect_++];
        const auto entry = table.find(name);
        // A name without an entry is passed over and takes no player.
        if (entry == table.end()) continue;
        Effect* player = effects_[usedPlayers_++];
        player->setOffsetPostion(entry->second.x, entry->second.y);
        player->setSource(CommonEffectPngResource::getEffect(name));
        // The last of several effects loops until cleared, while a lone one plays once. For "a"
        // and "b", "a" plays once on the first player, and its end starts "b" for good on the
        // second.
        if (pendingEffects_.size() > 1 && nextEffect_ == pendingEffects_.size()) {
            player->show(IEffect::forEver, IEffect::onTop, IEffect::defaultFrameTime);
        } else {
            player->show(1, IEffect::onTop, IEffect::defaultFrameTime, {this, &Ride::playNextEffect});
        }
        return;
    }
}

void Ride::clearEffect() {
    for (const Ref<Effect>& effect : effects_) effect->dispose();
    pendingEffects_.clear();
    // Both counters go back with the list, as `playNextEffect` reads them as positions in it and
    // in the players.
    nextEffect_ = usedPlayers_ = 0;
}

void Ride::showPopUp(int type, int value) {
    InfoMovie::showNumberInfo(popUpHost(), type == 1 ? -value : value, 2, popUpAt.x, popUpAt.y, 10);
}

void Ride::showSkillName(const std::string& text) {
    if (text.empty()) return;
    skillName_->setText(text);
    popUpHost()->addChild(skillName_);
    SkillNameEffect::start(skillName_, skillNameAt.x, skillNameAt.y);
}

void Ride::showTips(Event& event) {
    if (rideData_.empty()) return;
    const int width = look().tipWidth;
    TipsPanel::getInstance()->show(TipsContent::getBattleRideTip(rideData_), event.stagePoint,
                                   {.width = width, .margin = 10, .extraHeight = 20, .leading = 5});
}

void Ride::dispose() {
    Role::dispose();
    Tween::killTweensOf(this);
    moving_ = false;
    // Back to the path's start; the path itself is kept for the next drive.
    if (path_.size() >= 2) setPosition(path_[0], path_[1]);
    rideData_.clear();
    pictureId_.clear();
    picture_->setVisible(true);
    picture_->setImage(nullptr);
    clearEffect();
    skillEffect_->dispose();
}
