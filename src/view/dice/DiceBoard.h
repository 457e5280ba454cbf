#pragma once

#include <array>
#include <vector>

#include "net/message/data/DiceData.h"
#include "platform/display/Sprite.h"
#include "view/dice/ChuangGuanPoint.h"

class Effect;
class Runner;

/// What the dice boards of both trees share: 20 squares on a loop, the runner that stands on one and walks from
/// square to square, the light of its square and the effect that plays once a lap as it sets off for the start.
class DiceBoard : public Sprite {
public:
    static constexpr int squareCount = 20;

    struct Look {
        std::array<Point, squareCount> squares;  // top lefts, in walking order
        Point stand;                             // of the runner, from a square's top left
        const ChuangGuanPoint::Look* square;
        Point passAt;  // of the pass effect
    };

    ~DiceBoard() override;

    /// Entry i gives square i its pictures; squares without an entry keep theirs.
    void setMapPointMsginfo(const std::vector<PortItem>& squares);
    /// The square that the runner stands on or walks to.
    int currentIndex() const { return current_; }
    bool walking() const { return walking_; }
    Runner* runner() const { return runner_; }
    ChuangGuanPoint* square(int index) const;
    static bool onBoard(int square) { return square >= 0 && square < squareCount; }
    /// Logs a square that the server named off the board.
    static void skipSquare(int square);

protected:
    explicit DiceBoard(const Look& look) : look_(look) {}
    DiceBoard(Look&&) = delete;

    /// Makes the squares on `layer` and the runner on `runnerLayer`, at the start with no square reached yet.
    void makeBoard(Sprite* layer, Sprite* runnerLayer);
    /// Stands the runner on a square and lights it; a walk under way ends there without its end.
    void placeRunner(int square);
    /// Walks on to `target`, a whole lap when it is the current square.
    void walkTo(int target);
    /// The runner stands where it is, and the walk's end does not come.
    void stopRunner();
    void lightCurrent();
    /// Once a lap, as the runner heads for the start: `passing` comes. Off a walk only the lap's start is noted.
    void checkPass(bool walk);
    void playPassEffect();

    virtual void passing() = 0;
    virtual void runnerMoved(double x, double y) = 0;
    virtual void walkEnded() = 0;

    const Look& look_;

private:
    void arrived(Runner* runner);
    void passLoaded();

    std::array<Ref<ChuangGuanPoint>, squareCount> squares_;
    Ref<Runner> runner_;
    Ref<Effect> pass_;
    Weak<Sprite> passLayer_;
    int current_ = 0;
    int lit_ = -1;
    bool hasNotShowEffect_ = false;
    bool walking_ = false;
};
