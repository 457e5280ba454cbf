#pragma once

#include "components/MoneyItem.h"
#include "components/RadioItemGroup.h"
#include "net/message/s2c/CampwarGCMessage.h"
#include "platform/text/TextFormat.h"
#include "utils/CountDownTimer.h"
#include "view/common/lists/RowList.h"

class Button;
class ButtonWithEffect;
class ButtonWithTips;
class CheckBox;
class TextField;

/// The fight records of the list on view, as a tree draws them.
class CampRecords : public Sprite {
public:
    /// The newest `count` records of list `list` (0 the whole war's, 1 the player's), the newest in view.
    virtual void show(int list, int count) = 0;
};

/// What the camp war shows in both trees: the time left, the best kill streaks, the latest fights of the whole war or
/// of the player, and the player's standing with the buttons that join, stop and inspire. It follows `CampWarModel`
/// and the war's bus events, also while its screen is hidden; the screen adds what only its tree shows, and says
/// whether it leaves when the server closes the war.
class CampBattleView final : public Sprite {
public:
    struct Look {
        int textSize;
        Rect endTime;
        Color endTimeInk;
        Align endTimeAlign;
        const char* endTimeText;  // before the minutes left
        const char* streaksEmblem;
        Point streaksEmblemAt;
        Ref<RowListBase> (*makeRanks)(const CampBattleView& owner);  // filled from the model's leaders
        Point ranksAt;
        std::size_t ranksLength;
        const char* recordsFrame;
        Rect recordsBox;
        Ref<CampRecords> (*makeRecords)();
        Point recordsAt;
        std::size_t recordsLength;  // of each list
        Point allReports, personalReports, automatic;
        int checkSize;  // of the check boxes' labels; 0 for the box's own
        const char* standingFrame;
        Rect standingBox;
        Rect faction;  // empty on a tree that does not name it
        Rect mostKill, currentKill, wins, losses, encourage;
        Color standingInk, factionInk, encourageInk;
        int lineSize;  // of the faction and the inspire lines
        MoneyLook money;
        Point honor, gold;
        const char *inspireSkin, *joinSkin, *stopSkin;
        Point inspire, join;  // the stop button stands where join does
        int inspireIndex, joinIndex, stopIndex;
        int inspireTipWidth;
    };

    CampBattleView(Look&&, Callback<bool()>) = delete;
    /// `leaves` is asked when the server closes the war: true when the screen was on view and has gone.
    CampBattleView(const Look& look, Callback<bool()> leaves);

    /// Joins the next fight.
    void join();
    /// The player leaves the war: the server hears it, and auto-join is off.
    void leave();
    /// A change of role: the count stops and auto-join is off; the model has let go of the rest.
    void clear();
    /// The records of the list on view, at most `recordsLength`.
    int shownRecords() const;

    // What a player reads and touches.
    Ref<CheckBox> allReports, personalReports, battleAutomatic;
    Ref<ButtonWithTips> inspire;
    Ref<ButtonWithEffect> battleStart;
    Ref<Button> battleStop;
    Ref<TextField> endTime, faction, mostKill, currentKill, wins, losses, encourage;
    Ref<RowListBase> ranks;
    Ref<CampRecords> records;

private:
    void build() override;
    void addStanding();
    void follow();
    void drawStanding();
    void drawLeaders();
    void redrawRecords();
    void showList(int type);
    void inspired(const gc::GC_CAMPWAR_ENCOURAGE& inspire);
    void setAutoBattleState(int state);
    void closedByServer();
    void tick(int secondsLeft);
    void autoTapped();
    void stopTapped();
    void stopAuto();

    const Look& look_;
    const Callback<bool()> leaves_;
    int currentCampRecordsType_ = 0;
    CountDownTimer countdown_;
    RadioItemGroup choice_;
    Ref<MoneyItem> goldItem_, honorItem_;
};
