#pragma once

#include <array>

#include "net/message/data/CeoContestData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/contest/ICEOBattleRecordPanel.h"

class Button;
class CEOBattleNameWithTips;
namespace gc {
struct GC_CEOWAR_MY_REPORT_STAGE2;
}

/// The player's pairings after the preliminary, newest first: the stage, the opponent, the score in games and a
/// replay for each game; and the server's status below.
class CEOBattleRecordPanelBase : public BasePanel, public ICEOBattleRecordPanel {
public:
    static constexpr int MARKS = 5;

    class ListItem final : public Sprite {
    public:
        struct Look {
            Rect stage, score, name;
            Rect prepare;     // phone: the caption of the second line; empty for none
            Point marks;      // phone: the first of the five marks
            double markStep;  // 0: the tablet's links
            Rect links;
            std::optional<Color> nameColor;
            double ruleY, ruleLength;
            int textSize;
            bool stageBold;  // the phone's two-line rows head with it; the tablet's one line is plain throughout
        };
        ListItem(Look&&) = delete;
        explicit ListItem(const Look& look) : look_(look) {}
        void setData(const CeoWarMyReportListInfoData& pairing);
        CEOBattleNameWithTips* name() const { return name_; }
        Button* mark(int i) const { return winMC_.at(std::size_t(i)); }
        TextField* stage() const { return stage_; }
        TextField* score() const { return score_; }
        TextField* links() const { return links_; }

    private:
        void build() override;
        void lookGame(Button* mark);

        const Look& look_;
        Ref<TextField> stage_, score_, links_;
        Ref<CEOBattleNameWithTips> name_;
        std::array<Ref<Button>, MARKS> winMC_;
        std::vector<CeoWarMyReportInfoData> games_;  // of the marks
    };

    struct Look {
        const char *background, *box, *infoFrame;
        Rect listBox, infoBox;
        Point header;
        std::string headerText;  // empty for none
        int headerSize;
        RowLook rows;
        Point rowsAt;
        ListItem::Look row;
        Rect info;
        int initialInfo;  // the text before the first answer; 0 for none
        int textSize;
    };

    void setData(const gc::GC_CEOWAR_MY_REPORT_STAGE2& record) override;
    RowList<ListItem>* rows() const { return rows_; }
    TextField* info() const { return info_; }

protected:
    void willShow() override;
    CEOBattleRecordPanelBase(Look&&) = delete;
    explicit CEOBattleRecordPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_MY_RECORD, false), look_(look) {}

private:
    void initPanel() override;
    void fillRow(ListItem& row, int index);

    const Look& look_;
    std::vector<CeoWarMyReportListInfoData> pairings_;  // newest first
    Ref<RowList<ListItem>> rows_;
    Ref<TextField> info_;
};

class CEOBattleRecordPanel final : public CEOBattleRecordPanelBase {
public:
    CEOBattleRecordPanel();
};

class WebCEOBattleRecordPanel final : public CEOBattleRecordPanelBase {
public:
    WebCEOBattleRecordPanel();
};
