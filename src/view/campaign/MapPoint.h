#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class Effect;
class TextField;
struct MissionEnemyInfoData;
struct MissionStageInfoAddFuncData;

/// The looping crown over the unbeaten boss stage of a map. There is one, and it stands on one point at a time.
class WebBossEffect final : public Sprite {
public:
    WebBossEffect();

    /// Now, or as soon as its sheet has loaded. Each start begins at the first frame.
    void start();
    void hide();

private:
    void sheetLoaded();

    Ref<Effect> effect_;
    bool waiting_ = false;
};

namespace WebBossEffectSingleton {
WebBossEffect* getBossEffect();
}

/// A stop on a stage map: the road tile that the runner stands on, the stage's name, its stars and its markers. The
/// two ends of a road are points too, which lead to the neighbouring maps and show only a pointer and a name.
class MapPointBase : public Sprite, public IComponentTouch {
public:
    struct Look {
        const char *road[2], *barrier[2];  // by map type
        const char *namePlate, *bonusSkin, *star, *noStar, *flag, *newFunction, *boss, *pointer;
        double plateWidth;  // 0 keeps the picture's own
        int starSize, textSize;
        bool mirrorsPreviousPointer;  // else the next one is mirrored
        Point plate, stars, bonus, marker, badge, pointerAt, previousLabel, nextLabel;
    };

    /// `onTap` gets the index; a neighbour point is made with 0.
    MapPointBase(Look&&, int, int, Callback<void(int)>) = delete;
    MapPointBase(const Look& look, int index, int mapType, Callback<void(int)> onTap);

    /// Shows the road tile; every direction gives the same one.
    void setData(int direction);
    void setPointData(const MissionEnemyInfoData& stage, int stateId);
    /// The new-function or the boss badge, or none.
    void setPointState(const MissionStageInfoAddFuncData* mark);
    void setPreMapPoint(std::string_view mapName);
    void clearPreData();
    void setNextMapPoint(std::string_view mapName);
    void clearNextData();
    int enemyId() const { return enemyId_; }
    void clear() {}

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    /// A stage reacts only on the visible part of its tile; a neighbour anywhere.
    void tapItem(Event& event) override;

    int index() const { return index_; }
    TextField* nameText() const { return name_; }
    TextField* label() const { return label_; }
    int stars() const { return stars_; }
    Bitmap* starBar() const { return starBar_; }
    Bitmap* badge() const { return badge_; }
    Bitmap* road() const { return road_; }
    /// A neighbour's pointer to its map; none on a stage.
    Bitmap* pointer() const;
    /// The name plate, the stars, the bonus button and the badge, or a neighbour's label. A map may lift them into a
    /// layer over its runner and markers, at the point's place, so that nothing that moves on the road hides a stage's
    /// name.
    Sprite* furniture() const { return furniture_; }

protected:
    /// Has the pictures of a road's points decoded on the decoder's threads, ahead of the road that shows them.
    static void askPictures(const Look& look, int mapType);
    void build() override;
    /// Where the stage's tooltip is to open.
    virtual Point tipsPosition() const = 0;
    /// The picture of a star cell, or none.
    virtual const char* starAt(int cell, int count) const = 0;

private:
    void drawStars(int count);
    void askBonus();
    void becomeNeighbour(std::string_view mapName, bool mirrored, Point labelAt);
    void dropFurniture();
    Bitmap* marker(Ref<Bitmap>& picture, const char* key);

    const Look& look_;
    int index_, mapType_;
    Callback<void(int)> onTap_;
    int stateId_ = 0, enemyId_ = 0, defeated_ = 0, direction_ = -1, stars_ = 0;
    bool neighbour_ = false;
    Ref<Sprite> furniture_;
    Ref<Bitmap> road_, plate_, starBar_, badge_, barrier_, flag_, pointer_;
    Ref<Button> bonus_;
    Ref<TextField> name_, label_;
};

class MapPoint final : public MapPointBase {
public:
    MapPoint(int index, int mapType, Callback<void(int)> onTap = {});
    static void askPictures(int mapType);

private:
    Point tipsPosition() const override;
    /// A count beyond 0..3 leaves the cells empty.
    const char* starAt(int cell, int count) const override;
};

class WebMapPoint final : public MapPointBase {
public:
    WebMapPoint(int index, int mapType, Callback<void(int)> onTap = {});
    static void askPictures(int mapType);

private:
    Point tipsPosition() const override { return {400, 110}; }
    const char* starAt(int cell, int count) const override;
};
