#pragma once

#include <array>
#include <vector>

#include "view/common/lists/RowList.h"
#include "view/dice/DiceBoard.h"
#include "view/dice/GuanQiaPrize.h"

class Bitmap;

/// The tablet's dice board, which fits the screen: the squares with five buildings over them, which turn half clear
/// while the runner is on the square that they hide, and the row of prize cases under the squares.
class WebChuangGuanMap final : public DiceBoard {
public:
    static constexpr int buildings = 5;
    /// Above what the server has.
    static constexpr int mostCases = 8;

    explicit WebChuangGuanMap(Point groundAt);

    void setRunnerPosition(int square) override;
    void showCurrentGuanQiaPrize(const std::vector<TreasureCase>& cases);

    Bitmap* building(int index) const { return buildings_.at(std::size_t(index)); }
    RowList<GuanQiaPrize>* cases() const { return cases_; }

private:
    void build() override;
    void updateBuildings();
    void runnerMoved(double x, double y) override;
    void walkStarting() override;
    void walkStopped() override;

    const Point groundAt_;
    Ref<Sprite> layer_, figures_;
    Ref<RowList<GuanQiaPrize>> cases_;
    std::array<Ref<Bitmap>, buildings> buildings_;
    std::vector<TreasureCase> casesShown_;
    int lastHeading_ = -1;
};
