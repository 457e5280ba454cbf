/*
 * Draws the gate map and leads the player from a gate into its duel. A gate list from the server
 * reaches setFaceData, which hands each building its gate and puts the go marker beside the gate
 * in progress. Each building greys, locks or stamps itself by the gate's state and builds its own
 * tip; the start in that tip goes back through a callback to startGate, which asks the server for
 * the duel. Pictures and effect strips load on their own time, so flags such as pictureShown_ and
 * markerWanted_ decide what a late load may still do.
 */
#include "view/challenge/ChallengeGuiguFace.h"

#include <initializer_list>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/SiliconvalleyroadCGMessage.h"
#include "net/message/s2c/SiliconvalleyroadGCMessage.h"
#include "platform/display/Event.h"
#include "platform/display/Filter.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/events/ChallengeEvents.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr const char* markerSheet = "missionGoEffect";
constexpr const char* passedSheet = "tiaozhanguiguPassed";
constexpr int frameTime = 70;  // milliseconds
constexpr Point markerStripAt{170, 110}, passedAt{92, 215}, stampAt{34, 30};
constexpr Rect signpostName{20, 23, 75, 22};
constexpr double lockShift = 10;
constexpr Color needRed = 0xFF0000;
constexpr int needSize = 16;
constexpr GlowFilter hoverGlow{.color = 0xFFCC55, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 5};

const ChallengeGuiguFaceBase::Building::Look phoneBuildingLook{.signpost = "tiaoZhanGuiguLuPai",
                                                               .stamp = "tiaozhanGuiguPassed",
                                                               .nameSize = 24,
                                                               .lockedWidth = [] { return 240; },
                                                               .openWidth = [] { return 200; }};
// The widths are functions, called when a tip opens, so the choice between the two tablet sizes is
// made then and not while these constants are being set up.
const ChallengeGuiguFaceBase::Building::Look tabletBuildingLook{.signpost = "webTiaoZhanGuiguLuPai",
                                                                .stamp = "webTiaozhanGuiguPassed",
                                                                .nameSize = 20,
                                                                .lockedWidth = [] { return pickByTablet(200, 160); },
                                                                .openWidth = [] { return pickByTablet(160, 140); }};

// Gates and signposts share the same slot order and are both given in the face's coordinates;
// setPos turns each signpost into an offset from its gate.
const ChallengeGuiguFaceBase::Look phoneGatesLook{
    .background = "tiaoZhanGuiguMainBg",
    .title = "tiaoZhanGuiguTitle",
    .marker = "MissionGo",
    .titleAt = {25, 15},
    .back = {25, 850},
    .gates = {{{230, 737}, {48, 491}, {410, 305}, {58, 135}, {401, 23}}},
    .signposts = {{{205, 818}, {180, 568}, {423, 428}, {40, 228}, {364, 120}}},
    .fitted = true,
    .building = &phoneBuildingLook};
const ChallengeGuiguFaceBase::Look webGatesLook{
    .background = "webTiaoZhanGuiguMainBg",
    .title = "webTiaoZhanGuiguTitle",
    .marker = "webMissionGo",
    .titleAt = {25, 15},
    .back = {30, 517},
    .gates = {{{63, 327}, {118, 162}, {544, 312}, {415, 58}, {761, 0}}},
    .signposts = {{{192, 428}, {250, 239}, {557, 435}, {531, 147}, {764, 111}}},
    .fitted = false,
    .building = &tabletBuildingLook};
const ChallengeGuiguFaceBase::Look ipadGatesLook{
    .background = "webTiaoZhanGuiguMainBg",
    .title = "webTiaoZhanGuiguTitle",
    .marker = "webMissionGo",
    .titleAt = {20, 20},
    .back = {20, 695},
    .gates = {{{20, 535}, {142, 360}, {539, 336}, {419, 86}, {740, 0}}},
    .signposts = {{{121, 644}, {259, 479}, {660, 458}, {382, 183}, {743, 135}}},
    .fitted = false,
    .building = &tabletBuildingLook};

}  // namespace

ChallengeGuiguFace::ChallengeGuiguFace() : ChallengeGuiguFaceBase(phoneGatesLook) {}
// pickByTablet has to hand back a reference to one of the two constants. A Look returned by value
// would pick the deleted Look&& constructor and not compile.
WebChallengeGuiguFace::WebChallengeGuiguFace() : ChallengeGuiguFaceBase(pickByTablet(ipadGatesLook, webGatesLook)) {}

// The gate.

void ChallengeGuiguFaceBase::Building::build() {
    picture_ = add(make<GameImage>(GameImageType::NO_CACHE, false,
                                   Callback<>{this, &ChallengeGuiguFaceBase::Building::pictureLoaded}));
    signpost_ = add(make<Sprite>());
    addPicture(signpost_, look_.signpost);
    name_ = addLabel(signpost_, tr(20134), signpostName,
                     {.size = 16, .color = 0xFFFFFF, .align = Align::Center, .outline = 0x202020});  // Chip Building
    signpost_->setTouchable(false);
    lock_ = addPicture(this, "minggeBagLock");
    lock_->setVisible(false);
    stamp_ = addPicture(this, look_.stamp, stampAt);
    stamp_->setVisible(false);
    passed_ = make<Effect>(this);
    passed_->setOffsetPostion(passedAt.x, passedAt.y);
}

// The signpost is a child of the building, so its place is taken relative to the gate. On the
// phone slot 0 has its gate at {230, 737} and its signpost at {205, 818}, which gives the offset
// {-25, 81}.
void ChallengeGuiguFaceBase::Building::setPos(Point gate, Point signpost) {
    setPosition(gate);
    signpost_->setPosition(signpost.x - gate.x, signpost.y - gate.y);
}

void ChallengeGuiguFaceBase::Building::setData(const GateInfo& gate) {
    // Kept as a copy, because tips, hover and the marker read it long after the list has been
    // handled.
    gate_ = gate;
    picture_->setImagePath(PathProxy::getGuiGuBuiImage(gate.resId));
    name_->setText(gate.state == STATE_LEVEL_NO ? tr(20138) : gate.gateName);  // Locked
    // The building and its signpost are greyed; the padlock over them stays as it is, or it would hardly show.
    for (Node* part : std::initializer_list<Node*>{picture_, signpost_}) {
        // Both locked states grey the parts and the other states undo it, since the same building
        // is used again when a later list opens its gate.
        gate.state == STATE_LEVEL_NO || gate.state == STATE_PRE_NO ? ColorUtil::fadeColor(part)
                                                                   : ColorUtil::deFadeColor(part);
    }
    stamp_->setVisible(gate.state == STATE_DOED);
    // Takes effect at once if a picture has already loaded; otherwise pictureLoaded makes the same
    // call later.
    placeLock();
}

void ChallengeGuiguFaceBase::Building::pictureLoaded() {
    pictureShown_ = true;
    placeLock();
}

void ChallengeGuiguFaceBase::Building::placeLock() {
    // The lock is centred by the picture's size, which is not known before the first load. Until
    // then the lock stays hidden, as build() left it.
    if (!pictureShown_) return;
    // With a picture 200 wide and a lock 40 wide, x is (200 - 40) / 2 - 10 = 70, a little left of
    // the middle.
    lock_->setPosition((picture_->width() - lock_->width()) / 2 - lockShift,
                       (picture_->height() - lock_->height()) / 2);
    lock_->setVisible(gate_ && gate_->state == STATE_LEVEL_NO);
    addChild(lock_);  // in front of the signpost, which may reach the middle of the building
    addChild(stamp_);
}

// Undoes the subtraction in setPos: for the phone's slot 0, 230 - 25 and 737 + 81 give {205, 818}
// again.
std::optional<Rect> ChallengeGuiguFaceBase::Building::getGoEffectPos() const {
    if (!parent()) return std::nullopt;
    return Rect{x() + signpost_->x(), y() + signpost_->y(), signpost_->width(), signpost_->height()};
}

// A gate locked by level gets a short tip with the level it needs. The others get name and
// rewards, plus a red line naming the previous gate while that one is not passed. Only a gate in
// progress gets the tip with a start in it.
void ChallengeGuiguFaceBase::Building::showTips(Event& event) {
    if (!gate_) return;
    const GateInfo& gate = *gate_;
    TipsOptions options{.margin = 10, .extraHeight = 15, .leading = 5, .delay = 0};
    if (gate.state == STATE_LEVEL_NO) {
        options.width = look_.lockedWidth();
        return TipsPanel::getInstance()->show(tr(20135) + std::to_string(gate.limitLevel), event.stagePoint,
                                              options);  // Unlocks after company reaches Lv
    }
    options.width = look_.openWidth();
    // The gate's name is escaped because the tip is read as markup, where a character such as <
    // would otherwise open a tag.
    std::string markup = colored(escapeMarkup(gate.gateName), 0xFFFFFF, {.size = look_.nameSize}) + "<br>" + tr(20136) +
                         gate.bounsItemTips;  // May get:
    if (gate.state == STATE_PRE_NO) {
        markup += "<br>" + colored(Joins::words(tr(20137), escapeMarkup(gate.preGateName)), needRed,
                                   {.size = needSize});  // Need to pass stage
    }
    if (gate.state != STATE_DOING) return TipsPanel::getInstance()->show(markup, event.stagePoint, options);
    // The callback runs when the player presses start, later than this method, so it looks at
    // gate_ afresh instead of using the local reference.
    TipsPanel::getInstance()->showTiaoZhanGuiguTips(markup, event.stagePoint, options, {this, [this] {
                                                                                            if (gate_)
                                                                                                start_(gate_->gateId);
                                                                                        }});
}

// Only gates that are in progress or passed glow; the locked ones stay flat under the pointer.
void ChallengeGuiguFaceBase::Building::mouseOver(Event&) {
    if (gate_ && (gate_->state == STATE_DOING || gate_->state == STATE_DOED)) setFilters({hoverGlow});
}

void ChallengeGuiguFaceBase::Building::mouseOut(Event&) {
    if (gate_ && (gate_->state == STATE_DOING || gate_->state == STATE_DOED)) setFilters({});
}

// Plays the strip once, after it has loaded, and lets passedPlayed follow at its end.
void ChallengeGuiguFaceBase::Building::showPassedEffect() {
    CommonEffectPngResource::loadEffectResource(
        passedSheet, {this, [this] {
                          passed_->setSource(CommonEffectPngResource::getEffect(passedSheet));
                          passed_->show(1, Effect::onTop, frameTime, {this, &Building::passedPlayed});
                      }});
}

// Shows the stamp as soon as the strip is over, without waiting for a list that reports the gate
// as passed.
void ChallengeGuiguFaceBase::Building::passedPlayed() { stamp_->setVisible(true); }

void ChallengeGuiguFaceBase::Building::hideEffect() { passed_->dispose(); }

// The map.

void ChallengeGuiguFaceBase::initFace() {
    const Look& look = look_;
    initBg();
    addPicture(this, look.background);
    addPicture(this, look.title, look.titleAt);
    for (int i = 0; i < BUILDING_MAX; ++i) {
        const std::size_t slot = std::size_t(i);
        buildings_[slot] =
            add(make<Building>(*look.building, Callback<void(int)>{this, &ChallengeGuiguFaceBase::startGate}));
        // setPos moves signpost_, so it may run only once build() has made that sprite.
        buildings_[slot]->setPos(look.gates[slot], look.signposts[slot]);
    }
    showBackBtn({this, &ChallengeGuiguFaceBase::goBack})->setPosition(look.back.x, look.back.y);
    // Added after the buildings, so it is drawn in front of them, and not touchable, so that it
    // does not take taps meant for the gate below.
    marker_ = add(make<Sprite>());
    marker_->setTouchable(false);
    addPicture(marker_, look.marker);
    markerEffect_ = make<Effect>(marker_);
    markerEffect_->setOffsetPostion(markerStripAt.x, markerStripAt.y);
    marker_->setVisible(false);
    if (look.fitted) {
        GameConfig::resetRect(this);
        showFaceUpDown();
    }
    NResponder::add(ApplicationCMD::CHALLENGE_GATES, this, &ChallengeGuiguFaceBase::gatesArrived);
}

void ChallengeGuiguFaceBase::gatesArrived(const gc::GC_SVROAD_PANEL& message) { setFaceData(message.gates); }

// Fills the buildings slot by slot. A list with more than five gates is cut off, and with a
// shorter one the remaining buildings keep what they had. If several gates were in progress, the
// last would get the marker.
void ChallengeGuiguFaceBase::setFaceData(const std::vector<GateInfo>& gates) {
    Building* doing = nullptr;
    for (std::size_t i = 0; i < gates.size() && i < buildings_.size(); ++i) {
        buildings_[i]->setData(gates[i]);
        if (buildings_[i]->isDoing()) doing = buildings_[i];
    }
    const std::optional<Rect> place = doing ? doing->getGoEffectPos() : std::nullopt;
    if (!place) return hideMarker();
    // The marker is placed from the signpost's corner: for the phone's slot 0 at {205, 818} it
    // goes to {220, 718}.
    marker_->setPosition(place->x + 15, place->y - 100);
    marker_->setVisible(true);
    markerWanted_ = true;
    CommonEffectPngResource::loadEffectResource(markerSheet, {this, &ChallengeGuiguFaceBase::markerLoaded});
}

void ChallengeGuiguFaceBase::markerLoaded() {
    // The marker may have been hidden while its strip was loading. Without this test the endless
    // strip would start after hideMarker had disposed of it.
    if (!markerWanted_) return;
    markerEffect_->setSource(CommonEffectPngResource::getEffect(markerSheet));
    markerEffect_->show(Effect::forEver, Effect::onTop, frameTime);
}

void ChallengeGuiguFaceBase::hideMarker() {
    markerWanted_ = false;
    markerEffect_->dispose();
    marker_->setVisible(false);
}

// Looks the gate up by its id, not by its slot. Buildings that have no data yet are passed over,
// and an unknown id plays nothing.
void ChallengeGuiguFaceBase::showPassedEffect(int gateId) {
    for (const auto& building : buildings_) {
        if (building->getData() && building->getData()->gateId == gateId) return building->showPassedEffect();
    }
}

void ChallengeGuiguFaceBase::startGate(int gateId) { SiliconvalleyroadCGMessage::CG_SVROAD_GATE_PANEL(gateId); }

void ChallengeGuiguFaceBase::goBack() {
    Doors::home();
    // The passed strips and the endless marker strip are stopped on leaving, so they do not run on
    // behind another face.
    for (const auto& building : buildings_) building->hideEffect();
    hideMarker();
}
