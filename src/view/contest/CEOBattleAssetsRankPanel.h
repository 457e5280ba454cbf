/*
 * Declares a window that shows the contest's price ranking as a list of rows. The base class holds
 * the behaviour and takes its sizes, pictures and places from a Look, of which it keeps only a
 * reference; the two final classes add nothing but a constructor. The ranking is held in a vector
 * of the panel's own, and fillRow is handed a row together with the index to fill it by.
 */
#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

#include "net/message/data/CeoContestData.h"
#include "view/contest/ICEOBattleAssetsRankPanel.h"
class CEOBattleNameWithTips;

/// The contest's players with their prices, in the server's order, ranked by their place in it.
class CEOBattleAssetsRankPanelBase : public BasePanel, public ICEOBattleAssetsRankPanel {
public:
    class ListItem final : public Sprite {
    public:
        struct Look {
            double rankWidth, nameX, nameWidth, priceX, priceWidth, height;
            double ruleY, ruleLength;
            int textSize;
        };
        // The item keeps a reference to its look, so a temporary, gone once the call is over, is
        // refused at compile time.
        ListItem(Look&&) = delete;
        explicit ListItem(const Look& look) : look_(look) {}
        void setData(const CeoWarPriceRankInfoData& player, int rank);
        CEOBattleNameWithTips* name() const { return nameTxt_; }
        TextField* rank() const { return rankTxt_; }
        TextField* price() const { return assetsTxt_; }

    private:
        void build() override;

        const Look& look_;
        Ref<TextField> rankTxt_, assetsTxt_;
        Ref<CEOBattleNameWithTips> nameTxt_;
    };

    struct Look {
        const char *background, *box;
        Rect listBox;
        Point header;
        std::string headerText;
        int headerSize;
        RowLook rows;
        Point rowsAt;
        ListItem::Look row;
    };

    void setData(const std::vector<CeoWarPriceRankInfoData>& ranking) override;
    RowList<ListItem>* items() const { return items_; }

protected:
    void willShow() override;
    // Refused as in ListItem: the look has to outlive the panel.
    CEOBattleAssetsRankPanelBase(Look&&) = delete;
    explicit CEOBattleAssetsRankPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_ASSETS_RANK, false), look_(look) {}

private:
    void initPanel() override;
    void fillRow(ListItem& row, int index);

    const Look& look_;
    std::vector<CeoWarPriceRankInfoData> data_;
    Ref<RowList<ListItem>> items_;
};

class CEOBattleAssetsRankPanel final : public CEOBattleAssetsRankPanelBase {
public:
    CEOBattleAssetsRankPanel();
};

class WebCEOBattleAssetsRankPanel final : public CEOBattleAssetsRankPanelBase {
public:
    WebCEOBattleAssetsRankPanel();
};
