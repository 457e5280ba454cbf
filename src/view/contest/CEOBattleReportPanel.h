#pragma once

#include <optional>

#include "net/message/data/CeoContestData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/contest/ContestRequests.h"
#include "view/contest/ICEOBattleReportPanel.h"

class Button;
class CEOBattleNameWithTips;
namespace gc {
struct GC_CEOWAR_GET_REPORT_LIST;
}

/// The games of one pairing of the bracket, up to five: each game's number, its winner and its replay, under the two
/// players and their score.
class CEOBattleReportPanelBase : public BasePanel, public ICEOBattleReportPanel {
public:
    static constexpr int ITEMS = 5;

    class ListItem final : public Sprite {
    public:
        struct Look {
            Rect label, name, won;
            Point check;  // phone: the Check button
            Rect link;    // tablet: the Check link, or No Report
            bool button;
            double ruleY, ruleLength;
            int textSize;
        };
        /// A game, or a place for a game to come.
        struct Entry {
            std::optional<CeoWarReportInfoData> game;  // none while it waits
            int index = 0;
        };
        ListItem(Look&&, Callback<>) = delete;
        /// `back` leads the result window of a game's replay back to the pairing.
        ListItem(const Look& look, Callback<> back) : look_(look), back_(std::move(back)) {}
        void setData(const std::optional<Entry>& entry);
        void clear();
        CEOBattleNameWithTips* name() const { return name_; }
        Button* check() const { return check_; }
        TextField* link() const { return link_; }
        TextField* won() const { return won_; }
        TextField* label() const { return label_; }

    private:
        void build() override;
        void lookGame();

        const Look& look_;
        Callback<> back_;
        std::optional<Entry> entry_;
        Ref<TextField> label_, won_, link_;
        Ref<CEOBattleNameWithTips> name_;
        Ref<Button> check_;
    };

    struct Look {
        const char *background, *box, *infoFrame;
        Rect listBox, infoBox, info;
        RowLook rows;
        Point rowsAt;
        ListItem::Look row;
        int textSize;
        bool clearsOnClose;
    };

    /// Before the request of a pairing's games: the pairing that the replays of this window return to.
    void expect(const ContestRequests::LookNode& pairing) override { pairing_ = pairing; }
    void setData(const gc::GC_CEOWAR_GET_REPORT_LIST& report) override;
    RowList<ListItem>* rows() const { return rows_; }
    TextField* info() const { return info_; }

protected:
    void willShow() override;
    void didClose() override;
    CEOBattleReportPanelBase(Look&&) = delete;
    explicit CEOBattleReportPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_REPORT, false), look_(look) {}

private:
    void initPanel() override;
    Ref<ListItem> makeRow();
    void fillRow(ListItem& row, int index);
    void backFromReplay();

    const Look& look_;
    ContestRequests::LookNode pairing_;
    std::vector<ListItem::Entry> entries_;  // from the top
    Ref<RowList<ListItem>> rows_;
    Ref<TextField> info_;
};

class CEOBattleReportPanel final : public CEOBattleReportPanelBase {
public:
    CEOBattleReportPanel();
};

class WebCEOBattleReportPanel final : public CEOBattleReportPanelBase {
public:
    WebCEOBattleReportPanel();
};
