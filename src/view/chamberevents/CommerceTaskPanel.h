#pragma once

#include "platform/display/Bitmap.h"
#include "view/chamberevents/ICommerceTaskPanel.h"
#include "view/common/frame/BasePanel.h"

class Button;
class CommerceTaskStar;
class CountDownTimer;
class Bitmap;
class TextField;
namespace gc {
struct GC_COMMORCE_QUEST;
}

/// The player's daily chamber quest. The server opens and fills it; each button sends one request, and only the next
/// quest that the server sends changes what it shows.
class CommerceTaskPanelBase : public BasePanel, public ICommerceTaskPanel {
public:
    // The states of a quest, which the help window also names.
    static constexpr int STATE_NO_LOOK = 0, STATE_LOOKED = 1, STATE_ACCEPTED = 2, STATE_END = 3, STATE_FANG_QI = 4,
                         STATE_GET_REWARD = 5;
    static constexpr int MAX_STARS = 4;  // where "Change" goes away

    struct Look {
        const char* background;
        int textSize;
        double captionX, valueX, buttonX;
        double rowY[5];  // luck, type, description, quality, reward
        double descHeight;
        double rewardX[3];
        const char* smallSkin;  // "Change" and Refresh Type
        const char* helpSkin;   // SOS Refresh, wider for its longer word
        double helpX;
        const char* bigSkin;  // "Assist" and the operation button
        Point assist, operation;
        const char* icons[3];  // gold, prestige, practice
        bool refreshTips;      // the refresh button explains itself when pressed
    };

    void setData(const gc::GC_COMMORCE_QUEST& quest) override;
    int currentState() const { return currentState_; }

    Ref<Button> nitianBtn, refreshTypeBtn, helpRefreshBtn, assistBtn, opTaskBtn;

protected:
    void didClose() override;
    explicit CommerceTaskPanelBase(const Look& look) : BasePanel(PanelType::PANEL_GUILD_TASK, false), look_(look) {}
    explicit CommerceTaskPanelBase(Look&&) = delete;

private:
    struct Reward {
        Ref<Bitmap> icon;
        Ref<TextField> amount;
    };

    void initPanel() final;
    void setTimeInfo(int seconds);
    void endCountDown();
    void setState(int state);
    void tapped(Button* button);
    void reset();

    const Look& look_;
    int currentState_ = STATE_NO_LOOK;
    Ref<CountDownTimer> timer_;
    Ref<CommerceTaskStar> star_;
    Ref<TextField> taskTypeTxt_, taskProgressTxt_, taskTypeShowTxt_, taskPinZhiTxt_, taskEndTxt_;
    Ref<NineSlice> qualityPlate_;  // of ours, under a quality's colour
    Reward rewardItems_[3];
};

class CommerceTaskPanel final : public CommerceTaskPanelBase {
public:
    CommerceTaskPanel();
};

class WebCommerceTaskPanel final : public CommerceTaskPanelBase {
public:
    WebCommerceTaskPanel();
};
