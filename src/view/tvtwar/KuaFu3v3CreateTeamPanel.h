#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/tvtwar/KuaFu3v3Data.h"

class InputField;

/// `PANEL_KUA_FU_3V3_CREATE_TEAM`: a name of at most eight characters, the cost, and Confirm, which asks for the team
/// and closes. Every close empties the name.
class KuaFu3v3CreateTeamPanelBase : public BasePanel {
public:
    static constexpr int NAME_LENGTH = 8;

    void setCreateData(const KuaFuCreateTeamData& data);

    Ref<InputField> mInputTxt;
    Ref<TextField> mCostTxt, mDescTxt;
    Ref<Button> confirm, cancel;

protected:
    void didClose() override;
    KuaFu3v3CreateTeamPanelBase() : BasePanel(PanelType::PANEL_KUA_FU_3V3_CREATE_TEAM, false) {}

private:
    void initPanel() final;
    void create();
};

class KuaFu3v3CreateTeamPanel final : public KuaFu3v3CreateTeamPanelBase {};
class WebKuaFu3v3CreateTeamPanel final : public KuaFu3v3CreateTeamPanelBase {};
