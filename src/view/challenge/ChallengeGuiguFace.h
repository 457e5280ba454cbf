#pragma once

#include <array>
#include <optional>

#include "net/message/data/GateInfo.h"
#include "platform/Geometry.h"
#include "shell/touch/TouchContracts.h"
#include "view/challenge/IChallengeGuiguFace.h"
#include "view/common/frame/BaseFace.h"

class Bitmap;
class Effect;
class GameImage;
class TextField;
namespace gc {
struct GC_SVROAD_PANEL;
}

/// The gate challenge: five gates on one picture, drawn as the server's list says (locked by the company level,
/// locked until the gate before is passed, in progress, passed), with the go marker over the gate in progress. Only
/// the tip of that gate leads into its duel.
class ChallengeGuiguFaceBase : public BaseFace, public IChallengeGuiguFace {
public:
    static constexpr int BUILDING_MAX = 5;

    /// One gate: its building, its signpost, the lock, the passed stamp and the passed effect.
    class Building final : public Sprite, public IComponentTouch, public IMouseOver, public IMouseOut, public ITips {
    public:
        static constexpr int STATE_LEVEL_NO = 0, STATE_PRE_NO = 1, STATE_DOING = 2, STATE_DOED = 3;

        struct Look {
            const char *signpost, *stamp;
            int nameSize;          // of the name in its tip
            int (*lockedWidth)();  // of the tip of a gate locked by the level
            int (*openWidth)();    // of the other tips
        };

        Building(Look&&, Callback<void(int)>) = delete;
        /// `start` hands over the gate's id from the Start of its tip.
        Building(const Look& look, Callback<void(int)> start) : look_(look), start_(std::move(start)) {}

        void setPos(Point gate, Point signpost);
        void setData(const GateInfo& gate);
        const std::optional<GateInfo>& getData() const { return gate_; }
        bool isDoing() const { return gate_ && gate_->state == STATE_DOING; }
        /// The signpost's bounds on the face; none while the gate is not on it.
        std::optional<Rect> getGoEffectPos() const;
        void showPassedEffect();
        void hideEffect();
        TextField* signpostText() const { return name_; }
        Bitmap* lock() const { return lock_; }
        Bitmap* stamp() const { return stamp_; }

        void showTips(Event& event) override;
        void tapItem(Event&) override {}
        void touchOnItem(Event&) override {}
        void touchOutItem(Event&) override {}
        void mouseOver(Event& event) override;
        void mouseOut(Event& event) override;

    private:
        void build() override;
        void pictureLoaded();
        void placeLock();
        void passedPlayed();

        const Look& look_;
        Callback<void(int)> start_;
        std::optional<GateInfo> gate_;
        Ref<GameImage> picture_;
        Ref<Sprite> signpost_;
        Ref<TextField> name_;
        Ref<Bitmap> lock_, stamp_;
        Ref<Effect> passed_;
        bool pictureShown_ = false;
    };

    struct Look {
        const char *background, *title, *marker;
        Point titleAt, back;
        std::array<Point, BUILDING_MAX> gates, signposts;
        bool fitted;  // to the device, as the phone's faces are
        const Building::Look* building;
    };

    void setFaceData(const std::vector<GateInfo>& gates);
    void showPassedEffect(int gateId) override;
    Building* building(int slot) const { return buildings_.at(std::size_t(slot)); }
    Sprite* goMarker() const { return marker_; }

protected:
    ChallengeGuiguFaceBase(Look&&) = delete;
    explicit ChallengeGuiguFaceBase(const Look& look) : BaseFace(FaceType::FACE_CHALLENGE_GUI_GU), look_(look) {}

private:
    void initFace() override;
    void gatesArrived(const gc::GC_SVROAD_PANEL& message);
    void startGate(int gateId);
    void markerLoaded();
    void hideMarker();
    void goBack();

    const Look& look_;
    std::array<Ref<Building>, BUILDING_MAX> buildings_;
    Ref<Sprite> marker_;
    Ref<Effect> markerEffect_;
    bool markerWanted_ = false;
};

class ChallengeGuiguFace final : public ChallengeGuiguFaceBase {
public:
    ChallengeGuiguFace();
};

class WebChallengeGuiguFace final : public ChallengeGuiguFaceBase {
public:
    WebChallengeGuiguFace();
};
