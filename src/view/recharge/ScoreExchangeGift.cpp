/*
 * Builds the exchange page and keeps its list, its pager and the player's points in step. The
 * pager decides which part of the list shows, and the fill callback turns a row's place on the
 * page into an index into the stored list. A pick sends the prize id with the activity id of the
 * page set last.
 */
#include "view/recharge/ScoreExchangeGift.h"

#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"

void ScoreExchangeGiftBase::initUI() {
    const Look& frame = look();
    initCurrentScoreTxt();
    initScoreShap();
    initActivityRewardTxt();
    initListBg();
    initShap();
    rows_ = RowList<ScoreExchangeGiftItem>::create(
        {.step = {0, frame.rows.pager.rowStep}},
        {.make = {this,
                  [this] {
                      return make<ScoreExchangeGiftItem>(
                          Callback<void(int)>{this, [this](int prizeId) {
                                                  AllactivityCGMessage::CG_ACTIVITY_SCORE_PRIZE(prizeId, activityId_);
                                              }});
                  }},
         .fill = {this, [this](ScoreExchangeGiftItem& row, int i) {
                      // Here i counts within the shown page: with 4 as the first index on the
                      // page, row 1 shows prize 5.
                      row.setData(prizes_.at(std::size_t(pages_->firstOnPage() + i)), score());
                  }}});
    pages_ = add(HeldRowPager::create(frame.rows, rows_), frame.rowsPlace);
}

void ScoreExchangeGiftBase::setData(const gc::GC_ACTIVITY_SCORE_PRIZE& page, int activityId) {
    activityId_ = activityId;
    // The list is replaced before the pager gets the new count, since the fill callback indexes
    // this list with checked access.
    prizes_ = page.prizes;
    setTexts(page.timeText, page.introduction);
    changeScore(score());
    pages_->hold(int(prizes_.size()), ShownPage::First);
}

/// Each "Pick" is tested again against the points of this moment, on the page that shows.
void ScoreExchangeGiftBase::setItemListData() { pages_->refill(); }
