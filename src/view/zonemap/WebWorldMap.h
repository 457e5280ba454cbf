#pragma once

#include <vector>

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class TextField;
struct SceneInfoData;

/// A city of the tablet's world map: its picture, name and description. It takes touches where the white pixels of its
/// hit picture lie, or anywhere in its bounds until that picture has come.
class WebWorldPoint final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    explicit WebWorldPoint(int index) : index_(index) {}

    void setIndex(int index);
    void setCity(const SceneInfoData& city);
    /// Where the name stands, in stage coordinates.
    void placeLabel(Point stagePoint);
    int index() const { return index_; }
    int id() const { return id_; }
    TextField* nameText() const { return name_; }
    TextField* descriptionText() const { return description_; }
    bool lit() const { return lit_; }
    /// At a stage point.
    bool hits(Point stagePoint) const;
    void light(bool on);

    void touchOnItem(Event& event) override;
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    void build() override;
    void hitPictureLoaded();

    int index_, id_ = 0;
    Ref<GameImage> picture_, hitPicture_;
    Ref<TextField> name_, description_;
    bool hitLoaded_ = false, lit_ = false;
};

/// The tablet's world map: one of three maps with six cities at their fixed places.
class WebWorldMap final : public Sprite {
public:
    static inline Weak<WebWorldMap> ins;
    WebWorldMap() { ins = this; }

    /// Fills map `page`, 1 to 3; any other number is drawn as map 3.
    void setData(const std::vector<SceneInfoData>& cities, int page = 1);
    /// The six points by their index.
    std::vector<Ref<WebWorldPoint>> pointArr() const;
    /// Lights the points that the pointer hits, and no other.
    void lightAt(Point stagePoint);
    /// Taps every lit point.
    void tapLit();

private:
    void build() override;

    Ref<GameImage> picture_;
    std::vector<Ref<WebWorldPoint>> points_;  // in the order made
};
