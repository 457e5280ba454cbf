/*
 * Draws the rows of the quest list for phone and tablet and handles their taps. setData stores the
 * quest and writes the title, then showState derives the marks, colours and buttons from the
 * quest's flags. A tap passes the quest to the callback given at construction; the phone's row can
 * also hand in a finished quest itself. The tablet's row keeps two separate signs: a highlight
 * while it is pressed and an outline while it is selected.
 */
#include "view/quest/QuestItem.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/data/QuestData.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

namespace phone {
constexpr Rect title{10, 8, 316, 38}, summary{22, 48, 304, 32};
constexpr Point newMark{374, 18}, collect{330, 20};
}  // namespace phone

namespace tablet {
constexpr Rect title{10, 7, 222, 26};
constexpr Point doneMark{232, 8};
constexpr double underWayY = 10, margin = 6;
constexpr Color doneInk = 0x298202, outlineInk = 0xE8501E;
constexpr int highlightDelay = 70;  // milliseconds
}  // namespace tablet

}  // namespace

void QuestRow::setData(const QuestData* quest, QuestKind kind) {
    quest_ = quest;
    kind_ = kind;
    title_->setText(quest ? "•" + quest->questTitle : "");
    // Comes last: showState reads quest_ and kind_, and the tablet measures the title just
    // written.
    showState();
}

void QuestRow::tapItem(Event&) {
    if (quest_) onTap_(quest_, kind_);
}

QuestItem::QuestItem(QuestChosen onTap) : QuestRow(std::move(onTap)) {}

void QuestItem::build() {
    addFrame(this, "questItemBg", {0, 0, size.width, size.height});
    title_ = addLabel(this, "", phone::title, {.size = 26});
    summary_ = addLabel(this, "", phone::summary, {.size = 20});
    newMark_ = addPicture(this, "new", phone::newMark);
    getRewardBtn =
        add(Button::create(tr(20305), {this, &QuestItem::collect}, {.skin = "button"}), phone::collect);  // Collect
}

void QuestItem::showState() {
    const bool finished = quest_ && quest_->finishBtnEnable;
    summary_->setMarkup(quest_ ? quest_->simpleDesc : "");
    // A quest counts as new while it can be accepted and can be neither given up nor handed in.
    newMark_->setVisible(quest_ && quest_->acceptBtnEnable && !quest_->cancelBtnEnable && !finished);
    getRewardBtn->setVisible(finished);
}

void QuestItem::collect() {
    if (!quest_) return;
    handIn(*quest_, kind_);
    refreshQuestWindow();
}

WebQuestItem::WebQuestItem(QuestChosen onTap) : QuestRow(std::move(onTap)) {}

void WebQuestItem::build() {
    addFrame(this, "webQuestItemBg", {0, 0, size.width, size.height});
    highlight_ = addPicture(this, "questChoose");
    highlight_->setVisible(false);
    outline_ = add(make<Shape>());
    // Inset by 2 on each side, which leaves a 260 by 36 outline in a row of 264 by 40.
    outline_->graphics().lineStyle(1, tablet::outlineInk).drawRoundRect(2, 2, size.width - 4, size.height - 4, 12);
    outline_->setFilters(FilterUtil::getTargetSelectedFilterArray());
    outline_->setVisible(false);
    title_ = addLabel(this, "", tablet::title, {.size = 16});
    underWay_ = addLabel(this, "(" + tr(5831) + ")", {0, tablet::underWayY},  // Continuing
                         {.size = 13});
    doneMark_ = addPicture(this, "webQuestSuccess", tablet::doneMark);
}

void WebQuestItem::showState() {
    const bool finished = quest_ && quest_->finishBtnEnable;
    const bool underWay = quest_ && quest_->cancelBtnEnable && kind_ == QuestKind::Daily;
    doneMark_->setVisible(finished);
    title_->setTextColor(finished ? tablet::doneInk : ColorUtil::TitleLableColor);  // the label colour
    underWay_->setVisible(underWay);
    // The title may reach the done mark, 232 - 10 = 222, or else the right margin, 264 - 6 - 10 =
    // 248. A quest under way gives up the width of its note as well.
    const double room = (finished ? doneMark_->x() : size.width - tablet::margin) - title_->x();
    title_->setWidth(underWay ? room - underWay_->width() : room);
    // The note follows a short title closely, while a long one stops it at the field's edge. The
    // width must be set before this.
    underWay_->setX(title_->x() + std::min(title_->width(), title_->textWidth() + 2 * TextField::gutter));
}

void WebQuestItem::touchOnItem(Event&) {
    // Ends an earlier press first, so that no second timer runs whose id would be lost.
    endPress();
    // The highlight waits 70 milliseconds, so a tap that ends sooner doesn't flash it.
    if (quest_) press_ = Clock::setTimeout(tablet::highlightDelay, {this, [this] { highlight_->setVisible(true); }});
}

void WebQuestItem::tapItem(Event& event) {
    endPress();
    QuestRow::tapItem(event);
    if (quest_) reportTap();
}

void WebQuestItem::endPress() {
    // The id is reset to 0 as it is cleared, so a later call can't cancel the same timer again.
    Clock::clearTimeout(std::exchange(press_, 0));
    highlight_->setVisible(false);
}
