#pragma once

#include "platform/Geometry.h"
#include "view/common/frame/BaseFace.h"

class Button;
class Effect;
class GameImage;
class TextField;
namespace gc {
struct GC_SKYSCRAPER_PANNEL;
}

/// The tower: the floor, the progress and the luck, the opponent's figures in the negotiation room, and the ways to
/// fight, to the medal exchange and home. It keeps no tower state: every refresh of `SkyscraperModelLocator` redraws
/// all of it, and a floor passed since the last refresh drops the new figures into the room.
class SkyscraperFaceBase : public BaseFace {
public:
    struct Look {
        const char *background, *title, *box, *room, *roomMask, *exchangeSkin;
        Point titleAt;
        Rect infoBox, hintBox;
        Rect floorLine, progressLine, luckLine;
        Rect enemyName;
        Point roomAt;
        Point fightAt;
        Rect cannotFight;
        Rect hint;
        Rect chief;
        double figureWidth, figureHeight;
        double leftFigure, middleFigure, rightFigure;  // x of each place in the room
        double dropFrom, rest;                         // y of the figures as they drop and where they stay
        Point back;
        int textSize;
        int titleSize;  // of the word on the title's banner
        bool glow;
        bool fitted;  // to the device, as the phone's faces are
        int floorText, tierText, progressText, luckText, passedText;
        std::string (*figurePath)(int id);
        std::string (*chiefPath)(int id);
    };

    Button* fightButton() const { return fight_; }
    Button* exchangeButton() const { return exchange_; }
    TextField* reason() const { return cannotFight_; }
    Node* figures() const { return figures_; }

protected:
    SkyscraperFaceBase(Look&&) = delete;
    explicit SkyscraperFaceBase(const Look& look) : BaseFace(FaceType::FACE_SKYSCRAPER), look_(look) {}

private:
    void initFace() override;
    void refresh();
    void drop();
    void showPassEffect();
    void fight();
    void goBack();

    const Look& look_;
    Ref<TextField> enemyName_, floor_, progress_, luck_, cannotFight_, hint_;
    Ref<Button> exchange_, fight_;
    Ref<Sprite> figures_;
    Ref<GameImage> left_, middle_, right_, chief_;
    Ref<Effect> passEffect_;
};

class SkyscraperFace final : public SkyscraperFaceBase {
public:
    SkyscraperFace();
};

class WebSkyscraperFace final : public SkyscraperFaceBase {
public:
    WebSkyscraperFace();
};
