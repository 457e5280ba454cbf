#pragma once

#include "net/message/data/SpendingData.h"
#include "view/common/frame/BasePanel.h"
#include "view/recharge/IConsumeGuidePanel.h"

class GameImage;
class TextField;
namespace gc {
struct GC_NEW_GUY_COST_PANEL;
}

/// The cards of the spending guide: an offer with its picture and a button that leads to where it is spent.
class ConsumeGuideCard final : public Sprite {
public:
    struct Look {
        const char* background;
        Point icon, button;
        Rect name, description, hint;
        int textSize;
        const char* buttonSkin;
    };

    ConsumeGuideCard(Look&&, Callback<void(int)>) = delete;
    ConsumeGuideCard(const Look& look, Callback<void(int)> go) : look_(look), go_(std::move(go)) {}
    void setData(const CostInfoData& offer);
    Button* goButton() const { return button_; }

private:
    void build() override;

    const Look& look_;
    Callback<void(int)> go_;  // with the offer's kind
    CostInfoData offer_;
    Ref<GameImage> icon_;
    Ref<TextField> name_, description_, hint_;
    Ref<Button> button_;
};

/// The spending guide of a new server: a banner of the day, an introduction and two offers, each of which leads to
/// where it is spent. The server fills it as it opens it; the guide asks for nothing.
class ConsumeGuidePanelBase : public BasePanel, public IConsumeGuidePanel {
public:
    struct Look {
        const char* background;
        const char* bannerPrefix;  // followed by the day
        Point banner;
        Rect introduction;
        ConsumeGuideCard::Look card;
        Point cards[2];
        int textSize;
    };

    void setData(const gc::GC_NEW_GUY_COST_PANEL& guide) override;
    ConsumeGuideCard* card(int index) const { return cards_.at(std::size_t(index)); }

protected:
    ConsumeGuidePanelBase(Look&&) = delete;
    explicit ConsumeGuidePanelBase(const Look& look) : BasePanel(PanelType::PANEL_CONSUME_GUIDE, false), look_(look) {}

private:
    void initPanel() override;
    void goTo(int kind);

    const Look& look_;
    Ref<Bitmap> banner_;
    Ref<TextField> introduction_;
    std::array<Ref<ConsumeGuideCard>, 2> cards_;
};

class ConsumeGuidePanel final : public ConsumeGuidePanelBase {
public:
    ConsumeGuidePanel();
};

class WebConsumeGuidePanel final : public ConsumeGuidePanelBase {
public:
    WebConsumeGuidePanel();
};
