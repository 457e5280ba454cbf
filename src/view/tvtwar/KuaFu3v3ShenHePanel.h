#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/KuaFu3v3Data.h"

/// `PANEL_KUA_FU_3V3_SHE_HE`: the players who ask to join the leader's team, each with Approve and Refuse, and
/// Ignore all. Answers change nothing until the server's next list.
class KuaFu3v3ShenHePanelBase : public BasePanel {
public:
    class ListItem;

    void setShenHeData(const KuaFuReviewData& review);

    Ref<RowList<ListItem>> rows;
    Ref<TextField> count;
    Ref<Button> ignoreAll;
    int requests = 0;

protected:
    KuaFu3v3ShenHePanelBase() : BasePanel(PanelType::PANEL_KUA_FU_3V3_SHE_HE, false) {}

private:
    void initPanel() final;

    std::vector<KuaFuApplicant> applicants_;
};

/// An applicant.
class KuaFu3v3ShenHePanelBase::ListItem final : public Sprite {
public:
    void setData(const KuaFuApplicant& applicant);

    Ref<TextField> name, info;
    Ref<Button> approve, refuse;

private:
    void build() override;

    KuaFuApplicant mData;
};

class KuaFu3v3ShenHePanel final : public KuaFu3v3ShenHePanelBase {};
class WebKuaFu3v3ShenHePanel final : public KuaFu3v3ShenHePanelBase {};
