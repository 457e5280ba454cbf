#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/KuaFu3v3Data.h"
#include "view/tvtwar/KuaFuRankRow.h"

/// `PANEL_KUA_FU_3V3_SIGN_TEAM`: the registered or the qualified teams, with leader and points, and the note that
/// the first twenty go on to the cross-server match.
class KuaFu3v3Top20TeamPanelBase : public BasePanel {
public:
    void setPanelData(const KuaFuSignTeamList& list);

    Ref<RowList<KuaFuRankRow>> rows;

protected:
    KuaFu3v3Top20TeamPanelBase() : BasePanel(PanelType::PANEL_KUA_FU_3V3_SIGN_TEAM, false) {}

private:
    void initPanel() final;

    std::vector<KuaFuSignTeam> teams_;
};

class KuaFu3v3Top20TeamPanel final : public KuaFu3v3Top20TeamPanelBase {};
class WebKuaFu3v3Top20TeamPanel final : public KuaFu3v3Top20TeamPanelBase {};
