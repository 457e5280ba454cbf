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
    void close(const Staging&) override { answer("cancel"); }
    using BasePanel::close;
    SmallMessagePanelBase() : PromptPanel(PanelType::PANEL_SMALL_MESSAGE_SHOW) {}
    void initMessage(int size, double width);
    virtual void answer(const std::string& choice);

private:
    void onOk() override { answer("ok"); }

    Ref<TextField> message_;
    std::string tag_;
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
    void answer(const std::string& choice) override;
    void playEffect();

    Ref<Effect> effect_;
    bool effectWanted_ = false;
};
