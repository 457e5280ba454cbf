/*
 * Scrolls the phone's dice board sideways by its own x, between leftMost and 0. The runner's moves
 * come in through runnerMoved, which checks for a passed start and then has follow tween the map
 * after the runner. A drag runs through slipStart, slowMove and slipEnd and moves the same x, so
 * the drag state kept here decides when follow must hold back.
 */
#include "view/dice/ChuangGuanMap.h"

#include <algorithm>
#include <cmath>

#include "components/Pictures.h"
#include "platform/Clock.h"
#include "platform/Tween.h"
#include "resource/figures/Runner.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"

namespace {

const ChuangGuanPoint::Look phoneSquareLook{
    .light1 = "iosChuangGuanLight1", .light2 = "iosChuangGuanLight2", .prizeAt = {56, 0}, .litAtOnce = false};

const DiceBoard::Look phoneBoardLook{
    .squares = {{{500, 162}, {596, 216}, {692, 270}, {788, 324}, {884, 378}, {980, 432}, {883, 484},
                 {980, 538}, {883, 591}, {787, 644}, {690, 697}, {595, 644}, {500, 591}, {405, 538},
                 {311, 484}, {215, 432}, {311, 378}, {404, 323}, {311, 270}, {404, 216}}},
    .stand = {100, 70},
    .square = &phoneSquareLook,
    .passAt = {600, 520},
    .casePrizeAtEnd = false};

constexpr Size canvas{1280, 960};
constexpr double followCentre = 320;
constexpr double followTime = 0.5, dragTime = 0.1;  // seconds
constexpr std::int64_t dragCalm = 400;              // milliseconds after a drag before the map follows again

}  // namespace

ChuangGuanMap::ChuangGuanMap() : DiceBoard(phoneBoardLook) {}

void ChuangGuanMap::build() {
    const auto ground = addPicture(this, "iosChuangGuanBg");
    // Down to the foot of a screen taller than the board.
    ground->setSize(canvas.width, std::max(canvas.height, StageManager::stageHeight() / GameConfig::layoutScale()));
    const auto squares = add(make<Sprite>());
    squares->setTouchable(false);
    const auto figures = add(make<Sprite>());
    figures->setTouchable(false);
    makeBoard(squares, figures);
    setX(startX);
}

void ChuangGuanMap::setRunnerPosition(int square) {
    if (!onBoard(square)) return skipSquare(square);
    placeRunner(square);
    checkPass(true);
    follow(true);
}

void ChuangGuanMap::runnerMoved(double, double) {
    checkPass(true);
    follow(false);
}

/// The runner in the middle of the screen, within the range that a drag has.
void ChuangGuanMap::follow(bool always) {
    if (!always && (dragging_ || (dragEnded_ && Clock::now() - dragEndedAt_ < dragCalm))) return;
    // On square 0 the runner stands at x 500 + 100 = 600, so the map goes to 320 - 600 = -280. On
    // square 5 it stands at 1080, and -760 is held at -640.
    const double wanted = std::trunc(std::clamp(followCentre - runner()->x(), leftMost, 0.0));
    if (x() != wanted) Tween::to(this, followTime).x(wanted).replace();
}

void ChuangGuanMap::slipStart() {
    dragFrom_ = x();
    dragging_ = true;
}

// Counts from the map's x at the drag's start, so repeated calls do not add up: from -280, a
// finger 100 to the right gives -180. A running follow is killed first, or two tweens would pull
// at x.
void ChuangGuanMap::slowMove(int, Point start, Point current) {
    Tween::killTweensOf(this);
    Tween::to(this, dragTime).x(std::clamp(dragFrom_ + current.x - start.x, leftMost, 0.0));
}

void ChuangGuanMap::slipEnd(Flick, Flick) {
    dragging_ = false;
    dragEnded_ = true;
    dragEndedAt_ = Clock::now();
}
