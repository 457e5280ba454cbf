#pragma once

#include <optional>
#include <span>
#include <vector>

#include "net/message/data/CampaignData.h"
#include "net/message/data/MissionEnemyData.h"
#include "platform/Clock.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class Bitmap;
class Button;
class Effect;
class GameImage;
class MapPointBase;
class MissionGoEffect;
class Runner;
class TextField;

/// Start and Multiple over the runner's stage: a looping strip behind a label. A tap acts only while the bar is
/// enabled and disables it; each tap enables it again 5 seconds later, and so does showing it.
class ActionBar final : public Sprite, public IComponentTouch {
public:
    struct Look {
        const char *plate, *sheet;
        int textSize, frameTime;
    };

    ActionBar(Look&&, std::string_view, Callback<>) = delete;
    ActionBar(const Look& look, std::string_view label, Callback<> action);

    void show();
    void hide();
    bool enable() const { return enabled_; }
    /// The part that is drawn as a bar and takes taps; the strip plays around it.
    Bitmap* plate() const { return plate_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

private:
    void build() override;
    void startStrip();

    const Look& look_;
    std::string label_;
    Callback<> action_;
    Ref<Bitmap> plate_;
    Ref<Effect> strip_;
    bool enabled_ = true;
    TimerId reenable_ = 0;
};

/// A campaign map: its picture, the road of stage points, the runner that walks it, the go marker over the furthest
/// stage that may be fought and the bars over the stage where the runner stands. The map face feeds it the server's
/// maps; it asks for the stages, fights and resets itself. Map type 0 is the normal campaign, 1 the elite maps, which
/// show a bar only when the face passes the stage's reset flags.
class MissionMapBase : public Sprite {
public:
    struct Look {
        std::span<const Point> points, joiners;
        Point stand;            // from a point to where the runner stands on it; the go marker stands 20 above
        const char* joiner[2];  // by map type
        ActionBar::Look start, repeat;
        const char* resetSkin;
        int resetTextSize;
        Point startAlone, startBeside, repeatAt, resetAt;  // from the point of the runner's stage
        bool cheersOnArrival;                              // else at the layout
        bool pictureRunsOn;  // the map's picture goes on below the road, for screens taller than the map
    };

    static constexpr int entry = -1;  // the runner's index at the way back to the previous map

    void setMapBgImage(int background);
    /// Lays out a map. The lists of neighbours hold the nearest first.
    void setData(std::vector<MissionEnemyInfoData> stages, const std::vector<MissionStageInfoData>& previous,
                 const std::vector<MissionStageInfoData>& next, const MissionStageInfoData& map);
    /// Walks to the stage as a tap on it would; nothing for an enemy that the map lacks.
    void moveToEnemy(int enemyId);
    /// The elite face passes the flags of each stage in detail: Reset for both 1, else Start.
    void showResetBtun(int showReset, int canReset);
    void showNewFunctionPoint(const std::vector<MissionStageInfoAddFuncData>& marks);

    int mapType() const { return mapType_; }
    const std::vector<MissionEnemyInfoData>& stages() const { return stages_; }
    Runner* runner() const { return runner_; }
    MapPointBase* previousPoint() const { return previous_; }
    MapPointBase* nextPoint() const { return next_; }

    /// A won battle is to be cheered at the next layout or arrival.
    bool waitShowHappy = false;

    // What the tutorial points at.
    std::vector<Ref<MapPointBase>> mapPoints;  // by stage
    Ref<ActionBar> startBar, saoDangBar;
    Ref<Button> resetBar;
    Ref<MissionGoEffect> goEffect;

protected:
    MissionMapBase(Look&&, int) = delete;
    MissionMapBase(const Look& look, int mapType) : look_(look), mapType_(mapType == 1 ? 1 : 0) {}
    /// The unit clock holds the runner until then.
    ~MissionMapBase() override;
    void build() override;

    virtual Ref<MapPointBase> makePoint(int index, Callback<void(int)> onTap) = 0;
    /// Every frame of a walk.
    virtual void runnerMoved(double x, double y) = 0;
    /// The end of a layout.
    virtual void laidOut() {}
    /// The picture of the map, built-in or downloaded, has arrived.
    virtual void pictureShown() {}
    /// Whether the layout found the second map opened, which the last one showed locked.
    virtual void nextMapSeen(bool firstOpened) = 0;
    /// The runner settled on a stage; `walked` after a walk rather than a layout.
    virtual void settledOnStage(bool walked) = 0;
    /// Shows a bar that far from the point of the runner's stage.
    void placeBar(Node* bar, Point place);

    bool normal() const { return mapType_ == 0; }
    Point pointAt(int position) const { return look_.points[std::size_t(position)]; }
    Point standAt(int position) const { return pointAt(position) + look_.stand; }
    /// The stage where the runner stands, if it stands on one of this map.
    const MissionEnemyInfoData* runnerStage() const;

    const MissionStageInfoData& mapInfo() const { return mapInfo_; }

    Ref<Sprite> pictureLayer_, pointLayer_, elements_, labels_;  // labels: the stages' names, over all else
    Ref<MapPointBase> previous_, next_;
    bool isFirstIn_ = true, nextGreyed_ = false;

private:
    void layoutJoiners(int count);
    void layoutPoints(int count);
    void layoutNeighbours(const std::vector<MissionStageInfoData>& previous,
                          const std::vector<MissionStageInfoData>& next);
    /// The first layout paints the road in its frame, and the stages' names and the bars, whose lettering glows or is
    /// bevelled, in the next.
    void holdLabels();
    void roadPainted();
    void showLabels();
    void placeRunner();
    void putGoEffect(int stage);  // 20 above where the runner stands on it
    void cheer();
    void moveEndHandler(Runner* arrived);
    void mapClickHandler(int stage);
    void preMapHandler();
    void nextMapHandler();
    void switchMap(const MissionStageInfoData& map);
    void removeBars();
    void showStartBar();
    void showSaoDangBtn();
    void fight();
    void repeat();
    void reset();

    const Look& look_;
    int mapType_;
    Ref<GameImage> picture_;
    std::vector<Ref<Bitmap>> joiners_;
    Ref<Runner> runner_;
    Ref<Sprite> winHolder_;
    Ref<Effect> winEffect_;

    std::vector<MissionEnemyInfoData> stages_;  // by `index`
    MissionStageInfoData mapInfo_;
    std::optional<MissionStageInfoData> preMap_, nextMap_;
    int currentIndex_ = entry, canAttackIndex_ = 0;
    bool zhuanhuan_ = false, canShowSaoDangBtn_ = true;
};

/// The phone's map, wider than the screen: it follows the runner and is dragged sideways. After the first map it
/// points the player at the next one.
class MissionMap final : public MissionMapBase, public ISlip {
public:
    static inline Weak<MissionMap> ins;
    explicit MissionMap(int mapType);

    void slipStart() override;
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick horizontal, Flick vertical) override;

    /// The first map has just been finished: its layout shows the way on.
    bool firstDoneMap = false;
    double borderLx() const { return borderLx_; }

private:
    void build() override;
    Ref<MapPointBase> makePoint(int index, Callback<void(int)> onTap) override;
    void runnerMoved(double, double) override { mapMove(false); }
    void laidOut() override;
    void pictureShown() override;
    void nextMapSeen(bool firstOpened) override { firstDoneMap = firstOpened; }
    void settledOnStage(bool walked) override;
    void mapMove(bool forced);
    /// The leftmost position of the map, at which its way on reaches the screen's right edge.
    double rightBorder() const;
    void showFirstMapHint();

    double borderLx_ = 0, dragOrigin_ = 0;
    double designScale_ = 1;  // of the layers
    /// The camera's scale, where the layers grow to cover the stage: theirs; else the device's width factor.
    std::optional<double> coverScale_;
    bool dargFlag_ = false;
    TimerId dragReset_ = 0;
};

/// The tablet's map fits the window. The elite map carries the Sweep of the whole map.
class WebMissionMap final : public MissionMapBase {
public:
    explicit WebMissionMap(int mapType);

    Ref<Button> sweepButton;  // elite maps only

private:
    void build() override;
    Ref<MapPointBase> makePoint(int index, Callback<void(int)> onTap) override;
    void runnerMoved(double x, double y) override;
    void nextMapSeen(bool) override {}
    void settledOnStage(bool walked) override;

    bool runnerInFront_ = true;
};

/// Opens the repeated battles of a whole elite map.
void sweepMap(const MissionStageInfoData& map);
