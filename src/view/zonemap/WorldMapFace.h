#pragma once

#include <vector>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/frame/BaseFace.h"

class GameImage;
class ViewScrollHolder;
struct SceneInfoData;
namespace gc {
struct GC_SHOW_CITY_SCENE_DLG;
struct GC_SHOW_SCENE_LIST;
struct GC_SHOW_SCENE_LIST_PAGEING;
}  // namespace gc

/// A row of the phone's world map: the picture of its place on the page, and the city that the server put there. The
/// picture alone tells the cities apart: the phone shows none of the server's names and descriptions.
class WorldPoint final : public Sprite, public IComponentTouch {
public:
    static constexpr double width = 556, height = 125;

    void setIndex(int index);
    void setCity(const SceneInfoData& city);
    int index() const { return index_; }
    int id() const { return id_; }
    /// Lets the picture go, and takes it out of the pool.
    void freePicture();

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void tapItem(Event& event) override;
    /// A swipe over a row turns the page.
    bool isEventTerminator() const override { return false; }

private:
    void build() override;

    Ref<GameImage> picture_;
    int index_ = 0, id_ = 0;
};

/// A page of six rows.
class WorldPage final : public Sprite {
public:
    static constexpr int rows = 6;
    WorldPoint* point(int row) const { return points_.at(row); }
    std::vector<Ref<WorldPoint>> points() const { return points_; }

private:
    void build() override;

    std::vector<Ref<WorldPoint>> points_;
};

/// The phone's world map: three pages of six cities, swiped in a loop. Each show asks for the first page, and each
/// turn for the page turned to; a city's row asks the server for the city, whose answer opens its window.
class WorldMapFace final : public BaseFace {
public:
    static inline Weak<WorldMapFace> ins;
    static constexpr int pageNum = 3;

    WorldMapFace() : BaseFace(FaceType::FACE_WORLD_MAP) { ins = this; }

    /// The pages' rows, for the tutorial.
    std::vector<Ref<WorldPage>> mapList() const;
    ViewScrollHolder* pager() const { return pager_; }
    /// Fills page `page`, 1 to 3, with its cities in the order of their ids.
    void setData(std::vector<SceneInfoData> cities, int page);

private:
    void initFace() override;
    void afterShow() override;
    Ref<Node> makePage(int page);
    void changeScene(int page);
    void pointArrived(const gc::GC_SHOW_CITY_SCENE_DLG& city);
    void goBack();

    Ref<ViewScrollHolder> pager_;
};
