/*
 * Declares the window for expanding a branch: a base that holds the widgets and all behaviour, and
 * two final classes that only choose a background and a look.
 */
#pragma once

#include <array>

#include "shell/Long.h"
#include "view/common/frame/BasePanel.h"
#include "view/company/IDimensionPanel.h"

class GameImage;
namespace gc {
struct GC_BRANCH_EXPANSION_PNAL;
}

/// What it takes and brings to expand a branch to its next scale. Red only informs: the server decides.
class DimensionPanelBase : public BasePanel, public IDimensionPanel {
public:
    void setData(const gc::GC_BRANCH_EXPANSION_PNAL& offer) override;

    // Coordinates are the window's own. The text rows take their left edge from icon and their
    // right edge from ground.
    struct Look {
        const char* buttonSkin;
        int textSize, headingSize;
        Rect ground, icon;
        double rowHeight, buttonY, scalesY;
    };

protected:
    DimensionPanelBase() : BasePanel(PanelType::PANEL_SUBCOMPANY_DIMENSION, false) {}
    void layOut(const Look& look);

private:
    void expand();

    // Branch of the latest offer, which expand names in its request.
    Long branchId_;
    int textSize_ = 0;
    Ref<GameImage> icon_;
    Ref<TextField> material_, change_, condition_;
    // The current scale first, then the next one, in the order of the offer's list.
    std::array<Ref<TextField>, 2> scales_;
};

class DimensionPanel final : public DimensionPanelBase {
    void initPanel() override;
};

class WebSubcompanyDimensionPanel final : public DimensionPanelBase {
    void initPanel() override;
};
