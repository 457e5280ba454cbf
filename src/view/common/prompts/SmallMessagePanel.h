#pragma once

#include "view/common/prompts/PromptPanel.h"
#include "view/contracts/ISmallMessagePanel.h"

class Effect;
struct NoticeTipsInfoData;

/// One notice of the server. Each showing ends in one answer: "ok" for OK, "cancel" for every other way out.
class SmallMessagePanelBase : public PromptPanel, public ISmallMessagePanel {
public:
    /// The code of a tapped link, after the panel has closed.
    static inline Signal<const std::string&> linkTapped;

    void setData(const NoticeTipsInfoData& notice) override;

protected:
    void didClose() override;
    SmallMessagePanelBase() : PromptPanel(PanelType::PANEL_SMALL_MESSAGE_SHOW) {}
    void initMessage(int size, double width);

private:
    void onOk() override;

    Ref<TextField> message_;
    std::string tag_;
    std::string choice_ = "cancel";  // what the next close answers
};

class SmallMessagePanel final : public SmallMessagePanelBase {
    void initContent() override { initMessage(24, 351); }
};

/// May also play an effect over the notice.
class WebSmallMessagePanel final : public SmallMessagePanelBase {
public:
    void setData(const NoticeTipsInfoData& notice) override;

private:
    void initContent() override;
    void willClose() override;
    void playEffect();

    Ref<Effect> effect_;
    bool effectWanted_ = false;
};
