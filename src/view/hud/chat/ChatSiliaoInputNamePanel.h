#pragma once

#include "view/common/prompts/PromptPanel.h"

class InputText;
struct TextFormat;

/// Asks whom to whisper to, and raises `CHAT_SILIAO_TARGET_CHANGE` with the name.
class WhisperNamePanelBase : public PromptPanel {
public:
    /// A tap near the edge closes it.
    void tapItem(Event& event) override;

protected:
    WhisperNamePanelBase() : PromptPanel(PanelType::PANEL_CHAT_SILIAO_INPUT_NAME) {}
    void addInput(const Rect& frame, const TextFormat& format, int mostCharacters);

    Ref<InputText> input_;

private:
    void onOk() override;
};

class ChatSiliaoInputNamePanel final : public WhisperNamePanelBase {
    void initContent() override;
};

class WebChatSiliaoInputNamePanel final : public WhisperNamePanelBase {
    void initContent() override;
    void cutName();
};
