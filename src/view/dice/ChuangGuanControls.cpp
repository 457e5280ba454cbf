#include "view/dice/ChuangGuanControls.h"

#include <algorithm>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/MainSceneButtonWithNum.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/MobileShake.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/dice/DiceBoardView.h"
#include "view/dice/DiceRoll.h"
#include "view/dice/IChuangGuanRuYi.h"
#include "view/dice/IRuleDeclare.h"

namespace {

constexpr const char* shakeSheet = "iosChuangGuanShake";
constexpr const char* throwSkin = "iosChuangGuanThrowBtn";
constexpr const char* buySkin = "iosChuangGuanBuyTimes";
constexpr const char* dieFaces[] = {"iosPointOne",  "iosPointTwo",  "iosPointThree",
                                    "iosPointFour", "iosPointFive", "iosPointSix"};
constexpr int rollPasses = 3;
constexpr double tweenTime = 1, slideTime = 1;
constexpr int goalSize = 24;

/// Where the phone's controls stand on the 640-wide canvas, and how large the die is.
struct Look {
    // The prize column, which slides.
    Rect column;
    Point columnStart;  // the start's flag, above the cases
    Point firstCase, caseStep;
    Point slideButton;  // its hide and open buttons, in one place
    // The task's rewards: a caption and a strip.
    Rect rewardsCaption;  // of its place alone, which fits the caption to its text
    Point rewardsStrip, rewardStep;
    Size rewardsView;
    // Along the bottom of the canvas.
    double bottomBar;                            // of its height
    double buttonsBelowBar;                      // from the bar's top to its buttons
    double backX, finishNowX, taskNameX, lastX;  // the rules, done and quit take the last place in turn
    Point rewardsOverBar;                        // from the left of the bar's top
    Rect goalOverFoot;                           // the task's goal, from the left of the canvas's foot
    // The throw and the lucky dice, in a row along the top.
    double topY;
    double openXs[3], hiddenXs[3];  // the throw, the first and the second lucky die, with the column open or hidden
    double dieShiftWhenHidden;      // of the small die, in the throw's place
    Size bigDie, smallDie;          // the rolled die in the middle, and in the throw's place
    double dieY, dieFromLucky, flagBelow;
    Point shakeAt, cupAway;  // of the roll's strip, and where its cup flies off to
};
constexpr Look controlsLook{.column = {0, 0, 137, 812},
                            .columnStart = {20, 8},
                            .firstCase = {10, 77},
                            .caseStep = {0, 115},
                            .slideButton = {112, 380},
                            .rewardsCaption = {0, 4},
                            .rewardsStrip = {110, 0},
                            .rewardStep = {115, 0},
                            .rewardsView = {500, 50},
                            .bottomBar = 150,
                            .buttonsBelowBar = 20,
                            .backX = 14,
                            .finishNowX = 170,
                            .taskNameX = 326,
                            .lastX = 484,
                            .rewardsOverBar = {20, -60},
                            .goalOverFoot = {20, -70, 600, 60},
                            .topY = 24,
                            .openXs = {137, 252, 365},
                            .hiddenXs = {15, 130, 245},
                            .dieShiftWhenHidden = 5,
                            .bigDie = {210, 243},
                            .smallDie = {105, 121},
                            .dieY = 24,
                            .dieFromLucky = 110,
                            .flagBelow = 100,
                            .shakeAt = {350, 500},
                            .cupAway = {650, 100}};

const GuanQiaPrize::Look phoneCaseLook{.barGround = "iosChuangGuanProgressBg",
                                       .barFill = "iosChuangGuanProgressScroller",
                                       .bar = {60, 12},
                                       .barAt = {4, 80},
                                       .upright = true,
                                       .boxAt = {22, 10},
                                       .boxSide = 80};
const TaskPrizeItem::Look phonePrizeLook{.money = {.offset = {40, 4}, .size = 22, .tip = true}, .shortAmount = true};

const char* dieFace(const Die& die) { return dieFaces[die.face() - 1]; }

double canvasHeight() { return std::max(960.0, StageManager::stageHeight() / GameConfig::layoutScale()); }

/// The die of the roll, big in the middle of the screen.
Point rolledDiePlace() {
    return {(640 - controlsLook.bigDie.width) / 2, (canvasHeight() - controlsLook.bigDie.height) / 2};
}

}  // namespace

// The prize column.

void PrizeContiner::build() {
    const Look& look = controlsLook;
    addFrame(this, "companyjingyingBg", look.column);
    addPicture(this, "iosChuangGuanPrizeQiDian", look.columnStart);
    cases_ = add(RowList<GuanQiaPrize>::create(
        {.step = look.caseStep, .first = look.firstCase},
        {.make = {this, [] { return make<GuanQiaPrize>(phoneCaseLook); }},
         .fill = {this, [this](GuanQiaPrize& box, int i) { box.showDetailMsg(shown_[std::size_t(i)]); }}}));
    hide = add(Button::create<ButtonWithTips>("", {this, [this](Button*) { slide(Slide::hide); }},
                                              {.skin = "iosChuangGuanHide"}),
               look.slideButton);
    hide->tipsMsgInfo = tr("chuang_guan_hide_prize");  // Click to hide Rw
    open = add(Button::create<ButtonWithTips>("", {this, [this](Button*) { slide(Slide::open); }},
                                              {.skin = "iosChuangGuanOpen"}),
               look.slideButton);
    open->tipsMsgInfo = tr("chuang_guan_show_prize");  // Click to show Rw
    open->setVisible(false);
}

void PrizeContiner::showCases(const std::vector<TreasureCase>& cases) {
    shown_.assign(cases.begin(), cases.begin() + std::min<std::ptrdiff_t>(std::ssize(cases), mostCases));
    cases_->setCount(int(shown_.size()));
}

void PrizeContiner::slide(Slide to) {
    const bool away = to == Slide::hide;
    Tween::to(this, slideTime).x(away ? hiddenX : openX).replace();
    hide->setVisible(!away);
    open->setVisible(away);
    slid_(to);
}

// The task's rewards.

void TaskPrizeShow::build() {
    const Look& look = controlsLook;
    // The row stands over the board, which scrolls beneath it: its white texts need a ground of their own.
    addPicture(this, "chuangGuanRewardBg");
    addLabel(this, tr(495) + ":", look.rewardsCaption, {.size = 24, .color = 0xFFFFFF});  // Reward
    items_ = add(RowList<TaskPrizeItem>::create(
                     {.step = look.rewardStep, .view = look.rewardsView},
                     {.make = {this, [] { return make<TaskPrizeItem>(phonePrizeLook); }},
                      .fill = {this, [this](TaskPrizeItem& item, int i) { item.setData(prizes_[std::size_t(i)]); }}}),
                 look.rewardsStrip);
}

void TaskPrizeShow::showPrize(const std::vector<TaskPrize>& prizes) {
    prizes_ = TaskPrizeItem::shown(prizes);
    items_->setCount(int(prizes_.size()));
}

// The controls.

void ChuangGuanControls::build() {
    const Look& look = controlsLook;
    const double height = canvasHeight(), bottom = height - look.bottomBar;
    addPicture(this, "chuangGuanBottonBg", {0, bottom})->setSize(640, look.bottomBar);
    prizes = add(make<PrizeContiner>(Callback<void(PrizeContiner::Slide)>{this, &ChuangGuanControls::columnSlid}),
                 {PrizeContiner::openX, 0});
    const Callback<void(Button*)> tap{this, &ChuangGuanControls::tapHandler};
    const double rowY = bottom + look.buttonsBelowBar;
    back = add(Button::create(tr(66), tap, {.index = BACK}), {look.backX, rowY});                         // Back
    finishNow = add(Button::create(tr(177), tap, {.index = FINISH_NOW}), {look.finishNowX, rowY});        // Finish
    taskName = add(Button::create(tr("chuang_guan_task_name"), tap, {.index = TASK_NAME, .name = true}),  // Name
                   {look.taskNameX, rowY});
    rules = add(Button::create(tr("chuang_guan_rule_declare"), tap, {.index = RULES}), {look.lastX, rowY});  // Rules
    done = add(Button::create(tr("chuang_guan_finish_task"), tap, {.index = DONE}), {look.lastX, rowY});     // Done
    quit = add(Button::create(tr(69), tap, {.index = QUIT}), {look.lastX, rowY});                            // Quit
    for (Button* hidden : {finishNow.get(), taskName.get(), done.get(), quit.get()}) hidden->setVisible(false);
    taskPrizes = add(make<TaskPrizeShow>(), {look.rewardsOverBar.x, bottom + look.rewardsOverBar.y});
    taskPrizes->setVisible(false);
    throwButton = add(Button::create<MainSceneButtonWithNum>("", tap, {.skin = throwSkin, .index = THROW}),
                      {look.openXs[0], look.topY});
    firstLucky = add(Button::create<ButtonWithTips>("", tap, {.skin = "iosChuangGuanRuYiTou", .index = FIRST_LUCKY}),
                     {look.openXs[1], look.topY});
    secondLucky = add(Button::create<ButtonWithTips>("", tap, {.skin = "iosChuangGuanRuYiTou", .index = SECOND_LUCKY}),
                      {look.openXs[2], look.topY});
    const Rect& goalAt = look.goalOverFoot;
    goal = addLabel(this, "", {goalAt.x, height + goalAt.y, goalAt.width, goalAt.height},
                    {.size = goalSize, .color = 0xFFFFFF, .multiline = true, .touchable = true, .markup = true});
    goal->linkActivated.connect(this, [](const std::string& code) { LinkManager::link(code); });
    die = addPicture(this, dieFaces[0]);
    die->setVisible(false);
    doingTask = addPicture(this, "iosChuangGuanDoingTask");
    doingTask->setVisible(false);
    roll_ = add(make<DiceRoll>(shakeSheet, look.shakeAt, "iosChuangGuanCap",
                               DiceRoll::Steps{.started = {this, [this] { phase_ = Phase::rolling; }},
                                               .uncovered = {this, &ChuangGuanControls::dieShown},
                                               .ended = {this, &ChuangGuanControls::cupGone}}));
}

void ChuangGuanControls::tapHandler(Button* button) {
    switch (button->index) {
        case BACK: return Doors::home();
        case RULES:
            if (const auto panel = Doors::shown<IRuleDeclare>(PanelType::PANEL_CHUANG_GUAN_RULE))
                panel->showRoles(rules_);
            return;
        case DONE: return view()->finishTask();
        case FINISH_NOW: return view()->finishTaskNow();
        case QUIT: return view()->giveUpTask();
        case TASK_NAME:
            if (taskLink_ != -1) LinkManager::link(std::to_string(taskLink_));
            return;
        case THROW: return throwTrigger(true);
        case FIRST_LUCKY: return tapLucky(0);
        case SECOND_LUCKY: return tapLucky(1);
        default: return;
    }
}

void ChuangGuanControls::mapArrived(bool taskUnderWay) {
    // No task is under way, so nothing of the last throw stays and nothing hides the throw any more.
    if (!taskUnderWay) {
        rolled_.reset();
        return backToThrow();
    }
    // A strip that still plays takes no more presses from a new board: a press throws anew.
    if (phase_ == Phase::rolling) phase_ = Phase::asked;
}

void ChuangGuanControls::showLuckyDice(const std::vector<LuckyDice>& dice) {
    lucky_ = dice;
    ButtonWithTips* buttons[] = {firstLucky.get(), secondLucky.get()};
    for (std::size_t i = 0; i < 2 && i < lucky_.size(); ++i) {
        buttons[i]->tipsMsgInfo = lucky_[i].hint;
        buttons[i]->setEnable(lucky_[i].canUse == 1);
    }
}

void ChuangGuanControls::resultArrived(const gc::GC_RUSH_PORT_ROCK& result) {
    armSensor(false);
    if (result.hasTask != 0) return;
    die->setSize(controlsLook.bigDie.width, controlsLook.bigDie.height);
    die->setVisible(false);
    doingTask->setVisible(false);
    throwButton->setVisible(true);
    if (count_ <= 0) throwButton->setSkinClass(buySkin);
}

void ChuangGuanControls::roll(const gc::GC_RUSH_PORT_ROCK& result) {
    rolled_ = result;
    // Hidden, the board keeps the throw as a close keeps one in flight, and the next map places the runner.
    if (!view()->shown()) return keepUnplayed(result);
    startRoll();
}

// The throw.

void ChuangGuanControls::throwTrigger(bool pressed) {
    if (count_ <= 0 && phase_ != Phase::rolling) {
        if (!view()->throwing() && pressed) view()->buyThrows();
        return;
    }
    if (phase_ == Phase::rolling) return roll_->replay(rollPasses);
    if (view()->throwing()) return;
    view()->throwDie();
}

void ChuangGuanControls::startRoll() {
    phase_ = Phase::asked;
    luckyUsable_ = false;
    roll_->play(rollPasses, rolledDiePlace(), controlsLook.cupAway);
}

/// The strip has played, and the cup is lifted off the die, big in the middle; without the strip it shows at once.
void ChuangGuanControls::dieShown() {
    // A board without a task came during the roll, and put the throw away.
    if (!rolled_) return roll_->stop();
    phase_ = Phase::lifting;
    die->setImage(EmbedResource::getEmbedResource(dieFace(rolled_->points)));
    die->setSize(controlsLook.bigDie.width, controlsLook.bigDie.height);
    die->setPosition(rolledDiePlace());
    die->setVisible(true);
}

void ChuangGuanControls::cupGone() {
    throwButton->setVisible(false);
    phase_ = Phase::flying;
    const Point place = diePlace();
    Tween::to(die, tweenTime)
        .position(place)
        .width(controlsLook.smallDie.width)
        .height(controlsLook.smallDie.height)
        .onComplete({this, &ChuangGuanControls::dieArrived});
}

void ChuangGuanControls::dieArrived() {
    phase_ = Phase::ready;
    die->setX(diePlace().x);
    placeFlag(die->position());
    doingTask->setVisible(true);
    view()->rolled();
}

void ChuangGuanControls::walkEnded(const gc::GC_RUSH_PORT_ROCK& result, bool) {
    if (result.hasTask == 0) backToThrow();
}

/// The die small in the throw button's place, with the task's flag under it; the button itself when the throw
/// started no task.
void ChuangGuanControls::keepUnplayed(const gc::GC_RUSH_PORT_ROCK& result) {
    die->setImage(EmbedResource::getEmbedResource(dieFace(result.points)));
    die->setSize(controlsLook.smallDie.width, controlsLook.smallDie.height);
    die->setPosition(diePlace());
    die->setVisible(true);
    placeFlag(die->position());
    doingTask->setVisible(true);
    throwButton->setVisible(false);
    if (result.hasTask == 0) backToThrow();
}

void ChuangGuanControls::backToThrow() {
    die->setVisible(false);
    doingTask->setVisible(false);
    throwButton->setVisible(true);
    if (count_ <= 0) throwButton->setSkinClass(buySkin);
    phase_ = Phase::ready;
    luckyUsable_ = true;
}

void ChuangGuanControls::leave() {
    armSensor(false);
    Tween::killTweensOf(die);
    roll_->stop();
    if (onItsWay()) {
        die->setSize(controlsLook.smallDie.width, controlsLook.smallDie.height);
        die->setVisible(true);
        doingTask->setVisible(true);
        throwButton->setVisible(false);
        phase_ = Phase::ready;
    }
    if (rolled_) {
        die->setPosition(diePlace());
        die->setImage(EmbedResource::getEmbedResource(dieFace(rolled_->points)));
        die->setSize(controlsLook.smallDie.width, controlsLook.smallDie.height);
        placeFlag(die->position());
        if (rolled_->hasTask == 0) backToThrow();
    }
}

// The task and the rules.

void ChuangGuanControls::showTask(const std::optional<gc::GC_RUSH_PORT_TASK_BOARD>& stored) {
    if (!stored) return;
    const gc::GC_RUSH_PORT_TASK_BOARD& task = *stored;
    rules->setVisible(true);
    taskName->setVisible(true);
    taskLink_ = toInt(task.taskLink);
    taskName->setLabel(task.taskTitle);
    goal->setMarkup(StringUtil::format(tr("chuang_guan_target"), task.condition));  // Goal:{0}
    if (const auto shown = DiceBoardView::taskButtons(task.finish, task.finishImmediately, task.giveUp)) {
        done->setVisible(shown->done);
        finishNow->setVisible(shown->finishNow);
        quit->setVisible(shown->quit);
    }
    taskPrizes->setVisible(true);
    taskPrizes->showPrize(task.prizes);
    luckyUsable_ = false;
    armSensor(false);
}

void ChuangGuanControls::showRules() {
    rules->setVisible(true);
    for (Button* hidden : {done.get(), finishNow.get(), quit.get(), taskName.get()}) hidden->setVisible(false);
    taskPrizes->setVisible(false);
    goal->setMarkup("");
    luckyUsable_ = true;
    armSensor(true);
}

void ChuangGuanControls::showLeft(int count) {
    throwButton->refreshNum(count, false);
    if (count > 0) throwButton->setSkinClass(throwSkin);
    count_ = count;
}

void ChuangGuanControls::tapLucky(std::size_t which) {
    if (!luckyUsable_) {
        // When cast chances ran out or when you are in quest or when Bag is full, ...
        return PromptInfo::showContent(tr("chuang_guan_can_not_use_prompt"));
    }
    if (which >= lucky_.size()) return;
    const LuckyDice& chosen = lucky_[which];
    if (which == 1 && chosen.hasBuy != 1) return view()->buyLuckyDie(chosen.riceType);
    if (const auto chooser = Doors::shown<IChuangGuanRuYi>(PanelType::PANEL_CHUANG_GUAN_RU_YI))
        chooser->setData(chosen.riceType, {this, [this](int kind, int face) { view()->throwLucky(kind, face); }});
}

void ChuangGuanControls::columnSlid(PrizeContiner::Slide to) {
    const bool hidden = to == PrizeContiner::Slide::hide;
    const Look& look = controlsLook;
    const double* xs = hidden ? look.hiddenXs : look.openXs;
    Tween::to(throwButton, slideTime).x(xs[0]).replace();
    Tween::to(firstLucky, slideTime).x(xs[1]).replace();
    Tween::to(secondLucky, slideTime).x(xs[2]).replace();
    if (phase_ == Phase::flying) return;
    const double dieX = xs[0] + (hidden ? look.dieShiftWhenHidden : 0);
    Tween::to(die, slideTime).x(dieX).replace();
    Tween::to(doingTask, slideTime).x(dieX + (controlsLook.smallDie.width - doingTask->width()) / 2).replace();
}

/// The sensor is taken only while the board shows, and let go only by the board that took it.
void ChuangGuanControls::armSensor(bool on) {
    if (!on) {
        if (sensorArmed()) MobileShake::getInstance()->closeShake();
        return;
    }
    if (view()->shown()) MobileShake::getInstance()->startShake({this, [this] { throwTrigger(false); }});
}

bool ChuangGuanControls::sensorArmed() const { return MobileShake::getInstance()->heldBy(this); }

Point ChuangGuanControls::diePlace() const { return {firstLucky->x() - controlsLook.dieFromLucky, controlsLook.dieY}; }

void ChuangGuanControls::placeFlag(Point dieAt) {
    doingTask->setPosition(dieAt.x + (controlsLook.smallDie.width - doingTask->width()) / 2,
                           dieAt.y + controlsLook.flagBelow);
}
