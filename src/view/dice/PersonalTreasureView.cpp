/*
 * Plays the personal dice from the server's messages. roll only sends a request; the answer comes
 * to setResultInfo, which either keeps it in pending_ while DiceRoll plays or shows it at once.
 * DiceRoll then calls rollStarted, stripPlayed and cupGone in turn, and the last opens the result
 * panel. From there the player confirms, which sends for the reward and brings the roll button
 * back, or asks for a change of luck, whose answer runs through setResultInfo again.
 */
#include "view/dice/PersonalTreasureView.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/FortuneCGMessage.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "shell/NResponder.h"
#include "shell/events/DiceEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/dice/DiceRoll.h"

namespace {

constexpr std::int64_t rollLock = 1000;  // milliseconds
constexpr Color prizeGreen = 0x33FF00, ink = 0xFFFFFF;
// The values of a result's kind as setResultInfo tells them apart; they must match what the server
// sends.
constexpr int newRoll = 1, luckChanged = 2, stored = 3;
// Goes with the 4 that timer_ is made with: were this larger than the timer's count, tick would
// never reach the final dice.
constexpr int changeTicks = 4;
constexpr int captionTexts[] = {20177, 20178, 20179, 20180};  // Luck, Practice, Shake, Reshake

}  // namespace

// The result panel.

void PersonalTreasureView::ShakeResult::build() {
    const Look& look = look_;
    addPicture(this, look.background);
    title = addLabel(this, "", look.title, {.size = look.textSize, .color = ink, .align = Align::Center});
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        dice_[i] =
            look.unrolled ? addPicture(this, look.unrolled, look.places[i]) : add(make<Bitmap>(), look.places[i]);
    }
    prizeLine =
        addLabel(this, "", look.prizes, {.size = look.prizeSize, .color = ink, .multiline = true, .markup = true});
    confirm = add(Button::create(tr(20182), {this, [this](Button*) { confirmed_(); }}, {.skin = look.buttonSkin}),
                  look.confirmAt);  // Confirm
    // Sends the request and changes nothing here; the new dice arrive later as a luckChanged
    // result.
    change = add(Button::create(tr(20183), {this, [](Button*) { FortuneCGMessage::CG_FORTUNE_CHANGE_LUCK(); }},
                                {.skin = look.buttonSkin}),
                 look.changeAt);  // Free change
    timer_.ticked.connect(this, &ShakeResult::tick);
}

// Without a change of luck everything is written at once. With one, the title, label and prizes
// wait until tick has finished the dice, so that they do not give the result away early.
void PersonalTreasureView::ShakeResult::setData(const gc::GC_FORTUNE_ROLL_DICE& roll, bool changeLuck) {
    prizes_ = roll.rewards;
    const std::vector<int> faces = DotResult::faces(roll.dice);
    if (!changeLuck) {
        title->setText(roll.resultTitle);
        showDice(faces);
        writePrizes(prizes_);
        change->setLabel(roll.buttonLabel);
        currentResult_ = faces;
        return;
    }
    waitingTitle_ = roll.resultTitle;
    waitingLabel_ = roll.buttonLabel;
    leadingSixes_ = 0;
    // Counts the sixes at the front of the previous result, so it must run before currentResult_
    // is overwritten. A previous 6, 6, 3, 6, 1, 2 gives 2: the first two dice stand still and the
    // other four change, the later six among them.
    while (leadingSixes_ < int(currentResult_.size()) && currentResult_[std::size_t(leadingSixes_)] == 6)
        ++leadingSixes_;
    timer_.reset();
    currentResult_ = faces;
    timer_.start();
}

void PersonalTreasureView::ShakeResult::tick() {
    // While the count is below four the changing dice get random faces, just for show; at four the
    // server's faces replace them, followed by the texts that were held back.
    if (timer_.currentCount() < changeTicks) {
        for (std::size_t i = std::size_t(leadingSixes_); i < dice_.size(); ++i) {
            dice_[i]->setImage(
                EmbedResource::getEmbedResource(DotResult::facePicture(look_.face, Random::below(6) + 1)));
        }
        return;
    }
    showDice(currentResult_);
    writePrizes(prizes_);
    title->setText(waitingTitle_);
    change->setLabel(waitingLabel_);
}

void PersonalTreasureView::ShakeResult::showDice(const std::vector<int>& dice) {
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        // Dice beyond the roll's length are hidden here, whereas the tray shows them as face one.
        dice_[i]->setVisible(i < dice.size());
        if (i < dice.size())
            dice_[i]->setImage(EmbedResource::getEmbedResource(DotResult::facePicture(look_.face, dice[i])));
    }
}

void PersonalTreasureView::ShakeResult::writePrizes(const std::vector<MoneyBond>& prizes) {
    // An empty list leaves the line as it stands.
    if (prizes.empty()) return;
    std::string line;
    for (const MoneyBond& prize : prizes) {
        if (!line.empty()) line += std::string(std::size_t(look_.prizeGap), ' ');
        // The name is escaped before it is coloured, so that a mark-up character in it prints as
        // text and cannot break the line.
        line += colored(
            escapeMarkup(StringUtil::getMoneyTypeName(prize.currencyMoneyType) + " + " + std::to_string(prize.num)),
            prizeGreen);
    }
    prizeLine->setMarkup(line);
    // Both callers pass prizes_ itself, so it may be cleared only once the loop is done with it.
    prizes_.clear();
}

// The game.

void PersonalTreasureView::build() {
    const Look& look = look_;
    // The screen gives the counters no look but the shakes' green: a plain field's black, which reads on the sky of
    // the phone's window and on the tablet's light ground.
    const Label text{.size = look.textSize};
    // Each value starts where its caption ends, whatever the language: a caption 50 wide at x 60
    // with a gap of 8 puts the number at 118.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Rect& box = look.captions[i];
        const auto caption = addLabel(this, tr(captionTexts[i]) + ":", {box.x, box.y}, text);
        Label value = text;
        if (i >= 2) value.color = look.countInk;  // the shakes left stand in green
        values[i] = addLabel(this, "", {box.x + caption->width() + look.valueGap, box.y, box.width, box.height}, value);
    }
    // A lambda because the button's place among the children depends on the look: added before the
    // grey layer it lies beneath it, added after it stays clear and can still be tapped.
    const auto makeRules = [&] {
        rulesButton =
            add(Button::create(look.rulesLabel ? tr(look.rulesLabel) : std::string(),
                               {this, [this](Button*) { look_.openRules(rules_, {}); }}, {.skin = look.rulesSkin}),
                look.rulesAt);  // Rules
    };
    if (look.rulesUnderGrey) makeRules();
    grey_ = addFrame(this, look.grey, look.greyArea);
    grey_->setVisible(false);
    if (!look.rulesUnderGrey) makeRules();
    tray_ = add(make<DotResult>(*look.tray), look.trayAt);
    tray_->setVisible(false);
    roll_ = add(make<DiceRoll>(look.strip, look.stripAt, look.cup,
                               DiceRoll::Steps{.started = {this, &PersonalTreasureView::rollStarted},
                                               .uncovered = {this, &PersonalTreasureView::stripPlayed},
                                               .ended = {this, &PersonalTreasureView::cupGone}}));
    rollButton = add(Button::create("", {this, [this](Button*) { roll(); }}, {.skin = look.rollSkin}), look.rollAt);
    bubble_ = add(make<TalkPop>(*look.bubble), look.bubbleAt);
    CommonEffectPngResource::loadEffectResource(look.strip);
    NResponder::add(ApplicationCMD::PERSONAL_DICE, this, &PersonalTreasureView::setData);
    NResponder::add(ApplicationCMD::PERSONAL_DICE_RESULT, this, &PersonalTreasureView::setResultInfo);
}

void PersonalTreasureView::setData(const gc::GC_OPEN_FORTUNE_PANEL& state) {
    // Must keep the order of captionTexts, as the numbers are matched to the fields by index
    // alone.
    const int numbers[] = {state.luck, state.practice, state.shakes, state.reshakes};
    for (std::size_t i = 0; i < values.size(); ++i) values[i]->setText(std::to_string(numbers[i]));
    rules_ = state.rules;
    bubble_->showMsgInfo(state.speech);
    tray_->setVisible(false);
}

void PersonalTreasureView::roll() {
    // Taps and shakes share this lock. A roll sent at 5000 drops calls up to 5999 and lets one
    // through at 6000.
    if (Clock::now() < lockedUntil_) return;
    FortuneCGMessage::CG_FORTUNE_ROLL_DICE();
    lockedUntil_ = Clock::now() + rollLock;
}

void PersonalTreasureView::setResultInfo(const gc::GC_FORTUNE_ROLL_DICE& result) {
    switch (result.kind) {
        // Kept until the cup is gone, since the dice and the prizes are shown at different steps
        // of the play. The other two kinds skip the play, and an unknown kind is ignored.
        case newRoll: pending_ = result; return present();
        case luckChanged: return showResult(result, true);
        case stored: return showResult(result, false);
        default: return;
    }
}

/// Without the strip the result shows at once, so that the roll still ends.
void PersonalTreasureView::present() { roll_->play(1, look_.trayAt, look_.trayAt + look_.cupAway); }

void PersonalTreasureView::rollStarted() {
    rolling_ = true;
    grey_->setVisible(true);
    rollButton->setVisible(false);
}

void PersonalTreasureView::stripPlayed() {
    grey_->setVisible(false);
    // Sets the faces before the tray appears; pending_ stays filled because cupGone still needs
    // it.
    if (pending_) tray_->setData(pending_->dice);
    tray_->setVisible(true);
}

void PersonalTreasureView::cupGone() {
    rolling_ = false;
    // Takes the result out of pending_ before showing it, so that it is shown only once.
    if (const auto result = std::exchange(pending_, std::nullopt)) showResult(*result, false);
}

void PersonalTreasureView::showResult(const gc::GC_FORTUNE_ROLL_DICE& result, bool changeLuck) {
    tray_->setData(result.dice);
    tray_->setVisible(true);
    rollButton->setVisible(false);
    // The panel is made at the first result and reused afterwards, so a change of luck finds the
    // earlier dice in it.
    if (!result_)
        result_ =
            add(make<ShakeResult>(*look_.result, Callback<>{this, &PersonalTreasureView::confirmed}), look_.resultAt);
    result_->setVisible(true);
    result_->setData(result, changeLuck);
}

void PersonalTreasureView::confirmed() {
    FortuneCGMessage::CG_FORTUNE_RECEIVE_REWARD();
    tray_->setVisible(false);
    result_->setVisible(false);
    rollButton->setVisible(true);
}

void PersonalTreasureView::reset() {
    // A roll in play is left alone, so that cupGone can still bring up its result; the button
    // stays hidden until that is confirmed or a later reset puts it away.
    if (rolling_) return;
    if (result_) result_->setVisible(false);
    tray_->setVisible(false);
    rollButton->setVisible(true);
}
