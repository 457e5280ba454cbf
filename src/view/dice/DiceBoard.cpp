/*
 * Runs the runner round a loop of 20 squares. A walk goes from walk through walkTo, which hands
 * the runner a path, to arrived and then finish, which makes the announcements, moves the light
 * and calls back. The flag walking_ marks a walk whose arrival still counts, so clearing it is how
 * placing or stopping the runner cancels the end. Subclasses must call makeBoard before anything
 * that uses the squares or the runner.
 */
#include "view/dice/DiceBoard.h"

#include "lang/Texts.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/UnitManager.h"
#include "resource/figures/Runner.h"
#include "resource/tables/RoleData.h"
#include "resource/tables/RoleTables.h"
#include "shell/LogManager.h"
#include "utils/StringUtil.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

constexpr const char* passSheet = "webChuangGuanPassed";
constexpr int frameTime = 70;

}  // namespace

DiceBoard::~DiceBoard() {
    // The runner is registered in makeBoard, which may not have run.
    if (runner_) UnitManager::getInstance()->removeTuituRunner(runner_);
}

void DiceBoard::makeBoard(Sprite* layer, Sprite* runnerLayer) {
    for (int i = 0; i < squareCount; ++i) {
        const auto slot = std::size_t(i);
        squares_[slot] = layer->add(make<ChuangGuanPoint>(*look_.square, i), look_.squares[slot]);
    }
    runner_ = make<Runner>(runnerLayer);
    runner_->configRole(PassangerConfigData::getPassangerData(Runner::models[0]));
    runner_->gotoAndPlay(ActionType::STAND);
    UnitManager::getInstance()->addTuituRunner(runner_);
    runner_->moveListener = {this, &DiceBoard::runnerMoved};
    runner_->setPosition(look_.squares[0] + look_.stand);
    runner_->currentIndex = -1;
    passLayer_ = runnerLayer;
    pass_ = make<Effect>(runnerLayer);
    pass_->setOffsetPostion(look_.passAt.x, look_.passAt.y);
}

ChuangGuanPoint* DiceBoard::square(int index) const {
    return onBoard(index) ? squares_[std::size_t(index)].get() : nullptr;
}

void DiceBoard::setMapPointMsginfo(const std::vector<PortItem>& squares) {
    for (std::size_t i = 0; i < squares.size() && i < squares_.size(); ++i) squares_[i]->setData(squares[i]);
}

void DiceBoard::placeRunner(int square) {
    if (!onBoard(square)) return skipSquare(square);
    // With walking_ cleared, a late arrival is ignored, so the callback of the interrupted walk
    // does not come.
    walking_ = false;
    walkOn_.reset();
    runner_->start({}, Runner::models);
    runner_->gotoAndPlay(ActionType::STAND);
    runner_->setPosition(look_.squares[std::size_t(square)] + look_.stand);
    runner_->currentIndex = current_ = square;
    lightCurrent();
}

void DiceBoard::skipSquare(int square) {
    LogManager::getInstance()->printLog(LogLevel::WARN, "dice board: no square", square);
}

void DiceBoard::walk(int target, int throwsGained, const std::string& casePrize, Callback<> ended) {
    // These are replaced even during a walk. The older result's gains and callback are dropped,
    // and a single end comes, for the newest result.
    throwsGained_ = throwsGained;
    casePrize_ = casePrize;
    ended_ = std::move(ended);
    if (walking_) {
        walkOn_ = target;
        return;
    }
    if (!onBoard(target)) {
        skipSquare(target);
        // A target off the board still finishes, so the caller gets its callback and does not wait
        // for a walk that never starts.
        return finish();
    }
    walkStarting();
    walkTo(target);
}

void DiceBoard::walkTo(int target) {
    std::vector<Runner::PathPoint> path;
    // Starts at step 1, so the current square is reached last: from 18 to 2 the path is 19, 0, 1,
    // 2, and from 5 to 5 it is all 20 squares. The target must be on the board, or the path is a
    // full lap that ends on the old square.
    for (int step = 1; step <= squareCount; ++step) {
        const int next = (current_ + step) % squareCount;
        const Point at = look_.squares[std::size_t(next)] + look_.stand;
        path.push_back({at.x, at.y, next});
        if (next == target) break;
    }
    runner_->gotoAndPlay(ActionType::RUN);
    runner_->start(path, Runner::models, {this, &DiceBoard::arrived});
    // Set as the walk begins, so currentIndex() already names the target while the runner is on
    // its way.
    current_ = target;
    walking_ = true;
}

void DiceBoard::stopAllStep() {
    walking_ = false;
    walkOn_.reset();
    runner_->start({}, Runner::models);
    runner_->gotoAndPlay(ActionType::STAND);
}

void DiceBoard::arrived(Runner*) {
    if (!std::exchange(walking_, false)) return;
    runner_->start({}, Runner::models);
    runner_->gotoAndPlay(ActionType::STAND);
    runner_->setPosition(look_.squares[std::size_t(current_)] + look_.stand);
    // Standing starts the runner's count of points again; it stands on the square that it walked to.
    runner_->currentIndex = current_;
    // A result that came during the walk is walked on to, where the runner would stop on the older target.
    const std::optional<int> next = std::exchange(walkOn_, std::nullopt);
    // A waiting target equal to the square just reached ends the walk here instead of adding a
    // lap.
    if (next && onBoard(*next) && *next != current_) return walkTo(*next);
    finish();
}

void DiceBoard::finish() {
    walkStopped();
    if (throwsGained_ > 0) {
        // Cast chance + {0}
        PromptInfo::showContent(StringUtil::format(tr("chuang_guan_can_throw_times"), std::exchange(throwsGained_, 0)));
    }
    if (look_.casePrizeAtEnd && !casePrize_.empty()) PromptInfo::showContent(std::exchange(casePrize_, {}));
    lightCurrent();
    // Comes last, when walking_ is false and the new square is lit.
    ended_();
}

void DiceBoard::lightCurrent() {
    // At first lit_ is -1, for which square() gives null, so there is nothing to put out.
    if (ChuangGuanPoint* lit = square(lit_)) lit->hideEffect();
    lit_ = current_;
    squares_[std::size_t(current_)]->showEffect();
}

void DiceBoard::checkPass(bool walk) {
    if (runner_->currentIndex != 0) {
        hasNotShowEffect_ = true;
        return;
    }
    // The flag is set while the runner's index is not 0 and used up at 0: moves at 19 arm it, the
    // first check at 0 fires, and later ones at 0 do nothing. With walk false the flag stays set
    // for a later check.
    if (!walk || !std::exchange(hasNotShowEffect_, false)) return;
    if (!casePrize_.empty()) PromptInfo::showContent(std::exchange(casePrize_, {}));
    CommonEffectPngResource::loadEffectResource(passSheet, {this, &DiceBoard::passLoaded});
}

void DiceBoard::passLoaded() {
    // The sheet may arrive after the layer has gone.
    if (!passLayer_) return;
    pass_->setSource(CommonEffectPngResource::getEffect(passSheet));
    pass_->show(1, Effect::onTop, frameTime);
}
