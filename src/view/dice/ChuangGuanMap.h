#pragma once

#include <cstdint>

#include "shell/touch/TouchContracts.h"
#include "view/dice/DiceBoard.h"

/// The phone's dice board: wider than the screen, dragged across and following the runner, which its face stops as
/// it closes.
class ChuangGuanMap final : public DiceBoard, public ISlip {
public:
    static constexpr double startX = -250, leftMost = -640;

    ChuangGuanMap();

    /// Also scrolls to the runner, even during a drag.
    void setRunnerPosition(int square) override;

    void slipStart() override;
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick horizontal, Flick vertical) override;

private:
    void build() override;
    void runnerMoved(double x, double y) override;
    void follow(bool always);

    double dragFrom_ = 0;
    bool dragging_ = false;
    std::int64_t dragEndedAt_ = 0;
    bool dragEnded_ = false;
};
