/*
 * Lists the ranked players with their points, and below them the player's own points and rank.
 * `setPanelData` copies the ranking into `ranking_` and gives the row list its count; the list
 * gets its rows through `makeRow` and `fillRow`, which reads `ranking_` by index. The copy
 * therefore has to be in place before the count is set. The Look chooses the columns: with an
 * empty rank column the place is written in front of the name.
 */
#include "view/tvtwar/Battle3v3ScoreRankPanel.h"

#include "lang/Texts.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr Battle3v3ScoreRankPanelBase::Look phoneLook{
    .background = "panel522_442Bg",
    .listGround = "blackRectBg",
    .plate = nullptr,
    .list = {26, 116, 470, 230},
    .rowHeight = 40,
    .header = {26, 76, 470, 38},
    .headingSize = 32,
    .headerText = 20116,  // Rank
    .rankColumn = {0, 4, 80, 32},
    .nameColumn = {80, 4, 230, 32},
    .pointsColumn = {310, 4, 160, 32},
    .shortPoints = true,
    .ownPoints = {40, 370, 220, 32},
    .ownRank = {280, 370, 200, 32},
    .plateMargin = 0,
    .captionGap = 8,
    .ownColor = 0x000000,  // a plain field's, on the light ground
    .textSize = 22,
};
constexpr Battle3v3ScoreRankPanelBase::Look tabletLook{
    .background = "web308_314PanelBg",
    .listGround = "webBlackRectBg",
    .plate = "webSecretaryNameBg",
    .list = {14, 66, 280, 190},
    .rowHeight = 24,
    .header = {14, 44, 280, 20},
    .headingSize = 13,
    .headerText = 0,
    .rankColumn = {},
    .nameColumn = {6, 3, 180, 20},
    .pointsColumn = {186, 3, 90, 20},
    .shortPoints = false,
    .ownPoints = {14, 270, 148, 24},  // the wider, for the longer caption
    .ownRank = {166, 270, 128, 24},
    .plateMargin = 6,
    .captionGap = 4,
    .ownColor = 0xFFFFFF,  // on the dark plates
    .textSize = 13,
};

constexpr Color separator = 0x8899AA;

/// A column's place in the heading line.
Rect headingOf(const Rect& column, const Rect& header) {
    // Takes x and width from the column, y and height from the heading line: the phone's name
    // column {80, 4, 230, 32} gives {106, 76, 230, 38}. Titles stand over their columns only while
    // `header.x` equals `list.x`, as it does in both looks.
    return {header.x + column.x, header.y, column.width, header.height};
}

}  // namespace

Battle3v3ScoreRankPanel::Battle3v3ScoreRankPanel() : Battle3v3ScoreRankPanelBase(phoneLook) {}
WebBattle3v3ScoreRankPanel::WebBattle3v3ScoreRankPanel() : Battle3v3ScoreRankPanelBase(tabletLook) {}

void Battle3v3ScoreRankPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(20115));  // Pts Rank
    showCloseBtn();
    // One bold line, its titles over the columns, each standing as its column's texts do.
    const Label heading{.size = look.headingSize, .bold = true};
    Label headingInTheMiddle = heading;
    // The same test as in `ListItem::build`, so that titles and texts are aligned alike: the
    // phone's rank column is 80 wide and centres them, the tablet's is empty and sets them left.
    headingInTheMiddle.align = look.rankColumn.width > 0 ? Align::Center : Align::Left;
    // The title hangs on `headerText`, the field in the rows on the width of `rankColumn`, so a
    // Look has to set or clear both together.
    if (look.headerText != 0) addLabel(this, tr(look.headerText), headingOf(look.rankColumn, look.header), heading);
    addLabel(this, tr(20117), headingOf(look.nameColumn, look.header), headingInTheMiddle);    // Player
    addLabel(this, tr(20118), headingOf(look.pointsColumn, look.header), headingInTheMiddle);  // Pts
    addFrame(this, look.listGround, look.list);
    mItems = add(RowList<ListItem>::create({.step = {0, look.rowHeight}, .view = {look.list.width, look.list.height}},
                                           {.make = {this, &Battle3v3ScoreRankPanelBase::makeRow},
                                            .fill = {this, &Battle3v3ScoreRankPanelBase::fillRow}}),
                 look.list.topLeft());
    // The plates are added before the texts, so that they lie under them.
    if (look.plate) {
        addFrame(this, look.plate, look.ownPoints);
        addFrame(this, look.plate, look.ownRank);
    }
    const Label own{.size = look.textSize, .color = look.ownColor};
    const RowOptions row{.gap = look.captionGap};
    // The negative inflation keeps the text off the plate's ends: with a margin of 6 the tablet's
    // {14, 270, 148, 24} becomes {20, 270, 136, 24}. The phone has no plates and a margin of 0.
    mScoreTxt = addLabelRow(this, tr(20119) + ":", look.ownPoints.inflated(-look.plateMargin, 0), own, row);  // My Pts
    mRankTxt = addLabelRow(this, tr(20116) + ":", look.ownRank.inflated(-look.plateMargin, 0), own, row);     // Rank
}

void Battle3v3ScoreRankPanelBase::setPanelData(const gc::GC_TVT_SCORE_RANK& rank) {
    // The player's own values stay plain numbers in both trees.
    mScoreTxt->setText(std::to_string(rank.ownScore));
    mRankTxt->setText(std::to_string(rank.ownRank));
    // A copy, so that `fillRow` does not depend on the message after this call. An empty ranking
    // sets the count to 0.
    ranking_ = rank.ranking;
    mItems->setCount(int(ranking_.size()));
}

Ref<Battle3v3ScoreRankPanelBase::ListItem> Battle3v3ScoreRankPanelBase::makeRow() { return make<ListItem>(look_); }

void Battle3v3ScoreRankPanelBase::fillRow(ListItem& row, int index) {
    // The place is the position in the server's order, not a value of the player: index 0 is shown
    // as 1. `at` throws should the list ever ask for an index beyond the ranking.
    row.setData(index + 1, ranking_.at(std::size_t(index)));
}

void Battle3v3ScoreRankPanelBase::ListItem::build() {
    const Look& look = look_;
    // The phone's name and points stand centred in their columns; the rank, and the tablet's two columns, plain.
    const bool centred = look.rankColumn.width > 0;
    const Label plain{.size = look.textSize, .color = 0xFFFFFF};
    const Label inTheMiddle{.size = look.textSize, .color = 0xFFFFFF, .align = centred ? Align::Center : Align::Left};
    // Without a rank column `rank` stays null, which is how `setData` knows to join the place to
    // the name.
    if (look.rankColumn.width > 0) rank = addLabel(this, "", look.rankColumn, plain);
    name = addLabel(this, "", look.nameColumn, inTheMiddle);
    points = addLabel(this, "", look.pointsColumn, inTheMiddle);
    const auto line = add(make<Shape>());
    // The line takes the last unit of the row's own height, y = 39 in the phone's 40, so it does
    // not reach into the next row.
    line->graphics().beginFill(separator, 0.5).drawRect(0, look.rowHeight - 1, look.list.width, 1).endFill();
}

void Battle3v3ScoreRankPanelBase::ListItem::setData(int place, const TvtScoreInfoData& player) {
    const Look& look = look_;
    if (rank) {
        rank->setText(std::to_string(place));
        showName(name, player.playerName);
    } else {
        // Place 3 and a shown name "abc" give "3.abc". The place is joined on inside the callback,
        // to the name as `showName` passes it, and the joined text is escaped as a whole.
        showName(name, player.playerName,
                 [&](const std::string& shown) { return escapeMarkup(std::to_string(place) + "." + shown); });
    }
    points->setText(look.shortPoints ? StringUtil::getMoneyString(player.tvtScore) : std::to_string(player.tvtScore));
}
