#pragma once

#include "net/message/data/ChipData.h"
#include "view/common/frame/BasePanel.h"

class Scroller;

/// The chip recipes, grouped by chip level, each marked learned or not. It opens on the server's answer to the
/// synthesis tab's recipe button, and shows the latest answer.
class ChipSkillBookPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Rect frame, scroller;
        double rowX, textX, textWidth;
        int textSize, recipeSize;
        double leading;
        const char *badgePrefix, *divider;
        double dividerX, dividerWidth;
    };

    /// Rebuilds the list from the groups, in the order received.
    void setData(const std::vector<ChipCompsitBooks>& groups);
    void show() override;

protected:
    ChipSkillBookPanelBase(Look&&) = delete;
    explicit ChipSkillBookPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CHIP_SKILL_BOOK, false), look_(look) {}
    void initPanel() override;
    virtual void afterClose() {}

private:
    /// One group at the top of the content; answers its height.
    double addGroup(Sprite* content, const ChipCompsitBooks& group, double y) const;

    const Look& look_;
    Ref<Scroller> scroller_;
};

class ChipSkillBookPanel final : public ChipSkillBookPanelBase {
public:
    ChipSkillBookPanel();
};

/// On the tablet the book takes the chip window's place, which comes back when the book closes.
class WebChipSkillBookPanel final : public ChipSkillBookPanelBase {
public:
    WebChipSkillBookPanel();

private:
    void afterClose() override;
};
