#pragma once

#include "platform/display/Sprite.h"

class Bitmap;
class Effect;

/// The roll of the dice games: a strip of rolling dice plays over the table, and then the cup that covers what they
/// rolled is lifted off it, up and aside, turning. The dice board's phone throw and the personal and the chamber dice
/// roll with it; the table says what shows as the strip starts, as it has played and as the cup has gone.
class DiceRoll final : public Sprite {
public:
    /// What the table does at each step. Each comes only while the roll goes on: `stop` ends it without them.
    struct Steps {
        Callback<> started;    // the strip starts to play
        Callback<> uncovered;  // the strip has played: the table shows what the cup covers, and may stop the roll
        Callback<> ended;      // the cup has gone
    };

    /// `strip` is the effect of the rolling dice, played at `stripAt` of the table; `cup` its picture.
    DiceRoll(const char* strip, Point stripAt, const char* cup, Steps steps)
        : strip_(strip), stripAt_(stripAt), cupPicture_(cup), steps_(std::move(steps)) {}

    /// Plays the strip `passes` times, or once as soon as it has been fetched, then lifts the cup from `cupAt` to
    /// `cupTo`, in the table's space. Without the strip, what it would have rolled is uncovered at once, with no cup.
    /// A roll under way, in its strip or its cup, starts again, and its own end does not come.
    void play(int passes, Point cupAt, Point cupTo);
    /// The strip that plays starts again for `passes`, and ends as it would have.
    void replay(int passes);
    /// The strip, its fetch and the cup's lift end where they are, and no step comes.
    void stop();
    /// From `play` until the cup has gone.
    bool rolling() const { return wanted_ || lifting_; }
    /// From the strip's end until the cup has gone.
    bool lifting() const { return lifting_; }
    Bitmap* cup() const { return cup_; }

private:
    void build() override;
    void playStrip(int passes);
    void uncover(bool withCup);
    void lifted();

    const char* const strip_;
    const Point stripAt_;
    const char* const cupPicture_;
    const Steps steps_;
    Ref<Effect> effect_;
    Ref<Bitmap> cup_;
    Point cupAt_, cupTo_;
    bool wanted_ = false;  // a strip on its way still plays
    bool lifting_ = false;
};
