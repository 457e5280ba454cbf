#pragma once

#include "components/ButtonType.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/tower/IMedalExchangePanel.h"
#include "view/tower/MedalListItem.h"

class Button;
class TextField;

/// The tower's shop of gold stars: the balance of one money, the offers two by two, and the way to the add-star
/// window. The server decides every price and whether an offer can be bought. Closed over the tower, it asks for the
/// tower again, so that the tower shows what the exchange has changed.
class MedalExchangePanelBase : public BasePanel, public IMedalExchangePanel {
public:
    struct Look {
        const char *background, *area;
        ButtonType starsKind;
        Rect areaBox;
        Rect balance;
        Point list;
        Size view;
        double column, rowHeight;  // from one tile to the one beside it, and to the one below
        Point starsAdd;
        int balanceSize, starsSize;
        const MedalListItem::Look* row;
    };

    void setData(const gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL& message) override;

    Ref<RowList<MedalListItem>> offers;
    Ref<Button> starsAdd;

protected:
    void willShow() override;
    void willClose() override;
    MedalExchangePanelBase(Look&&) = delete;
    explicit MedalExchangePanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_MEDAL_EXCHANGE, false), look_(look) {}

private:
    void initPanel() override;
    Ref<MedalListItem> newRow();
    void fill(MedalListItem& row, int index);

    const Look& look_;
    Ref<TextField> balance_;
    std::vector<GoldStarShopInfoData> medals_;
};

class MedalExchangePanel final : public MedalExchangePanelBase {
public:
    MedalExchangePanel();
};

class WebMedalExchangePanel final : public MedalExchangePanelBase {
public:
    WebMedalExchangePanel();
};
