#pragma once

#include "net/message/data/DiceData.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"

class Bitmap;
class GameImage;

/// A square of the dice board: the server's two pictures, and a light that blinks while the runner stands on it.
class ChuangGuanPoint final : public Sprite {
public:
    struct Look {
        const char *light1, *light2;
        Point prizeAt;   // from the background's top left
        bool litAtOnce;  // the light shows as it is lit, else from the first tick
    };

    ChuangGuanPoint(const Look& look, int index) : look_(look), index_(index) {}
    ChuangGuanPoint(Look&&, int) = delete;

    void setData(const PortItem& square);
    void showEffect();
    void hideEffect();
    int index() const { return index_; }
    GameImage* prize() const { return prize_; }
    bool lit() const { return lit_; }
    /// The light blinks only while the board is on the stage.
    bool blinking() const { return timer_.running(); }

private:
    void build() override;
    void handleEvent(Event& event) override;
    void tick();

    const Look& look_;
    const int index_;
    Ref<GameImage> background_, prize_;
    Ref<Bitmap> light_;
    Timer timer_{200};
    bool second_ = false;  // the next tick shows the second picture
    bool lit_ = false;
};
