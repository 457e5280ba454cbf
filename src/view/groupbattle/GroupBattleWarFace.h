#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/groupbattle/IGroupBattleFace.h"

class Bitmap;
class Button;
class GroupBattleContinerBase;
class TextField;

/// The face on which a group battle is replayed: its title, the fields of `GroupBattleContiner`, a talk before the
/// fight, and the end-battle control for replays and for reports that may be ended at once. It has no way back: the
/// result window's close chooses the next face.
class GroupBattleFaceBase : public BaseFace, public IGroupBattleFace {
public:
    struct Look {
        const char* title;
        Point titlePicture;  // a negative x centres it over the title
        Rect titleText;
        int titleSize;
        bool titleBold;
        Point container;
        Point stop;
    };

    /// Ends the fights, after the talk that follows them if there is one, and opens the result window.
    void stopHandler();
    /// Plays the report that is held now from the start, as a new show does, in place of its result.
    void replay() override;
    /// Takes the background that the loading brought and has it scaled for painting meanwhile, so that the first
    /// frame of the face need not scale it. For the loading, before the face is shown.
    void prepareBackground() override;
    /// The player's role changes: the fights stop, and no result is shown.
    void clear() override;

    Ref<Bitmap> groupBattleTitleBg, _bg;
    Ref<TextField> groupBattleTitleShowTxt;
    Ref<GroupBattleContinerBase> groupBattleContiner;
    Ref<Button> _stopButton;

protected:
    /// Another face has taken its place: the fights stop, and the figures and effects go.
    void didLeave() override;
    explicit GroupBattleFaceBase(Look&&) = delete;
    explicit GroupBattleFaceBase(const Look& look) : BaseFace(FaceType::FACE_GROUP_BATTLE), look_(look) {}
    virtual Ref<GroupBattleContinerBase> makeContiner() const = 0;
    /// Places the background over the whole stage.
    virtual void fitBackground() = 0;
    /// Scales and places the face on the stage, once.
    virtual void placeFace() {}
    /// After the fights have been ended by the control.
    virtual void fightEnded() {}

private:
    void initFace() final;
    void afterShow() final;
    void showBackground();
    void fightEnd();
    void playTalk(bool beforeFight);
    void endTalk();
    void takeTalkOff();
    void stopFighting();

    const Look& look_;
    bool _replayFlag = false;
    bool talkEndsFight_ = false;
};

/// The phone's face, drawn on the 640 x 960 canvas.
class GroupBattleWarFace final : public GroupBattleFaceBase {
public:
    GroupBattleWarFace();

private:
    Ref<GroupBattleContinerBase> makeContiner() const override;
    void placeFace() override;
    void fitBackground() override;
};

/// The face of the tablet and the web.
class WebGroupBattleFace final : public GroupBattleFaceBase {
public:
    WebGroupBattleFace();

private:
    Ref<GroupBattleContinerBase> makeContiner() const override;
    void fitBackground() override;
    void fightEnded() override;
};
