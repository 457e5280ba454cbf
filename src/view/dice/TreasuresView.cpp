/*
 * Draws the dice game from the server's latest message, which showMsgInfo keeps in state_. A
 * message without dice updates the ranking and scores at once; one with dice first plays the roll,
 * whose steps run rollStarted, stripPlayed and cupGone, and only the last brings the result,
 * ranking and scores up to date. The result then stays until the timer or a click on the parent
 * calls hideResult, which gives the roll button back. Rolling and claiming only send requests; no
 * number changes before an answer arrives.
 */
#include "view/dice/TreasuresView.h"

#include "components/Button.h"
#include "components/PageNav.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/GoodfortuneCGMessage.h"
#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "shell/LogManager.h"
#include "shell/NResponder.h"
#include "shell/events/DiceEvents.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowPager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/dice/DiceRoll.h"

namespace {

constexpr std::int64_t rollLock = 1000;  // milliseconds
constexpr Color ink = 0xFFFFFF;
constexpr const char* captionWords[] = {"treasure_today_score", "treasure_week_most_score",
                                        "treasure_commerce_total_score", "treasure_shake_num"};

}  // namespace

// A line of the ranking.

void TreasuresView::RankItem::build() {
    const Label text{.size = look_.textSize, .color = ink};
    place = addLabel(this, "", {0, 0, look_.nameX - 4, double(look_.textSize) + 6}, text);
    name = addLabel(this, "", {look_.nameX, 0, look_.scoreX - look_.nameX - 4, double(look_.textSize) + 6}, text);
    name->setShrinkToFit(false);
    score = addLabel(this, "", {look_.scoreX, 0, look_.width - look_.scoreX, double(look_.textSize) + 6}, text);
}

// Ranks count from 0, so rank 0 reads "1.". The colour is set in both cases because a row can be
// filled again with another player's line and would otherwise stay yellow.
void TreasuresView::RankItem::setData(const RankInfoData& line, bool own) {
    place->setText(std::to_string(line.rank + 1) + ".");
    showName(name, line.name);
    score->setText(std::to_string(line.score));
    marked_ = own;
    for (TextField* field : {place.get(), name.get(), score.get()}) field->setTextColor(own ? mine : ink);
}

// A prize.

void TreasuresView::PrizeItem::build() {
    add(look_.box());
    addFrame(this, look_.plate, look_.plateBox);
    name = addLabel(this, "", look_.plateBox, {.size = look_.textSize, .color = ink, .align = Align::Center});
    name->setShrinkToFit(false);
}

void TreasuresView::PrizeItem::setData(const RewardTypeInfoData& prize) {
    showName(name, prize.rewardName);
    // Kept for tapItem, which sends this type as the prize to claim.
    rewardType_ = prize.rewardType;
}

void TreasuresView::PrizeItem::tapItem(Event&) { GoodfortuneCGMessage::CG_GET_GOOD_FORTUNE_PRIZE(rewardType_); }

// The result.

void TreasuresView::ShakeResult::build() {
    const Look& look = look_;
    addPicture(this, look.background);
    const Label text{.size = look.textSize, .color = ink, .align = Align::Center};
    title = addLabel(this, "", look.title, text);
    for (std::size_t i = 0; i < dice_.size(); ++i) dice_[i] = addPicture(this, look.unrolled, look.places[i]);
    points = addLabel(this, "", look.points, text);
    total = addLabel(this, "", look.total, text);
}

void TreasuresView::ShakeResult::setData(const gc::GC_GOOD_FORTUNE_PANNEL& state) {
    title->setText(state.resultTitle);
    const std::vector<int> faces = DotResult::faces(state.dice);
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        // A slot without a face is hidden, so a roll with fewer dice shows none left over from the
        // roll before.
        dice_[i]->setVisible(i < faces.size());
        if (i < faces.size())
            dice_[i]->setImage(EmbedResource::getEmbedResource(DotResult::facePicture(look_.face, faces[i])));
    }
    points->setText(Joins::words(tr("treasure_score"), std::to_string(state.scoreGained)));      // Pts +
    total->setText(tr("treasure_today_total_score") + "  " + std::to_string(state.todayScore));  // Daily Total
}

// The game.

void TreasuresView::build() {
    const Look& look = look_;
    const Label text{.size = look.textSize, .color = ink};
    // Dark grounds keep the figures readable over a busy background.
    for (const Rect& ground : look.grounds) {
        if (!ground.empty()) addFrame(this, "blackRectBg", ground);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Rect& box = look.captions[i];
        const auto caption =
            addLabel(this, Joins::caption(tr(captionWords[i])), {box.x, box.y}, text);  // Daily Pts, ...
        // The value starts after the caption's measured width, so a longer translation pushes it
        // right: a caption 100 wide at x 30 with a gap of 8 puts the value at 138.
        values[i] = addLabel(this, "", {box.x + caption->width() + look.valueGap, box.y, box.width, box.height}, text);
    }
    // Both rule buttons read state_ when tapped, not when built, so they open the texts of the
    // latest message.
    personalRules =
        add(Button::create(
                tr("treasure_personal_prize"),
                {this, [this](Button*) { look_.openRules(state_.personalRules, tr("treasure_personal_prize")); }},
                {.skin = look.ruleSkin}),
            look.personalRulesAt);  // Personal Rw
    chamberRules = add(
        Button::create(tr("treasure_commerce_prize"),
                       {this, [this](Button*) { look_.openRules(state_.chamberRules, tr("treasure_commerce_prize")); }},
                       {.skin = look.ruleSkin}),
        look.chamberRulesAt);  // Chamber Rw
    addLabel(this, tr("treasure_dayscore_rank"), look.rankTitle,
             {.size = look.textSize, .color = mine, .align = Align::Center});  // Daily Max Pts Rank
    // The list counts its rows within a page, so the page's first index is added: with nine lines
    // a page, row 2 of the second page is entry 11 of the ranking. The callback reads ranking_,
    // which is assigned just below.
    rows_ = RowList<RankItem>::create(
        {.step = {0, look.ranking->pager.rowStep}},
        {.make = {this, [this] { return make<RankItem>(*look_.rank); }},
         .fill = {this, [this](RankItem& item, int i) { fillRank(item, ranking_->firstOnPage() + i); }}});
    ranking_ = add(HeldRowPager::create(*look.ranking, rows_), look.rankAt);
    pager_ = ranking_->strip();
    nav_ = ranking_->nav();
    prizes_ = add(RowList<PrizeItem>::create(
        {.step = look.prizeStep, .first = look.prizesAt},
        {.make = {this, [this] { return make<PrizeItem>(*look_.prize); }},
         .fill = {this, [this](PrizeItem& item, int i) { item.setData(prizesShown_[std::size_t(i)]); }}}));
    // Added after the scores, ranking and prizes so that it lies over them; the tray, the cup and
    // the roll button come later and stay above it.
    grey_ = addFrame(this, look.grey, look.greyArea);
    grey_->setVisible(false);
    tray_ = add(make<DotResult>(*look.tray), look.trayAt);
    tray_->setVisible(false);
    roll_ = add(make<DiceRoll>(look.strip, look.stripAt, look.cup,
                               DiceRoll::Steps{.started = {this, &TreasuresView::rollStarted},
                                               .uncovered = {this, &TreasuresView::stripPlayed},
                                               .ended = {this, &TreasuresView::cupGone}}));
    rollButton = add(Button::create("", {this, [this](Button*) { roll(); }}, {.skin = look.rollSkin}), look.rollAt);
    bubble_ = add(make<TalkPop>(*look.bubble), look.bubbleAt);
    hideTimer_.ticked.connect(this, &TreasuresView::hideResult);
    CommonEffectPngResource::loadEffectResource(look.strip);
    NResponder::add(ApplicationCMD::CHAMBER_DICE, this, &TreasuresView::showMsgInfo);
}

void TreasuresView::showMsgInfo(const gc::GC_GOOD_FORTUNE_PANNEL& state) {
    state_ = state;
    // At most ten prizes are kept: 14 rewards give the first 10. The copy has to be ready before
    // setCount, because the rows are filled from prizesShown_.
    prizesShown_.assign(state.rewards.begin(),
                        state.rewards.begin() + std::min<std::ptrdiff_t>(std::ssize(state.rewards), mostPrizes));
    prizes_->setCount(int(prizesShown_.size()));
    // No dice means that nothing was rolled, so there is no result to give away early. With dice,
    // the ranking and scores wait for cupGone, while the prizes above are already new.
    if (state.dice.empty()) {
        refresh();
        return showNumbers();
    }
    present();
}

void TreasuresView::roll() {
    // A press at 5000 ms locks the button until 6000: one at 5999 is dropped without a request,
    // one at 6000 goes through. Dropped presses do not lengthen the lock.
    if (Clock::now() < lockedUntil_) return;
    GoodfortuneCGMessage::CG_GOOD_FORTUNE_ROCK_DICE();
    lockedUntil_ = Clock::now() + rollLock;
}

/// Without the strip the result shows at once, so that the roll still ends.
void TreasuresView::present() { roll_->play(1, look_.trayAt, look_.trayAt + look_.cupAway); }

void TreasuresView::rollStarted() {
    playing_ = true;
    grey_->setVisible(true);
    rollButton->setVisible(false);
}

void TreasuresView::stripPlayed() {
    grey_->setVisible(false);
    // The dice are set before the tray becomes visible, so that it never appears with the last
    // roll's faces.
    tray_->setData(state_.dice);
    tray_->setVisible(true);
}

// Sets the tray and the button again instead of relying on the earlier steps, so the result also
// comes out right when the strip was not played.
void TreasuresView::cupGone() {
    playing_ = false;
    tray_->setData(state_.dice);
    tray_->setVisible(true);
    rollButton->setVisible(false);
    // Made at the first result and reused by later ones, so result() is null until then.
    if (!result_) result_ = add(make<ShakeResult>(*look_.result), look_.resultAt);
    result_->setVisible(true);
    // Must come before scoreGained is set to 0 below, or the result would read 0 points.
    result_->setData(state_);
    // Reset before the start, so that a result following closely on another still gets its full
    // three seconds.
    hideTimer_.reset();
    hideTimer_.start();
    refresh();
    showNumbers();
    // The speech is taken out of state_ and the gained points are zeroed below, so that neither is
    // announced twice for one message.
    if (!state_.speech.empty()) bubble_->showMsgInfo(std::exchange(state_.speech, {}));
    if (state_.scoreGained > 0) {
        PromptInfo::showContent(tr("treasure_score") + " " + std::to_string(std::exchange(state_.scoreGained, 0)), 2, 0,
                                result_->localToGlobal(look_.result->pointsRise));  // Pts +
    }
    // tapHides_ records that the click is connected, so a second result before hiding does not
    // connect it again; without a parent only the timer hides the result.
    if (parent() && !tapHides_) {
        parent()->on(EventType::Click).connect(this, [this](Event&) { hideResult(); });
        tapHides_ = true;
    }
}

// Also runs when nothing is shown, as from reset before the first roll: the click is disconnected
// only if it was connected, and result_ may still be null.
void TreasuresView::hideResult() {
    if (std::exchange(tapHides_, false) && parent()) parent()->on(EventType::Click).disconnect(this);
    hideTimer_.stop();
    if (result_) result_->setVisible(false);
    tray_->setVisible(false);
    rollButton->setVisible(true);
}

void TreasuresView::reset() {
    // A cup on its way off stops there; a strip that plays goes on and shows its roll.
    if (roll_->lifting()) roll_->stop();
    playing_ = false;
    // Besides hiding the result, this drops the click connection on the parent and brings back the
    // roll button that rollStarted hid.
    hideResult();
}

void TreasuresView::showNumbers() {
    const int numbers[] = {state_.todayScore, state_.weekBestScore, state_.chamberScore, state_.throwsLeft};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A negative number means not known and leaves the field blank; state_ starts with -1 in
        // all four, so no false zeros show before the first message.
        values[i]->setText(numbers[i] < 0 ? std::string() : std::to_string(numbers[i]));
    }
}

int TreasuresView::pageCount() const {
    // Rounds up, so a part-filled page counts: 18 lines give 2 pages, 19 give (19 + 8) / 9 = 3,
    // and none give 0.
    return int((state_.ranking.size() + std::size_t(onePageNum) - 1) / std::size_t(onePageNum));
}

/// The player's row, or -1; one outside the ranking is logged and left unmarked.
int TreasuresView::ownRank() const {
    const int own = state_.ownRankIndex;
    // -1 is valid and means that the player is not ranked, so it passes without a warning.
    // std::ssize is signed, which keeps the comparison with a negative index correct.
    if (own >= -1 && own < std::ssize(state_.ranking)) return own;
    LogManager::getInstance()->printLog(LogLevel::WARN, "chamber dice: own rank outside the ranking", own);
    return -1;
}

/// The player's page at every state, also when the pages change in number; the page that the player turns to else.
void TreasuresView::refresh() {
    const int own = ownRank();
    // Integer division finds the page that holds the player: index 12 is on page 12 / 9 = 1, the
    // second. An unranked player gets the first page.
    ranking_->holdOn(int(state_.ranking.size()), own < 0 ? 0 : own / onePageNum);
}

void TreasuresView::fillRank(RankItem& item, int index) {
    const int own = ownRank();
    // The index counts through the whole ranking, not the page, so it can be compared with the
    // player's own directly; at -1 no row is marked.
    item.setData(state_.ranking[std::size_t(index)], own >= 0 && index == own);
}
