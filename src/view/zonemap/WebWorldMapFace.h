#pragma once

#include "view/common/frame/BaseFace.h"

class WebWorldMap;
namespace gc {
struct GC_SHOW_CITY_SCENE_DLG;
}  // namespace gc

/// The tablet's world map: one map at a time, "New Area" to the next and back to the one before, or to the district
/// from the first.
class WebWorldMapFace final : public BaseFace {
public:
    static constexpr int MAX_PAGE = 3;

    WebWorldMapFace() : BaseFace(FaceType::FACE_WORLD_MAP) {}
    WebWorldMap* map() const { return map_; }
    Button* newAreaButton() const { return newArea_; }
    int currentPage() const { return currentPage_; }

private:
    void initFace() override;
    void afterShow() override;
    void showMap(int page);
    void nextMap();
    void goBack();
    void pointArrived(const gc::GC_SHOW_CITY_SCENE_DLG& city);

    Ref<WebWorldMap> map_;
    Ref<Button> newArea_;
    int currentPage_ = 1;
};
