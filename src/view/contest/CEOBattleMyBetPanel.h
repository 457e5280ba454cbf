#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

#include "net/message/data/CeoContestData.h"
#include "view/contest/ICEOBattleMyBetPanel.h"
class Bitmap;
class NineSlice;
class Shape;
namespace gc {
struct GC_CEOWAR_MY_BET;
}

/// The player's bets with their outcomes, newest first, and a line of all of them. The window has room for four.
class CEOBattleMyBetPanelBase : public BasePanel, public ICEOBattleMyBetPanel {
public:
    static constexpr int ITEMS = 4;

    /// One bet: its list and step, and what was bet on whom and what came of it.
    class ListItem final : public Sprite {
    public:
        struct Look {
            double stageWidth, detailX, detailWidth;
            double textsY;  // from the row's top
            double ruleY, ruleLength;
            int textSize;
            double leading;  // of the details
        };
        ListItem(Look&&) = delete;
        explicit ListItem(const Look& look) : look_(look) {}
        /// Null hides it.
        void setData(const CeoWarMyBetInfoData* bet, bool oneLine, bool ruled);
        TextField* detail() const { return detail_; }
        Shape* rule() const { return rule_; }
        /// How much lower than the table puts it the rule stands, under details that run longer than their place.
        double overrun() const;

    private:
        void build() override;

        const Look& look_;
        Ref<TextField> changci_, detail_;
        Ref<Shape> rule_;
    };

    struct Look {
        const char *background, *box;
        Rect listBox, summaryBox;
        Point header;
        int headerSize;
        RowLook rows;
        Point rowsAt;
        ListItem::Look row;
        bool lastRuled;  // the last row draws its rule too
        Rect summary;
        int textSize;
        bool oneLine;  // the details and the summary in their short form
        const char* closeSkin;
        Point closeAt;
        const char* moreMark;  // under the list, while bets lie below its view
        Point moreMarkAt;
    };

    void setData(const gc::GC_CEOWAR_MY_BET& bets) override;
    RowList<ListItem>* itemList() const { return itemList_; }
    TextField* infoTxt() const { return infoTxt_; }
    NineSlice* listBox() const { return listBox_; }
    NineSlice* summaryBox() const { return summaryBox_; }
    Bitmap* moreMark() const { return moreMark_; }

protected:
    void willShow() override;
    CEOBattleMyBetPanelBase(Look&&) = delete;
    explicit CEOBattleMyBetPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_MY_BET, false), look_(look) {}

private:
    void initPanel() override;
    void fillRow(ListItem& row, int index);
    void closePanel() { close(); }
    void showMoreMark();

    const Look& look_;
    std::vector<CeoWarMyBetInfoData> bets_;  // newest first, at most four
    Ref<RowList<ListItem>> itemList_;
    Ref<TextField> infoTxt_;
    Ref<NineSlice> listBox_, summaryBox_;
    Ref<Bitmap> moreMark_;
};

class CEOBattleMyBetPanel final : public CEOBattleMyBetPanelBase {
public:
    CEOBattleMyBetPanel();
};

class WebCEOBattleMyBetPanel final : public CEOBattleMyBetPanelBase {
public:
    WebCEOBattleMyBetPanel();
};
