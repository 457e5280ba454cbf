#pragma once

#include "view/common/frame/BasePanel.h"

/// The advice after a won stage battle, which the server asks for: the next stage is harder, so enhance first. Its
/// link opens the bag on enhancing. Both ways out lower the flag; any other way leaves it up for the next stage battle.
class BattlePromptPanelBase : public BasePanel {
public:
    struct Look {
        double backgroundWidth;  // as the background is laid
        double textWidth, textY;
        int textSize, linkSize;
        const char *buttonSkin, *star;
        int buttonLabelSize;
        double buttonY;
        double starY, starSpacing;  // from one star's left edge to the next
    };

    Ref<TextField> advice;
    Ref<Button> gotItButton;

protected:
    void willShow() override;
    explicit BattlePromptPanelBase(Look&&) = delete;
    explicit BattlePromptPanelBase(const Look& look) : BasePanel(PanelType::PANEL_BATTLE_PROMPT, false), look_(look) {}
    virtual void setBackground() = 0;
    /// Lowers the flag that the server raised: the player has read the advice.
    virtual void lowerFlag() = 0;

private:
    void initPanel() final;
    void lightStars(std::size_t count);
    void enhance();
    void gotIt();

    const Look& look_;
    std::vector<Ref<Bitmap>> stars_;
};

/// Opened as a prompt panel.
class BattlePromptPanel final : public BattlePromptPanelBase {
public:
    BattlePromptPanel();

private:
    void setBackground() override { initPromptBG(); }
    void lowerFlag() override;
};

class WebBattlePromptPanel final : public BattlePromptPanelBase {
public:
    WebBattlePromptPanel();

private:
    void setBackground() override { initBattlePromptBG(); }
    void lowerFlag() override;
};
