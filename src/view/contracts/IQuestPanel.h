#pragma once

/// `PANEL_MAIN_QUEST`
class IQuestPanel {
public:
    virtual ~IQuestPanel() = default;
    /// Redraws the current tab, and adds the daily quests once the player's level allows them.
    virtual void refresh() = 0;
    /// Celebrates a quest that was handed in; the sound plays even while the window is hidden.
    virtual void playSuccessEffect() = 0;
};
