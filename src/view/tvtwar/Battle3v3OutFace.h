#pragma once

#include <string>
#include <vector>

#include "net/message/data/TeamBattleData.h"
#include "platform/Timer.h"
#include "view/common/frame/BaseFace.h"
#include "view/tvtwar/IBattle3v3OutFace.h"

class ArmyListPanel;
class MyArmyPanel;
class PiPeiLoading;
namespace gc {
struct GC_SHOW_MY_TEAM_PANEL;
struct GC_SHOW_TEAM_LIST_PANEL;
struct GC_TVT_MATCH_DIALOG;
}  // namespace gc

/// The lobby of the local 3v3 war, `FACE_3V3_OUT` in both trees: the reward and the rules above, and below either
/// the open teams or the player's own team, which the matching overlay covers while the server looks for opponents.
/// The server's messages fill it; it keeps nothing but what it shows.
class Battle3v3OutFaceBase : public BaseFace, public IBattle3v3OutFace {
public:
    struct Look {
        const char *background, *title, *ruleGround, *armyGround;
        Size backgroundSize;  // stretched to it; 0 on a side takes the stage's
        Point origin;         // of the content
        Point titleAt, ruleAt, armyAt;
        Rect rewardCaption;  // empty: the caption leads the reward's own field
        Rect reward;
        Point rules;
        Point lists;  // of the team list and the own team, in the lower ground
        const char* buttonSkin;
        int textSize;  // of the reward line
    };

    void setArmyList(const gc::GC_SHOW_TEAM_LIST_PANEL& list) override;
    void setMyArmyList(const gc::GC_SHOW_MY_TEAM_PANEL& team) override;
    void setLoadingData(const gc::GC_TVT_MATCH_DIALOG& matching) override;
    /// Empties the lower area, which stops the refresh and the count.
    void reset();
    /// Not while the answer to the refresh of a lobby that the player has left is still to come: that list, and
    /// what the server sent before it, was meant for the lobby as it was.
    static bool opensNow();

    Ref<ArmyListPanel> mArmyListPanel;
    Ref<MyArmyPanel> mMyArmyPanel;
    Ref<PiPeiLoading> mPiPeiLoading;
    Ref<TextField> mRuleTxt;
    Ref<Button> rulesButton;
    std::string mRuleContent;

protected:
    /// The refresh of the teams stops with the lobby.
    void didLeave() override;
    explicit Battle3v3OutFaceBase(Look&&) = delete;
    explicit Battle3v3OutFaceBase(const Look& look) : BaseFace(FaceType::FACE_3V3_OUT), look_(look) { built_ = this; }

    void initFace() override;
    /// Makes the way back of the tree.
    virtual void addBack() = 0;
    void goBack();

private:
    void setTexts(const std::string& reward, const std::string& rules);
    void showRules();
    /// What was held back for the late list comes through again.
    void endHold();

    const Look& look_;
    Ref<Sprite> content_;
    Ref<TextField> rewardCaption_;
    /// The face that was built last, which `opensNow` asks.
    static inline Weak<const Battle3v3OutFaceBase> built_;
    bool lateList_ = false;  // the answer to the refresh that was on its way as the lobby closed is still to come
    /// Milliseconds after which that answer is taken to come no more, as long as a busy mask waits for its reply.
    static constexpr int lateListWait = 5000;
    Timer holdEnds_{lateListWait, 1};
};

/// The phone's lobby, on the 640-wide canvas.
class Battle3v3OutFace final : public Battle3v3OutFaceBase {
public:
    Battle3v3OutFace();

private:
    void initFace() override;
    void addBack() override;
};

/// The tablet's and the web's, which carry the chat.
class WebBattle3v3OutFace final : public Battle3v3OutFaceBase {
public:
    WebBattle3v3OutFace();

private:
    void addBack() override;
    void afterShow() override;
};
