#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/recharge/IMonthCardPanel.h"

class ButtonWithEffectWithTips;
class GameImage;
namespace gc {
struct GC_MOTH_CARD_PANEL;
}

/// The month card: a button that takes the card into use, one that collects the day's reward, and two lines. The
/// server enables each button and words its tooltip and the lines; the offer is drawn in the pictures.
class MonthCardPanelBase : public BasePanel, public IMonthCardPanel {
public:
    struct Picture {
        const char* key;
        Point place;
    };
    struct Look {
        const char* background;
        Picture pictures[7];  // the titles, the glow and the four descriptions
        Point use, collect;
        const char* buttonSkin;
        Rect daysLeft, note;
        int textSize;
        Color ink;       // of the two lines, for the ground that they lie on
        bool secretary;  // the body of a secretary beside the offer
        Point secretaryPlace;
    };

    void setData(const gc::GC_MOTH_CARD_PANEL& card) override;
    ButtonWithEffectWithTips* useButton() const { return use_; }
    ButtonWithEffectWithTips* collectButton() const { return collect_; }

protected:
    MonthCardPanelBase(Look&&) = delete;
    explicit MonthCardPanelBase(const Look& look) : BasePanel(PanelType::PANEL_MONTH_CARD, false), look_(look) {}

private:
    void initPanel() override;
    static void setButton(ButtonWithEffectWithTips& button, bool enabled, const std::string& tip);

    const Look& look_;
    Ref<ButtonWithEffectWithTips> use_, collect_;
    Ref<TextField> daysLeft_, note_;
    Ref<GameImage> secretary_;
};

class MonthCardPanel final : public MonthCardPanelBase {
public:
    MonthCardPanel();
};

class WebMonthCardPanel final : public MonthCardPanelBase {
public:
    WebMonthCardPanel();
};
