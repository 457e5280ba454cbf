#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
class PopUpDownEffect;
class TextField;

/// What the company building and the branch sites share: a picture that brightens under the finger, a level badge
/// and bobbing bubbles.
class CityLot : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

protected:
    void addPictureAndBadge(const std::string& badge, Point badgePlace);
    /// Runs whenever a downloaded picture is shown.
    virtual void placePicture();
    virtual bool isOccupied() const { return true; }

    /// It is hidden at first.
    Ref<PopUpDownEffect> addBubble(const std::string& picture, Point place, Callback<void(Event&)> onTap);
    static void showBubble(PopUpDownEffect* bubble, bool shown);

    /// Offers or releases a hint of the tablet's core guide, which only a company of level 1 gets.
    void showHint(int kind, bool offer, int textId, Point place);
    /// Fetches the sheet while the server is asked, so that it is there for the success.
    static void prepareUpgradeEffect();

    Ref<GameImage> picture_;
    Ref<Bitmap> badge_;
    Ref<TextField> level_;

private:
    void brighten(bool bright);
};
