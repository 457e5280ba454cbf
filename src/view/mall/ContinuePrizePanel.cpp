#include "view/mall/ContinuePrizePanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "shell/NResponder.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"

namespace {

constexpr ContinuePrizePanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .duration = {30, 84, 460, 30},
    .details = {30, 116, 460, 56},
    .caption = {},
    .detailsId = 305,  // All successive-login players can get specific packs.
    .days = {.step = {0, 98}, .view = {460, 450}},
    .daysPlace = {30, 186},
    .textSize = 20,
    .ink = 0x5A3A1A,
    .raisesDataGot = true,
    .stepArrows = false,
    .leftArrow = {},
    .rightArrow = {},
};
constexpr ContinuePrizePanelBase::Look tabletLook{
    .background = "web760_460PanelBg",
    .duration = {26, 52, 700, 22},
    .details = {26, 78, 700, 22},
    .caption = {26, 150, 700, 24},
    .detailsId = 304,  // All login players can get specific packs.
    .days = {.step = {116, 0}, .view = {704, 176}},
    .daysPlace = {28, 186},
    .textSize = 14,
    .ink = 0x5A3A1A,
    .raisesDataGot = false,
    .stepArrows = true,
    .leftArrow = {4, 262},
    .rightArrow = {736, 262},
};

constexpr int loginPackTitle = 52;  // Login Pack
constexpr int allPicked = 1;        // of `PlayerDataLocator::continueOnLinePresent`

}  // namespace

void ContinuePrizePanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr(loginPackTitle));
    showCloseBtn();
    const Label text{.size = look_.textSize, .color = look_.ink, .multiline = true};
    addLabel(this, tr(465) + tr(327), look_.duration, text);             // Duration:; 8 days after 1st login
    addLabel(this, tr(466) + tr(look_.detailsId), look_.details, text);  // Details:
    if (look_.caption.width > 0)
        addLabel(this, tr(loginPackTitle), look_.caption, {.size = look_.textSize, .color = look_.ink, .bold = true});
    rows_ = add(RowList<ContinuePrizeDayRow>::create(look_.days,
                                                     {.make = {this, [](int) { return make<ContinuePrizeDayRow>(); }},
                                                      .fill = {this, &ContinuePrizePanelBase::fillRow}}),
                look_.daysPlace);
    if (look_.stepArrows) {
        add(Button::create("", {this, [this] { stepDays(-1); }}, {.skin = "webLeftArrow", .index = 1}),
            look_.leftArrow);
        add(Button::create("", {this, [this] { stepDays(1); }}, {.skin = "webRightArrow", .index = 2}),
            look_.rightArrow);
    }
}

void ContinuePrizePanelBase::stepDays(int by) {
    Scroller* strip = rows_->scroller();
    strip->setHorizontalScrollPosition(strip->horizontalScrollPosition() + by * look_.days.step.x);
}

void ContinuePrizePanelBase::fillRow(ContinuePrizeDayRow& row, int index) {
    const std::size_t at = std::size_t(index);
    row.setData(index + 1, packs_.at(at));
    row.setMsg(at < days_.size() ? std::optional(days_[at]) : std::nullopt);
}

/// A list that leaves nothing to pick tells the HUD, whose button then stays without its glow.
void ContinuePrizePanelBase::setData(const std::vector<Ref<CommonItem>>& packs,
                                     const std::vector<ContinuousLoginInfo>& days) {
    packs_ = packs;
    days_ = days;
    rows_->setCount(int(packs_.size()));
    if (std::ranges::none_of(days_, [](const ContinuousLoginInfo& day) { return day.status == 0; })) {
        PlayerDataLocator::getInstance()->continueOnLinePresent = allPicked;
        NResponder::dispatch(ApplicationCMD::CONTINUE_ON_LINE_PRESENT);
    }
    if (look_.raisesDataGot) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

Ref<Button> ContinuePrizePanelBase::firstItemBtn() const {
    const ContinuePrizeDayRow* first = rows_->row(0);
    return first ? first->getBtn() : nullptr;
}

ContinuePrizePanel::ContinuePrizePanel() : ContinuePrizePanelBase(phoneLook) { ins = this; }
WebContinuePrizePanel::WebContinuePrizePanel() : ContinuePrizePanelBase(tabletLook) { ins = this; }
