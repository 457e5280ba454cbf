#pragma once

#include "net/message/data/FlowerData.h"
#include "platform/display/Sprite.h"

class ButtonWithTips;
class GameImage;
class TextField;

/// A bunch of flowers on offer: how many, the reputation that it brings, its price and a button that gives it.
class FlowerItem final : public Sprite {
public:
    struct Look {
        const char* background;
        Point picture;
        Rect lines;  // the first of the three; they follow one under another
        double lineStep;
        Point send;
        int textSize;
        bool ownPicture;  // the tablet shows the bunch's picture, the phone one flower for all
        bool heedsButtonUse;
    };
    static const Look& look();

    void setData(const SendFlowersInfoData& bunch);
    ButtonWithTips* sendButton() const { return send_; }
    TextField* costLine() const { return cost_; }

private:
    void build() override;
    void send();

    SendFlowersInfoData bunch_;
    Ref<GameImage> picture_;
    Ref<TextField> count_, honor_, cost_;
    Ref<ButtonWithTips> send_;
};
