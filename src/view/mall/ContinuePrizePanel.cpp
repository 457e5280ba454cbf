/*
 * Turns a list of packs and a list of statuses into a strip of days. setData keeps both lists and
 * asks the base for as many days as there are packs; the base's row list gets its rows from
 * makeDay and has them filled by fillDay, which reads the kept lists by index.
 */
#include "view/mall/ContinuePrizePanel.h"

#include "lang/Texts.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"

namespace {

constexpr ContinuePrizePanelBase::Look phoneLook{
    .strip = placed(phoneDayStrip, {0, 98}, {460, 450}, {30, 186}),
    .duration = {30, 84, 460, 30},
    .details = {30, 116, 460, 56},
    .caption = {},
    .detailsId = 305,  // All successive-login players can get specific packs.
};
constexpr ContinuePrizePanelBase::Look tabletLook{
    .strip = placed(tabletDayStrip, {116, 0}, {704, 176}, {28, 186}, 262),
    .duration = {26, 52, 700, 22},
    .details = {26, 78, 700, 22},
    .caption = {26, 150, 700, 24},
    .detailsId = 304,  // All login players can get specific packs.
};

constexpr int loginPackTitle = 52;  // Login Pack

}  // namespace

// The look is kept by reference here and in the base, so it must outlive the panel; the deleted
// overload turns temporaries away.
ContinuePrizePanelBase::ContinuePrizePanelBase(const Look& look)
    : DayStripPanel(PanelType::PANEL_CONTINUE_PRIZE, loginPackTitle, look.strip), look_(look) {}

void ContinuePrizePanelBase::addHead() {
    const Look& look = look_;
    const Label text{.size = look.strip.textSize, .multiline = true};
    addLabel(this, Joins::words(tr(465), tr(327)), look.duration, text);            // Duration:; 8 days after 1st login
    addLabel(this, Joins::words(tr(466), tr(look.detailsId)), look.details, text);  // Details:
    if (look.caption.width > 0) addLabel(this, tr(loginPackTitle), look.caption, {.size = look.strip.textSize});
}

Ref<ContinuePrizeDayRow> ContinuePrizePanelBase::makeDay() { return make<ContinuePrizeDayRow>(); }

void ContinuePrizePanelBase::fillDay(ContinuePrizeDayRow& day, int index) {
    const std::size_t at = std::size_t(index);
    day.setData(index + 1, packs_.at(at));
    // The statuses may be fewer than the packs: with 8 packs and 3 statuses, indexes 3 to 7 get
    // none, and their Pick stays off.
    day.setMsg(at < days_.size() ? std::optional(days_[at]) : std::nullopt);
}

/// Whether any day is left to pick is the model's to say (`PlayerDataLocator::loginPacksListed`).
void ContinuePrizePanelBase::setData(const std::vector<Ref<CommonItem>>& packs,
                                     const std::vector<ContinuousLoginInfo>& days) {
    // Both lists are stored before showDays, because fillDay reads them.
    packs_ = packs;
    days_ = days;
    showDays(int(packs_.size()));
}

ContinuePrizePanel::ContinuePrizePanel() : ContinuePrizePanelBase(phoneLook) { ins = this; }
WebContinuePrizePanel::WebContinuePrizePanel() : ContinuePrizePanelBase(tabletLook) { ins = this; }
