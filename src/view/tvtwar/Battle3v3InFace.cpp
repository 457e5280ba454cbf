#include "view/tvtwar/Battle3v3InFace.h"

#include "components/Pick.h"
#include "shell/GameConfig.h"
#include "shell/events/BattleEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/tvtwar/Battle3v3Field.h"
#include "view/tvtwar/IBattle3v3ResultPanel.h"

namespace {

/// The battle face's, without its VS animation, its banner and the cars that drive in; the web's field lies lower, so
/// that its formations stand clear of the panels and the title.
BattleFaceBase::Look withoutBanner(const BattleFaceBase::Look& battle, double fieldDrop = 0) {
    BattleFaceBase::Look look = battle;
    look.field.y += fieldDrop;
    look.vsBanner = false;
    return look;
}
const BattleFaceBase::Look phoneLook = withoutBanner(BattleFaceBase::Look::phone);
const BattleFaceBase::Look ipadLook = withoutBanner(BattleFaceBase::Look::ipad);
const BattleFaceBase::Look webLook = withoutBanner(BattleFaceBase::Look::web, Battle3v3Field::webDrop);

// The floor grids under the formations, the attacker's at the lower left, in the field's space: each is the box of a
// slanted grid of nine cells whose middles are the nine places of its side, those of every battle on the phones and
// the iPad, the web's own there. The picture draws the grid through the middles of the box's edges, the web's through
// their thirds.
struct Floors {
    Rect attack, defence;
};
constexpr Floors phoneFloors{.attack = {-36, 535, 383, 186}, .defence = {291, 368, 383, 198}};
constexpr Floors ipadFloors{.attack = {186, 380, 350, 175}, .defence = {473, 252, 350, 172}};
constexpr Floors webFloors{.attack = {81, 196, 522, 267}, .defence = {368, 52, 528, 251}};

const BattleFaceBase::Look& tabletLook() { return pickByTablet(ipadLook, webLook); }
const Floors& tabletFloorsLook() { return pickByTablet(ipadFloors, webFloors); }

void addFloors(Sprite* face, Point field, const Floors& floors) {
    for (const Rect& floor : {floors.attack, floors.defence})
        addPicture(face, "jiugongge", field + floor.topLeft())->setSize(floor.width, floor.height);
}

void openResult(const ShownBattle& battle) {
    if (const auto result = Doors::shown<IBattle3v3ResultPanel>(PanelType::PANEL_3V3_RESULT, Opening::answered()))
        result->setData(battle.result(), battle.backFaceType);
}

void placePlayers(BattleField* field, const ShownBattle& battle) {
    if (auto* teams = dynamic_cast<Battle3v3Field*>(field))
        teams->setPlayerInfo(battle.report ? battle.report->battle3v3PlayerInfo
                                           : std::vector<std::vector<Battle3v3Player>>{});
}

}  // namespace

Battle3v3InFace::Battle3v3InFace() : BattleFace(phoneLook, FaceType::FACE_3V3_IN) {}

void Battle3v3InFace::initFace() {
    BattleFace::initFace();
    addFloors(this, phoneLook.field, phoneFloors);
}

Battle3v3Field* Battle3v3InFace::field() const { return dynamic_cast<Battle3v3Field*>(_battleField.get()); }
Ref<BattleField> Battle3v3InFace::makeField() { return make<Battle3v3Field>(); }
const BusEvent<>& Battle3v3InFace::replayEvent() const { return ApplicationCMD::BATTLE_3V3_REPLAY; }
void Battle3v3InFace::armiesPlaced() { placePlayers(_battleField.get(), shownBattle()); }
void Battle3v3InFace::showResultPanel() { openResult(shownBattle()); }

WebBattle3v3InFace::WebBattle3v3InFace() : WebBattleFace(tabletLook(), FaceType::FACE_3V3_IN) {}

void WebBattle3v3InFace::initFace() {
    WebBattleFace::initFace();
    addFloors(this, tabletLook().field, tabletFloorsLook());
}

Battle3v3Field* WebBattle3v3InFace::field() const { return dynamic_cast<Battle3v3Field*>(_battleField.get()); }
Ref<BattleField> WebBattle3v3InFace::makeField() { return make<Battle3v3Field>(); }
const BusEvent<>& WebBattle3v3InFace::replayEvent() const { return ApplicationCMD::BATTLE_3V3_REPLAY; }
void WebBattle3v3InFace::armiesPlaced() { placePlayers(_battleField.get(), shownBattle()); }
void WebBattle3v3InFace::showResultPanel() { openResult(shownBattle()); }
