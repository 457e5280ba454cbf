#pragma once

#include <string>

#include "components/GameImage.h"
#include "net/message/data/DiceData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class ProgressBar;

/// The picture of a prize case, which shows the server's hint while it is pressed.
class PrizeBox final : public GameImage, public ITips {
public:
    PrizeBox() : GameImage(GameImageType::ITEM_ICON, true) { setTouchable(true); }
    using GameImage::setImage;
    void setImage(int caseIcon, const std::string& hint);
    void showTips(Event& event) override;
    const std::string& hint() const { return hint_; }

private:
    std::string hint_;
};

/// A prize case along the dice board: its picture and how far the player has come towards it, out of 100.
class GuanQiaPrize final : public Sprite {
public:
    struct Look {
        const char *barGround, *barFill;
        Size bar;
        Point barAt;   // of its top left as it lies, before a quarter turn
        bool upright;  // the bar turned a quarter, filling upwards
        Point boxAt;
        double boxSide;
    };

    explicit GuanQiaPrize(const Look& look) : look_(look) {}
    GuanQiaPrize(Look&&) = delete;

    void showDetailMsg(const TreasureCase& box);
    int maxIndex = 100;
    PrizeBox* box() const { return box_; }
    ProgressBar* bar() const { return bar_; }

private:
    void build() override;

    const Look& look_;
    Ref<ProgressBar> bar_;
    Ref<PrizeBox> box_;
};
