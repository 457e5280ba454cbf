/*
 * Shows the jewel alliance in one of two modes, floor information or fight log, by attaching one
 * of two holder sprites and detaching the other. showCurrentInfo goes back to information and
 * stores the stage and floor lists. showBattleRecords goes to the log, adds a block and, during
 * automatic fighting, asks for the next fight, so records and requests drive each other in a loop.
 * Both take the button states from the message. The auto-sell choice is kept in sellJewelType_ and
 * goes out with each fight request.
 */
#include "view/jewelunion/JewelUnionView.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "net/message/c2s/JewelryallanceCGMessage.h"
#include "platform/Utf.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"

namespace {

constexpr Color white = 0xFFFFFF, passedRed = 0xFE0000, practiceGreen = 0x33FF00;
// Kept between the widest caption and the values beside it; half of it goes between the last
// caption and the rewards.
constexpr double valueGap = 6;
constexpr int longestLoggedName = 256;  // units of width, far beyond any gem's

/// A gem's name as the log writes it. One longer than any gem has is cut, with an ellipsis: the log lays out its kept
/// blocks anew at each record, and a server that names gems in thousands of characters would take frames for it.
std::string loggedName(const std::string& name) {
    // A shorter result is the sign that something was cut, so a name that fits keeps its exact
    // text and gets no ellipsis.
    std::string cut = StringUtil::cutToWidth(name, longestLoggedName);
    return cut.size() < name.size() ? cut + "…" : cut;
}

/// The bounds of each line of a field, in the space of its parent.
std::vector<Rect> lineBounds(const TextField& field) {
    std::vector<Rect> lines;
    const std::string text = field.text();
    // For the text "ab\ncd" the ranges are 0 to 2 and 3 to 5, so the line break itself belongs to
    // neither. The last line has no break after it and runs to the field's length.
    for (int start = 0;;) {
        const int next = Utf::indexOf(text, "\n", start);
        lines.push_back(field.rangeBounds(start, next < 0 ? field.length() : next).moved(field.position()));
        if (next < 0) return lines;
        start = next + 1;
    }
}
constexpr int refreshTip = 7510, nextTipWidth = 150;
// The values of autoFighting and allFloorsDone in a battle record that showBattleRecords compares
// with.
constexpr int autoGoesOn = 1, allDone = 1;

}  // namespace

void JewelUnionView::build() {
    const Look& look = look_;
    addFrame(this, look.box, look.boxPlace);
    addPicture(this, look.gate, look.gateAt);
    floors = add(make<FloorContiner>(*look.floors), look.tower);
    stageBar = add(make<GuanQiaContiner>(*look.stageBar), look.stages);
    const Label text{.size = look.textSize, .color = white};
    stageName = addLabel(this, "", look.stageName, {.size = look.titleSize, .color = white, .align = Align::Center});

    // Attached from the start while recordsSprite_ is not, which matches
    // currentShowIsFloorMessage_ starting as true.
    infoSprite_ = add(make<Sprite>());
    Ref<TextField> block;
    if (look.captionBlock) {
        block = addLabel(infoSprite_, tr(look.captionBlock), look.captions[0],
                         {.size = look.blockSize, .color = white, .multiline = true, .leading = 4, .markup = true});
    } else {
        for (std::size_t i = 0; i < look.captions.size(); ++i) {
            addLabel(infoSprite_, tr(look.captionTexts[i]), look.captions[i], text);  // Location, NPC, Bag, ...
        }
    }
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = addLabel(infoSprite_, "", look.values[i], text);
    rewards_ = addLabel(infoSprite_, "", look.rewards,
                        {.size = look.textSize, .color = white, .multiline = true, .markup = true});
    // Has to wait until the values and the rewards exist, since it moves them.
    if (block) besideBlock(*block);
    autoSellBox = infoSprite_->add(CheckBox::create({}, {this, &JewelUnionView::clickCheckBoxHandler}), look.autoSell);
    autoSellBox->setLabel(tr("sold_automitic"), look.textSize, ColorUtil::TitleLableColor);  // Auto-sell
    sellMenu = infoSprite_->add(DropDownMenu::create({this, &JewelUnionView::changeMenuHandler}), look.sellMenu);
    // Starts at index 0, Common, but nothing is sold until the box is ticked, because
    // sellJewelType_ starts at 0.
    sellMenu->setData({tr("common_diamond"), tr("all_diamond")}, 0);  // Common, All

    // Only held by its Ref for now; showRecordsPanel attaches it with the first record.
    recordsSprite_ = make<Sprite>();
    status = addLabel(recordsSprite_, "", look.status, {.size = look.textSize, .color = white, .multiline = true});
    logText = TextUtils::createTextField(
        "", {.size = look.textSize, .color = white, .width = look.logTextWidth, .multiline = true, .markup = true});
    log_ = recordsSprite_->add(make<Scroller>(look.log.size(), DirectionType::VERTICAL, logText.get()),
                               look.log.topLeft());
    bagCount = addLabel(recordsSprite_, "", look.bagLine, {.size = look.textSize});  // the plain ink
    allPassed = addLabel(recordsSprite_, tr("has_pass_all_guan_qia"), look.allPassed,
                         {.size = look.textSize, .color = passedRed});  // Passed all stages
    allPassed->setVisible(false);
    challenging = addLabel(this, tr("in_fighting"), look.challenging,
                           {.size = look.textSize, .color = white, .align = Align::Center});  // Challenging...
    challenging->setVisible(false);

    const ButtonOptions buttonLook{.skin = look.fightSkin, .size = look.fightSize};
    // The choice is read when the button is tapped, so a change of the box or menu counts for the
    // next request. Start, Auto-challenge and Next Stage share this place, and showBtnsState shows
    // at most one of them.
    start = add(Button::create(tr("start_fighting"),
                               {this, [this] { JewelryallanceCGMessage::CG_BATTLE_JEWELRYALLIANCE(sellJewelType_); }},
                               buttonLook),
                {look.centreX, look.buttonsY});  // Start
    autoFight =
        add(Button::create(tr("auto_fighting"),
                           {this, [this] { JewelryallanceCGMessage::CG_AUTO_BATTLE_JEWELRYALLIANCE(sellJewelType_); }},
                           buttonLook),
            {look.centreX, look.buttonsY});  // Auto-challenge
    next = add(Button::create<ButtonWithTips>(
                   tr("next_guan_qia"), {this, [] { JewelryallanceCGMessage::CG_CROSSING_JEWELRYALLIANCE_NEXT(); }},
                   buttonLook),
               {look.centreX, look.buttonsY});  // Next Stage
    next->tipsWidth = nextTipWidth;
    refresh = add(Button::create<ButtonWithTips>(
                      tr(299), {this, [] { JewelryallanceCGMessage::CG_CROSSING_JEWELRYALLIANCE_REFRESH(); }}),
                  {look.refreshX, look.buttonsY});  // Refresh
    refresh->tipsId = refreshTip;
    refresh->tipsWidth = nextTipWidth;
    // All four stay hidden until a message brings their state.
    for (Button* button : std::initializer_list<Button*>{start.get(), autoFight.get(), next.get(), refresh.get()})
        button->setVisible(false);
    // The auto-sell menu opens over the buttons.
    infoSprite_->removeFromParent();
    addChild(infoSprite_);
}

// A face is matched by its type, a window through the view's parent, so in a window the view must
// be a direct child of the panel. Without a parent the cast gives null and the answer is false.
bool JewelUnionView::screenShown() const {
    if (look_.onFace) return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_JEWEL_UNION;
    const auto* window = dynamic_cast<const BasePanel*>(parent());
    return window && window->inShow();
}

void JewelUnionView::showFloorMsgInfo() {
    // The blocks and the text go together; if the blocks stayed, the next record would bring the
    // old fights back into the log.
    battleRecordsArray_.clear();
    logText->setMarkup("");
    log_->update();
    if (recordsSprite_->parent()) recordsSprite_->removeFromParent();
    // Added as the last child again, so the open auto-sell menu stays above the buttons, as build
    // arranged it.
    if (!infoSprite_->parent()) addChild(infoSprite_);
    currentShowIsFloorMessage_ = true;
}

void JewelUnionView::showRecordsPanel() {
    if (infoSprite_->parent()) infoSprite_->removeFromParent();
    if (!recordsSprite_->parent()) addChild(recordsSprite_);
    currentShowIsFloorMessage_ = false;
}

/// The captions of one block have their values on their own lines, after the widest of them, and the rewards under
/// the last.
void JewelUnionView::besideBlock(const TextField& block) {
    const std::vector<Rect> lines = lineBounds(block);
    // An x edge in the parent's space, not a width, so it compares directly with the places in the
    // table.
    double widest = 0;
    for (const Rect& line : lines) widest = std::max(widest, line.right());
    for (std::size_t i = 0; i < values_.size() && i < lines.size(); ++i) {
        const Rect& wanted = look_.values[i];
        // With a wanted x of 440 and a right edge of 550, a widest caption ending at 451.3 gives x
        // 458 and a width of 92. One ending at 434 or less leaves the value at 440. The right edge
        // stays where it is, so the value narrows instead of leaving the box.
        const double x = std::max(wanted.x, std::ceil(widest + valueGap));
        values_[i]->setPosition(x, std::round(lines[i].center().y - wanted.height / 2));
        values_[i]->setWidth(wanted.right() - x);
    }
    // The line after those of the values is the rewards' caption. If it ends at 190.5, the rewards
    // start at 194; if it ends higher up, they stay at the place in the table.
    if (lines.size() > values_.size())
        rewards_->setY(std::max(look_.rewards.y, std::ceil(lines[values_.size()].bottom() + valueGap / 2)));
}

void JewelUnionView::showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) {
    if (!currentShowIsFloorMessage_ || !battleRecordsArray_.empty()) showFloorMsgInfo();
    // The message's floors go to the stage bar and its stages to the tower, crosswise to what the
    // names suggest.
    guanQiaArray_ = floor.floors;
    // Kept because a battle record brings only a floor number, and the tower needs the whole list
    // to draw it.
    floorArray_ = floor.stages;
    stageBar->setData(guanQiaArray_);
    // Must follow setData, which forgets the previous floor.
    stageBar->setCurrentFloor(floor.currentFloor);
    floors->showFloor(floorArray_, floor.currentFloor);
    showGuanQiaInfo(floor);
    showBtnsState(floor.fightButtonState, floor.refreshButtonState);
    next->tipsMsgInfo = floor.nextStageHint;
    challenging->setVisible(false);
}

void JewelUnionView::showGuanQiaInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) {
    stageName->setText(floor.stageName);
    values_[0]->setText(StringUtil::format(tr("which_guan_qia"), floor.stageNumber));  // Stage {0}
    values_[1]->setText(floor.opponentName);
    values_[2]->setText(std::to_string(floor.bagSpaceLeft));
    values_[3]->setText(std::to_string(floor.rawStones));
    std::string lines;
    for (const JewelryAllancePrizeInfoData& prize : floor.prizes) {
        // The name is escaped before the colour is added, so characters in it can't act as markup
        // while the colour still does. Each prize ends its own line, which leaves the practice
        // line last.
        lines += qualityColored(escapeMarkup(prize.stoneName), prize.stoneENatureColor) + "<br>";
    }
    rewards_->setMarkup(lines + look_.practiceLine(floor.exp));
}

// Fight state 1 shows Start, 2 Auto-challenge, 3 Next Stage and 4 Next Stage disabled; any other
// value shows none of them. Refresh is hidden at 0, enabled at 1 and disabled at 2, and any other
// value leaves it as it was.
void JewelUnionView::showBtnsState(int fight, int refreshState) {
    const Look& look = look_;
    for (Button* button : std::initializer_list<Button*>{start.get(), autoFight.get(), next.get()})
        button->setVisible(false);
    switch (fight) {
        case 1: start->setVisible(true); break;
        case 2: autoFight->setVisible(true); break;
        case 3:
        case 4:
            next->setVisible(true);
            next->setEnable(fight == 3);
            break;
        default: break;
    }
    // Without a fight button Refresh takes the centre. On the phone, fight 1 with refresh 1 gives
    // 110 and 342, fight 0 with refresh 1 puts Refresh at 227, and fight 2 with refresh 0 puts
    // Auto-challenge at 227.
    if (fight == 0) refresh->setX(look.centreX);
    if (fight >= 1 && fight <= 4) refresh->setX(look.refreshX);
    const auto moveFight = [&](double x) {
        // All three are moved, hidden ones too, so whichever is shown later already stands in the
        // right place.
        for (Button* button : std::initializer_list<Button*>{start.get(), autoFight.get(), next.get()}) button->setX(x);
    };
    if (refreshState == 0) {
        refresh->setVisible(false);
        moveFight(look.centreX);
    } else if (refreshState == 1 || refreshState == 2) {
        refresh->setVisible(true);
        refresh->setEnable(refreshState == 1);
        moveFight(look.fightX);
    }
}

void JewelUnionView::showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record) {
    if (currentShowIsFloorMessage_) showRecordsPanel();
    // Before the first floor information there is no list to draw the tower from, so the tower is
    // left alone.
    if (!floorArray_.empty()) floors->showFloor(floorArray_, record.currentFloor);
    stageBar->setCurrentFloor(record.currentFloor);
    if (record.autoFighting == 0) {
        status->setText(tr("auto_fighting_stoped"));  // Already stopped auto-climbing tower
        challenging->setVisible(false);
    } else {
        status->setText(StringUtil::format(tr("in_which_fighting"), record.currentFloor));  // Fighting in stage {0}
        challenging->setVisible(true);
    }
    bagCount->setText(tr("diamond_bag") + " " + std::to_string(record.bagSpaceLeft));  // Gem Bag
    std::string block;
    for (const JewelryAllanceBattleLogInfoData& gem : record.stonesWon) {
        if (gem.stoneName.empty()) continue;
        // In the colour of the gem's quality, counted from 1.
        const std::string name =
            qualityColored("[" + escapeMarkup(loggedName(gem.stoneName)) + "]", gem.stoneENatureColor);
        block += StringUtil::format(tr("get_prize_prompt"), record.prizeFloor, name);  // At Floor {0} ...
        // Zero means the gem was kept; otherwise a second sentence with the same coloured name
        // tells what the sale brought.
        if (gem.autoSoldStoneDropType != 0) {
            block += StringUtil::format(tr("auto_sold_prompt"), name, gem.autoSoldStoneForStoneValue,
                                        gem.autoSoldStoneForMoneyValue);  // Auto-sell ... and got ...
        }
    }
    if (record.exp != 0) {
        block +=
            StringUtil::format(tr("get_prize_prompt"), record.prizeFloor,
                               colored("[" + std::to_string(record.exp) + tr(388) + "]", practiceGreen));  // Practice
    }
    // A record without gems and practice adds no block, so it doesn't push an older one out.
    if (!block.empty()) {
        // An automatic run has no end of its own: the log keeps the newest blocks, so that a record costs as much
        // at the thousandth as at the first.
        if (battleRecordsArray_.size() >= recordsKept)
            battleRecordsArray_.erase(battleRecordsArray_.begin(),
                                      battleRecordsArray_.end() - std::ptrdiff_t(recordsKept - 1));
        // At 30 blocks the erase leaves the newest 29, and this one makes 30 again.
        battleRecordsArray_.push_back(std::move(block));
        std::string all;
        // Joined from the back, so the newest fight stands at the top of the log.
        for (auto it = battleRecordsArray_.rbegin(); it != battleRecordsArray_.rend(); ++it) all += *it;
        logText->setMarkup(all);
    }
    log_->update();
    // One request for each record keeps the run going. When the screen is no longer shown none is
    // sent, so the run isn't driven on from here.
    if (record.autoFighting == autoGoesOn && screenShown()) {
        JewelryallanceCGMessage::CG_AUTO_BATTLE_JEWELRYALLIANCE(sellJewelType_);
    }
    allPassed->setVisible(record.allFloorsDone == allDone);
    showBtnsState(record.fightButtonState, record.refreshButtonState);
    next->tipsMsgInfo = record.nextStageHint;
}

void JewelUnionView::clickCheckBoxHandler() {
    // The menu index is shifted by one to keep 0 for not selling: Common is sent as 1 and All as
    // 2.
    sellJewelType_ = autoSellBox->selected() ? sellMenu->currentIndex() + 1 : 0;
}

void JewelUnionView::changeMenuHandler(int index) {
    // With the box unticked the choice isn't stored here; ticking it later reads the menu's
    // current index.
    if (autoSellBox->selected()) sellJewelType_ = index + 1;
}
