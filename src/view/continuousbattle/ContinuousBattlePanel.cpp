/*
 * Runs the window in which a player sets up, watches and ends a run of repeated rounds. Two layers
 * take turns: `openCleanMissionDLG` shows the set-up, `showDoingCleanMissionMsg` the run in
 * progress. The buttons send requests, and the layers swap only as the server's messages arrive;
 * meanwhile the countdown asks the server at intervals how the run stands. Finished rounds collect
 * in `log_`, from which the rows are drawn, with one more row for the stage being fought. A table
 * for each device gives the places and a few differences in behaviour.
 */
#include "view/continuousbattle/ContinuousBattlePanel.h"

#include <span>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/InputText.h"
#include "lang/Texts.h"
#include "model/CleanMissionModel.h"
#include "net/message/c2s/CleanmissionCGMessage.h"
#include "platform/Numbers.h"
#include "platform/text/Markup.h"
#include "shell/NResponder.h"
#include "shell/constants/ConstantType.h"
#include "shell/events/ContinuousBattleEvents.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/continuousbattle/CleanMissionTaker.h"
#include "view/continuousbattle/GuanQianList.h"
#include "view/continuousbattle/HookDetailItem.h"
#include "view/continuousbattle/ItemLink.h"

namespace {

namespace phone {
// A `checkSize` of 0 keeps the check box's own label size. `line` may be null only because no
// divider is set.
constexpr ContinuousBattlePanelBase::Look look{
    .headingSize = 24,
    .textSize = 22,
    .checkSize = 0,
    .listSize = 24,
    .needsValueSize = 20,
    .headingColor = 0xFFE28A,
    .buttonSkin = "huhangstartbtn",
    .buttonSize = {110, 52},
    .buttonInk = 0xFFFFFF,
    .box = "blackRectBg",
    .inputBackground = "pageNavTextBg",
    .line = nullptr,
    .roundsLeftText = "left_sao_dang_time",
    .dropsText = "percent_drop",
    .autoSellText = "sold_automitic",
    .negotiationStartsWithStart = false,
    .showsZeroAtEnd = true,
    .progressRestartsChecks = false,
    .clearEmptiesSetUp = true,
    .upperBox = {40, 150, 485, 240},
    .leftBox = {40, 400, 250, 250},
    .rightBox = {300, 400, 225, 250},
    .log = {48, 158, 469, 224},
    .tipsWidth = 453,
    .tipsSize = 32,
    .roundsLeftSize = 32,
    .heading = {56, 410},
    .allStrengthBox = {56, 448},
    .typedRoundsBox = {56, 494},
    .input = {70, 40},
    .needsPlace = {56, 542},
    .sweepNeedsPlace = {56, 452},
    .needsWidth = 226,
    .start = {102, 592},
    .stop = {50, 592},
    .finish = {170, 592},
    .timeHeading = {56, 410},
    .time = {56, 444},
    .roundsHeading = {56, 486},
    .rounds = {56, 520},
    .targetHeading = {314, 410},
    .drops = {314, 442},
    .targets = {314, 474},
    .sweepTargets = {314, 446},
    .autoSellBox = {314, 604},
    .dividers = {},
};
}  // namespace phone

namespace tablet {
// Both dividers are set here, so `line` has to name a picture.
constexpr ContinuousBattlePanelBase::Look look{
    .headingSize = 14,
    .textSize = 13,
    .checkSize = 13,  // at the box's own 24 the labels run past their boxes
    .listSize = 13,
    .needsValueSize = 14,
    .headingColor = 0xFFE28A,
    .buttonSkin = "webButtonRed",
    .buttonSize = {76, 30},
    .buttonInk = ColorUtil::DefaultButtonTextColor,
    .box = "webBlackRectBg",
    .inputBackground = "webSecretaryNameBg",
    .line = "webLine",
    .roundsLeftText = "web_left_sao_dang_time",
    .dropsText = "has_chance_to_drop",
    .autoSellText = "sold_object_automic",
    .negotiationStartsWithStart = true,
    .showsZeroAtEnd = false,
    .progressRestartsChecks = true,
    .clearEmptiesSetUp = false,
    .upperBox = {12, 56, 333, 344},
    .leftBox = {352, 56, 205, 150},
    .rightBox = {352, 208, 205, 192},
    .log = {16, 68, 325, 320},
    .tipsWidth = 313,
    .tipsSize = 32,
    .roundsLeftSize = 32,
    .heading = {362, 62},
    .allStrengthBox = {362, 84},
    .typedRoundsBox = {362, 110},
    .input = {46, 24},
    .needsPlace = {362, 134},
    .sweepNeedsPlace = {362, 84},
    .needsWidth = 190,
    .start = {416, 175},
    .stop = {370, 172},
    .finish = {462, 172},
    .timeHeading = {362, 62},
    .time = {362, 80},
    .roundsHeading = {362, 104},
    .rounds = {362, 122},
    .targetHeading = {362, 214},
    .drops = {362, 232},
    .targets = {362, 250},
    .sweepTargets = {362, 232},
    .autoSellBox = {362, 372},
    .dividers = {Rect{360, 206, 190, 2}, Rect{360, 368, 190, 2}},
};
}  // namespace tablet

constexpr double inputGap = 6;
constexpr int maxInputChars = 3;
constexpr std::size_t maxTargets = 100;  // lines of the targets, whose count the server names

std::string white(const std::string& value, int size) { return colored(value, 0xFFFFFF, {.size = size}); }

/// A line of a box that starts at `at` and ends at the box's right edge.
Rect in(const Rect& box, Point at, int textSize) { return {at.x, at.y, box.right() - at.x - 6, double(textSize + 10)}; }

}  // namespace

ContinuousBattlePanelBase::ContinuousBattlePanelBase(const Look& look)
    : BasePanel(PanelType::PANEL_CONTINUOUS_BATTLE, false),
      look_(look),
      countDown_({this, &ContinuousBattlePanelBase::tick}, {this, &ContinuousBattlePanelBase::timeUp}) {}

ContinuousBattlePanel::ContinuousBattlePanel() : ContinuousBattlePanelBase(phone::look) {}

void ContinuousBattlePanel::initFrame() {
    initBackground("rankPanelBg");
    titleYOffset = 60;
    // Both devices lead their close button to `closedByButton`, so that closing also tells the
    // server.
    showBigNoteCloseBtn({this, &ContinuousBattlePanel::closedByButton});
}

Ref<HookDetailItemBase> ContinuousBattlePanel::makeRow() const { return make<HookDetailItem>(); }

Ref<GuanQianListBase> ContinuousBattlePanel::makeTargets() const { return make<GuanQianList>(); }

WebContinuousBattlePanel::WebContinuousBattlePanel() : ContinuousBattlePanelBase(tablet::look) {}

void WebContinuousBattlePanel::initFrame() {
    initBackground("web569_417PanelBg");
    showCloseBtn({this, &WebContinuousBattlePanel::closedByButton});
}

Ref<HookDetailItemBase> WebContinuousBattlePanel::makeRow() const { return make<WebHookDetailItem>(); }

Ref<GuanQianListBase> WebContinuousBattlePanel::makeTargets() const { return make<WebGuanQiaList>(); }

void ContinuousBattlePanelBase::initPanel() {
    // The device's class supplies this, as it does `makeRow` and `makeTargets`. None of them could
    // be called from the base's constructor, where the overrides are not yet in reach.
    initFrame();
    // The boxes and dividers go in before the labels and lists that they frame.
    for (const Rect& box : {look_.upperBox, look_.leftBox, look_.rightBox}) addFrame(this, look_.box, box);
    for (const auto& divider : look_.dividers) {
        if (divider) addFrame(this, look_.line, *divider);
    }
    const Point tipsAt = look_.log.topLeft() + Point{8, 8};
    tips = addLabel(this, Joins::caption(tr("hook_little_prompt")) + "\n" + tr("hook_msg_prompyt"),
                    {tipsAt.x, tipsAt.y, look_.tipsWidth}, {.size = look_.tipsSize, .color = 0xFFFFFF, .leading = 6});
    // The step of 0 leaves the placing to `fillRow`, which stacks the rows by their own heights.
    logRows = add(RowList<HookDetailItemBase>::create({.step = {0, 0}, .view = look_.log.size()},
                                                      {.make = {this, [this] { return makeRow(); }},
                                                       .fill = {this, &ContinuousBattlePanelBase::fillRow}}),
                  look_.log.topLeft());
    beforeRun_ = add(make<Sprite>());
    running_ = add(make<Sprite>());
    initBeforeRun(beforeRun_.get());
    initRunning(running_.get());
    initTargets();
    running_->setVisible(false);
    showLog(false);
    drawNeeds();
    // The end of a run empties the view with the same `clear` that the close button uses.
    NResponder::add(ApplicationCMD::CLEAN_MISSION_ENDED, this, &ContinuousBattlePanelBase::clear);
}

void ContinuousBattlePanelBase::initBeforeRun(Sprite* layer) {
    const Label heading{.size = look_.headingSize, .color = look_.headingColor};
    const Label body{.size = look_.textSize, .color = 0xFFFFFF};
    heading_ = addLabel(layer, tr("tan_pan_times"), in(look_.leftBox, look_.heading, look_.headingSize),
                        heading);  // Negotiations
    // The index carries the meaning: `rounds()` reads 0 as the full number of rounds and 1 as the
    // typed one, so the two boxes must keep this order.
    allStrength = layer->add(CheckBox::create({.index = 0, .inGroup = true}), look_.allStrengthBox);
    // White, as the box's own brown does not read on the dark box.
    allStrength->setLabel(tr("used_all_ti_li"), look_.checkSize != 0 ? look_.checkSize : allStrength->labelTextSize,
                          0xFFFFFF);  // Use all strength
    typedRounds = layer->add(CheckBox::create({.index = 1, .inGroup = true}), look_.typedRoundsBox);
    choice_.setItemList(std::vector{allStrength, typedRounds});

    // Centres the input on its check box, whichever is taller: with a box 30 high at 494 and an
    // input 40 high, the input starts at 489.
    const double lineY = look_.typedRoundsBox.y + (typedRounds->height() - look_.input.height) / 2;
    single_ = addLabel(layer, tr(306), {look_.typedRoundsBox.x + typedRounds->width() + inputGap, lineY},  // Single
                       body);
    // The parts of this line are laid out from left to right by measured widths, so a longer
    // translation pushes the input and the label after it to the right.
    const Rect input{single_->x() + single_->textWidth() + inputGap, lineY, look_.input.width, look_.input.height};
    inputBackground_ = addFrame(layer, look_.inputBackground, input);
    // Only digits can be typed, and at most three of them, so a typed number lies between 0 and
    // 999.
    roundsInput = layer->add(make<InputText>(input.width - 4, input.height, "0-9"), input.topLeft() + Point{2, 0});
    roundsInput->maxChars = maxInputChars;
    roundsInput->setDefaultFormat({.size = double(look_.textSize), .color = 0xFFFFFF});
    // Entering the field also picks the typed number, so the player need not tick its box as well.
    roundsInput->on(EventType::FocusIn).connect(this, [this] { choice_.setSelectedIndex(1); });
    roundsInput->on(EventType::FocusOut).connect(this, &ContinuousBattlePanelBase::normaliseInput);
    rd_ = addLabel(layer, tr("lun"), {input.right() + inputGap, lineY}, body);  // Rd
    // The label's height is known only once it exists, so it is centred on the input afterwards,
    // and the closing label takes the same height on the line.
    single_->setY(lineY + (input.height - single_->height()) / 2);
    rd_->setY(single_->y());

    needs = addLabel(layer, "", {look_.needsPlace.x, look_.needsPlace.y, look_.needsWidth},
                     {.size = look_.textSize - 2, .color = look_.headingColor, .leading = 4, .markup = true});
    startButton =
        layer->add(Button::create(tr("start_sao_dang"), {this, &ContinuousBattlePanelBase::start},
                                  {.skin = look_.buttonSkin, .color = look_.buttonInk, .stretch = look_.buttonSize}),
                   look_.start);
    // Selected before the listener is connected, so this first choice draws nothing; `initPanel`
    // calls `drawNeeds` itself at its end.
    choice_.setSelectedIndex(0);
    choice_.selectedIndexSet.connect(this, [this](int) { drawNeeds(); });
}

void ContinuousBattlePanelBase::initRunning(Sprite* layer) {
    const Label heading{.size = look_.headingSize, .color = look_.headingColor};
    const Label body{.size = look_.textSize, .color = 0x33FF00, .markup = true};
    timeHeading_ = addLabel(layer, tr(310), in(look_.leftBox, look_.timeHeading, look_.headingSize), heading);  // Time
    timeLeft = addLabel(layer, "", in(look_.leftBox, look_.time, look_.textSize), body);
    // Negotiations
    roundsHeading_ =
        addLabel(layer, tr("tan_pan_times"), in(look_.leftBox, look_.roundsHeading, look_.headingSize), heading);
    roundsLeft = addLabel(layer, "", in(look_.leftBox, look_.rounds, look_.roundsLeftSize),
                          {.size = look_.roundsLeftSize, .color = 0xFFFFFF, .markup = true});
    const ButtonOptions options{.skin = look_.buttonSkin, .color = look_.buttonInk, .stretch = look_.buttonSize};
    // Stop
    stopButton = layer->add(
        Button::create(tr(323), {this, [] { CleanmissionCGMessage::CG_STOP_CLEAN_MISSION(1); }}, options), look_.stop);
    // Finish
    finishButton =
        layer->add(Button::create(tr(177), {this, [] { CleanmissionCGMessage::CG_FINISH_CLEAN_MISSION(); }}, options),
                   look_.finish);
}

// These parts sit on the panel itself and not on one of the two layers, so they stay in view
// before and during a run.
void ContinuousBattlePanelBase::initTargets() {
    const Label heading{.size = look_.headingSize, .color = look_.headingColor};
    // Stage Rw
    targetHeading_ =
        addLabel(this, tr("customs_pass_prize"), in(look_.rightBox, look_.targetHeading, look_.headingSize), heading);
    drops_ = addLabel(this, tr(look_.dropsText), in(look_.rightBox, look_.drops, look_.textSize),
                      {.size = look_.textSize, .color = 0xFFFFFF});
    targets_ = add(makeTargets(), look_.targets);
    autoSell = add(CheckBox::create({.radio = false}), look_.autoSellBox);
    autoSell->setLabel(tr(look_.autoSellText), look_.checkSize != 0 ? look_.checkSize : autoSell->labelTextSize,
                       0xFFFFFF);
}

void ContinuousBattlePanelBase::setName(std::string_view title) { resetTitle(title); }

// Rearranges the same nodes for a negotiation or a sweep; a kind that is neither leaves the layout
// as it was. A sweep has no choice of rounds and no line about drops, so the needs and the targets
// move up into the room: on the phone the needs go from 542 to 452.
void ContinuousBattlePanelBase::applyLayout(int kind) {
    const bool negotiation = kind == ConstantType::TAN_PAN_TYPE;
    if (!negotiation && kind != ConstantType::SAO_DANG_TYPE) return;
    heading_->setText(tr(negotiation ? "tan_pan_times" : "sao_dang_time"));  // Negotiations, Time
    for (Node* node : std::initializer_list<Node*>{allStrength.get(), typedRounds.get(), single_.get(),
                                                   inputBackground_.get(), roundsInput.get(), rd_.get()})
        node->setVisible(negotiation);
    needs->setPosition(negotiation ? look_.needsPlace : look_.sweepNeedsPlace);
    timeHeading_->setText(negotiation ? tr(310) : tr("sao_dang_time"));  // Time, Time
    roundsHeading_->setVisible(negotiation);
    roundsLeft->setVisible(negotiation);
    targetHeading_->setText(tr(negotiation ? "customs_pass_prize" : "sao_dang_object"));  // Stage Rw, Target
    drops_->setVisible(negotiation);
    targets_->setPosition(negotiation ? look_.targets : look_.sweepTargets);
    targets_->changeType(negotiation ? "tanpan" : "jingying");
}

// The tips and the log share one area, so exactly one of them is visible at a time.
void ContinuousBattlePanelBase::showLog(bool log) {
    tips->setVisible(!log);
    logRows->setVisible(log);
}

void ContinuousBattlePanelBase::openCleanMissionDLG(const gc::GC_OPEN_CLEAN_MISSION_DLG& terms) {
    // The terms are stored before anything is drawn, because `fillTargets` reads the kind, and
    // `rounds()` and `drawNeeds` read the maximum and the costs.
    cleanType_ = terms.kind;
    currentIndex_ = terms.stageIndex;
    // Whole seconds, rounded down: 90500 gives 90.
    roundTime_ = terms.timePerRound / 1000;
    roundPower_ = terms.powerPerRound;
    curPower_ = terms.power;
    curMaxRound_ = terms.maxRounds;
    beforeRun_->setVisible(true);
    running_->setVisible(false);
    autoSell->setEnable(true);
    if (cleanType_ == ConstantType::TAN_PAN_TYPE) {
        startButton->setLabel(look_.negotiationStartsWithStart ? tr(163) : tr("start_sao_dang"));  // Start, Start
        // The number offered is cut to the server's maximum: if that is 2 and the usual offer is
        // higher, the field reads 2.
        roundsInput->setText(std::to_string(std::min(initializedSaoDangTimes, curMaxRound_)));
    } else if (cleanType_ == ConstantType::SAO_DANG_TYPE) {
        startButton->setLabel(tr("start_sao_dang"));
    }
    applyLayout(cleanType_);
    // A sweep hides the choice, so it must not start with a number typed for a negotiation.
    choice_.setSelectedIndex(0);
    // The rows of an earlier run stay in the log, without the one that was running.
    showLog(terms.hasLog != 0);
    // Without a log only the rows go; `log_` keeps its entries until `start()` clears them.
    terms.hasLog == 0 ? logRows->setCount(0) : showRows(false);
    // A count left from an earlier run would otherwise go on ticking and asking the server.
    countDown_.stopCountDown();
    fillTargets(terms.targets);
    // Called directly, because the costs may have changed even where the selected choice has not.
    drawNeeds();
    autoSell->setSelected(false);
}

// Treats the first message of a run and the later ones alike: layers, labels, countdown and
// targets are all set again each time.
void ContinuousBattlePanelBase::showDoingCleanMissionMsg(const gc::GC_DOING_CLEAN_MISSION_DLG& progress) {
    cleanType_ = progress.kind;
    beforeRun_->setVisible(false);
    running_->setVisible(true);
    // The choice can't be changed during a run; the box shows the value that the server reports.
    autoSell->setEnable(false);
    showLog(true);
    // Must be set before `refreshLog`, which decides by it whether to add the row of the running
    // stage.
    nextMissionIndex_ = progress.nextStageIndex;
    autoSell->setSelected(progress.autoSell == 1);
    const bool negotiation = cleanType_ == ConstantType::TAN_PAN_TYPE;
    if (negotiation || cleanType_ == ConstantType::SAO_DANG_TYPE) {
        setName(tr(negotiation ? 306 : 258) + progress.stageName);          // Single, Sweep
        stopButton->setLabel(negotiation ? tr(323) : tr("stop_sao_dang"));  // Stop, Stop
        applyLayout(cleanType_);
    }
    roundsLeft->setMarkup(StringUtil::format(tr(look_.roundsLeftText), progress.roundsLeft));
    // Rounded up: a last part of a second still counts. Nothing left ends a running count at its next tick.
    countDown_.startCountDown(progress.timeLeft > 0 ? int((s64(progress.timeLeft) + 999) / 1000) : 0);
    // Where the look asks for it, each message starts the wait for the next check over; elsewhere
    // the ticks count on across messages.
    if (look_.progressRestartsChecks) currentTime_ = 0;
    fillTargets(progress.targets);
    refreshLog(progress.lastRound);
}

// Empties what is shown and stops the clock, but keeps `log_` and the stored terms.
void ContinuousBattlePanelBase::clear() {
    logRows->setCount(0);
    timeLeft->setText("");
    roundsLeft->setText("");
    countDown_.stopCountDown();
    // Where the look asks for it, the typed number and the needs go too; the next opening writes
    // the needs again through `drawNeeds`.
    if (look_.clearEmptiesSetUp) {
        roundsInput->setText("");
        needs->setText("");
    }
}

void ContinuousBattlePanelBase::closedByButton() {
    // Sends 0 where the stop button sends 1, which keeps the two requests apart.
    CleanmissionCGMessage::CG_STOP_CLEAN_MISSION(0);
    clear();
}

// The one source of the number for both `drawNeeds` and `start`. The first choice gives the
// server's maximum, the second reads the field, which `normaliseInput` holds to that maximum as it
// loses the focus.
int ContinuousBattlePanelBase::rounds() const {
    return choice_.selectedIndex() == 0 ? curMaxRound_ : toInt(roundsInput->text());
}

// Multiplies the cost of a round by the number of rounds: 5 rounds at 6 strength and 90 seconds
// need 30 strength and 450 seconds, the latter written as a time.
void ContinuousBattlePanelBase::drawNeeds() {
    const int count = rounds(), size = look_.needsValueSize;
    needs->setMarkup(
        StringUtil::format(tr("sao_dang_ti_li_need"), white(std::to_string(count * roundPower_), size)) + "<br>" +
        StringUtil::format(tr("sao_dang_time_need"), white(TimeString::getTimeFormat(count * roundTime_), size)));
}

void ContinuousBattlePanelBase::normaliseInput() {
    std::string text = roundsInput->text();
    // Drops a leading zero, so "05" becomes "5" and a lone "0" leaves the field empty.
    if (text.starts_with('0')) text.erase(0, 1);
    // An empty field stays empty, and a number above the maximum becomes the maximum: with 20
    // allowed, "150" turns into "20".
    if (!text.empty() && toInt(text) > curMaxRound_) text = std::to_string(curMaxRound_);
    roundsInput->setText(text);
    // Redrawn here because a change of the text alone does not raise the choice's signal, which is
    // the other trigger.
    drawNeeds();
}

void ContinuousBattlePanelBase::fillTargets(const std::vector<CleanMissionTargetInfo>& targets) {
    const bool negotiation = cleanType_ == ConstantType::TAN_PAN_TYPE;
    std::string markup;
    // `first` must not be asked for more than the list holds, hence the smaller of the two: 130
    // targets give 100 lines, 3 give 3.
    for (const CleanMissionTargetInfo& target : std::span(targets).first(std::min(targets.size(), maxTargets))) {
        // Escaped because the name becomes part of mark-up, where its own special characters would
        // be read as tags.
        const std::string name = escapeMarkup(target.targetName);
        if (!markup.empty()) markup += "<br>";
        // A negotiation's targets are links that carry the target's id, in the colour as sent. A
        // sweep's are plain names with the colour counted one higher, so a 2 is drawn as 3.
        markup += negotiation ? ItemLink::around(target.targetId,
                                                 qualityColored(name, target.targetColor, {.size = look_.listSize}))
                              : qualityColored(name, target.targetColor + 1, {.size = look_.listSize});
    }
    targets_->setData(markup);
}

void ContinuousBattlePanelBase::refreshLog(const CleanMissionBonusInfo& bonus) {
    // Round 0 means that no round has ended yet, so nothing is logged and the rows are only drawn
    // again.
    if (bonus.round != 0) {
        // Makes room for the new entry by dropping the oldest: with a limit of 20 and 20 entries,
        // the last 19 stay and the push brings the log back to 20. The size check also keeps the
        // iterator within the vector.
        if (std::ssize(log_) >= itemShowNum) log_.erase(log_.begin(), log_.end() - (itemShowNum - 1));
        // The blessing is taken once and kept with its round, because the rows are drawn from
        // `log_` again and again.
        log_.push_back({bonus, CleanMissionModel::Taker().takeBlessing(bonus.round)});
    }
    showRows(nextMissionIndex_ != 0);
}

/// Each row under the one before, by its height; the newest in view at the bottom.
void ContinuousBattlePanelBase::showRows(bool running) {
    // Three finished rounds and a running one make 4 rows, and the scroll goes to index 3.
    const int count = int(log_.size()) + (running ? 1 : 0);
    logRows->setCount(count);
    logRows->scrollTo(count - 1);
}

void ContinuousBattlePanelBase::fillRow(HookDetailItemBase& row, int index) {
    // Rows have to be filled in order from 0, because `nextRowY_` carries the bottom edge of the
    // row before. After heights of 40 and 60 the third row starts at 100.
    if (index == 0) nextRowY_ = 0;
    // The one index past the log belongs to the stage still being fought.
    if (index < std::ssize(log_)) {
        const Logged& logged = log_[std::size_t(index)];
        row.setData(logged.round);
        row.showZhuFuResult(logged.blessing);
    } else {
        // The running stage has no blessing of its own in the log, so its row is given 0.
        row.showZhuFuResult(0);
        row.showBattlingMsg(nextMissionIndex_);
    }
    row.setY(nextRowY_);
    // Read only after the row has its content, as the height is the row's own and may depend on
    // what it shows.
    nextRowY_ += row.itemHeight();
}

void ContinuousBattlePanelBase::tick(int secondsLeft) {
    if (secondsLeft > 0) {
        timeLeft->setText(TimeString::getTimeFormat(secondsLeft));
        // Counts first and then tests, so the request goes out on every `checkTicks`-th tick: if
        // that were 10, on the tenth and not on the first.
        if (++currentTime_ % checkTicks == 0) {
            currentTime_ = 0;
            CleanmissionCGMessage::CG_CHECK_CLEAN_MISSION();
        }
    } else if (look_.showsZeroAtEnd) {
        // Without this setting the label keeps the last time written until something else replaces
        // it.
        timeLeft->setText(TimeString::getTimeFormat(0));
    }
}

// Asks at once when the time is up, without waiting for the interval, and starts the tick count
// over so that the next check is a full interval away.
void ContinuousBattlePanelBase::timeUp() {
    CleanmissionCGMessage::CG_CHECK_CLEAN_MISSION();
    currentTime_ = 0;
}

void ContinuousBattlePanelBase::start() {
    // A new run starts with an empty log. The rows on screen stay as they are until the next
    // message draws them again.
    log_.clear();
    // The window doesn't switch by itself: the running layer appears only with the server's
    // progress message.
    CleanmissionCGMessage::CG_START_CLEAN_MISSION(cleanType_, currentIndex_, rounds(), autoSell->selected() ? 1 : 0);
}
