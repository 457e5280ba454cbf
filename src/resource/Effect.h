#pragma once

#include <optional>

#include "platform/display/Bitmap.h"
#include "resource/FrameList.h"

class IEffect {
public:
    static constexpr int forEver = 0;  // as a loop count
    static constexpr int onTop = -1;   // as a child index
    static constexpr int defaultFrameTime = 70;

    virtual ~IEffect() = default;
    /// Starts from the first frame; the frame time is in milliseconds. A disposable effect ends when a battle closes.
    virtual void show(int loops = 1, int childIndex = onTop, int frameTime = defaultFrameTime,
                      Callback<> onComplete = {}, bool disposable = true) = 0;
    /// Ends it without its callback. `freeFrames` also empties the list, for the store and every other holder.
    virtual void dispose(bool freeFrames = false) = 0;
    /// The length of a pass follows at the next `show`.
    virtual void setSource(FrameList* frames) = 0;
};

/// Plays a frame list on a container, then calls back and takes itself away. The unit clock holds it while it plays,
/// but no longer than its container lives. Place it with `setOffsetPostion`: its own position changes with each frame.
class Effect : public Bitmap, public IEffect {
public:
    explicit Effect(Sprite* container);

    /// One step; the unit clock calls it.
    virtual void update();
    void show(int loops = 1, int childIndex = onTop, int frameTime = defaultFrameTime, Callback<> onComplete = {},
              bool disposable = true) override;
    void setOffsetPostion(double x, double y) { offset_ = {x, y}; }
    Point offsetPosition() const { return offset_; }
    /// Draws the frames scaled so that together they fill `box`, given from the place; none: as they come.
    void fitFrames(std::optional<Rect> box);
    void setSource(FrameList* frames) override { source_ = frames; }
    /// 1 as drawn, anything else mirrored.
    int direction() const { return direction_; }
    void setDirection(int direction);
    void dispose(bool freeFrames = false) override;
    int frame() const { return frame_; }

protected:
    /// Takes it off the unit clock and leaves its picture as it is.
    void leaveClock();
    /// False when the list has no such frame.
    bool showFrame(int frame);
    /// The time of a pass is over.
    virtual void endPass();
    /// What all the frames that have a picture cover, from the place; none without such a frame.
    std::optional<Rect> drawnBox() const;

private:
    Weak<Sprite> container_;
    Ref<FrameList> source_;
    Callback<> onComplete_;
    Point offset_;
    std::optional<Rect> fit_;
    double passStart_ = 0, passTime_ = 0;
    int frameTime_ = defaultFrameTime;
    int passesLeft_ = 0;  // after this one; -1 for ever
    int frame_ = 0;
    int direction_ = 1;
};
