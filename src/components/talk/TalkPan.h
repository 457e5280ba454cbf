#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
class PopUpDownEffect;
class TextField;

/// The speech panel of one side of a dialogue: a name, the words and a portrait that rises above them.
class TalkPan : public Sprite, public IComponentTouch {
public:
    enum class Side { Left, Right };

    TalkPan(Side side, Callback<> onTap);

    /// Without words it keeps the last line.
    void show(std::string_view name, std::string_view markup, int photoId);
    /// Stills the arrow.
    void stop();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { onTap_(); }

private:
    void build() override;
    void placeOnStage();

    Side side_;
    Callback<> onTap_;
    Ref<Bitmap> background_;
    Ref<TextField> name_, words_;
    Ref<GameImage> portrait_;
    Ref<PopUpDownEffect> arrow_;
};
