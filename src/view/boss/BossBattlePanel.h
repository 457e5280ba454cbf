#pragma once

#include "net/message/data/BossWarRankingInfoData.h"
#include "platform/Timer.h"
#include "utils/CountDownTimer.h"
#include "view/boss/IBossBattlePanel.h"
#include "view/common/frame/BasePanel.h"

class BloodBarBase;
class ButtonWithTips;
class CheckBox;
class GameImage;
class RankItem;
template <class Row>
class RowList;
namespace gc {
struct GC_BOSS_JOIN;
struct GC_BOSS_RANK;
struct GC_OPEN_BOSSWAR_DLG;
struct GC_WAR_ENCOURAGE;
}  // namespace gc

/// The shared boss of events 3 to 5: a countdown while it is awaited, then its health, the damage ranking, attack,
/// revive, a one-key inspire and, where the server offers it, automatic attacks. The server fights every attack; the
/// window only runs its own countdowns. Every close tells the server that the player left. The messages of a fight
/// reach it over the bus, also while it is hidden.
class BossBattlePanelBase : public BasePanel, public IBossBattlePanel {
public:
    static constexpr int REVIVECD = 3;            // cool-down ticks before a revive is let through
    static constexpr double delayRequest = 1000;  // milliseconds from the end of a cool-down to an automatic attack

    struct Look {
        const char *banner, *box, *allEncourage, *revive, *attack;
        int oneKeyTipWidth;
        int textSize, nameSize, bigSize;
        Point bannerPlace, picture;
        Size pictureSize;
        Rect infoBox, contentBox;  // dark grounds for the texts
        Point name, level, encourage, participants, timeLine, bar;
        bool levelApart;  // the level on a line of its own, or after the name
        Point waitingLabel, countdown, arrival;
        Rect ranks;
        double rowPitch, damageColumn;
        Point reviveLine, oneKeyButton, reviveButton, attackButton, autoBox;
    };

    void initPanelMsg(const gc::GC_OPEN_BOSSWAR_DLG& state) override;
    /// A change of role: the counts stop and no automatic attack waits.
    void clear() override;

    // What a player reads and touches.
    Ref<ButtonWithTips> oneKeyButton, reviveButton;
    Ref<Button> attackButton;
    Ref<CheckBox> autoBox;
    Ref<TextField> countdownText, timeLine, reviveLine, participants, encourageText;
    Ref<BloodBarBase> bloodBar;
    RowList<RankItem>* rankRows() const { return ranks_.get(); }
    int currentStatus = 0;
    int yuHuoChongShengCD = 0;

protected:
    /// Sends the leave, unticks the box and cancels an automatic attack that is waiting.
    void didClose() override;
    explicit BossBattlePanelBase(const Look& look);
    explicit BossBattlePanelBase(Look&&) = delete;  // the table is kept
    virtual Ref<BloodBarBase> makeBar() const = 0;

private:
    void initPanel() final;
    void subscribe();
    void showName(const std::string& name, int level);
    void setRankList(const gc::GC_BOSS_RANK& rank);
    void encourageEffect(const gc::GC_WAR_ENCOURAGE& inspire);
    void setAutoCheck(const gc::GC_BOSS_JOIN& join);
    Ref<RankItem> makeRankRow();
    void fillRankRow(RankItem& row, int index);
    void showBeforeMessage();
    void showBattlingMessage();
    void writeTime(int seconds);
    void coolDownTick(int secondsLeft);
    void bossBattleTimeOver();
    void timeOverClearUIState();
    void tapHandler(Button* button);
    void clickBattleAutoHandler();
    bool coolingDown() const { return battleBtnDiscount_.leftTime > 0; }

    const Look& look_;
    bool isFighting_ = false, canShowAutoBattle_ = false, fightBuilt_ = false;
    CountDownTimer timeRecord_, battleBtnDiscount_;
    Timer autoAttack_{delayRequest, 1};
    Ref<GameImage> picture_;
    Ref<Sprite> waiting_, fighting_;
    Ref<RowList<RankItem>> ranks_;
    std::vector<BossWarRankingInfoData> ranking_;  // that the rows show
    Ref<TextField> ownLine_, name_, level_;
};

/// The name and the level on lines of their own.
class BossBattlePanel final : public BossBattlePanelBase {
public:
    BossBattlePanel();

private:
    Ref<BloodBarBase> makeBar() const override;
};

class WebBossBattlePanel final : public BossBattlePanelBase {
public:
    WebBossBattlePanel();

private:
    Ref<BloodBarBase> makeBar() const override;
};
