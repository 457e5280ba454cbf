#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/KuaFu3v3Data.h"
#include "view/tvtwar/KuaFuRankRow.h"

/// `PANEL_KUA_FU_3V3_STAR_RANK`: the cross-server teams by their points. A tap on the window beside its list closes
/// it.
class KuaFu3v3StarRankPanelBase : public BasePanel {
public:
    void setPanelData(const std::vector<KuaFuStarRankRow>& rank);

    Ref<RowList<KuaFuRankRow>> rows;

protected:
    KuaFu3v3StarRankPanelBase() : BasePanel(PanelType::PANEL_KUA_FU_3V3_STAR_RANK) {}

private:
    void initPanel() final;

    std::vector<KuaFuStarRankRow> rank_;
};

class KuaFu3v3StarRankPanel final : public KuaFu3v3StarRankPanelBase {};
class WebKuaFu3v3StarRankPanel final : public KuaFu3v3StarRankPanelBase {};
