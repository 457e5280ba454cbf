#pragma once

#include <deque>
#include <optional>

#include "platform/Geometry.h"
#include "platform/Timer.h"
#include "platform/text/TextField.h"

/// Lets six tips stand at a time, and takes one that waits at each tick.
class TipQueue : public Object {
protected:
    struct Standing {
        Ref<TextField> tip;
        int ticksLeft;
    };
    static constexpr int ticksPerSecond = 10;

    TipQueue();
    /// `show` puts the tip on the screen, now or when there is room.
    void offer(Callback<Standing()> show);
    /// The tip has stood its time; it takes itself off the screen in its own way.
    virtual void dismiss(TextField* tip) = 0;

    std::vector<Standing> standing_;

private:
    void tick();

    std::deque<Callback<Standing()>> waiting_;
    Timer timer_;
};

/// The floating prompt lines, stacked in the middle of the screen.
class AutoTipPanel final : public TipQueue {
public:
    static inline Weak<Sprite> holder;
    static AutoTipPanel* getInstance() { return singleton<AutoTipPanel>(); }

    /// In the middle of the screen, each below those that stand, or centred on a stage point.
    void alert(const std::string& markup, int seconds, double width = 0, std::optional<Point> centre = {});

private:
    Ref<TextField> show(const std::string& markup, double width, std::optional<Point> centre);
    void dismiss(TextField* tip) override;
};

/// Lines at a place of the caller's choosing, each for about a second.
class MessageTipPanel final : public TipQueue {
public:
    enum class Centering { InBoxAtPoint, OnPoint, OnStage };

    static inline Weak<Sprite> holder;
    static MessageTipPanel* getInstance() { return singleton<MessageTipPanel>(); }

    /// One line, or lines of the width when it is given, kept within the stage or between the top and the bottom of
    /// a window when its stage box is given.
    void alert(const std::string& markup, Point stagePoint = {}, Centering centering = Centering::InBoxAtPoint,
               double width = 0, const Rect& window = {});

private:
    Ref<TextField> show(const std::string& markup, Point stagePoint, Centering centering, double width,
                        const Rect& window);
    void dismiss(TextField* tip) override;
};
