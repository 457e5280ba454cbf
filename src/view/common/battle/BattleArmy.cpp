/*
 * Lays out one side's nine figures and its car, and refills them for each battle. `build` picks
 * the tables by device and side, sets a cell at each place and files the cells in `cells_` by unit
 * index, which is how later calls find them. `setArmyData` empties all the figures before it sets
 * up those that the data names, so a figure absent from the new army does not linger from the last
 * one.
 */
#include "view/common/battle/BattleArmy.h"

#include <algorithm>

#include "components/Pick.h"
#include "model/battle/BattleReport.h"
#include "resource/UnitManager.h"
#include "resource/tables/RoleTables.h"
#include "shell/GameConfig.h"
#include "view/common/battle/Ride.h"
#include "view/common/battle/Role.h"

namespace {

using Tables = BattleArmy::GridTables;
using Path = std::vector<double>;

// The x and y values of a place stand at the same position of two arrays: on the phone the
// attacker's place 0 is (31, 622) and the defender's is (356, 469).
struct Layout {
    Tables tables;
    Path attackerPath, defenderPath;
};

// Pixels of each tree's canvas, by place. They are no regular grids.
const Layout phoneSingle = {{{31, 92, 157, 88, 155, 217, 155, 223, 284},
                             {622, 595, 567, 660, 628, 601, 691, 661, 625},
                             {356, 416, 479, 419, 484, 545, 484, 547, 611},
                             {469, 435, 397, 501, 465, 437, 531, 498, 466}},
                            {-625, 868, 100, 530},
                            {785, -138, 60, 200}};
const Layout tabletSingle = {{{244, 302, 363, 302, 363, 420, 360, 421, 475},
                              {467, 439, 408, 498, 468, 439, 525, 496, 465},
                              {531, 590, 651, 589, 649, 710, 647, 705, 763},
                              {339, 308, 281, 367, 337, 310, 397, 364, 338}},
                             {-775, 558, -50, 220},
                             {975, -283, 250, 55}};
const Layout phoneGroup = {{{52, 78, 104, 26, 52, 78, 0, 26, 5},
                            {0, 14, 28, 13, 27, 41, 26, 40, 54},
                            {0, 26, 52, 26, 52, 78, 52, 78, 104},
                            {26, 13, 0, 40, 27, 14, 50, 50, 28}},
                           {},
                           {}};
const Layout tabletGroup = {{{-5, 30, 65, 30, 65, 100, 65, 100, 135},
                             {-54, -72, -90, -36, -54, -72, -24, -36, -54},
                             {-15, 20, 55, 20, 55, 90, 55, 90, 125},
                             {-34, -52, -70, -16, -34, -52, -4, -16, -34}},
                            {},
                            {}};

/// The unit index that stands at each place, so that 0 to 2 face the enemy on both sides.
constexpr std::array<int, 9> attackerOrder = {6, 3, 0, 7, 4, 1, 8, 5, 2};
// Each order has to hold every index from 0 to 8 once, since `build` files the cells by it and a
// repeated index would leave an empty cell behind. Index 0 is the attacker's place 2, on the phone
// (157, 567), and the defender's place 0 at (356, 469), so the two front columns face each other.
constexpr std::array<int, 9> defenderOrder = {0, 3, 6, 1, 4, 7, 2, 5, 8};

struct Look {
    const Layout *single, *group;
    double groupScale;  // of the figures, which a battle that is not a group's shows at their own size
    bool rideShown;     // the attacker's car stands beside its army
    const RoleData* (*roleData)(std::string_view modelId);
    bool creationEffect;  // each figure plays its creation effect as it stands
};
// The web has no tables of its own and takes the iPad's.
const Look phoneLook{.single = &phoneSingle,
                     .group = &phoneGroup,
                     .groupScale = 2.0 / 5,
                     .rideShown = true,
                     .roleData = &RoleDataConfig::getRoleData,
                     .creationEffect = false};
const Look ipadLook{.single = &tabletSingle,
                    .group = &tabletGroup,
                    .groupScale = 3.0 / 4,
                    .rideShown = false,
                    .roleData = &WebRoleDataConfig::getRoleData,
                    .creationEffect = true};
const Look webLook{.single = &tabletSingle,
                   .group = &tabletGroup,
                   .groupScale = 3.0 / 4,
                   .rideShown = false,
                   .roleData = &WebRoleDataConfig::getRoleData,
                   .creationEffect = false};
// Both kinds of phone share one look; the iPad and the web differ only in the creation effect.
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

double figureScale(bool group) { return group ? look().groupScale : 1; }

}  // namespace

BattleArmy::BattleArmy(int direction, bool groupLayout) : direction_(direction), groupLayout_(groupLayout) {}

void BattleArmy::build() {
    ride_ = make<Ride>(this);
    const Layout& layout = groupLayout_ ? *look().group : *look().single;
    Tables tables = layout.tables;
    // A subclass replaces only the positions of the cells; the car's paths still come from the
    // device's layout.
    if (const auto replaced = resetPos()) tables = *replaced;
    const bool attacker = direction_ == 1;
    const auto& xs = attacker ? tables.leftX : tables.rightX;
    const auto& ys = attacker ? tables.leftY : tables.rightY;
    const auto& order = attacker ? attackerOrder : defenderOrder;

    std::array<Ref<ForceGrid>, 9> byPlace;
    for (std::size_t place = 0; place < byPlace.size(); ++place) {
        byPlace[place] = make<ForceGrid>();
        byPlace[place]->index = order[place];
        addChild(byPlace[place]);
        byPlace[place]->setPosition(xs[place], ys[place]);
    }
    if (attacker) {
        // A cell lower on the screen is drawn over one higher up.
        auto byHeight = byPlace;
        // On the phone this puts place 2 (y 567) at the bottom and place 6 (y 691) on top. Places
        // of equal height keep their order.
        std::stable_sort(byHeight.begin(), byHeight.end(),
                         [](const auto& a, const auto& b) { return a->y() < b->y(); });
        // The cells are children already; adding them again in the sorted order restacks them. The
        // defender's cells stay in the order of their places.
        for (const auto& cell : byHeight) addChild(cell);
    }
    for (const auto& cell : byPlace) {
        cells_[std::size_t(cell->index)] = cell;
        cell->role = make<Role>(cell);
        // Figures start at their own size even in a group layout, until `setIsGroupBattle` shrinks
        // them.
        cell->role->setScale(figureScale(false));
    }
    // The car exists on every device and for both sides, so the calls on it need no test for null;
    // only where the look shows it does it join the tree here.
    if (look().rideShown && attacker) addChild(ride_);
    ride_->setDirection(direction_);
    ride_->setMovingPath(attacker ? layout.attackerPath : layout.defenderPath);
    ride_->dispose();
}

void BattleArmy::setArmyData(const BattleArmyVO& army) {
    for (const auto& cell : cells_) cell->role->dispose();
    for (const BattleForceVO& force : army.forceList) {
        // A record with an index outside the grid finds no figure and is skipped, while the rest
        // of the army is still set up.
        Role* role = getForce(force.index);
        if (!role) continue;
        // The side is part of the model's id: a photo "12" gives "120" for side 0 and "121" for
        // any other. Side and facing come from the record, not from this army's own direction.
        const std::string model = force.heroPhoto + (force.side == 0 ? "0" : "1");
        role->configRole(look().roleData(model), force);
        role->setDirection(force.side == 0 ? 1 : -1);
        role->gotoAndPlay(ActionType::STAND);
        if (look().creationEffect) role->startChuangShiEffect();
        UnitManager::getInstance()->addRole(role);
    }
}

Role* BattleArmy::getForce(int index) const {
    // The range is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < int(cells_.size()) ? cells_[std::size_t(index)]->role.get() : nullptr;
}

// The flag only hides the car from callers; the object stays, and `clear` disposes it either way.
Ride* BattleArmy::getRide() const { return hasRide_ ? ride_.get() : nullptr; }

void BattleArmy::clear() {
    ride_->dispose();
    for (const auto& cell : cells_) cell->role->dispose();
}

// Works both ways: false brings the figures back to scale 1.
void BattleArmy::setIsGroupBattle(bool group) {
    for (const auto& cell : cells_) {
        cell->role->setIsGroupBattle(group);
        cell->role->setScale(figureScale(group));
    }
}

void BattleArmy::setPopUpLayer(Sprite* layer) {
    ride_->setPopUpLayer(layer);
    for (const auto& cell : cells_) cell->role->setPopUpLayer(layer);
}
