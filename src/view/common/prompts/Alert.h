#pragma once

#include "view/common/prompts/PromptPanel.h"

/// A message with OK, Cancel or both. It shows itself: the panel manager never knows or closes it.
class Alert final : public PromptPanel {
public:
    static constexpr unsigned OK = 1, CANCEL = 2;

    static Alert* instance() { return singleton<Alert>(); }
    Alert() : PromptPanel(PanelType::PANEL_ALERT) {}

    /// A handler runs while the alert is still shown.
    void display(const std::string& markup, unsigned buttons = OK, Callback<> onOk = {}, Callback<> onCancel = {});
    void hide();

private:
    void initContent() override;
    void onOk() override { answer(okHandler_); }
    void onCancel() override { answer(cancelHandler_); }
    void answer(const Callback<>& handler);

    Ref<TextField> message_;
    Callback<> okHandler_, cancelHandler_;
};
