#pragma once

#include "net/message/s2c/MysteryshopGCMessage.h"
#include "platform/Clock.h"
#include "utils/CountDownTimer.h"
#include "view/common/lists/RowList.h"
#include "view/mall/MysteryGoodsRow.h"

class Button;
class TextField;

/// What the mystery shop shows in both trees: up to four goods, the luck list, the countdown to the server's next
/// change of the offer, and the refresh or the VIP hint. It fills from the offers that the server sends; as its screen
/// goes, it leaves the stage, and the countdown stops, and so does a pending request.
class MysteryShopView final : public Sprite {
public:
    struct Look {
        Rect heading, interval, time, cost, vipHint, luck, luckHeading;
        Point refresh, goods;
        Point goodsStep;
        int columns;
        int luckLines;                                  // 0 for all
        int costTextId, refreshLabelId, luckHeadingId;  // 0: no heading of text
        const char* luckPicture;                        // or a picture
        int timeBeforeId, costBeforeId;                 // 0 for an empty text
        bool asksWhenDue;  // an offer already due asks for the next one, else it only stops the countdown
        int textSize, smallSize;
        const char* refreshSkin;
        bool plainHead;          // the heading and the time stand as plain fields, where their bands hold one
        const char* luckGround;  // under the log, on which its inks read, or none
    };

    MysteryShopView(Look&&) = delete;
    explicit MysteryShopView(const Look& look)
        : look_(look), countDown_({this, &MysteryShopView::tick}, {this, &MysteryShopView::due}) {}

    void setData(const gc::GC_MYSTERY_SHOP_PANNEL& offer);
    int secondsLeft() const { return countDown_.leftTime; }
    TextField* luckList() const { return luck_; }
    TextField* heading() const { return heading_; }
    TextField* timeText() const { return time_; }
    Ref<Button> refreshBtn;

private:
    void build() override;
    void fillRow(MysteryGoodsRow& row, int index);
    void tick(int seconds);
    void due();
    void askAgain();
    void linkTapped(const std::string& link);
    void left();

    const Look& look_;
    CountDownTimer countDown_;
    Ref<RowList<MysteryGoodsRow>> rows_;
    Ref<TextField> heading_, interval_, time_, cost_, vipHint_, luck_;
    std::vector<MysteryShopItemInfoData> goods_;
    std::vector<Ref<CommonItem>> items_;
    std::optional<std::int64_t> lastAsk_;  // of an offer that came already due
    TimerId pendingAsk_ = 0;
};
