#pragma once

#include <cstddef>

#include "net/message/data/ChipData.h"
#include "view/chips/IChipSkillBookPanel.h"
#include "view/common/frame/BasePanel.h"

class Scroller;

/// The chip recipes, grouped by chip level, each marked learned or not. It opens on the server's answer to the
/// synthesis tab's recipe button, and shows the latest answer.
class ChipSkillBookPanelBase : public BasePanel, public IChipSkillBookPanel {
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

    /// A level holds the recipes of its few dozen chips; a longer book is cut here, some twenty windows of scrolling
    /// on the phone, so that an answer of thousands of lines does not stall the screen while it is laid out.
    static constexpr std::size_t mostRecipes = 300;

    void setData(const std::vector<ChipCompsitBooks>& groups) override;

protected:
    void willShow() override;
    ChipSkillBookPanelBase(Look&&) = delete;
    explicit ChipSkillBookPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CHIP_SKILL_BOOK, false), look_(look) {}
    void initPanel() override;
    virtual void afterClose() {}

private:
    /// One group at the top of the content, with as many of its recipes as are left to show; answers its height.
    double addGroup(Sprite* content, const ChipCompsitBooks& group, double y, std::size_t& recipesLeft) const;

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
