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
    rows_ = add(make<PagedRows<ScoreExchangeGiftItem>>(
                    frame.rows,
                    PagedRows<ScoreExchangeGiftItem>::Source{
                        .make = {this,
                                 [this] {
                                     return make<ScoreExchangeGiftItem>(Callback<void(int)>{
                                         this, [this](int prizeId) {
                                             AllactivityCGMessage::CG_ACTIVITY_SCORE_PRIZE(prizeId, activityId_);
                                         }});
                                 }},
                        .fill = {this, [this](ScoreExchangeGiftItem& row,
                                              int i) { row.setData(prizes_.at(std::size_t(i)), score()); }}}),
                frame.rowsPlace);
}

void ScoreExchangeGiftBase::setData(const gc::GC_ACTIVITY_SCORE_PRIZE& page, int activityId) {
    activityId_ = activityId;
    prizes_ = page.prizes;
    setTexts(page.timeText, page.introduction);
    changeScore(score());
    rows_->setCount(int(prizes_.size()), true);
}

/// Each "Pick" is tested again against the points of this moment, on the page that shows.
void ScoreExchangeGiftBase::setItemListData() { rows_->refill(); }
