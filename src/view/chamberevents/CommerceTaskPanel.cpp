/*
 * Lays out the daily quest window once, in initPanel, from a table of measures for the phone or
 * the tablet, and refills it from each quest message. setData writes the texts, stars and rewards,
 * starts or ends the cool-down on the refresh button, and leaves to setState which buttons show. A
 * tap goes the other way: tapped reads the button's index and sends a request, changing nothing on
 * screen itself. The last state received is kept in currentState_, because the operation button's
 * request depends on it. Closing the window undoes what the finished state has hidden.
 */
#include "view/chamberevents/CommerceTaskPanel.h"

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommercequestCGMessage.h"
#include "net/message/s2c/CommercequestGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/constants/ConstantType.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/chamberevents/CommerceTaskStar.h"
#include "view/common/Labels.h"
#include "view/common/links/LinkManager.h"

namespace {

// The panel keeps a reference to its look, not a copy, so the two tables must live as long as any
// panel; the deleted constructor for temporaries in the header guards the same rule.
const CommerceTaskPanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .textSize = 24,
    .captionX = 30,
    .valueX = 140,
    .buttonX = 364,
    .rowY = {86, 150, 204, 310, 372},
    .descHeight = 96,
    .rewardX = {140, 260, 380},
    .smallSkin = "huhangbtnBg",
    .helpSkin = "commerceTaskHelpBtn",
    .helpX = 334,
    .bigSkin = "huhangstartbtn",
    .assist = {60, 450},
    .operation = {334, 450},
    .icons = {"coinIcon", "shengWang", "yueliIcon"},
    .refreshTips = false,
};
const CommerceTaskPanelBase::Look tabletLook{
    .background = "web328_381PanelBg",
    .textSize = 16,
    .captionX = 16,
    .valueX = 84,
    .buttonX = 236,
    .rowY = {60, 100, 136, 230, 272},
    .descHeight = 86,
    .rewardX = {84, 164, 244},
    .smallSkin = "button",  // the default skin
    .helpSkin = "webCommerceTaskHelpBtn",
    .helpX = 204,
    .bigSkin = "webButtonRed",
    .assist = {40, 332},
    .operation = {212, 332},
    .icons = {"webcoinIcon", "webLittleShengWangBg", "yueliIcon"},
    .refreshTips = true,
};

constexpr int refreshTypeText = 10252;  // Refresh Type
constexpr int refreshTip = 7650;
constexpr int tenThousand = 10000;

// Each button carries one of these as its index, and tapped switches on it, so a new button needs
// a value here and a case there.
enum ButtonIndex { changeStars, refreshType, askHelp, giveHelp, operate };

// An amount of zero or less shows as question marks. From ten thousand up the division drops the
// remainder: 9999 stays "9999", 10000 gives "1W" and 25999 gives "2W".
std::string amountText(int amount) {
    if (amount <= 0) return "？？";
    if (amount >= tenThousand) return std::to_string(amount / tenThousand) + "W";
    return std::to_string(amount);
}

}  // namespace

CommerceTaskPanel::CommerceTaskPanel() : CommerceTaskPanelBase(phoneLook) {}
WebCommerceTaskPanel::WebCommerceTaskPanel() : CommerceTaskPanelBase(tabletLook) {}

// Creates every child that setData, setState and reset later write to without a null check, so it
// has to run before them. Texts that depend on the quest start empty.
void CommerceTaskPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10253));  // Quest
    showCloseBtn();
    // Each tick writes the time left on the refresh button. Both a tick at zero and the timer's
    // own end lead to endCountDown, which can run twice without harm as it only stops the timer
    // and sets the label.
    timer_ =
        make<CountDownTimer>(Callback<void(int)>{this,
                                                 [this](int left) {
                                                     refreshTypeBtn->setLabel(TimeString::getMinuteTimeFormat(left));
                                                     if (left <= 0) endCountDown();
                                                 }},
                             Callback<>{this, &CommerceTaskPanelBase::endCountDown});
    timer_->stopsWith(*this);
    // Captions and values in the plain field's ink, at the window's text size.
    const Label caption{.size = look.textSize}, text = caption;
    // On the phone 334 - 140 - 8 = 186, on the tablet 204 - 84 - 8 = 112. The quest's name takes
    // the left half of it and the progress text starts at the middle.
    const double width = look.helpX - look.valueX - 8;  // up to the wide buttons
    const auto row = [&](int index) { return look.rowY[index]; };
    const Button::Click tap{this, &CommerceTaskPanelBase::tapped};
    const auto small = [&](std::string_view label, int index) {
        // The two of the longer labels take the wider picture.
        const bool wide = index == askHelp || index == refreshType;
        ButtonOptions options{.skin = wide ? look.helpSkin : look.smallSkin, .index = index};
        // Only the tablet's refresh button gets a tooltip; the other cases are plain buttons with
        // the same click and options.
        if (index != refreshType || !look.refreshTips) return Button::create(label, tap, options);
        const auto button = Button::create<ButtonWithTips>(label, tap, options);
        button->tipsId = refreshTip;
        return Ref<Button>(button);
    };

    addLabel(this, tr(10254), {look.captionX, row(0)}, caption);  // Luck:
    // Built with tips on, unlike the stars in the help window's rows.
    star_ = add(make<CommerceTaskStar>(true), {look.valueX, row(0)});
    nitianBtn = add(small(tr(10255), changeStars), {look.buttonX, row(0) - 8});  // Change

    addLabel(this, tr(10256), {look.captionX, row(1)}, caption);  // Type:
    taskTypeTxt_ = addLabel(this, "", {look.valueX, row(1), width / 2, double(look.textSize + 8)}, text);
    // Shown only while the refresh-type button is hidden, so it may run on over that button's place.
    const double progressX = look.valueX + width / 2;
    taskProgressTxt_ = addLabel(
        this, "", {progressX, row(1), designSize().width - look.captionX - progressX, double(look.textSize + 8)}, text);
    refreshTypeBtn = add(small(tr(refreshTypeText), refreshType), {look.helpX, row(1) - 8});

    // The height must end above the quality row: 204 + 96 = 300 before 310 on the phone, 136 + 86
    // = 222 before 230 on the tablet.
    const Rect condition{look.captionX, row(2), designSize().width - 2 * look.captionX, look.descHeight};
    // The condition's green counts beside its black words read only on white: a white strip of ours lies under it.
    addFrame(this, "lightInkStrip", condition.inflated(0, 2));
    // A quality's colour does not read on the paper: a dark plate of ours lies under it.
    const Rect quality{look.valueX, row(3), look.helpX - look.valueX - 8, double(look.textSize + 8)};
    // Kept as a member because setData hides it when the quest has no quality.
    qualityPlate_ = addFrame(this, "commerceTaskQualityPlate", quality.inflated(4, 2));
    taskTypeShowTxt_ =
        addLabel(this, "", condition,
                 {.size = look.textSize, .align = Align::Center, .multiline = true, .touchable = true, .markup = true});
    // The quest's text is markup whose links carry a code; the label is touchable so that they can
    // be pressed.
    taskTypeShowTxt_->linkActivated.connect(this, [](const std::string& code) { LinkManager::link(code); });

    addLabel(this, tr(10260), {look.captionX, row(3)}, caption);  // Quality:
    taskPinZhiTxt_ = addLabel(this, "", quality, {.size = look.textSize, .markup = true});
    helpRefreshBtn = add(small(tr(10262), askHelp), {look.helpX, row(3) - 8});  // SOS Refresh

    addLabel(this, tr(10263), {look.captionX, row(4)}, caption);  // Reward:
    for (int cell = 0; cell < 3; ++cell) {
        Reward& reward = rewardItems_[cell];
        reward.icon = add(make<Bitmap>(), {look.rewardX[cell], row(4) - 4});
        // The amount starts one text size and 14 units right of its icon's edge: 140 + 24 + 14 =
        // 178 for the phone's first cell.
        reward.amount = addLabel(this, "", {look.rewardX[cell] + look.textSize + 14, row(4)}, text);
    }

    const ButtonOptions big{.skin = look.bigSkin};
    // The two big buttons share a skin and differ in index alone, which is what tells them apart
    // in tapped.
    ButtonOptions assist = big, operation = big;
    assist.index = giveHelp;
    operation.index = operate;
    assistBtn = add(Button::create(tr(10264), tap, assist), look.assist);  // Assist
    // Stays without a label until setState names the operation for the quest's state.
    opTaskBtn = add(Button::create("", tap, operation), look.operation);
    // In the place of the operation, right of the assist button and no wider than the window.
    const double endLeft = look.assist.x + assistBtn->width() + 8, endRight = look.operation.x + opTaskBtn->width();
    Label ended = text;
    ended.multiline = true;
    taskEndTxt_ = addLabel(this, tr(10265),  // Daily quests finished!
                           {endLeft, look.operation.y + 8, endRight - endLeft, assistBtn->height()}, ended);
    taskEndTxt_->setVisible(false);
}

// Every field is written from the message, so nothing of the previous quest has to be cleared
// first. The state goes last and settles which of the buttons filled above are seen.
void CommerceTaskPanelBase::setData(const gc::GC_COMMORCE_QUEST& quest) {
    star_->setStars(quest.stars);
    // At four stars the luck cannot be changed further from here, so the button goes.
    nitianBtn->setVisible(quest.stars < MAX_STARS);
    taskTypeTxt_->setText(quest.name);
    taskTypeShowTxt_->setMarkup(quest.text);
    setTimeInfo(quest.refreshCdSeconds);
    qualityPlate_->setVisible(quest.quality != 0);  // "None" stands in the plain black
    // The field takes markup, so the plain word for no quality is escaped first.
    taskPinZhiTxt_->setMarkup(
        quest.quality == 0
            ? escapeMarkup(tr(10273))  // None
            : StringUtil::getMingGeQualityName(quest.quality, StringUtil::getColorName(quest.quality), look_.textSize));
    // The window has three cells. With two rewards the third cell is hidden; a fourth reward would
    // not be shown.
    for (std::size_t cell = 0; cell < 3; ++cell) {
        const Reward& reward = rewardItems_[cell];
        const bool shown = cell < quest.rewards.size();
        reward.icon->setVisible(shown);
        reward.amount->setVisible(shown);
        if (!shown) continue;
        const MoneyBond& bond = quest.rewards[cell];
        const int kind = bond.currencyMoneyType;
        const char* icon = kind == ConstantType::MONEY_TYPE_JIN_BI       ? look_.icons[0]
                           : kind == ConstantType::MONEY_TYPE_SHENG_WANG ? look_.icons[1]
                           : kind == ConstantType::MONEY_TYPE_YUE_LI     ? look_.icons[2]
                                                                         : nullptr;
        // A kind without an icon shows its amount alone.
        reward.icon->setVisible(icon != nullptr);
        if (icon) reward.icon->setImage(EmbedResource::getEmbedResource(icon).get());
        reward.amount->setText(amountText(bond.num));
    }
    setState(quest.state);
}

/// The cool-down only labels the button, which can be tapped all the same.
void CommerceTaskPanelBase::setTimeInfo(int seconds) {
    // No cool-down left: this also stops a timer still running from an earlier quest, which would
    // otherwise go on writing its time on the button.
    if (seconds <= 0) return endCountDown();
    refreshTypeBtn->setLabel(TimeString::getMinuteTimeFormat(seconds));
    timer_->startCountDown(seconds);
}

void CommerceTaskPanelBase::endCountDown() {
    timer_->stopCountDown();
    refreshTypeBtn->setLabel(tr(refreshTypeText));  // Refresh Type
}

// Sets the labels and the visibility that belong to a state. The state is stored even when the
// switch does not know it, and in that case the display stays as it was.
void CommerceTaskPanelBase::setState(int state) {
    currentState_ = state;
    // A progress id of 0 stands for no progress text. The flag shows or hides both refresh buttons
    // together, and it is true in STATE_LOOKED alone, when the quest is seen but not yet accepted.
    const auto labelled = [this](int label, int progress, bool refreshes) {
        opTaskBtn->setLabel(tr(label));
        taskProgressTxt_->setText(progress ? tr(progress) : "");
        refreshTypeBtn->setVisible(refreshes);
        helpRefreshBtn->setVisible(refreshes);
    };
    switch (state) {
        case STATE_NO_LOOK: return labelled(10267, 0, false);       // Check
        case STATE_LOOKED: return labelled(10268, 0, true);         // Accept
        case STATE_ACCEPTED: return labelled(10270, 10269, false);  // Quit; Processing…
        case STATE_END: return labelled(10271, 10272, false);       // Collect; Finished
        // Both closing states look alike: the end text takes the operation button's place. The
        // other cases do not show that button again; reset does so when the window closes.
        case STATE_FANG_QI:
        case STATE_GET_REWARD:
            taskProgressTxt_->setText("");
            refreshTypeBtn->setVisible(false);
            helpRefreshBtn->setVisible(false);
            opTaskBtn->setVisible(false);
            taskEndTxt_->setVisible(true);
            return;
        default: return;
    }
}

void CommerceTaskPanelBase::tapped(Button* button) {
    switch (button->index) {
        case changeStars: return CommercequestCGMessage::CG_MODIFY_STAR();
        case refreshType: return CommercequestCGMessage::CG_REFRASH_QUEST();
        case askHelp: return CommercequestCGMessage::CG_REQUEST_REFRASH();
        case giveHelp: return CommercequestCGMessage::CG_HELP_REFRASH();
        case operate:
            // The request names the state wanted, not the present one. From 0 it sends 1 and from
            // 1 it sends 2, but an accepted quest (2) is given up with 4, and a finished one (3)
            // is collected by sending 3 again.
            return CommercequestCGMessage::CG_COMMORCE_QUEST(currentState_ == STATE_ACCEPTED ? STATE_FANG_QI
                                                             : currentState_ == STATE_END    ? STATE_END
                                                                                             : currentState_ + 1);
        default: return;
    }
}

void CommerceTaskPanelBase::didClose() { reset(); }

// Brings back whatever setData and setState may have hidden, so that the next opening starts from
// the full layout. The stars, the texts of the quest and currentState_ keep their last values
// until the next setData.
void CommerceTaskPanelBase::reset() {
    opTaskBtn->setVisible(true);
    opTaskBtn->setLabel("");
    refreshTypeBtn->setVisible(true);
    helpRefreshBtn->setVisible(true);
    taskProgressTxt_->setText("");
    taskEndTxt_->setVisible(false);
    for (const Reward& reward : rewardItems_) {
        reward.icon->setVisible(true);
        reward.amount->setVisible(true);
    }
}
