/*
 * Runs the indicator of a timed bonus, in a phone and a tablet form over one base. setData of
 * either form calls start, which fills the name, the time and the tip and sets the timer going;
 * the timer then reports the seconds left to tick and the end to the form's own ended. hasOpened_
 * tells whether a bonus runs: start's result sets it, ended drops it, and a press acts by it. The
 * phone's form hides when nothing runs, while the tablet's stays and offers to open the bonus.
 * build creates the fields and the timer, so it has to come before setData.
 */
#include "view/escort/NavigateBtn.h"

#include "components/FitLine.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr int unlockerText = 10156, headingText = 10157, rateText = 10158, byText = 10161;  // Unlocker:, Satellite, ...
constexpr Color brown = 0x351300;

// The base keeps a reference to its look and no copy, so both looks live at namespace scope, where
// they outlast any button.
constexpr NavigateBtnBase::Look phoneLook{.openPicture = "navigateOpen",
                                          .waitPicture = "navigateOpen",
                                          .name = {-10, 96, 200, 30},
                                          .time = {-10, 126, 200, 30},
                                          .textSize = 24,
                                          // 24 would cut an unlocker's name of ordinary length: "Unlocker:Omar Haddad"
                                          // takes more than 200 at 0.82 of it, and the stage's edge is 110 beyond the
                                          // middle.
                                          .nameSize = 20,
                                          .tipsWidth = 185};
constexpr NavigateBtnBase::Look tabletLook{.openPicture = "webHuHangNavigateOpen",
                                           .waitPicture = "webHuHangNavigateWait",
                                           .name = {-60, 62, 180, 20},
                                           .time = {-60, 82, 180, 20},
                                           .textSize = 16,
                                           .nameSize = 16,
                                           .tipsWidth = 130};

/// Milliseconds to whole seconds, rounded up.
int secondsOf(int left) { return left > 0 ? (left + 999) / 1000 : 0; }

}  // namespace

void NavigateBtnBase::build() {
    btnBg = add(make<Bitmap>(EmbedResource::getEmbedResource(look_.openPicture)));
    const Label text{.size = look_.textSize, .color = brown, .align = Align::Center, .bold = true};
    // A copy, so that the name differs from the time in size alone.
    Label name = text;
    name.size = look_.nameSize;
    name_ = addLabel(this, "", look_.name, name);
    time_ = addLabel(this, "", look_.time, text);
    // ended is pure virtual in the base, so the end of the countdown runs the phone's or the
    // tablet's own version.
    timer_ =
        make<CountDownTimer>(Callback<void(int)>{this, &NavigateBtnBase::tick}, Callback<>{this, [this] { ended(); }});
}

bool NavigateBtnBase::start(const std::string& unlockerName, int left, int percent) {
    const int seconds = secondsOf(left);
    // Rounding up turns 1 to 999 ms into a whole second and 1500 ms into 2, so only zero or less
    // is refused here. The caller then shows its state without a bonus.
    if (seconds <= 0) return false;
    // The unlocker's name is a player's: it gives way in its line rather than shrink past reading.
    fitName(name_, tr(unlockerText) + unlockerName, look_.name, 2 * TextField::gutter);
    // Written at once, so the time stands there without waiting for the timer's first tick.
    time_->setText(TimeString::getMinuteTimeFormat(seconds));
    timer_->startCountDown(seconds);
    // The name is the player's own choice, so it goes into the mark-up escaped.
    tipsMsgInfo_ = tr(headingText) + StringUtil::format(tr(rateText), percent) +
                   StringUtil::format(tr(byText), escapeMarkup(unlockerName));
    return true;
}

void NavigateBtnBase::tick(int seconds) {
    // ended draws the finish, so a tick with nothing left writes no time.
    if (seconds <= 0) return;
    time_->setText(TimeString::getMinuteTimeFormat(seconds));
}

void NavigateBtnBase::showTips(Event& event) {
    // Without a running bonus the form decides: the base's tipsWhileWaiting does nothing, and the
    // tablet's asks the server.
    if (!hasOpened_) return tipsWhileWaiting(event);
    TipsPanel::getInstance()->show(tipsMsgInfo_, event.stagePoint, {.width = look_.tipsWidth});
}

NavigateBtn::NavigateBtn(Callback<void(bool)> showOpener)
    : NavigateBtnBase(phoneLook), showOpener_(std::move(showOpener)) {}

// Either the indicator or the opener shows, never both: the two calls get opposite values of the
// same flag.
void NavigateBtn::setData(const std::string& unlockerName, int left, int percent) {
    hasOpened_ = start(unlockerName, left, percent);
    showOpener_(!hasOpened_);
    setVisible(hasOpened_);
}

void NavigateBtn::ended() {
    hasOpened_ = false;
    showOpener_(true);
    setVisible(false);
}

WebNavigateBtn::WebNavigateBtn(Callback<> onEnd) : NavigateBtnBase(tabletLook), onEnd_(std::move(onEnd)) {}

void WebNavigateBtn::setData(const std::string& unlockerName, int left, int percent) {
    hasOpened_ = start(unlockerName, left, percent);
    // showWaiting has to undo what an earlier bonus left: its picture, name and time.
    if (!hasOpened_) return showWaiting();
    btnBg->setImage(EmbedResource::getEmbedResource(look_.openPicture));
}

void WebNavigateBtn::showWaiting() {
    // Needed for the call from ended, where the flag is still true; setData has already cleared
    // it.
    hasOpened_ = false;
    btnBg->setImage(EmbedResource::getEmbedResource(look_.waitPicture));
    name_->setText("");
    time_->setText("");
}

void WebNavigateBtn::ended() {
    // The waiting state is in place before onEnd_ runs, so a listener that asks hasOpened gets
    // false.
    showWaiting();
    onEnd_();
}

void WebNavigateBtn::tapItem(Event&) {
    // A tap during a running bonus sends nothing.
    if (!hasOpened_) EscortCGMessage::CG_ESCORT_OPEN_SCENE_BUFF();
}

void WebNavigateBtn::tipsWhileWaiting(Event&) {
    // The ask is made before the request goes out, and the tip's place comes from the stage's
    // pointer, as the event is not used.
    AskedTips::ask(MessageType::GC_ESCORT_OPEN_SATELLITE_TIPS, this, Stage::instance()->pointer());
    EscortCGMessage::CG_ESCORT_OPEN_SATELLITE_TIPS();
}
