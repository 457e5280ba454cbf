#pragma once

#include <deque>
#include <functional>

#include "components/DeviceLook.h"
#include "net/message/data/CampaignData.h"
#include "net/message/data/MissionEnemyData.h"
#include "platform/display/Bitmap.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextStyle.h"
#include "view/common/frame/BaseFace.h"

class ButtonWithTips;
class GuanQiaSlipContentBase;
class MissionMapBase;
class MoneyItem;
class TextField;
namespace gc {
struct GC_ENTER_MISSION_STAGE;
struct MissionEnemyDetails;
}  // namespace gc

/// The fortune cat's blessing. A press tells how many quests it still adds gold to.
class ZhuFuImg final : public Bitmap, public ITips {
public:
    ZhuFuImg(Image* picture, int titleSize, int tipsWidth)
        : Bitmap(picture), titleSize_(titleSize), tipsWidth_(tipsWidth) {
        setTouchable(true);
    }
    void showTips(Event& event) override;

private:
    int titleSize_, tipsWidth_;
};

/// The page of a campaign: the map of its type under a header of the player's practice and strength, the map's name
/// and share, and the details of the stage where the runner stands. Each show asks the server for a map; the answers
/// come by the bus, also while another face is shown.
class MissionMapFaceBase : public BaseFace {
public:
    /// What the map type decides.
    struct Kind {
        FaceType face;
        int mapType, battleType;
        const char* titlePlate;
        int nameSize;
        double shareBelow = 0;  // 0 takes the tree's
        int shareSize = 0;
        double shareWidth = 0;      // 0 takes the name's
        bool shareGlows = false;    // the elite map's share is plain, and the tablets' normal map's
        bool plainName = false;     // the tablets' normal map names its map in the text field's ink, without a glow
        bool plainAmounts = false;  // the experience and stamina in the plain field's ink, not the tree's
    };
    /// What the tree decides.
    struct Look {
        double width;                         // of the header's design; 0 takes the stage's
        double band;                          // the height of a dark band behind the header; 0 draws none
        Point experience, stamina, buyPower;  // a row places the last two after the first
        TextStyle::TextSize textSize;
        Color ink;
        const char *buyPowerSkin, *blessing;
        double nameWidth, shareBelow;
        int shareSize, tipsWidth, tipsTitleSize;
        double nameTop;
        std::string (*amount)(int);  // writes the practice
        bool inOneRow;               // the strength and its buttons follow the practice; else the blessing does
    };

    /// Draws a map that the server sent.
    void setData(const MissionStageInfoData& map, const std::vector<MissionStageInfoData>& previous,
                 const std::vector<MissionStageInfoData>& next, const std::vector<MissionEnemyInfoData>& stages);

    MissionMapBase* map() const { return map_; }
    GuanQiaSlipContentBase* slipContent() const { return slipContent_; }
    TextField* mapName() const { return mapName_; }
    TextField* finishRate() const { return finishRate_; }
    Bitmap* blessingIcon() const { return zhuFuImg_; }

protected:
    MissionMapFaceBase(const Kind& kind, const Look& look) : BaseFace(kind.face), kind_(kind), look_(look) {}
    MissionMapFaceBase(const Kind&, Look&&) = delete;
    MissionMapFaceBase(Kind&&, const Look&) = delete;
    void initFace() override;
    void afterShow() override;

    /// Further controls of the header, which the phone scales with it.
    virtual void addControls() {}
    virtual Ref<MissionMapBase> makeMap() = 0;
    virtual Ref<GuanQiaSlipContentBase> makeSlipContent() = 0;
    /// The share of the map done, in per cent.
    virtual void showShare(int rate) = 0;
    virtual Point backPlace() const = 0;
    /// The normal campaign gives way to the home face while a newly opened function waits to be presented.
    virtual bool stepAside() { return false; }
    virtual void shown() {}

    const Kind& kind_;
    const Look& look_;
    Ref<MissionMapBase> map_;
    std::optional<MissionStageInfoData> mapInfo_;
    Ref<TextField> mapName_, finishRate_;
    Ref<MoneyItem> expItem_, tiLiItem_;
    Ref<ButtonWithTips> addTiliBtn_;
    Ref<ZhuFuImg> zhuFuImg_;

private:
    void addHeader();
    void followPlayer();
    void subscribe();
    void mapArrived(const gc::GC_ENTER_MISSION_STAGE& message);
    void stageArrived(const gc::MissionEnemyDetails& details);
    void showStage(const gc::MissionEnemyDetails& details);
    /// Until the frame under way is painted, the answers wait, and then come in their order in the next frame.
    void holdAnswers();
    void framePainted();
    void releaseAnswers();
    void inTurn(std::function<void()> answer);
    void placeBlessing();
    void placeTabletButtons();
    void goBack();

    Ref<GuanQiaSlipContentBase> slipContent_;
    std::deque<std::function<void()>> held_;
    bool holding_ = false;
};

class MissionMapFace final : public MissionMapFaceBase {
public:
    static inline Weak<MissionMapFace> ins;
    MissionMapFace();

private:
    Ref<MissionMapBase> makeMap() override;
    Ref<GuanQiaSlipContentBase> makeSlipContent() override;
    void showShare(int rate) override;
    Point backPlace() const override;
    bool stepAside() override;
    void shown() override;
};

class WebMissionMapFace final : public MissionMapFaceBase {
public:
    WebMissionMapFace();

private:
    void initFace() override;
    Ref<MissionMapBase> makeMap() override;
    Ref<GuanQiaSlipContentBase> makeSlipContent() override;
    void showShare(int rate) override;
    Point backPlace() const override;
    bool stepAside() override;
};

class JingYingMapFace final : public MissionMapFaceBase {
public:
    JingYingMapFace();

    Ref<Button> sweepButton;

private:
    void addControls() override;
    Ref<MissionMapBase> makeMap() override;
    Ref<GuanQiaSlipContentBase> makeSlipContent() override;
    void showShare(int rate) override;
    Point backPlace() const override;
};

class WebJingyingMapFace final : public MissionMapFaceBase {
public:
    WebJingyingMapFace();

private:
    Ref<MissionMapBase> makeMap() override;
    Ref<GuanQiaSlipContentBase> makeSlipContent() override;
    void showShare(int rate) override;
    Point backPlace() const override;
};
