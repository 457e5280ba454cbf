#pragma once

#include <vector>

#include "net/message/data/TeamBattleData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/tvtwar/IBattle3v3ScoreRankPanel.h"

namespace gc {
struct GC_TVT_SCORE_RANK;
}

/// `PANEL_3V3_SCORE_RANK`: every ranked player of the local 3v3 war with his points, and the player's own points
/// and rank. Each ranking the server sends opens it, or refreshes it where it shows.
class Battle3v3ScoreRankPanelBase : public BasePanel, public IBattle3v3ScoreRankPanel {
public:
    class ListItem;
    struct Look {
        const char *background, *listGround;
        const char* plate;  // under the own points and rank; none on the phone
        Rect list;
        double rowHeight;
        Rect header;      // the heading line: its columns' x and width are the rows'
        int headingSize;  // a plain field's 32, where the line between the title and the list holds it
        int headerText;   // 0: no rank column in the header
        Rect rankColumn, nameColumn, pointsColumn;  // in a row; an empty rank column joins the rank to the name
        bool shortPoints;                           // 123456 as "12" and the ten-thousand word
        Rect ownPoints, ownRank;
        double plateMargin;  // between a plate's edges and its text
        double captionGap;   // from a caption's text to its value
        Color ownColor;      // of the own points and rank, on the window's ground or on their plates
        int textSize;
    };

    void setPanelData(const gc::GC_TVT_SCORE_RANK& rank) override;

    Ref<RowList<ListItem>> mItems;
    Ref<TextField> mScoreTxt, mRankTxt;

protected:
    explicit Battle3v3ScoreRankPanelBase(Look&&) = delete;
    explicit Battle3v3ScoreRankPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_3V3_SCORE_RANK, false), look_(look) {}

private:
    void initPanel() final;
    Ref<ListItem> makeRow();
    void fillRow(ListItem& row, int index);

    const Look& look_;
    std::vector<TvtScoreInfoData> ranking_;
};

/// A ranked player.
class Battle3v3ScoreRankPanelBase::ListItem final : public Sprite {
public:
    explicit ListItem(Look&&) = delete;
    explicit ListItem(const Look& look) : look_(look) {}

    void setData(int rank, const TvtScoreInfoData& player);

    Ref<TextField> rank, name, points;

private:
    void build() override;

    const Look& look_;
};

class Battle3v3ScoreRankPanel final : public Battle3v3ScoreRankPanelBase {
public:
    Battle3v3ScoreRankPanel();
};

class WebBattle3v3ScoreRankPanel final : public Battle3v3ScoreRankPanelBase {
public:
    WebBattle3v3ScoreRankPanel();
};
