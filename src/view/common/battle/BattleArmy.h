#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/display/Sprite.h"

struct BattleArmyVO;
class Ride;
class Role;

/// One place of a side's grid.
class ForceGrid final : public Sprite {
public:
    int index = 0;
    Ref<Role> role;
};

/// One side of a battle: a 3 x 3 grid of figures and the side's car. Indexes 0 to 2 stand in the column nearest the
/// enemy, 6 to 8 at the back. The figures and the car are made once and set up again for each battle.
class BattleArmy : public Sprite {
public:
    /// Nine places each: the attacker uses the left pair, the defender the right.
    struct GridTables {
        std::array<double, 9> leftX, leftY, rightX, rightY;
    };

    /// Direction 1 attacks from the lower left, -1 defends from the upper right.
    explicit BattleArmy(int direction, bool groupLayout = false);

    /// A record whose index lies outside 0..8 is left out.
    void setArmyData(const BattleArmyVO& army);
    /// Null outside 0..8.
    Role* getForce(int index) const;
    /// Null while the side has no car.
    Ride* getRide() const;
    bool hasRide() const { return hasRide_; }
    void setHasRide(bool has) { hasRide_ = has; }
    /// Disposes the car and the figures.
    void clear();
    /// Doubles the figures' speed and shrinks them.
    void setIsGroupBattle(bool group);
    /// Where the figures and the car pop their numbers, flags and names up.
    void setPopUpLayer(Sprite* layer);
    int direction() const { return direction_; }
    const std::array<Ref<ForceGrid>, 9>& cells() const { return cells_; }

protected:
    void build() override;
    /// Replaces the position tables when it gives any.
    virtual std::optional<GridTables> resetPos() { return {}; }

private:
    int direction_;
    bool groupLayout_;
    bool hasRide_ = true;
    Ref<Ride> ride_;
    std::array<Ref<ForceGrid>, 9> cells_;  // by index
};
