#pragma once

#include <string>

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/ActivityBar.h"
#include "view/common/lists/RowList.h"

/// A window of events, one `ActivityBar` each, four in view: the server's event list and the chamber's. Its feature
/// gives the title, the bars' count and content from its model, and the request of Join.
class ActivityBarPanel : public BasePanel {
public:
    struct Look {
        const char* background;
        ActivityBar::Look bar;
        Point barsPlace;
    };

    Ref<RowList<ActivityBar>> bars;

protected:
    ActivityBarPanel(PanelType type, Look&&, void (*)(int)) = delete;
    ActivityBarPanel(PanelType type, const Look& look, void (*join)(int activityId))
        : BasePanel(type, false), look_(look), join_(join) {}

    /// Its background, title, close button and bars; a feature's hook calls it first.
    void initPanel() override;
    /// Draws the list that the model holds, and keeps the bars where they were scrolled.
    void drawList();

    virtual std::string title() const = 0;
    virtual int count() const = 0;
    virtual void fillBar(ActivityBar& bar, int index) = 0;

private:
    const Look& look_;
    void (*const join_)(int);
};

/// The server's event list of each tree.
inline constexpr ActivityBarPanel::Look phoneEventList{
    .background = "panel522_442Bg",
    .bar = {.ground = "blackRectBg",
            .iconFrame = nullptr,
            .size = {480, 88},
            .textSize = 18,
            .joinSkin = "buttonshortRed",
            .joinHit = 1,
            .strip = "phonejoinActivityEffect"},
    .barsPlace = {21, 70},
};
inline constexpr ActivityBarPanel::Look tabletEventList{
    .background = "web328_381PanelBg",
    .bar = {.ground = "webBlackRectBg",
            .iconFrame = nullptr,
            .size = {300, 72},
            .textSize = 12,
            .joinSkin = "webbuttonshortRed",
            .joinHit = 1,
            .strip = "joinActivityEffect"},
    .barsPlace = {14, 50},
};

/// The same list with a frame under each icon, and a Join that takes touches over `joinHit` of its size.
constexpr ActivityBarPanel::Look framedIcons(ActivityBarPanel::Look look, const char* iconFrame, double joinHit) {
    look.bar.iconFrame = iconFrame;
    look.bar.joinHit = joinHit;
    return look;
}
