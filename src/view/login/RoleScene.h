#pragma once

#include "platform/text/TextFormat.h"
#include "shell/GameSceneManager.h"
#include "shell/Long.h"

class Bitmap;
class Button;
class GameImage;
class TextField;

/// Asks to play the role. A company map that an earlier role left behind is dropped, so that it is built anew.
void enterGameAs(Long roleId);
/// The company map of this entry is built anew for the next.
void leaveHome();

/// What role creation and the choice of role have in common: a background, a title and a start button on a canvas of
/// 640 x 960 (phone) or 1024 x 768 (tablet).
class RoleScene : public IScene {
public:
    void show() override;
    void hide() override {}

protected:
    static constexpr Size phoneCanvas{640, 960}, tabletCanvas{1024, 768};
    static constexpr Color ink = 0xFFFFFF, outline = 0x351300;

    /// How a tablet's scene lies in a window of any shape: the canvas is fitted as the login's pages are, so that its
    /// `room` (centred on it) shows whole, and the background covers the window behind it.
    struct Sheet {
        Size canvas, room;
        Rect title, panel;  // the panel is the dark ground of the texts
    };

    /// Starts an empty canvas over the picture, in place of the last; the tablet's canvas lies as `sheet` says.
    void openCanvas(const char* background, const std::string& title, const Sheet* sheet = nullptr);
    /// Takes everything off and lets the picture cache forget the pictures of both scenes.
    void closeCanvas();
    /// A white, outlined line in a box of fixed size.
    Ref<TextField> addText(const std::string& text, const Rect& box, int size, Align align = Align::Center);
    /// The plate of a secretary's name, around a point; gives the line on it.
    Ref<TextField> addNamePlate(Point middle, int size);
    /// A body picture that is centred in the area's width as it arrives. A size of 0 is the picture's own.
    static Ref<GameImage> addSecretary(Sprite* parent, const Rect& area, Size size);
    Ref<Button> addStartButton(Point middle, Callback<> start);

    Ref<Bitmap> backdrop;
    Ref<Sprite> canvas;
};
