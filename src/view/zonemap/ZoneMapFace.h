#pragma once

#include "view/common/frame/BaseFace.h"

class Bitmap;
class Button;
class TextField;
class TextRollComponents;
class ZoneMapBase;
class ZonePageNav;
namespace gc {
struct GC_DISTRICT_UPDATE_LOG;
struct GC_SHOW_CITY_DLG;
struct GC_SHOW_DISTRICT;
}  // namespace gc

/// The page of a business district: its name, one page of its 16 lots, the pages, the district's log of two lines and
/// the way to the world map. Each show asks for the player's own district, unless the district's data brought it up;
/// the answers come by the bus, also while another face is shown.
class ZoneMapFaceBase : public BaseFace {
public:
    struct Look {
        const char* titlePlate;
        int titleSize;
        const char* worldSkin;
        bool worldAtOnce;  // else the world map slides in
    };

    ZoneMapBase* map() const { return map_; }
    ZonePageNav* pageNav() const { return pageNav_; }
    TextField* titleText() const { return title_; }
    TextRollComponents* ticker() const { return ticker_; }
    int sceneId() const { return sceneId_; }
    int page() const { return page_; }

    Ref<Button> worldMapButton;

protected:
    explicit ZoneMapFaceBase(const Look& look) : BaseFace(FaceType::FACE_ZONE_MAP), look_(look) {}
    ZoneMapFaceBase(Look&&) = delete;
    void initFace() override;
    void afterShow() override;

    virtual Ref<ZoneMapBase> makeMap() = 0;
    virtual Ref<ZonePageNav> makePageNav() = 0;
    /// Places the navigator, the buttons and the log, and makes the log.
    virtual void layOut() = 0;
    /// Asks for another page of the scene shown.
    void turnTo(int page);

    const Look& look_;
    Ref<Bitmap> titlePlate_;
    Ref<TextField> title_;
    Ref<ZonePageNav> pageNav_;
    Ref<TextRollComponents> ticker_;

private:
    void subscribe();
    void districtArrived(const gc::GC_SHOW_DISTRICT& district);
    void lotArrived(const gc::GC_SHOW_CITY_DLG& lot);
    void logArrived(const gc::GC_DISTRICT_UPDATE_LOG& log);
    void goWorld();
    void goBack();

    Ref<ZoneMapBase> map_;
    int sceneId_ = 0, page_ = 0, pageCount_ = 1;
    bool waiting_ = false;  // the district's data brought the face up, so its show asks nothing
};

class ZoneMapFace final : public ZoneMapFaceBase {
public:
    static inline Weak<ZoneMapFace> ins;
    ZoneMapFace();

private:
    Ref<ZoneMapBase> makeMap() override;
    Ref<ZonePageNav> makePageNav() override;
    void layOut() override;
};

class WebZoneMapFace final : public ZoneMapFaceBase {
public:
    static inline Weak<WebZoneMapFace> ins;
    WebZoneMapFace();

private:
    Ref<ZoneMapBase> makeMap() override;
    Ref<ZonePageNav> makePageNav() override;
    void layOut() override;
};
