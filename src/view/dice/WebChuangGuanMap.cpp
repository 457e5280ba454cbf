#include "view/dice/WebChuangGuanMap.h"

#include <algorithm>

#include "components/ButtonWithTips.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "net/message/c2s/RushportCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/figures/Runner.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsType.h"
#include "view/dice/ShakeEffect.h"
#include "view/dice/WebRuleDeclare.h"

namespace {

const ChuangGuanPoint::Look webSquareLook{
    .light1 = "webChuangGuanLight1", .light2 = "webChuangGuanLight2", .prizeAt = {45, 5}, .litAtOnce = true};

const DiceBoard::Look webBoardLook{
    .squares = {{{306, 150}, {381, 192}, {457, 234}, {532, 277}, {608, 319}, {532, 361}, {608, 403},
                 {532, 445}, {457, 486}, {381, 445}, {306, 487}, {232, 445}, {158, 403}, {84, 361},
                 {10, 319},  {84, 277},  {10, 234},  {84, 192},  {158, 150}, {232, 192}}},
    .stand = {70, 62},
    .square = &webSquareLook,
    .passAt = {380, 520}};

const GuanQiaPrize::Look webCaseLook{.barGround = "webChuangGuanProgressBg",
                                     .barFill = "webChuangGuanProgressScroller",
                                     .bar = {63, 10},
                                     .barAt = {0, 40},
                                     .upright = false,
                                     .boxAt = {63, 4},
                                     .boxSide = 48};

struct Building {
    const char* picture;
    Point at;
    int covers;
};
constexpr std::array<Building, WebChuangGuanMap::buildings> buildingTable{{{"webChuangGuanBuilding1", {695, 324}, 4},
                                                                           {"webChuangGuanBuilding2", {-45, 204}, 16},
                                                                           {"webChuangGuanBuilding3", {171, 189}, 19},
                                                                           {"webChuangGuanBuilding4", {281, 494}, 11},
                                                                           {"webChuangGuanBuilding2", {472, 332}, 5}}};
constexpr double seeThrough = 0.5;
constexpr Point shakeAt{285, 311}, boxAt{345, 350}, titleAt{760, 8}, markerAt{12, 45};
constexpr Size boxSize{173, 41};
constexpr Point luckyFirst{706, 118}, rulesAt{766, 118};

}  // namespace

WebChuangGuanMap::WebChuangGuanMap(Point groundAt) : DiceBoard(webBoardLook), groundAt_(groundAt) {}

void WebChuangGuanMap::build() {
    addPicture(this, "webChuangGuanBg", groundAt_);
    addPicture(this, "webChuangGuanFuHaoLu", titleAt);
    layer_ = add(make<Sprite>());
    cases_ = layer_->add(RowList<GuanQiaPrize>::create(
        {.step = {113, 0}, .first = {57, 27}},
        {.make = {this, [](int) { return make<GuanQiaPrize>(webCaseLook); }},
         .fill = {this, [this](GuanQiaPrize& box, int i) { box.showDetailMsg(casesShown_[std::size_t(i)]); }}}));
    figures_ = make<Sprite>();
    figures_->setTouchable(false);
    makeBoard(layer_, figures_);
    for (std::size_t i = 0; i < buildingTable.size(); ++i) {
        buildings_[i] = addPicture(layer_, buildingTable[i].picture, buildingTable[i].at);
        buildings_[i]->setTouchable(false);
    }
    addPicture(layer_, "webChuangGuanPrizeQiDian", markerAt);
    addChild(figures_);

    shake_ = add(make<ShakeEffect>(Callback<>{this, &WebChuangGuanMap::throwDie},
                                   Callback<>{this, &WebChuangGuanMap::walkStart}),
                 shakeAt);
    addPicture(this, "webChuangGuanTimesBg", boxAt);
    leftTimes_ = addLabel(this, "", {boxAt.x + 8, boxAt.y + 11, boxSize.width - 42, 20},
                          {.size = 13, .color = 0xFFFFFF, .markup = true});
    buy_ =
        add(Button::create<ButtonWithTips>(
                "", {this, [](Button*) { RushportCGMessage::CG_RUSH_PORT_BUY_RICE_TIMES(); }}, {.skin = "webAddBtn"}),
            {boxAt.x + boxSize.width - 32, boxAt.y + 7});
    buy_->tipsId = TipsType::CHUANG_GUAN_BUY;
    lucky_ = add(RowList<WebChuangGuanRuYi>::create(
        {.step = {0, 80}, .first = luckyFirst}, {.make = {this,
                                                          [this](int) {
                                                              const auto dice = make<WebChuangGuanRuYi>();
                                                              dice->setState({this, [this] { luckyUsable(false); }});
                                                              return dice;
                                                          }},
                                                 .fill = {this, [this](WebChuangGuanRuYi& dice, int i) {
                                                              dice.setMsginfo(luckyShown_[std::size_t(i)]);
                                                              dice.canUsed(luckyUsable_);
                                                          }}}));
    rules_ = add(make<WebRuleDeclare>(), rulesAt);
}

void WebChuangGuanMap::setRunnerPosition(int square) {
    if (!onBoard(square)) return skipSquare(square);
    walkOn_ = false;
    placeRunner(square);
    checkPass(false);
    updateBuildings();
}

void WebChuangGuanMap::showLeftTimes(int count) {
    leftTimes_->setMarkup(StringUtil::format(tr("chuang_guan_can_throw_times_web"), count));  // Casts today {0}
}

void WebChuangGuanMap::setRule(const std::string& rules) { rules_->setRuleMsginfo(rules); }

void WebChuangGuanMap::showRule() {
    luckyUsable(true);
    rules_->showRoles();
    shake_->setState(ShakeEffect::IDLE);
}

void WebChuangGuanMap::showTasking() {
    luckyUsable(false);
    shake_->setState(ShakeEffect::TASK);
    if (!ActivityModelLocator::chuangGuanTask) return;
    const gc::GC_RUSH_PORT_TASK_BOARD task = *std::exchange(ActivityModelLocator::chuangGuanTask, std::nullopt);
    rules_->setTaskData(task.finish, task.finishImmediately, task.giveUp, task.desc, task.condition, task.prizes);
}

void WebChuangGuanMap::setTask(const gc::GC_RUSH_PORT_TASK_BOARD& task) {
    luckyUsable(false);
    rules_->setTaskData(task.finish, task.finishImmediately, task.giveUp, task.desc, task.condition, task.prizes);
}

void WebChuangGuanMap::showRuYiTou(const std::vector<LuckyDice>& dice) {
    luckyShown_.assign(dice.begin(), dice.begin() + std::min<std::ptrdiff_t>(std::ssize(dice), mostLuckyDice));
    lucky_->setCount(int(luckyShown_.size()));
}

void WebChuangGuanMap::showCurrentGuanQiaPrize(const std::vector<TreasureCase>& cases) {
    casesShown_.assign(cases.begin(), cases.begin() + std::min<std::ptrdiff_t>(std::ssize(cases), mostCases));
    cases_->setCount(int(casesShown_.size()));
}

void WebChuangGuanMap::throwDie() {
    luckyUsable(false);
    RushportCGMessage::CG_RUSH_PORT_ROCK();
    ActivityModelLocator::isInShaking = true;
}

void WebChuangGuanMap::shakeResult(const gc::GC_RUSH_PORT_ROCK& result) {
    showLeftTimes(result.throwsLeft);
    canAddTimes_ = result.throwsGained;
    lastTotalNum_ = result.throwsLeftOnArrival;
    lastPosition_ = result.position;
    passmissionPrompt_ = result.casePrize;
    if (result.hasTask == 0) {
        ActivityModelLocator::isInShaking = false;
        if (result.points == 0) return showRule();
    }
    shake_->showThrow(result.points);
}

/// A result that comes during a walk is walked on to once the runner stops.
void WebChuangGuanMap::walkStart() {
    if (walking()) {
        walkOn_ = true;
        return;
    }
    if (!onBoard(lastPosition_)) {
        skipSquare(lastPosition_);
        return walkEnded();
    }
    for (const auto& building : buildings_) building->setAlpha(1);
    lastHeading_ = -1;
    walkTo(lastPosition_);
}

void WebChuangGuanMap::walkEnded() {
    if (std::exchange(walkOn_, false) && onBoard(lastPosition_) && lastPosition_ != currentIndex()) {
        return walkTo(lastPosition_);
    }
    luckyUsable(true);
    updateBuildings();
    if (ActivityModelLocator::isInShaking) {
        showTasking();
    } else {
        shake_->setState(ShakeEffect::IDLE);
    }
    if (canAddTimes_ > 0) {
        PromptInfo::showContent(StringUtil::format(tr("chuang_guan_can_throw_times"), canAddTimes_));  // Cast chance
        canAddTimes_ = 0;
    }
    if (!passmissionPrompt_.empty()) PromptInfo::showContent(std::exchange(passmissionPrompt_, {}));
    lightCurrent();
    ActivityModelLocator::isInShaking = false;
    if (lastTotalNum_ != -1) showLeftTimes(std::exchange(lastTotalNum_, -1));
}

void WebChuangGuanMap::passing() {
    playPassEffect();
    if (!passmissionPrompt_.empty()) PromptInfo::showContent(std::exchange(passmissionPrompt_, {}));
}

void WebChuangGuanMap::runnerMoved(double, double) {
    checkPass(true);
    if (std::exchange(lastHeading_, runner()->currentIndex) != runner()->currentIndex) updateBuildings();
}

void WebChuangGuanMap::luckyUsable(bool usable) {
    luckyUsable_ = usable;
    for (const auto& dice : lucky_->rows()) dice->canUsed(usable);
}

void WebChuangGuanMap::updateBuildings() {
    const int at = runner()->currentIndex;
    bool found = false;
    for (std::size_t i = 0; i < buildingTable.size(); ++i) {
        const bool covers = !found && buildingTable[i].covers == at;
        found = found || covers;
        buildings_[i]->setAlpha(covers ? seeThrough : 1);
    }
}
