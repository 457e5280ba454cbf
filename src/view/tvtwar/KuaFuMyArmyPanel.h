#pragma once

#include <optional>
#include <vector>

#include "platform/display/Sprite.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class Button;
class GameImage;
class KuaFuLookSwitch;
class NineSlice;
class TextField;

/// A member of the player's cross-server team.
class KuaFuMemberItem final : public Sprite {
public:
    void setMemberData(const KuaFuMember& member, bool playerLeads);

    Ref<TextField> name, level, secretaries;
    Ref<Button> chooseSecretary, remove;

private:
    void build() override;
    void nameTapped();

    KuaFuMember mData;
    Ref<GameImage> head_;
};

/// The player's own cross-server team: its members, its badge, name, points and rank, and what the leader or a
/// member may do; the phone folds the team's block away under a toggle.
class KuaFuMyArmyPanel final : public Sprite {
public:
    static constexpr int ITEM_MAX = 3;

    void setMyArmyData(const KuaFuOwnTeam& team);

    Ref<RowList<KuaFuMemberItem>> members;
    Ref<Sprite> info;          // the team's block
    Ref<NineSlice> infoFrame;  // its ground
    Ref<GameImage> badge;
    Ref<TextField> teamName, points, rank, warning;
    Ref<Button> toggle, dismiss, deploy, exit, verify, others, report;
    Ref<KuaFuLookSwitch> lookSwitch;
    bool mIsLeader = false;
    int stage = 0;

private:
    void build() override;
    void fitInfo();

    std::vector<KuaFuMember> members_;
};
