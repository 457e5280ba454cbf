/*
 * Wraps the gem inlay view in a panel and lets callers reach it. The view is created in initPanel,
 * so view() is empty before that.
 */
#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/gems/GemEmbedView.h"

class WebGemEmbedPanel final : public BasePanel {
public:
    WebGemEmbedPanel() : BasePanel(PanelType::PANEL_GEM_EMBED, false) {}

    void clear() override { view_->forgetSecretary(); }
    GemEmbedView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<GemEmbedView> view_;

protected:
    void willShow() override;
};
