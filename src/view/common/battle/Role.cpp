/*
 * Plays a fighter on the battle field: its animated model, bars, buffs, aura and pop-ups.
 * `configRole` clears the last fighter and takes the new one's data, then `setDirection` sets the
 * side-dependent offsets and shows the bars. From then on `update` draws the frame due at
 * `GameConfig::stamp`, while the report's steps call the methods for attacks, hits, flags and
 * changed amounts. Positions count from the feet, so heights above them are negative y.
 */
#include "view/common/battle/Role.h"

#include <algorithm>
#include <cmath>

#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/battle/BattleKeys.h"
#include "model/battle/BattleReport.h"
#include "platform/Tween.h"
#include "platform/text/Markup.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/figures/RolePngResource.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/popups/InfoMovie.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsPanel.h"

namespace {

namespace Flag = BattleActionFlagKeyDefine;

constexpr double barX = -25, barsAboveTop = 20, energyBelowLife = 10;
constexpr double hitSeconds = 0.1, hitAlpha = 0.4, dodgeSeconds = 0.3, dodgeAlpha = 0.6, fadeSeconds = 0.2;
constexpr int popUpDuration = 2;
constexpr double popUpRise = 10;
constexpr int chestEffect = 102;  // plays lower than the others
constexpr double chestEffectBelowTop = 70;

constexpr int textHp = 5741, textManner = 224, textSkill = 5751;

struct Look {
    double buffX;                 // of a defender's buffs
    double chaosLift, chestDrop;  // of a buff over the head, and of one at the chest, from the top
    int tipTitleSize, tipTextSize, tipWidth;
};
constexpr Look phoneLook{
    .buffX = 10, .chaosLift = 10, .chestDrop = 25, .tipTitleSize = 20, .tipTextSize = 20, .tipWidth = 210};
constexpr Look ipadLook{
    .buffX = 5, .chaosLift = 7, .chestDrop = 30, .tipTitleSize = 18, .tipTextSize = 16, .tipWidth = 180};
constexpr Look webLook{
    .buffX = 5, .chaosLift = 7, .chestDrop = 30, .tipTitleSize = 20, .tipTextSize = 20, .tipWidth = 180};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

/// Where a buff plays: over the head, at the chest, or at the feet.
Point buffOffset(int kind, double top, double buffX) {
    // With a top of 100 on the phone, chaos plays at y -110 and a chest buff at -100 + 25 = -75;
    // any other kind plays at the feet.
    if (kind == ArmyBuffType::CHAOS) return {0, -top - look().chaosLift};
    static constexpr int chest[] = {4, 5, 6, 7, 8, 9, 10, 14, 15};
    if (std::find(std::begin(chest), std::end(chest), kind) != std::end(chest)) return {buffX, -top + look().chestDrop};
    return {};
}

const char* auraName(int kind) {
    switch (kind) {
        case 1: return "webChuangShiShanDian";
        case 2: return "webChuangShiBlue";
        case 3: return "webChuangShiPurple";
        case 4: return "webChuangShiYellow";
        default: return nullptr;
    }
}

// The share of a bar to fill: 30 of 120 gives 0.25. More than the most still fills it just once,
// and a most of 0 gives an empty bar instead of a division by zero.
double ratio(int value, int most) { return most > 0 ? std::clamp(double(value) / most, 0.0, 1.0) : 0; }

}  // namespace

Role::Role(Sprite* container) : container_(container) {}

Role::~Role() = default;

void Role::build() {
    if (container_) container_->addChild(this);
    addChild(model_);
    const auto bar = [this](const char* key) {
        Ref<Bitmap> picture = make<Bitmap>(EmbedResource::getEmbedResource(key));
        picture->setVisible(false);
        addChild(picture);
        return picture;
    };
    // Each background is added before its fill, so the fill is drawn over it. All four stay hidden
    // until `showHPBar`.
    hpBack_ = bar("xuecao");
    hpBar_ = bar("xuetiao");
    energyBack_ = bar("xuecao");
    energyBar_ = bar("nengliangtiao");
    skillEffect_ = make<Effect>(this);
    attackEffect_ = make<Effect>(this);
    // Must follow the effects, which it uses without a check.
    initData();
}

// Speed 2 halves each frame's time, so a group battle's actions run twice as fast. `initData`
// leaves the speed alone, so it outlasts a change of fighter.
void Role::setIsGroupBattle(bool group) { speed_ = group ? 2 : 1; }

void Role::initData() {
    action_ = ActionType::STAND;
    begin_ = 0;
    // A total of -1 means no end to wait for, -1 loops mean repeat for good, and a drawn frame of
    // -1 matches no real frame, so the next one is drawn.
    total_ = -1;
    loops_ = -1;
    onEnd_ = {};
    drawn_ = -1;
    data_ = nullptr;
    roleId = 0;
    roleName.clear();
    roleLevel = 0;
    side_ = 0;
    direction_ = 1;
    top_ = 0;
    maxAmount_ = amount_ = maxEnergy_ = energy_ = 0;
    offsets_ = {};
    secNature_ = 0;
    secSkillName_.clear();
    aura_ = 0;
    lastBuffs_.clear();
    hidden_ = false;
    swaying_ = false;
    skillEffect_->setVisible(true);
    attackEffect_->setVisible(true);
    // Running tweens end first, or they would go on changing the alpha that is set next.
    Tween::killTweensOf(model_);
    model_->setAlpha(1);
    addChild(model_);  // on top of the figure's own
}

// Starts an action from its first frame. An action cut short by this loses its end callback
// uncalled. Without data or frames the total is -1, so the action never ends and its callback
// never runs.
void Role::gotoAndPlay(int action, Callback<> onEnd, int times) {
    begin_ = GameConfig::stamp;
    action_ = action;
    // Counts the repeats after the first pass: 3 times gives 2, while 1 and 0 both play once.
    loops_ = times != 0 ? times - 1 : 0;
    onEnd_ = std::move(onEnd);
    drawn_ = -1;
    const int frames = data_ ? data_->frames(action) : 0;
    // Needs `action_` set above, since `frameTime` reads it. Eight frames of 100 each last 800, or
    // 400 in a group battle.
    total_ = frames > 0 ? frames * frameTime() : -1;
}

double Role::frameTime() const { return data_ ? double(data_->frameTime(action_)) / speed_ : 0; }

void Role::update() {
    double elapsed = GameConfig::stamp - begin_;
    if (total_ >= 0 && elapsed >= total_) {
        // Standing and running repeat whatever their count. Another action started with 3 times
        // goes from 2 loops to 1 to 0 at the ends of its passes, and the third end finishes it.
        if (action_ == ActionType::STAND || action_ == ActionType::RUN || loops_ == -1) {
            begin_ = GameConfig::stamp;
        } else if (loops_ != 0) {
            --loops_;
            begin_ = GameConfig::stamp;
        } else {
            // The callback is taken out before it runs, so it can't run a second time. Standing
            // follows whatever the callback started.
            std::exchange(onEnd_, {})();
            gotoAndPlay(ActionType::STAND);
        }
        elapsed = 0;
    }
    // Without data the frame time is 0, and the division below would have no meaning.
    if (frameTime() <= 0) return;
    const int frame = toInt(elapsed / frameTime());
    // Several updates can fall within one frame; only a changed frame is drawn.
    if (frame == drawn_) return;
    RolePngResource::update(roleId, model_, frame, action_, direction_);
    drawn_ = frame;
}

void Role::showHPBar() {
    for (Bitmap* bar : {hpBack_.get(), hpBar_.get(), energyBack_.get(), energyBar_.get()}) bar->setVisible(true);
    // With a top of 100, life stands at y -120 and energy 10 lower, at -110. Fills share their
    // background's place and shrink by scale alone.
    hpBack_->setPosition(barX, -top_ - barsAboveTop);
    hpBar_->setPosition(hpBack_->position());
    hpBar_->setScaleX(ratio(amount_, maxAmount_));
    energyBack_->setPosition(barX, -top_ - barsAboveTop + energyBelowLife);
    energyBar_->setPosition(energyBack_->position());
    energyBar_->setScaleX(ratio(energy_, maxEnergy_));
}

void Role::configRole(const RoleData* roleData, const BattleForceVO& unit) {
    // `dispose` takes the model off the figure and `initData` puts it back, so the two belong
    // together in this order, before any new value is stored.
    dispose();
    initData();
    data_ = roleData;
    // Without role data the id stays 0 and no frame is drawn, but name, amounts and aura are still
    // taken from the unit.
    if (roleData) {
        roleId = roleData->id;
        top_ = roleData->top;
    }
    roleName = unit.heroName;
    roleLevel = unit.heroLevel;
    maxAmount_ = unit.maxAmount;
    amount_ = unit.amount;
    maxEnergy_ = unit.maxEnergy;
    energy_ = unit.energy;
    secNature_ = unit.sec_nature;
    secSkillName_ = unit.sec_skill_name;
    aura_ = unit.sec_chuangshi_effect;
}

// Turns the figure and its two lasting effects without touching bars or offsets; `Ride` uses it
// alone for that reason.
void Role::setFacing(int direction) {
    direction_ = direction;
    skillEffect_->setDirection(direction);
    attackEffect_->setDirection(direction);
}

void Role::setDirection(int direction) {
    setFacing(direction);
    showHPBar();
    const bool right = direction == 1;
    // Until this runs the offsets are all zero, so hits, flags and buffs depend on it. `swayBack`
    // subtracts x and adds y: a figure facing right is knocked 10 left and 10 down, one facing
    // left 10 right and 10 up.
    offsets_ = {.hitBackX = right ? 10.0 : -10.0,
                .hitBackY = right ? 10.0 : -10.0,
                .skillNameX = right ? 50.0 : -50.0,
                .popUpX = right ? 0.0 : 5.0,
                .critX = right ? 30.0 : -20.0,
                .parryX = right ? 30.0 : -30.0,
                .dodgeX = right ? 15.0 : -15.0,
                .counterX = right ? 60.0 : -60.0,
                .buffX = right ? -10.0 : look().buffX};
}

void Role::attack() {
    gotoAndPlay(ActionType::ATTACK);
    attackEffect_->setSource(SkillEffectPngResource::getEffect("2"));
    attackEffect_->show(1, IEffect::onTop, IEffect::defaultFrameTime);
}

void Role::playSkillEffect(int id) {
    if (id == 0) return;
    // Effect 102 starts 70 below the figure's top, so a top of 100 puts it at y -30; the others
    // play at the feet.
    skillEffect_->setOffsetPostion(0, id == chestEffect ? -top_ + chestEffectBelowTop : 0);
    skillEffect_->setSource(SkillEffectPngResource::getEffect(std::to_string(id)));
    skillEffect_->show(1, IEffect::onTop, IEffect::defaultFrameTime);
}

void Role::playSpecileEffect(int) {}

void Role::swayBack(double dx, double dy, double alpha, double seconds) {
    // The resting place is read only when no sway is running. A second hit in mid-sway would
    // otherwise take the shifted position as rest, and the figure would drift a little further
    // with each blow.
    if (!swaying_) rest_ = model_->position();
    swaying_ = true;
    Tween::to(model_, seconds).x(rest_.x - dx).y(rest_.y + dy).alpha(alpha).onComplete({this, [this] {
                                                                                            swaying_ = false;
                                                                                            model_->setPosition(rest_);
                                                                                            // A figure that has been hidden meanwhile stays
                                                                                            // transparent.
                                                                                            if (!hidden_)
                                                                                                model_->setAlpha(1);
                                                                                        }});
}

void Role::beaten() {
    gotoAndPlay(ActionType::HIT);
    swayBack(offsets_.hitBackX, offsets_.hitBackY, hitAlpha, hitSeconds);
}

// Where pop-ups are added: the figure itself, or, when a separate layer is set, a sprite on that
// layer laid exactly over the figure. Place and scale are taken anew at each call, since the
// figure may have moved.
Sprite* Role::popUpHost() {
    Sprite* layer = popUpLayer_;
    if (!layer) return this;
    if (!popUpHost_) popUpHost_ = make<Sprite>();
    layer->addChild(popUpHost_);
    const Point origin = layer->globalToLocal(localToGlobal());
    popUpHost_->setPosition(origin);
    // Measures how long one unit of the figure is on the layer: at half size, (1, 0) lands 0.5
    // from the origin, which gives a scale of 0.5. The absolute value keeps texts readable on a
    // mirrored figure.
    popUpHost_->setScaleX(std::abs(layer->globalToLocal(localToGlobal({1, 0})).x - origin.x));
    popUpHost_->setScaleY(std::abs(layer->globalToLocal(localToGlobal({0, 1})).y - origin.y));
    return popUpHost_;
}

void Role::showPopUp(int type, int value) {
    // Type 1 is shown as a loss: 120 becomes -120.
    InfoMovie::showNumberInfo(popUpHost(), type == 1 ? -value : value, popUpDuration, offsets_.popUpX, -top_ + 20,
                              popUpRise);
}

void Role::showSkillName(const std::string& text) {
    if (text.empty()) return;
    InfoMovie::showSkillName(popUpHost(), text, offsets_.skillNameX, -top_ + 80);
}

void Role::showActionFlag(int flag) {
    const auto show = [&](const char* picture, double x, double y, int direction = 1) {
        InfoMovie::showActionFlag(popUpHost(), picture, popUpDuration, x, y, popUpRise, {}, direction);
    };
    switch (flag) {
        case Flag::PARRY:
            // A figure with nothing left doesn't start the parry action, but the flag still shows.
            if (amount_ != 0) gotoAndPlay(ActionType::GEDANG);
            show("gedang", offsets_.parryX, -top_ + 60);
            break;
        case Flag::DODGE:
            show("shanbi", offsets_.parryX, -top_ + 90, direction_);
            // A dodge only sways and fades the model; the action being played goes on.
            swayBack(offsets_.dodgeX, offsets_.hitBackY, dodgeAlpha, dodgeSeconds);
            break;
        case Flag::COUNTER: show("fanji", offsets_.counterX, -top_, direction_); break;
        case Flag::CRIT: show("baoji", offsets_.critX, -top_ + 15); break;
        case Flag::FAIL: show("shibai", 0, -top_ + 15); break;
        default: break;
    }
}

// At 0 the figure fades out and is hidden when the fade ends; a hidden one that gets soldiers back
// fades in again. The bar changes at once in either case.
void Role::soldierAmountChangeTo(int amount) {
    amount_ = amount;
    hpBar_->setScaleX(ratio(amount_, maxAmount_));
    if (amount == 0) {
        Tween::to(model_, fadeSeconds).alpha(0).onComplete({this, &Role::hide});
    } else if (hidden_) {
        Tween::to(model_, fadeSeconds).alpha(1).onComplete({this, &Role::reappear});
    }
}

void Role::hide() {
    hidden_ = true;
    for (Bitmap* bar : {hpBack_.get(), hpBar_.get(), energyBack_.get(), energyBar_.get()}) bar->setVisible(false);
    skillEffect_->setVisible(false);
    attackEffect_->setVisible(false);
    // The map is emptied, so a buff that still holds after a return is made anew by the next
    // `updateBuffs`.
    for (const auto& [kind, effect] : std::exchange(buffs_, {})) effect->dispose();
    UnitManager::getInstance()->removeRole(this);
    if (auraEffect_) auraEffect_->setVisible(false);
}

void Role::reappear() {
    hidden_ = false;
    // `Ride` has no bars, and showing them here would bring them up on a car.
    if (hasBars()) {
        for (Bitmap* bar : {hpBack_.get(), hpBar_.get(), energyBack_.get(), energyBar_.get()}) bar->setVisible(true);
    }
    skillEffect_->setVisible(true);
    attackEffect_->setVisible(true);
    UnitManager::getInstance()->addRole(this);
    if (auraEffect_) auraEffect_->setVisible(true);
}

void Role::soldierEnergyChangeTo(int energy) {
    energy_ = energy;
    energyBar_->setScaleX(ratio(energy_, maxEnergy_));
}

// Brings the playing effects in line with the list. From {3, 4} to {4, 5}, 5 is started, 4 plays
// on undisturbed and 3 is disposed of. A kind listed twice gets one effect.
void Role::updateBuffs(const std::vector<int>& kinds) {
    for (const int kind : kinds) {
        if (buffs_.contains(kind)) continue;
        const Ref<Effect> effect = make<Effect>(this);
        const Point at = buffOffset(kind, top_, offsets_.buffX);
        effect->setOffsetPostion(at.x, at.y);
        effect->setSource(SkillEffectPngResource::getEffect("Buff" + std::to_string(kind)));
        effect->setDirection(direction_);
        effect->show(IEffect::forEver, IEffect::onTop, IEffect::defaultFrameTime);
        buffs_[kind] = effect;
    }
    for (const int kind : lastBuffs_) {
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) continue;
        const auto found = buffs_.find(kind);
        // `hide` empties the map but not the last list, so a kind named there may have no effect
        // any more.
        if (found == buffs_.end()) continue;
        found->second->dispose();
        buffs_.erase(found);
    }
    lastBuffs_ = kinds;
}

void Role::dispose() {
    for (Bitmap* bar : {hpBack_.get(), hpBar_.get(), energyBack_.get(), energyBar_.get()}) bar->setVisible(false);
    skillEffect_->dispose();
    attackEffect_->dispose();
    for (const auto& [kind, effect] : std::exchange(buffs_, {})) effect->dispose();
    UnitManager::getInstance()->removeRole(this);
    Tween::killTweensOf(model_);
    swaying_ = false;
    model_->setImage(nullptr);
    // `initData` adds the model again, so a disposed figure needs it before it can be seen.
    model_->removeFromParent();
    if (auraEffect_) auraEffect_->dispose();
}

void Role::showTips(Event& event) {
    const std::string title =
        inQualityColor(roleName + " Lv." + std::to_string(roleLevel), secNature_, {.size = look().tipTitleSize});
    // The skill's name is put into markup, so its special characters are escaped to show as plain
    // text.
    const std::string lines = colored(
        "<br/>" + tr(textHp) + " <br/>" + tr(textManner) + " <br/>" + tr(textSkill) + " " + escapeMarkup(secSkillName_),
        0xFFFFFF, {.size = look().tipTextSize});
    TipsPanel::getInstance()->showBattleTips(title + lines, {amount_, maxAmount_}, {energy_, maxEnergy_},
                                             event.stagePoint,
                                             {.width = look().tipWidth, .margin = 10, .extraHeight = 20, .leading = 3});
}

// Reads the aura from `configRole` and the direction from `setDirection`, so it comes after both.
// A kind outside 1 to 4 shows nothing.
void Role::startChuangShiEffect() {
    const char* name = auraName(aura_);
    if (!name) return;
    if (!auraEffect_) auraEffect_ = make<Effect>(this);
    auraEffect_->setOffsetPostion(direction_ == 1 ? -5 : 5, direction_ == 1 ? 0 : -15);
    const auto play = [this, name = std::string(name)] {
        auraEffect_->setSource(CommonEffectPngResource::getEffect(name));
        // Read when the effect starts, not when it was asked for: the figure may have been hidden
        // while the resource loaded, and `reappear` then shows the aura.
        auraEffect_->setVisible(!hidden_);
        auraEffect_->show(IEffect::forEver, IEffect::onTop, IEffect::defaultFrameTime);
    };
    // A stored effect plays at once; otherwise the same steps run as the callback of its loading.
    if (CommonEffectPngResource::getEffect(name)) {
        play();
    } else {
        CommonEffectPngResource::loadEffectResource(name, {this, play});
    }
}
