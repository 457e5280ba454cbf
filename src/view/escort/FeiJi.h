#pragma once

#include "net/message/data/EscortData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;

/// One convoy on the lane. It holds the very record of the model's list and lowers its time as it moves, every two
/// to four ticks of the lane, to the place that its real time left gives. A press asks for its details; on "web" the
/// mouse over another player's convoy offers the intercept instead.
class FeiJi final : public Sprite, public ITips, public IMouseOver, public IMouseOut {
public:
    /// What the tree decides.
    struct Look {
        const char* picture;  // followed by the kind
        bool interceptOwn;    // the tip of the player's own convoy offers the intercept too
        bool tapTips;         // a tap shows the convoy's details; "web" shows them at the mouse and intercepts there
    };

    explicit FeiJi(int laneWidth) : totalWidth_(laneWidth) {}

    /// Binds a record; nothing for none. The tick counter, the ring and the clock start anew.
    void setData(EscortorBaseInfoData* record);
    /// One tick of the lane.
    void doMove();

    bool moveEnd() const { return moveEnd_; }
    const EscortorBaseInfoData* data() const { return data_; }
    bool own() const;
    double photoWidth() const;
    double photoHeight() const;
    /// The place of a time left.
    double xOf(int remainTime) const;

    void showTips(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    static const Look& look();
    void build() override;

    const int totalWidth_;
    Ref<EscortorBaseInfoData> data_;  // its time left counts down as the convoy moves
    Ref<Bitmap> picture_;
    int heartCount_ = 0, HeartCount_ = 1;
    bool moveEnd_ = false;
    double pretime_ = 0;
};
