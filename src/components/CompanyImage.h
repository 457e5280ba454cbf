#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;

/// The portrait beside the player's name, which shows the company tip when it is pressed.
class CompanyImage final : public Sprite, public ITips {
public:
    static constexpr int tipWidth = 190, tipHorizontalMargin = 5, tipVerticalMargin = 10;
    /// Asks for the company tip at a stage point; it has no buttons and stays until it is dismissed.
    static inline Signal<Point> tipRequested;

    CompanyImage();

    void setImagePath(const std::string& path);
    void showTips(Event& event) override { tipRequested.emit(event.stagePoint); }

private:
    void build() override;
    void scaleOnce();

    Ref<GameImage> image_;
    bool scaled_ = false;
};
