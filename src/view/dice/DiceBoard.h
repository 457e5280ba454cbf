#pragma once

#include <array>
#include <optional>
#include <string>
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
        Point passAt;         // of the pass effect
        bool casePrizeAtEnd;  // a case's prize that no pass showed shows as the runner stops
    };

    ~DiceBoard() override;

    /// Entry i gives square i its pictures; squares without an entry keep theirs.
    void setMapPointMsginfo(const std::vector<PortItem>& squares);
    /// Stands the runner on a square and lights it; a walk under way ends there without its end.
    virtual void setRunnerPosition(int square) = 0;
    /// Walks to `target`, a whole lap when it is the current square; a walk under way walks on to it once the runner
    /// stops. At the end the throws that the square adds are announced, the square is lit and `ended` comes.
    void walk(int target, int throwsGained, const std::string& casePrize, Callback<> ended);
    /// The runner stands where it is, and the walk's end does not come.
    void stopAllStep();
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
    void placeRunner(int square);
    /// Once a lap, as the runner heads for the start: the case's prize and the pass effect. Off a walk only the lap's
    /// start is noted.
    void checkPass(bool walk);

    virtual void runnerMoved(double x, double y) = 0;
    /// Before a walk sets off, and as the runner stops.
    virtual void walkStarting() {}
    virtual void walkStopped() {}

    const Look& look_;

private:
    void walkTo(int target);
    void arrived(Runner* runner);
    void finish();
    void lightCurrent();
    void passLoaded();

    std::array<Ref<ChuangGuanPoint>, squareCount> squares_;
    Ref<Runner> runner_;
    Ref<Effect> pass_;
    Weak<Sprite> passLayer_;
    int current_ = 0;
    int lit_ = -1;
    bool hasNotShowEffect_ = false;
    bool walking_ = false;
    // The walk under way, and the target of a result that came during it.
    int throwsGained_ = 0;
    std::string casePrize_;
    Callback<> ended_;
    std::optional<int> walkOn_;
};
