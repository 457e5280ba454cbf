#pragma once

#include "view/common/prompts/PromptPanel.h"

class InputText;

/// Asks the server to befriend a player by the name typed. The name keeps its text from one opening to the next, and
/// is held to 20 units of width, a Chinese character counting two, whenever it loses the focus.
class AddFriendBase : public PromptPanel {
public:
    static constexpr int longestName = 20;

    InputText* field() const { return field_; }

protected:
    AddFriendBase() : PromptPanel(PanelType::PANEL_FRIEND_ADD) {}

private:
    void initContent() override;
    void onOk() override;
    void cutName();

    Ref<InputText> field_;
};

class AddFriendPanel final : public AddFriendBase {};

class WebAddFriendPanel final : public AddFriendBase {};
