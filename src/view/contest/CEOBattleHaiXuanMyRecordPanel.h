/*
 * Declares the panel of the player's preliminary games: a base class with all the behaviour, its
 * row type, and two final classes that choose the phone's or the tablet's look. The looks are held
 * by reference from the panel down to the row, so they must live as long as the panel does.
 */
#pragma once

#include <array>
#include <optional>

#include "net/message/data/CeoContestData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/contest/ICEOBattleHaiXuanMyRecordPanel.h"

class Button;
class CEOBattleNameWithTips;
namespace gc {
struct GC_CEOWAR_MY_REPORT_STAGE1;
}

/// The player's games of the daily preliminary, newest first, each of which replays; and the server's two lines.
class CEOBattleHaiXuanMyRecordPanelBase : public BasePanel, public ICEOBattleHaiXuanMyRecordPanel {
public:
    // One game's row. It is built empty from its look and gets its content from setData, which may
    // be called again for another game.
    class ListItem final : public Sprite {
    public:
        struct Look {
            Rect label, name, score;
            Point mark;   // phone: the win or lose mark
            Rect result;  // tablet: the word, a link
            bool marks;
            double ruleY, ruleLength;
            int textSize;
        };
        // Refuses a temporary look at compile time, since look_ would be left referring to a
        // destroyed object.
        ListItem(Look&&) = delete;
        explicit ListItem(const Look& look) : look_(look) {}
        void setData(const CeoWarMyReportListInfoData& game);
        TextField* label() const { return label_; }
        CEOBattleNameWithTips* name() const { return name_; }
        // Null on the tablet, as result() is null on the phone; callers have to check.
        Button* mark() const { return winMC_; }
        TextField* result() const { return result_; }
        TextField* score() const { return score_; }

    private:
        void build() override;
        void lookGame();

        const Look& look_;
        Ref<TextField> label_, score_, result_;
        Ref<CEOBattleNameWithTips> name_;
        Ref<Button> winMC_;
        // Empty for a bye, which makes a tap on the mark do nothing.
        std::optional<Long> report_;  // what the mark replays
    };

    struct Look {
        const char *background, *box;
        Rect listBox, infoBox;
        std::array<Point, 4> headers;  // over the columns
        int headerSize;
        RowLook rows;
        Point rowsAt;
        // Handed by reference to the rows, so it has to stay in place while they exist.
        ListItem::Look row;
        Rect info;
        int textSize;
        const char* closeSkin;
        Point closeAt;
    };

    void setData(const gc::GC_CEOWAR_MY_REPORT_STAGE1& record) override;
    RowList<ListItem>* rows() const { return rows_; }
    TextField* info() const { return info_; }

protected:
    void willShow() override;
    // As with the row, a temporary look would dangle once the constructor had returned.
    CEOBattleHaiXuanMyRecordPanelBase(Look&&) = delete;
    explicit CEOBattleHaiXuanMyRecordPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_HAI_XUAN_RECORD, false), look_(look) {}

private:
    void initPanel() override;
    void fillRow(ListItem& row, int index);

    const Look& look_;
    // An own copy whose index is the row's index; it changes together with the list's row count.
    std::vector<CeoWarMyReportListInfoData> games_;  // newest first
    Ref<RowList<ListItem>> rows_;
    Ref<TextField> info_;
};

class CEOBattleHaiXuanMyRecordPanel final : public CEOBattleHaiXuanMyRecordPanelBase {
public:
    CEOBattleHaiXuanMyRecordPanel();
};

class WebCEOBattleHaiXuanMyRecordPanel final : public CEOBattleHaiXuanMyRecordPanelBase {
public:
    WebCEOBattleHaiXuanMyRecordPanel();
};
