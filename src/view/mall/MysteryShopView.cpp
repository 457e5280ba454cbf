/*
 * Shows the latest offer of the shop and asks the server for the next one. The controls are made
 * once in build, and setData, which needs them, rewrites the texts, starts or stops the countdown
 * and refills the rows. A countdown that runs out sends the request through due, while an offer
 * that arrives with no time left goes through askAgain, which spaces its requests by lastAsk_ and
 * pendingAsk_. Links in the luck list lead to an item's tip or a player's menu.
 */
#include "view/mall/MysteryShopView.h"

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "platform/Numbers.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/constants/ConstantType.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsType.h"

namespace {

// Goods past the fourth stay in goods_ but get no row.
constexpr std::size_t shownGoods = 4;
constexpr int canRefresh = 1;
constexpr int intervalBeforeId = 10055;  // Refreshes every 6hr
constexpr double askSpacing = 1000;      // milliseconds between two requests for offers that came already due

}  // namespace

void MysteryShopView::build() {
    // The shop's texts have no look of the screen's own: a plain field's black, not bold, at 32 where their bands hold
    // it and at the screen's sizes where they do not.
    const Label text{.size = look_.textSize};
    const Label small{.size = look_.smallSize, .multiline = true};
    const Label head = look_.plainHead ? Label{} : text;
    heading_ = addLabel(this, tr(10054), look_.heading, head);  // Items Refreshed
    interval_ = addLabel(this, tr(intervalBeforeId), look_.interval, text);
    time_ =
        addLabel(this, look_.timeBeforeId ? tr(look_.timeBeforeId) : "", look_.time, look_.plainHead ? Label{} : text);
    cost_ = addLabel(this, look_.costBeforeId ? tr(look_.costBeforeId) : "", look_.cost, small);
    vipHint_ = addLabel(this, tr(20393), look_.vipHint, small);  // VIP3 and above can refresh items
    // The hint and the refresh button both start hidden, because just the first offer tells which
    // of them applies.
    vipHint_->setVisible(false);
    const auto refresh =
        add(Button::create<ButtonWithTips>(tr(look_.refreshLabelId), {forever, &MysteryshopCGMessage::CG_BOND_REFRESH},
                                           {.skin = look_.refreshSkin}),
            look_.refresh);  // Refresh
    // tipsId is set through the typed reference, before the button is kept as a plain Button in
    // refreshBtn.
    refresh->tipsId = TipsType::MYSTERY_SHOP_REFRESH;
    refreshBtn = refresh;
    refreshBtn->setVisible(false);
    rows_ = add(RowList<MysteryGoodsRow>::create({}, {.make = {this, [] { return make<MysteryGoodsRow>(); }},
                                                      .fill = {this, &MysteryShopView::fillRow}}),
                look_.goods);
    // An id of 0 chooses the picture, which uses the heading's top left corner alone, so a look
    // with a picture may leave the band's width and height at 0.
    if (look_.luckHeadingId != 0) {
        addLabel(this, tr(look_.luckHeadingId), look_.luckHeading,
                 text);  // Luck Rank
    } else {
        addPicture(this, look_.luckPicture, look_.luckHeading.topLeft());
    }
    // The ground goes in before the label, so that it lies beneath the text.
    if (look_.luckGround) addFrame(this, look_.luckGround, look_.luck.inflated(4, 2));
    luck_ = addLabel(this, "", look_.luck, {.size = look_.smallSize, .multiline = true, .markup = true});
    luck_->linkActivated.connect(this, &MysteryShopView::linkTapped);
    countDown_.stopsWith(*this);
    // The countdown has its own stop above; this one drops the timed request of askAgain.
    on(EventType::RemovedFromStage).connect(this, [this](Event&) { left(); });
}

void MysteryShopView::setData(const gc::GC_MYSTERY_SHOP_PANNEL& offer) {
    std::string lines;
    // With luckLines 5, a log of 8 shows its first 5 lines and a log of 3 shows all 3; the minimum
    // keeps the loop inside the log.
    const std::size_t count =
        look_.luckLines > 0 ? std::min(offer.log.size(), std::size_t(look_.luckLines)) : offer.log.size();
    // The break goes before each line but the first, so two lines a and b give a, break, b. An
    // empty log empties the list.
    for (std::size_t i = 0; i < count; ++i) lines += (i ? "<br>" : "") + offer.log[i];  // the server's own mark-up
    luck_->setMarkup(lines);

    cost_->setText(StringUtil::format(tr(look_.costTextId), offer.refreshPrice,
                                      StringUtil::getMoneyTypeName(toInt(offer.refreshMoneyType))));
    const bool refreshes = offer.canRefresh == canRefresh;
    refreshBtn->setVisible(refreshes);
    cost_->setVisible(refreshes);
    vipHint_->setVisible(!refreshes);

    if (offer.secondsToRefresh > 0) {
        // An offer with time left ends the run of due ones, so the next due offer is asked about
        // at once again.
        lastAsk_.reset();
        time_->setText(TimeString::getTimeFormat(offer.secondsToRefresh));
        countDown_.stopCountDown();
        countDown_.startCountDown(offer.secondsToRefresh);
    } else {
        // The old countdown belongs to the offer just replaced; left running, it would send a
        // request of its own when it ended.
        countDown_.stopCountDown();
        if (look_.asksWhenDue) askAgain();
    }
    interval_->setText(StringUtil::format(tr(10089), offer.refreshPeriodHours));  // Refreshes every {0}hr

    // Both lists must be replaced before setCount, because fillRow reads them by index.
    goods_ = offer.goods;
    items_ = offer.items;
    rows_->setCount(int(std::min(goods_.size(), shownGoods)));
}

void MysteryShopView::fillRow(MysteryGoodsRow& row, int index) {
    // Fills the columns from left to right, then goes down: in two columns, index 3 stands in
    // column 1 of row 1. With one column and a step of 0, 104 it stands at y 312. The look's
    // columns must not be 0, as it divides here.
    row.setPosition(index % look_.columns * look_.goodsStep.x, index / look_.columns * look_.goodsStep.y);
    const std::size_t at = std::size_t(index);
    // Items match goods by index. A shorter item list gives the remaining rows null, which the row
    // accepts.
    row.setData(goods_[at], at < items_.size() ? items_[at] : nullptr);
}

void MysteryShopView::tick(int seconds) { time_->setText(seconds > 0 ? TimeString::getTimeFormat(seconds) : "0"); }

// The countdown is not restarted here; the answer does that through setData.
void MysteryShopView::due() {
    time_->setText("0");
    MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP();
}

/// At once the first time, then at most once a second, and only while the shop shows, so that a server that keeps
/// answering with an offer already due is not asked in a loop.
void MysteryShopView::askAgain() {
    // A request already waiting serves this call too, so a second timer is never set beside it.
    if (!onStage() || pendingAsk_ != 0) return;
    const std::int64_t now = Clock::now();
    // 400 ms after the last request the wait is 600 ms; after 1500 ms the difference is negative
    // and is raised to 0. Without a last request there is no wait.
    const double wait = lastAsk_ ? std::max(0.0, askSpacing - double(now - *lastAsk_)) : 0;
    if (wait <= 0) {
        lastAsk_ = now;
        return MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP();
    }
    pendingAsk_ = Clock::setTimeout(wait, {this, [this] {
                                               // The id is cleared first, since askAgain refuses to
                                               // ask while it is not 0. The time kept below is that
                                               // of the sending, not of the scheduling, so the
                                               // spacing runs from the real request.
                                               pendingAsk_ = 0;
                                               if (!onStage()) return;
                                               lastAsk_ = Clock::now();
                                               MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP();
                                           }});
}

// The exchange hands over the old id and leaves 0, so that askAgain can work again once the view
// is back on the stage.
void MysteryShopView::left() { Clock::clearTimeout(std::exchange(pendingAsk_, 0)); }

void MysteryShopView::linkTapped(const std::string& link) {
    const std::vector<std::string> parts = StringUtil::split(link, '-');
    if (parts.empty()) return;
    const Point pointer = Stage::instance()->pointerPosition();
    if (parts[0] == ConstantType::CHAT_EVENT_FLAG_10000) {
        const int templateId = parts.size() > 1 ? toInt(parts[1]) : 0;
        // An item link needs three parts and an id other than 0: after the flag, 1203-77 asks for
        // template 1203 and passes "77" on as text. Shorter links are ignored.
        if (templateId == 0 || parts.size() < 3) return;
        AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, pointer);
        ItemCGMessage::CG_GET_ITEM_INFO_TIPS(templateId, parts[2]);
    } else if (parts[0] == ConstantType::CHAT_EVENT_FLAG_20000) {
        // The reader takes the whole link, not the parts split above; a link it cannot read opens
        // no menu.
        const auto player = StringUtil::readPlayerLink(link);
        if (!player) return;
        OperateManager::getInstance()->showChatOperate({player->id, player->name}, {.at = pointer});
    }
}
