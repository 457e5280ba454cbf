#pragma once

#include "view/common/maps/PagedMapFace.h"

class Button;
class TextRollComponents;
namespace gc {
struct GC_DISTRICT_UPDATE_LOG;
struct GC_SHOW_CITY_DLG;
struct GC_SHOW_DISTRICT;
}  // namespace gc

/// The page of a business district: its name, one page of its 16 lots, the pages, the district's log of two lines and
/// the way to the world map. A show with no district's data asks for the player's own district.
class ZoneMapFaceBase : public PagedMapFace {
public:
    struct Look {
        PagedMapFace::Look page;
        const char* worldSkin;
        Color worldInk;    // white on the phone, the buttons' own on the tablets
        bool worldAtOnce;  // else the world map slides in
    };

    TextRollComponents* ticker() const { return ticker_; }

    Ref<Button> worldMapButton;

protected:
    explicit ZoneMapFaceBase(const Look& look) : PagedMapFace(FaceType::FACE_ZONE_MAP, look.page), look_(look) {}
    ZoneMapFaceBase(Look&&) = delete;

    Ref<TextRollComponents> ticker_;

private:
    void addControls() override;
    void subscribe() override;
    void ask(int sceneId, int page) override;
    void askLot(int number) override;
    void districtArrived(const gc::GC_SHOW_DISTRICT& district);
    void lotArrived(const gc::GC_SHOW_CITY_DLG& lot);
    void logArrived(const gc::GC_DISTRICT_UPDATE_LOG& log);
    void goWorld();

    const Look& look_;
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
