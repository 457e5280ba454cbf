#pragma once

#include <array>
#include <optional>

#include "view/common/frame/BasePanel.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class GameImage;

/// `PANEL_KUA_FU_3V3_TEAM_INFO`: a cross-server team's badge, name, points and rank and its members; another
/// member's name asks for his details.
class KuaFu3v3TeamInfoPanelBase : public BasePanel {
public:
    static constexpr int ITEM_MAX = 3;
    class TeamInfo;

    void setTeamInfo(const KuaFuTeamInfoData& team);

    Ref<GameImage> mDuiBiaoImg;
    Ref<TextField> mNameTxt, mScoreTxt, mRankTxt;
    std::array<Ref<TeamInfo>, ITEM_MAX> mItems;

protected:
    KuaFu3v3TeamInfoPanelBase() : BasePanel(PanelType::PANEL_KUA_FU_3V3_TEAM_INFO, false) {}

private:
    void initPanel() final;
};

/// A member of the team.
class KuaFu3v3TeamInfoPanelBase::TeamInfo final : public Sprite {
public:
    void setData(const KuaFuMember* member);

    Ref<TextField> mLeaderTxt, mSecTxt;
    std::optional<KuaFuMember> mData;

private:
    void build() override;
    void nameTapped();

    Ref<GameImage> mHead;
};

class KuaFu3v3TeamInfoPanel final : public KuaFu3v3TeamInfoPanelBase {};
class WebKuaFu3v3TeamInfoPanel final : public KuaFu3v3TeamInfoPanelBase {};
