#pragma once

#include <array>
#include <vector>

#include "model/battle/BattleReport.h"
#include "view/common/battle/BattleField.h"

class Button;
class TextField;

/// The field of a 3v3 fight: the two formations, and over them a panel for each side that lists its players with
/// their secretaries and cars, and names a member's car skill on his row.
class Battle3v3Field final : public BattleField {
public:
    /// How far below the top of the web's face its field lies, so that the formations of the web's own places stand
    /// clear of the panels and the title, which stay at the top.
    static constexpr double webDrop = 160;

    /// A player of a side's panel.
    class Player final : public Sprite {
    public:
        void setPlayerData(const Battle3v3Player* player);
        void showSkillName(const std::string& name);

        Ref<TextField> nameLine, secretaries, car, extraSkill, skillName;

    private:
        void build() override;
        void showSkills();

        std::vector<Battle3v3Player::CarSkill> skills_;
    };

    /// The panel of a side, which slides out of its screen edge and back.
    class Group final : public Sprite {
    public:
        explicit Group(bool attack) : attack_(attack) {}

        void setPlayerInfo(const std::vector<Battle3v3Player>& players);
        /// On the row of the member, while the panel is open.
        void showSkillName(int index, const std::string& name);
        /// Back to its first place.
        void reset();
        bool attack() const { return attack_; }
        bool open() const { return open_; }

        std::array<Ref<Player>, 3> players;
        Ref<Button> toggle;

    private:
        void build() override;
        void slide();
        void place();
        double placeX(bool open) const;

        bool attack_;
        bool open_ = false, moving_ = false;
    };

    Battle3v3Field() = default;

    /// The attacking team's players, then the defending team's.
    void setPlayerInfo(const std::vector<std::vector<Battle3v3Player>>& teams);
    void reset() override;

    Ref<Group> attackGroup, defenceGroup;

protected:
    void build() override;
    void initArmy() override;
    Callback<void(const std::string&)> getRideShowSkillFn(const BattleStep& step, IForce* unit) override;
};
