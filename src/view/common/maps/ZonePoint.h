#pragma once

#include "platform/Geometry.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class GameImage;
class TextField;
struct CityInfoData;
struct SilveroreInfoData;

/// One lot of a business district, or one business centre of the trade map: the holder's building under a plate with
/// the name, or a marker with the bonus of a lot that is free, and a mark on the player's own. A tap hands its number,
/// 1 to 16, to the map.
class ZonePoint final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    struct Look {
        Rect hit;              // the area that takes taps, from the anchor
        Point building;        // the corner of the building that the anchor fixes
        bool fromBottomRight;  // else from the top left
        const char *plate, *vacancy, *ownMark;
        Rect plateBox;  // the plate is stretched to its width
        Point vacancyAt, ownMarkAt;
        Size ownMarkSize;  // 0 keeps the picture's own
        Rect bonusBox, rushBox;
        int nameSize, bonusSize;
        bool brightOnTouch;  // else on the mouse
        static const Look phoneLot, phoneCentre, tabletLot, tabletCentre;
    };

    ZonePoint(const Look& look, int index, Callback<void(int)> onTap)
        : look_(look), index_(index), onTap_(std::move(onTap)) {}
    ZonePoint(Look&&, int, Callback<void(int)>) = delete;

    int index() const { return index_; }
    /// A lot of a district: free with its bonus, or held.
    void setData(const CityInfoData& lot);
    /// A business centre.
    void setData(const SilveroreInfoData& centre);
    /// The slot's number, until the first centre comes.
    void showNumber();
    bool ownMarked() const;

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void tapItem(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    void build() override;
    void showHolder(const std::string& path, const std::string& name, bool named);
    void markOwn(bool own);
    void placeBuilding();
    void brighten(bool on);

    const Look& look_;
    const int index_;
    Callback<void(int)> onTap_;
    Ref<GameImage> building_;
    Ref<Bitmap> plate_, vacancy_, ownMark_;
    Ref<TextField> name_, bonus_, rush_;
};
