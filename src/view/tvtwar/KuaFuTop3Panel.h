#pragma once

#include <array>

#include "platform/display/Sprite.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class Button;
class Effect;
class GameImage;
class TextField;
class TipsTextField;

/// A member of the champion team.
class GuanJunMemberItem final : public Sprite {
public:
    void setMemberData(const KuaFuTopMember* member);

    Ref<TextField> name, secretaries;

private:
    void build() override;

    Ref<GameImage> head_;
};

/// The second or the third team: its name, points and members, whose secretaries show in their tips.
class Top3Item final : public Sprite {
public:
    explicit Top3Item(bool second) : second_(second) {}

    void setTeamData(const KuaFuTopTeam* team);

    Ref<TextField> name, points;
    std::array<Ref<TipsTextField>, 3> members;

private:
    void build() override;

    bool second_;
};

/// The top three of the contest: the champion with its members, and the second and the third.
class KuaFuTop3Panel final : public Sprite {
public:
    void setTop3Data(const KuaFuTop3& top);
    /// The tablet's champion glows while the panel shows.
    void setVisible(bool visible) override;

    Ref<TextField> championName, championPoints;
    std::array<Ref<GuanJunMemberItem>, 3> champions;
    Ref<Top3Item> second, third;
    Ref<Button> team;

private:
    void build() override;
    void glow();

    Ref<Sprite> glowHolder_;
    Ref<Effect> effect_;
};
