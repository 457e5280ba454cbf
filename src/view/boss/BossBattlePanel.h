#pragma once

#include "platform/Timer.h"
#include "utils/CountDownTimer.h"
#include "view/common/frame/BasePanel.h"

class BloodBarBase;
class ButtonWithTips;
class CheckBox;
class GameImage;
class RankItem;
class Scroller;
struct BossWarRankingInfoData;
namespace gc {
struct GC_OPEN_BOSSWAR_DLG;
}

/// The shared boss of events 3 to 5: a countdown while it is awaited, then its health, the damage ranking, attack,
/// revive, a one-key inspire and, where the server offers it, automatic attacks. The server fights every attack; the
/// window only runs its own countdowns. Every close tells the server that the player left.
class BossBattlePanelBase : public BasePanel {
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
        Point waitingLabel, countdown, arrival;
        Rect ranks;
        double rowPitch, damageColumn;
        Point reviveLine, oneKeyButton, reviveButton, attackButton, autoBox;
    };

    /// All 17 values of `GC_OPEN_BOSSWAR_DLG`.
    void initPanelMsg(const gc::GC_OPEN_BOSSWAR_DLG& state);
    void setRankList(int ownDamage, double ownShare, const std::vector<BossWarRankingInfoData>& ranking);
    void bossDropBlood(const std::vector<int>& health);
    void encourageEffect(int bonus, int unused, int oneKeyAllowed);
    void setAutoCheck(int offered);
    /// Sends the leave, unticks the box and cancels an automatic attack that is waiting.
    void close() override;
    /// A change of role: the counts stop and no automatic attack waits.
    void clear() override;

    // What a player reads and touches.
    Ref<ButtonWithTips> oneKeyButton, reviveButton;
    Ref<Button> attackButton;
    Ref<CheckBox> autoBox;
    Ref<TextField> countdownText, timeLine, reviveLine, participants, encourageText;
    Ref<BloodBarBase> bloodBar;
    int currentStatus = 0;
    int yuHuoChongShengCD = 0;

protected:
    explicit BossBattlePanelBase(const Look& look);
    explicit BossBattlePanelBase(Look&&) = delete;  // the table is kept
    virtual Ref<BloodBarBase> makeBar() const = 0;
    /// The name and the level.
    virtual void showName(const std::string& name, int level) = 0;
    const Look& look_;

private:
    void initPanel() final;
    void showBeforeMessage();
    void showBattlingMessage();
    void writeTime(int seconds);
    void coolDownTick(int secondsLeft);
    void bossBattleTimeOver();
    void timeOverClearUIState();
    void tapHandler(Button* button);
    void clickBattleAutoHandler();
    bool coolingDown() const { return battleBtnDiscount_.leftTime > 0; }

    bool isFighting_ = false, canShowAutoBattle_ = false, fightBuilt_ = false;
    CountDownTimer timeRecord_, battleBtnDiscount_;
    Timer autoAttack_{delayRequest, 1};
    Ref<GameImage> picture_;
    Ref<Sprite> waiting_, fighting_;
    Ref<Scroller> ranks_;
    Ref<Sprite> rankRows_;
    Ref<TextField> ownLine_;
    std::vector<Ref<RankItem>> rankItems_;
};

/// The name and the level on lines of their own.
class BossBattlePanel final : public BossBattlePanelBase {
public:
    BossBattlePanel();

private:
    Ref<BloodBarBase> makeBar() const override;
    void showName(const std::string& name, int level) override;
    Ref<TextField> name_, level_;
};

class WebBossBattlePanel final : public BossBattlePanelBase {
public:
    WebBossBattlePanel();

private:
    Ref<BloodBarBase> makeBar() const override;
    void showName(const std::string& name, int level) override;
    Ref<TextField> name_;
};
