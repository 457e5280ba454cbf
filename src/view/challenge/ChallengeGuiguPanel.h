#pragma once

#include <array>
#include <optional>

#include "net/message/s2c/SiliconvalleyroadGCMessage.h"
#include "platform/Geometry.h"
#include "platform/text/TextFormat.h"
#include "shell/touch/TouchContracts.h"
#include "utils/TextUtils.h"
#include "view/challenge/IChallengeGuiguPanel.h"
#include "view/common/frame/BasePanel.h"

class Bitmap;
class Button;
class ButtonWithTips;
class CheckBox;
class Effect;
class GameImage;
class TextField;

/// The duel at one gate: a finger-guessing game of bouts against the gate's boss. The player picks a gesture, the
/// server judges the bout, and the window plays it back: the hands, the outcome, the hearts lost and, for a won bout,
/// the rewards flying over. Every rule is the server's; the window locks its controls while a bout is pending.
class ChallengeGuiguPanelBase : public BasePanel, public IChallengeGuiguPanel {
public:
    static constexpr int REWARD_ITEM_MAX = 5;

    /// The look of one side's block.
    struct SideLook {
        Rect frame, name, avatar;
        Align nameAlign;
        Point hearts;  // the centre of the first heart
        Point add;
    };

    struct Look {
        const char *background, *gesturePrefix, *bossHandPrefix, *playerHandPrefix, *heart, *bossAvatar;
        const char *rewardStrip, *slotGround, *addSkin, *sideFrame;
        const char *avatarFrame, *nameFrame;  // none draws none
        const char* shakeSheet;
        Rect strip;
        Point firstSlot;
        double slotStep;
        Size slot;
        SideLook boss, player;
        Point bossHand, playerHand;    // where each hand turns about
        Point bossPivot, playerPivot;  // the same point within each hand's picture
        Point firstGesture;
        double gestureStep;
        Point risk;
        Rect riskNote;
        Point shakeAt, outcomeAt, flyTo, namesFrom;
        int nameSize, addSize, riskSize, noteSize;
        int priceSize;      // 0 is the tip's own
        Label rewardNames;  // the names that rise from a won bout's rewards
        std::string (*avatarPath)(int secretaryImage);
        bool logsSteps;          // writes a debug line after each step of the gate's data
        bool calmsAfterWonBout;  // a won bout's end counts as the end of the animation
    };

    /// The block of one side: its name, avatar and hearts, and on the player's side the Add button.
    class Player final : public Sprite {
    public:
        static constexpr int BLOOD = 10;

        Player(const Look& look, bool boss) : look_(look), boss_(boss) {}
        Player(Look&&, bool) = delete;

        void setName(std::string_view name);
        void setAvatar();
        void setBloodNum(int count);
        void shakeBlood(int lost, int left);
        void setTip(int price);
        int hearts() const;
        void stopShaking();

        int gameId = 0;
        Ref<ButtonWithTips> jiaZhuBtn;

    private:
        void build() override;
        void addHp();

        const Look& look_;
        const bool boss_;
        Ref<TextField> name_;
        Ref<GameImage> avatar_;
        std::array<Ref<Sprite>, BLOOD> hearts_;
    };

    /// One reward slot; touched, it tells what the reward is.
    class RewardItem final : public Sprite, public ITips {
    public:
        RewardItem(const char* ground, Size size) : ground_(ground), size_(size) {}
        void setData(const Ref<const CommonItem>& item);
        const Ref<const CommonItem>& data() const { return item_; }
        void showTips(Event& event) override;

    private:
        void build() override;

        const char* ground_;
        Size size_;
        Ref<const CommonItem> item_;
        Ref<GameImage> icon_;
    };

    void setCPanelData(const gc::GC_SVROAD_GATE_PANEL& duel) override;
    void setGameResult(const gc::GC_SVROAD_GAME_RESULT& result);
    void setOPBtnState(bool enabled = false);

    int gameId() const { return gameId_; }
    Button* gesture(int number) const { return gestures_.at(std::size_t(number - 1)); }
    CheckBox* riskBox() const { return risk_; }
    Player* boss() const { return boss_; }
    Player* player() const { return player_; }
    RewardItem* reward(int slot) const { return rewards_.at(std::size_t(slot)); }
    bool animating() const { return effectIsTweening_; }

protected:
    void willShow() override;
    void didClose() override;
    ChallengeGuiguPanelBase(Look&&) = delete;
    explicit ChallengeGuiguPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CHALLENGE_GUI_GU, false), look_(look) {}

private:
    using Step = void (ChallengeGuiguPanelBase::*)();

    void initPanel() override;
    void setRewardInfo(const std::vector<Ref<CommonItem>>& rewards);
    void sendGesture(Button* button);
    void toggleRisk();
    void showHands(int bossGesture, int playerGesture, double turn);
    void resetHands();
    void resetNames();
    /// Runs the step later, unless another bout or a close has come in between.
    void later(double seconds, Step step);
    Callback<> inThisBout(Step step);
    void shakeEnded();
    void reveal();
    void hideHands();
    void outcome();
    void outcomeEnded();
    void flyEnded();
    void winEnded();
    void passStep();
    void refreshGateMap();
    void boutArrived(const gc::GC_SVROAD_GAME_RESULT& result);
    void exitArrived(const gc::GC_GATEPANEL_EXIT& message);
    void replyArrived(const gc::GC_REPLY_CLIENT& message);
    void flyLoaded();
    void shakeLoaded();

    const Look& look_;
    int gameId_ = 0;
    std::vector<Ref<CommonItem>> preRewards_;
    std::optional<gc::GC_SVROAD_GAME_RESULT> currentResultData_;
    bool effectIsTweening_ = false;
    int bout_ = 0;            // counts bouts and closes, so that a step of an earlier one does nothing
    bool keepsBout_ = false;  // while the passed gate's step closes the window, which leaves the bout as it is
    std::array<Ref<Button>, 3> gestures_;
    Ref<CheckBox> risk_;
    Ref<Player> boss_, player_;
    std::array<Ref<RewardItem>, REWARD_ITEM_MAX> rewards_;
    Ref<Sprite> bossHand_, playerHand_;
    std::array<Ref<Bitmap>, 3> bossHands_, playerHands_;
    Ref<Effect> shake_, outcome_;
    std::array<Ref<Sprite>, REWARD_ITEM_MAX> flyHolders_;
    std::array<Ref<Effect>, REWARD_ITEM_MAX> flies_;
    std::array<Ref<TextField>, REWARD_ITEM_MAX> names_;
    bool flyReady_ = false;
};

class ChallengeGuiguPanel final : public ChallengeGuiguPanelBase {
public:
    ChallengeGuiguPanel();
};

class WebChallengeGuiguPanel final : public ChallengeGuiguPanelBase {
public:
    WebChallengeGuiguPanel();
};
