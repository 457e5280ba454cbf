#pragma once

#include "net/message/data/StoryData.h"
#include "platform/Clock.h"
#include "resource/FrameList.h"
#include "shell/NResponder.h"
#include "view/common/battle/ShownBattle.h"
#include "view/common/frame/BaseFace.h"

class BattleField;
class BattleReportCenter;
class BattleUIBase;
class Effect;
class NResponder;

/// Replays one single battle, `FACE_BATTLE`: an optional talk, the VS animation, the fight and its result window. The
/// result window's Replay plays the same battle again; its other ways out choose the next face. A report that arrives
/// while the face is shown is not played, and the battle on the face keeps its own result. A mode that replays its
/// battles on a face of its own derives from the tree's face, with a key and a table of its own.
class BattleFaceBase : public BaseFace {
public:
    struct Look {
        Point field, banner;  // the banner's y is that of the top edge
        Point vsEffect;
        double toggleX;
        const char* toggleSkin;
        double slideDistance;  // 0: the height of the VS animation or of the banner, whichever is greater
        bool vsBanner = true;  // false: no VS animation, no banner and no cars driving in; the fight starts a second
                               // after the show or the talk

        /// The battle face's own, from which a mode's face derives what it shares with it.
        static const Look phone, ipad, web;
    };

    /// Opens the result window of a single battle; the battle feature's wiring sets it.
    static inline Callback<void(const ShownBattle&)> showBattleResult;

    /// Stops a running replay; the result of a battle that was cut short is not shown.
    void clear() override;

    /// The battle that the face plays.
    const ShownBattle& shownBattle() const { return shown_; }
    bool bannerOut() const { return _vsEffectIsOut; }
    Button* stopButton() const { return _stopButton; }
    Button* bannerToggle() const { return _vsDownBtn; }

protected:
    void didLeave() override;
    BattleFaceBase(Look&&, FaceType) = delete;
    explicit BattleFaceBase(const Look& look, FaceType key = FaceType::FACE_BATTLE);

    void initFace() override;
    void afterShow() override;
    virtual void afterShowHandler();
    /// True while a talk before the fight waits.
    virtual bool checkShowTalk();
    virtual void talkEnd();
    virtual void startFight();
    virtual void fightEnd();
    virtual void showResultPanel();
    virtual void stopHandler();
    /// Makes the stop control, hidden.
    virtual Ref<Button> makeStopButton() = 0;
    virtual Ref<BattleUIBase> makeBanner() = 0;
    /// The frames of the VS animation, or none to keep those that it has.
    virtual Ref<FrameList> vsFrames() = 0;
    /// Where the background goes, in the face's own space.
    virtual Rect backgroundArea() const = 0;
    /// The top edge of the screen, in the face's own space.
    virtual double titleOffsetY() const { return 0; }
    /// Before the talk or the VS animation.
    virtual void prepareShow() {}
    /// After the result window has opened.
    virtual void resultShown() {}
    /// The field that plays the battle.
    virtual Ref<BattleField> makeField();
    /// Plays the battle again.
    virtual const BusEvent<>& replayEvent() const;
    /// Once both sides stand on the field, at every start.
    virtual void armiesPlaced() {}

    Ref<BattleField> _battleField;
    const BattleReportCenter* _reportCenter = nullptr;
    Ref<Button> _stopButton;
    Ref<NResponder> _responder;
    Ref<Bitmap> _bg;
    Ref<BattleUIBase> _battleUI;
    bool _replayFlag = false;
    ShownBattle shown_;

private:
    void replayRequested();
    void playVsEffect();
    void onVsEffectPlayComplete();
    void playTalk(std::vector<StoryDetailInfoData> lines, Callback<> onEnd);
    void showResult();
    void slideBanner();
    void placeBanner(double y);
    void cancelWaits();
    /// After the talk, or at once.
    void scheduleFight();

    const Look& look_;
    Ref<Effect> _vsEffect;
    Ref<Button> _vsDownBtn;
    bool _vsEffectIsOut = false, _vsEffectIsMoving = false;
    TimerId vsWait_ = 0, slideWait_ = 0;
};

/// The phone's, drawn on the 640 x 960 canvas and centred on the screen; its banner keeps to the screen's top edge.
class BattleFace : public BattleFaceBase {
public:
    BattleFace();

protected:
    BattleFace(Look&&, FaceType) = delete;
    BattleFace(const Look& look, FaceType key) : BattleFaceBase(look, key) {}

    void initFace() override;
    Ref<Button> makeStopButton() override;
    Ref<BattleUIBase> makeBanner() override;
    Ref<FrameList> vsFrames() override;
    Rect backgroundArea() const override;
    double titleOffsetY() const override { return _titleOffsetY; }

    double _titleOffsetY = 0;
};

/// The tablet's and the web's. It carries the chat, and brings the tutorial above its result window.
class WebBattleFace : public BattleFaceBase {
public:
    WebBattleFace();

protected:
    WebBattleFace(Look&&, FaceType) = delete;
    WebBattleFace(const Look& look, FaceType key) : BattleFaceBase(look, key) {}

    Ref<Button> makeStopButton() override;
    Ref<BattleUIBase> makeBanner() override;
    Ref<FrameList> vsFrames() override;
    Rect backgroundArea() const override;
    void prepareShow() override;
    void resultShown() override;
    virtual void layoutChatPanel();
};
