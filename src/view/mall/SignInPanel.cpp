/*
 * Fills the attendance window: a scrolling text of rules at the head and a strip with one row for
 * each day. The strip itself is the base class's work, which this code supplies with rows through
 * makeDay and fillDay. setData brings both parts up to date from one reply, and the two final
 * classes differ only in their look.
 */
#include "view/mall/SignInPanel.h"

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "view/common/Labels.h"

namespace {

constexpr SignInPanelBase::Look phoneLook{
    .strip = placed(phoneDayStrip, {0, 82}, {460, 400}, {30, 236}),
    .rulesCaption = {30, 78, 460, 40},
    .rules = {30, 118, 460, 104},
    .rulesLabelId = 10052,  // Rules
    .signLabelId = 10030,   // Register
    .plainCaption = true,
};
constexpr SignInPanelBase::Look tabletLook{
    .strip = placed(tabletDayStrip, {116, 0}, {704, 214}, {28, 196}, 290),
    .rulesCaption = {26, 52, 700, 22},
    .rules = {26, 76, 708, 100},
    .rulesLabelId = 10001,  // Rules
    .signLabelId = 406,     // Register
    .plainCaption = false,  // the band over the rules is 22 high
};

constexpr int attendanceTitle = 10098;  // Attendance

}  // namespace

SignInPanelBase::SignInPanelBase(const Look& look)
    : DayStripPanel(PanelType::PANEL_SIGN_IN, attendanceTitle, look.strip), look_(look) {}

void SignInPanelBase::addHead() {
    const Look& look = look_;
    // The caption has no look of the window's own: a plain field's, where its band holds one.
    const Label caption = look.plainCaption ? Label{} : Label{.size = look.strip.textSize};
    rulesCaption_ = addLabel(this, tr(look.rulesLabelId), look.rulesCaption, caption);
    // The width is fixed and the height left open, so long rules wrap and the view scrolls them
    // vertically.
    rules_ = TextUtils::createTextField(
        "", {.size = look.strip.textSize, .width = look.rules.width, .multiline = true, .markup = true});
    rulesView_ = add(make<Scroller>(look.rules.size(), DirectionType::VERTICAL, rules_), look.rules.topLeft());
}

Ref<SignInDayRow> SignInPanelBase::makeDay() { return make<SignInDayRow>(look_.signLabelId); }

// at throws on an index beyond the stored days instead of reading past them.
void SignInPanelBase::fillDay(SignInDayRow& day, int index) { day.setData(days_.at(std::size_t(index))); }

void SignInPanelBase::setData(const std::string& rules, const std::vector<SignInPrizeInfo>& days) {
    rules_->setMarkup(rules);  // the server's own mark-up
    // The text's height may have changed, so the scroller has to measure it again.
    rulesView_->update();
    // Stored before showDays, since fillDay reads its day from here.
    days_ = days;
    showDays(int(days_.size()));
}

SignInPanel::SignInPanel() : SignInPanelBase(phoneLook) { ins = this; }
WebSignInPanel::WebSignInPanel() : SignInPanelBase(tabletLook) { ins = this; }
