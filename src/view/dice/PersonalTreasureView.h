#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/message/s2c/FortuneGCMessage.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "view/dice/DiceTable.h"
#include "view/dice/DotResult.h"
#include "view/dice/TalkPop.h"

class Bitmap;
class Button;
class DiceRoll;
class NineSlice;
class TextField;

/// What the personal dice show in both trees: the four counters, the roll with its cup, the result with its
/// prizes and the speech bubble. The server decides every roll; the screen plays it and sends the player's choice.
class PersonalTreasureView final : public DiceTable {
public:
    static constexpr int counters = 4;

    /// The result of a roll: its title, dice and prizes, and the two ways on.
    class ShakeResult final : public Sprite {
    public:
        struct Look {
            const char* background;
            const char* face;      // followed by the face's number
            const char* unrolled;  // a die before the first result; none leaves it empty
            const char* buttonSkin;
            Rect title;
            std::array<Point, DotResult::dice> places;
            Rect prizes;
            Point confirmAt, changeAt;
            int textSize, prizeSize;
            int prizeGap;  // blanks between two prizes
        };

        ShakeResult(const Look& look, Callback<> confirmed) : look_(look), confirmed_(std::move(confirmed)) {}
        ShakeResult(Look&&, Callback<>) = delete;

        /// The roll's title, dice, prizes and the change's label; after a change of luck the dice change first.
        void setData(const gc::GC_FORTUNE_ROLL_DICE& roll, bool changeLuck = false);
        const std::vector<int>& currentResult() const { return currentResult_; }
        Bitmap* die(int index) const { return dice_.at(std::size_t(index)); }
        bool changing() const { return timer_.running(); }

        Ref<TextField> title, prizeLine;
        Ref<Button> confirm, change;

    private:
        void build() override;
        void showDice(const std::vector<int>& dice);
        void writePrizes(const std::vector<MoneyBond>& prizes);
        void tick();

        const Look& look_;
        Callback<> confirmed_;
        std::array<Ref<Bitmap>, DotResult::dice> dice_;
        std::vector<int> currentResult_;
        std::vector<MoneyBond> prizes_;
        std::string waitingTitle_, waitingLabel_;
        int leadingSixes_ = 0;
        Timer timer_{200, 4};
    };

    struct Look {
        const char *rollSkin, *cup, *strip, *rulesSkin, *grey;
        int rulesLabel;  // a text id; 0 for a picture alone
        Point rulesAt;
        bool rulesUnderGrey;  // the roll's grey layer covers it
        Rect greyArea;
        std::array<Rect, counters> captions;
        double valueGap;
        int textSize;
        Color countInk;  // the numbers of shakes left; the captions and the other counters stand plain
        Point rollAt, trayAt, cupAway, stripAt, bubbleAt, resultAt;
        const DotResult::Look* tray;
        const TalkPop::Look* bubble;
        const ShakeResult::Look* result;
        void (*openRules)(const std::string& rules, const std::string& titleWord);
    };

    explicit PersonalTreasureView(const Look& look) : look_(look) {}
    PersonalTreasureView(Look&&) = delete;

    void setData(const gc::GC_OPEN_FORTUNE_PANEL& state);
    void setResultInfo(const gc::GC_FORTUNE_ROLL_DICE& result);
    /// The roll action: a tap on the roll button or a shake.
    void roll() override;
    /// As its screen closes: a roll that plays goes on unseen, anything else is put away.
    void reset() override;
    void greet() override { bubble_->showMsgInfo(); }

    bool rolling() const { return rolling_; }
    ShakeResult* result() const { return result_; }
    DotResult* tray() const { return tray_; }
    TalkPop* bubble() const { return bubble_; }
    DiceRoll* diceRoll() const { return roll_; }
    const std::string& rules() const { return rules_; }

    Ref<Button> rollButton, rulesButton;
    std::array<Ref<TextField>, counters> values;

private:
    void build() override;
    void present();
    void rollStarted();
    void stripPlayed();
    void cupGone();
    void showResult(const gc::GC_FORTUNE_ROLL_DICE& result, bool changeLuck);
    void confirmed();

    const Look& look_;
    std::string rules_;
    std::optional<gc::GC_FORTUNE_ROLL_DICE> pending_;
    std::int64_t lockedUntil_ = 0;
    bool rolling_ = false;
    Ref<NineSlice> grey_;
    Ref<DotResult> tray_;
    Ref<TalkPop> bubble_;
    Ref<DiceRoll> roll_;
    Ref<ShakeResult> result_;
};
