/*
 * Builds the convoy window once in `initPanel` and refills it from `HuHangModelLocator` in
 * `setData`. Taps send `EscortCGMessage` requests. Picking a friend, cancelling and starting also
 * change the window at once, while a refresh or an inspire waits for the model to change. The
 * refill, the friend menu, the cancel button, the countdown and a refused invitation all meet in
 * `setState`, which switches the invitation controls. The phone and the web window run the same
 * code and differ only in their `Look` tables.
 */
#include "view/escort/HuHangPanel.h"

#include "components/ButtonWithTips.h"
#include "components/DropDownMenu.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/HuHangModelLocator.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/events/EscortEvents.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/TipsType.h"

namespace {

// Text ids for `tr()`, not finished strings. Those used through `StringUtil::format`
// (`invitedText`, `expiresInText`, `inspireLineText`) take one value, so their texts need a place
// for it.
constexpr int titleText = 112, refreshText = 300, inviteText = 368, remainingText = 286, timesText = 455;
constexpr int invitingText = 450, invitedText = 457, supportText = 106, expiresText = 456, expiresInText = 458;
constexpr int cancelText = 33, timeText = 454, rewardText = 449, goldText = 148, honorText = 283;
constexpr int inspireLineText = 10160, inspireButtonText = 10159, startText = 162;
constexpr int craftText = 451, openText = 452, closeText = 453;  // Craft now, 【, 】
constexpr int hoursText = 352, minutesText = 72, secondsText = 199;
// Equal by value but not by meaning: `kinds` is how many tiles are built, `bestKind` is the
// messenger id at which `setData` turns the refresh button off.
constexpr int kinds = 5, bestKind = 5;
constexpr int friendsInView = 5;

constexpr JiXing::Look phoneTile{.ground = "huhangTileBg",
                                 .picture = "huhangJiXing",
                                 .size = {82, 99},
                                 .pictureAt = {6, 14},
                                 .callAt = {44, 60},
                                 .tipsWidth = 120,
                                 .callTipsWidth = 200};
constexpr JiXing::Look webTile{.ground = "webHuhangTileBg",
                               .picture = "webhuhangJiXing",
                               .size = {85, 85},
                               .pictureAt = {12, 12},
                               .callAt = {52, 52},
                               .tipsWidth = 140,
                               .callTipsWidth = 150};

// The panel keeps a reference to its table and the table a pointer to its tile look, so both must
// outlive the window; hence constants at file scope. With five tiles the last starts at 36 + 4 *
// 91 = 400 and ends at 482, inside the tiles' box, which ends at 496. Check this sum when changing
// the step or a tile's width.
constexpr HuHangPanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .tile = &phoneTile,
    .firstTile = {36, 144},
    .tileStep = 91,
    .tilesBox = {24, 136, 472, 115},
    .current = {30, 72, 340, 34},
    .currentAlign = Align::Left,
    .refreshHint = {30, 106, 460, 28},
    .refreshHintText = 301,  // Refresh better craft
    .refresh = {376, 66},
    .inviteLabel = {30, 266, 100, 34},
    .friends = {134, 262},
    .status = {134, 266, 250, 34},
    .hint = {30, 306, 460, 28},
    .cancel = {386, 260},
    .infoBox = {24, 340, 472, 118},
    .time = {40, 348, 440, 32},
    .reward = {40, 382, 440, 32},
    .inspire = {40, 416, 440, 32},
    .inspireButton = {40, 470},
    .start = {356, 470},
    .textSize = 22,
    .hintSize = 20,
    .dropDownSize = 22,
};
// The friend menu and the status line share one spot, as do their phone counterparts, because
// `setState` shows just one of them at a time. The last tile ends at 35 + 4 * 102 + 85 = 528,
// within the box's 549.
constexpr HuHangPanelBase::Look webLook{
    .background = "web569_417PanelBg",
    .tile = &webTile,
    .firstTile = {35, 56},
    .tileStep = 102,
    .tilesBox = {20, 48, 529, 100},
    .current = {20, 154, 529, 22},
    .currentAlign = Align::Center,
    .refreshHint = {450, 250, 96, 80},
    .refreshHintText = 379,  // May unlock better craft
    .refresh = {458, 206},
    .inviteLabel = {28, 196, 80, 22},
    .friends = {28, 222},
    .status = {28, 224, 180, 22},
    .hint = {28, 292, 184, 60},
    .cancel = {28, 254},
    .infoBox = {222, 188, 216, 170},
    .time = {230, 196, 204, 22},
    .reward = {230, 222, 204, 40},
    .inspire = {230, 266, 204, 40},
    .inviteBox = {20, 188, 194, 170},
    .refreshBox = {446, 188, 103, 170},
    .inspireButton = {290, 318},
    .start = {290, 370},
    .textSize = 14,
    .hintSize = 13,
    .dropDownSize = 0,
};

const HuHangModelLocator* escort() { return HuHangModelLocator::getInstance(); }

/// "30Min0Sec": no zero-filling, nothing between the parts.
std::string flightTime(int milliseconds) {
    // Whole seconds only; the rest of the division is dropped. 5400000 ms gives 5400 seconds, so 1
    // hour, 90 % 60 = 30 minutes and 0 seconds. Minutes also appear as 0 once there are hours,
    // seconds appear in every case, and 45999 ms reads as 45 seconds alone.
    const int seconds = milliseconds / 1000, hours = seconds / 3600, minutes = seconds / 60 % 60;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + tr(hoursText);
    if (hours != 0 || minutes != 0) text += std::to_string(minutes) + tr(minutesText);
    return text + std::to_string(seconds % 60) + tr(secondsText);
}

}  // namespace

void HuHangPanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr(titleText));  // Convoy
    showCloseBtn();
    // The text field's own black, on the window's paper and in the box under the time, reward and inspire lines alike.
    const Label text{.size = look_.textSize};
    const Label hint{.size = look_.hintSize, .multiline = true};
    for (const Rect& box : {look_.inviteBox, look_.refreshBox})
        if (!box.empty()) addFrame(this, "huhangInfoBox", box);
    current_ = addLabel(this, "", look_.current, {.size = look_.textSize, .align = look_.currentAlign});
    const ButtonOptions buttons{};  // the default button, of the tree's usual label
    refresh_ = add(Button::create<ButtonWithTips>(tr(refreshText),
                                                  {forever, &EscortCGMessage::CG_ESCORT_REFRESH_MESSENGER}, buttons),
                   look_.refresh);
    refresh_->tipsId = TipsType::REFRESH_JIXING;
    addLabel(this, tr(look_.refreshHintText), look_.refreshHint, hint);

    addFrame(this, "huhangDarkBox", look_.tilesBox);
    // Kinds count from 1 because the number becomes part of the tile's picture name; the place
    // therefore uses `kind - 1`, which puts the first tile exactly at `firstTile`.
    for (int kind = 1; kind <= kinds; ++kind) {
        tiles_.push_back(add(make<JiXing>(*look_.tile, kind), look_.firstTile + Point{look_.tileStep * (kind - 1), 0}));
    }

    addLabel(this, tr(inviteText), look_.inviteLabel, text);  // Invite
    status_ = addLabel(this, "", look_.status, text);
    hint_ = addLabel(this, "", look_.hint, hint);
    // Goes back to inviting without waiting for the server's answer; the next `setData` sets the
    // state from the model again.
    cancel_ = add(Button::create(tr(cancelText),
                                 {this,
                                  [this] {
                                      EscortCGMessage::CG_ESCORT_CANCEL_INVITE();
                                      setState(Invitation::Invite);
                                  }},
                                 buttons),
                  look_.cancel);
    friends_ = add(DropDownMenu::create({this, &HuHangPanelBase::pickFriend}, {.limit = friendsInView}), look_.friends);
    if (look_.dropDownSize) friends_->setTextsize(look_.dropDownSize);

    addFrame(this, "huhangInfoBox", look_.infoBox);
    time_ = addLabel(this, "", look_.time, text);
    reward_ = addLabel(this, "", look_.reward, {.size = look_.textSize, .multiline = true});
    inspire_ = addLabel(this, "", look_.inspire, {.size = look_.textSize, .multiline = true, .markup = true});
    inspireButton_ = add(Button::create<ButtonWithTips>(tr(inspireButtonText),
                                                        {forever, &EscortCGMessage::CG_ESCORT_ENCOURAGE}, buttons),
                         look_.inspireButton);
    inspireButton_->tipsId = TipsType::INSPIRE_ESCORT;
    inspireButton_->tipsWidth = look_.tile->callTipsWidth;
    add(Button::create(tr(startText), {this, &HuHangPanelBase::startEscort}, buttons), look_.start);

    // Must exist before the first `setState` below, which stops it for every state but Accepted.
    countDown_ = make<CountDownTimer>(Callback<void(int)>{this, &HuHangPanelBase::countDown},
                                      Callback<>{this, [this] { setState(Invitation::Invite); }});
    countDown_->stopsWith(*this);
    escort()->encourageChanged.connect(this, &HuHangPanelBase::refreshEncourageRate);
    // The refusal is a global command, so it is acted on only while this kind of panel is the one
    // showing.
    NResponder::add(ApplicationCMD::ESCORT_INVITE_REFUSED, this, [this] {
        if (PanelManager::getInstance()->currentShowPanelType() == PanelType::PANEL_HUHANG) showYaoQingList();
    });
    refreshEncourageRate();
    setState(Invitation::Invite);
}

void HuHangPanelBase::setData() {
    const auto& info = escort()->huhangPanelInfo();
    if (!info) return;
    // Five tiles: a shorter list leaves the last empty, a longer one is cut.
    const auto& types = escort()->jixingArr;
    // Data goes to tiles by position while each tile's picture is fixed by its kind, so the
    // model's list has to be in kind order for the two to agree.
    for (std::size_t at = 0; at < tiles_.size(); ++at)
        tiles_[at]->setData(at < types.size() ? std::optional(types[at]) : std::nullopt);
    // The drawn kind is found by id, not by position. If no tile carries that id, all are
    // deselected and the craft, reward and time lines keep their former text.
    for (const auto& tile : tiles_) {
        const bool current = tile->data() && tile->data()->id == info->currentMessengerId;
        tile->setSelected(current);
        if (!current) continue;
        const EscortMessengerInfoData& type = *tile->data();
        current_->setText(tr(craftText) + tr(openText) + type.name + tr(closeText));
        reward_->setText(tr(rewardText) + std::to_string(type.moneyBonus) + "  " + tr(goldText) + "  " +
                         std::to_string(type.reputationBonus) + "  " + tr(honorText));
        time_->setText(tr(timeText) + "  " + flightTime(type.escortTime));
    }
    refresh_->setEnable(info->currentMessengerId != bestKind);

    // The panel keeps its own list beside the menu's entries, so a later pick is looked up in the
    // list the menu was filled from. Entry 0 is the invite prompt, which shifts friends by one:
    // entry 1 is `friendList_[0]`.
    friendList_ = escort()->friendArr;
    std::vector<std::string> entries{tr(inviteText)};
    for (const EscortFriendInfoData& one : friendList_)
        entries.push_back(one.name + tr(remainingText) + std::to_string(one.helpCount) + tr(timesText));
    friends_->setData(std::move(entries), 0);

    // Set before `setState`, which puts this name into the accepted line.
    invitedName_ = info->invitedFriendName;
    // Accepted needs both the flag and time left; otherwise the name alone decides between Waiting
    // and Invite. The time arrives in milliseconds and the timer takes seconds, so 90500 starts at
    // 90.
    if (info->invitedSucc != 0 && info->remainTime > 0) {
        setState(Invitation::Accepted);
        countDown_->startCountDown(info->remainTime / 1000);
    } else {
        setState(invitedName_.empty() ? Invitation::Invite : Invitation::Waiting);
    }
    // Only the first offer counts. Every tile gets it and compares ids itself, so this must follow
    // the tiles' `setData`; an empty list hides all call buttons.
    const auto& calls = escort()->zhaoMsgArr;
    const std::optional<EscortCallInfoData> offer = calls.empty() ? std::nullopt : std::optional(calls.front());
    for (const auto& tile : tiles_) tile->zhaoHuanInfo(offer);
}

void HuHangPanelBase::showYaoQingList() { setState(Invitation::Invite); }

/// Every state sets all four parts of the invitation; leaving the accepted one ends its countdown.
void HuHangPanelBase::setState(Invitation state) {
    invitation_ = state;
    // Stopped before the hint is written, so that a running countdown can't write over the new
    // state's text.
    if (state != Invitation::Accepted) countDown_->stopCountDown();
    friends_->hideList();
    friends_->setVisible(state == Invitation::Invite);
    if (state == Invitation::Invite) friends_->showCertainBtn(0);
    status_->setVisible(state != Invitation::Invite);
    status_->setText(state == Invitation::Accepted ? StringUtil::format(tr(invitedText), invitedName_)
                                                   : tr(invitingText));
    hint_->setVisible(state != Invitation::Waiting);
    // For Accepted this text stands only until the first tick, when `countDown` replaces it with
    // the seconds left.
    hint_->setText(tr(state == Invitation::Accepted ? expiresText : supportText));
    cancel_->setVisible(state == Invitation::Waiting);
}

void HuHangPanelBase::countDown(int left) {
    // Ends the invitation at zero just as the timer's end callback does; reaching `setState` twice
    // does no harm, as it sets the same values again.
    if (left <= 0) return setState(Invitation::Invite);
    hint_->setText(StringUtil::format(tr(expiresInText), left));
}

void HuHangPanelBase::pickFriend(int index) {
    // Rejects the prompt at 0 and anything past the list: with three friends, 1 to 3 pass.
    // `std::ssize` keeps the comparison signed.
    if (index < 1 || index > std::ssize(friendList_)) {
        friends_->showCertainBtn(0);
        return;
    }
    EscortCGMessage::CG_ESCORT_INVITE_FRIEND(friendList_[std::size_t(index - 1)].id);
    invitedName_ = friendList_[std::size_t(index - 1)].name;
    setState(Invitation::Waiting);
}

void HuHangPanelBase::refreshEncourageRate() {
    // The line may not be built yet, since this method is public and can be called before
    // `initPanel`.
    if (inspire_) inspire_->setMarkup(StringUtil::format(tr(inspireLineText), escort()->encourageRate));
}

void HuHangPanelBase::startEscort() {
    EscortCGMessage::CG_START_ESCORT();
    close();
}

void HuHangPanelBase::touchOnItem(Event&) { friends_->hideList(); }

HuHangPanel::HuHangPanel() : HuHangPanelBase(phoneLook) {}

WebHuHangPanel::WebHuHangPanel() : HuHangPanelBase(webLook) {}
