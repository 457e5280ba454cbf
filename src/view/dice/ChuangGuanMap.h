#pragma once

#include <cstdint>
#include <string>

#include "shell/touch/TouchContracts.h"
#include "view/dice/DiceBoard.h"

/// The phone's dice board: wider than the screen, dragged across and following the runner, which its face stops as
/// it closes.
class ChuangGuanMap final : public DiceBoard, public ISlip {
public:
    static constexpr double startX = -250, leftMost = -640;

    ChuangGuanMap();

    /// Also scrolls to the runner, even during a drag.
    void setRunnerPosition(int square);
    /// Walks to `target`; at the end announces the added throws and hands `lastTotalNum` back.
    void shakeResult(int addTimes, int lastTotalNum, int target, const std::string& casePrize,
                     Callback<void(int)> onEnd);
    void stopAllStep();

    void slipStart() override;
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick horizontal, Flick vertical) override;

private:
    void build() override;
    void passing() override;
    void runnerMoved(double x, double y) override;
    void walkEnded() override;
    void follow(bool always);

    int addTimes_ = 0, lastTotalNum_ = 0;
    std::string casePrize_;
    Callback<void(int)> onEnd_;
    double dragFrom_ = 0;
    bool dragging_ = false;
    std::int64_t dragEndedAt_ = 0;
    bool dragEnded_ = false;
};
