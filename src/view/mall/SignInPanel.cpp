#include "view/mall/SignInPanel.h"

#include "components/Button.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "shell/NResponder.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"

namespace {

constexpr SignInPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .rulesCaption = {30, 84, 460, 30},
    .rules = {30, 118, 460, 104},
    .rulesLabelId = 10052,  // Rules
    .signLabelId = 10030,   // Register
    .days = {.step = {0, 82}, .view = {460, 400}},
    .daysPlace = {30, 236},
    .textSize = 20,
    .ink = 0x5A3A1A,
    .raisesDataGot = true,
    .stepArrows = false,
    .leftArrow = {},
    .rightArrow = {},
};
constexpr SignInPanelBase::Look tabletLook{
    .background = "web760_460PanelBg",
    .rulesCaption = {26, 52, 700, 22},
    .rules = {26, 76, 708, 100},
    .rulesLabelId = 10001,  // Rules
    .signLabelId = 406,     // Register
    .days = {.step = {116, 0}, .view = {704, 214}},
    .daysPlace = {28, 196},
    .textSize = 14,
    .ink = 0x5A3A1A,
    .raisesDataGot = false,
    .stepArrows = true,
    .leftArrow = {4, 290},
    .rightArrow = {736, 290},
};

}  // namespace

void SignInPanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr(10098));  // Attendance
    showCloseBtn();
    addLabel(this, tr(look_.rulesLabelId), look_.rulesCaption,
             {.size = look_.textSize, .color = look_.ink, .bold = true});
    rules_ = TextUtils::createTextField(
        "",
        {.size = look_.textSize, .color = look_.ink, .width = look_.rules.width, .multiline = true, .markup = true});
    rulesView_ = add(make<Scroller>(look_.rules.size(), DirectionType::VERTICAL, rules_), look_.rules.topLeft());
    rows_ = add(
        RowList<SignInDayRow>::create(
            look_.days, {.make = {this, [this](int) { return make<SignInDayRow>(look_.signLabelId); }},
                         .fill = {this, [this](SignInDayRow& row, int i) { row.setData(days_.at(std::size_t(i))); }},
                         .filled = {this, &SignInPanelBase::filled}}),
        look_.daysPlace);
    if (look_.stepArrows) {
        add(Button::create("", {this, [this] { stepDays(-1); }}, {.skin = "webLeftArrow", .index = 1}),
            look_.leftArrow);
        add(Button::create("", {this, [this] { stepDays(1); }}, {.skin = "webRightArrow", .index = 2}),
            look_.rightArrow);
    }
}

void SignInPanelBase::stepDays(int by) {
    Scroller* strip = rows_->scroller();
    strip->setHorizontalScrollPosition(strip->horizontalScrollPosition() + by * look_.days.step.x);
}

void SignInPanelBase::setData(const std::string& rules, const std::vector<SignInPrizeInfo>& days) {
    rules_->setMarkup(rules);  // the server's own mark-up
    rulesView_->update();
    days_ = days;
    rows_->setCount(int(days_.size()));
}

void SignInPanelBase::filled() {
    if (look_.raisesDataGot) NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

Ref<Button> SignInPanelBase::firstItemSignBtn() const {
    const SignInDayRow* first = rows_->row(0);
    return first ? first->getBtn() : nullptr;
}

SignInPanel::SignInPanel() : SignInPanelBase(phoneLook) { ins = this; }
WebSignInPanel::WebSignInPanel() : SignInPanelBase(tabletLook) { ins = this; }
