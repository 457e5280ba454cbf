#pragma once

#include "view/dice/DiceScreens.h"

class TreasuresView;

/// The chamber dice on the phones.
class TreasuresFace final : public DiceFace {
public:
    TreasuresFace() : DiceFace(FaceType::FACE_COMMERCE_TREASURE) {}
    TreasuresView* view() const;

private:
    Ref<DiceTable> makeTable() override;
};

/// The chamber dice on the tablet and the web: "Fortunate".
class WebTreasuresPanel final : public DicePanel {
public:
    WebTreasuresPanel() : DicePanel(PanelType::PANEL_COMMERCE_TREASURES, true) {}
    TreasuresView* view() const;

private:
    std::string title() const override;
    Ref<DiceTable> makeTable() override;
};
