#pragma once

#include "view/dice/DiceScreens.h"

class PersonalTreasureView;

/// The personal dice on the phones.
class PersonalTreasureFace final : public DiceFace {
public:
    PersonalTreasureFace() : DiceFace(FaceType::FACE_PERSONAL_TREASURE) {}
    PersonalTreasureView* view() const;

private:
    Ref<DiceTable> makeTable() override;
};

/// The personal dice on the tablet and the web: "Earn More".
class WebPersonalTreasurePanel final : public DicePanel {
public:
    WebPersonalTreasurePanel() : DicePanel(PanelType::PANEL_PERSONAL_TREASURES, false) {}
    PersonalTreasureView* view() const;

private:
    std::string title() const override;
    Ref<DiceTable> makeTable() override;
};
