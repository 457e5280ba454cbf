#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

/// Draws the eye by moving a picture round a short path. It takes taps, with or without a handler.
///
///     marker_ = add(make<PopUpDownEffect>(make<Bitmap>(arrow)), {40, -20});
///     marker_->start();
class PopUpDownEffect : public Sprite, public IComponentTouch {
public:
    explicit PopUpDownEffect(Node* picture, Callback<void(Event&)> onTap = {});

    /// The usual path: 8 pixels down from this height and back.
    static std::vector<Point> bobbing(double top = 0);

    std::vector<Point> path = bobbing();  // places within the effect
    int rate = 4;                         // each place lasts this many frames and two more

    void start();
    /// The next start goes on from here.
    void stop();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override { onTap_(event); }

protected:
    void build() override;
    virtual void moveTo(Point place) { picture_->setPosition(place); }

    Ref<Node> picture_;
    Callback<void(Event&)> onTap_;

private:
    void tick();

    std::size_t nextPlace_ = 0;
    int framesWaited_ = 0;
};
