#pragma once

#include "components/Button.h"
#include "net/message/data/EscortData.h"
#include "platform/text/TextFormat.h"
#include "view/common/frame/BasePanel.h"
#include "view/escort/IHuHangPanel.h"
#include "view/escort/JiXing.h"

class ButtonWithTips;
class CountDownTimer;
class DropDownMenu;
class TextField;

/// The set-up of a convoy: the five kinds with the one drawn, its reward and flight time, the inspire bonus, and the
/// invitation of a friend who guards it. The server opens and refills it; on its own it only follows the invitation as
/// the player invites or cancels, and closes on Start. It shows no price: the server's tips tell them.
class HuHangPanelBase : public BasePanel, public IHuHangPanel {
public:
    struct Look {
        const char* background;
        const JiXing::Look* tile;
        Point firstTile;
        double tileStep;
        Rect tilesBox;
        Rect current;
        Align currentAlign;
        Rect refreshHint;
        int refreshHintText;
        Point refresh;
        Rect inviteLabel;
        Point friends;
        Rect status, hint;
        Point cancel;
        Rect infoBox, time, reward, inspire;
        Rect inviteBox, refreshBox;  // the tablets' boxes beside the info box; the phone has none
        Point inspireButton, start;
        int textSize, hintSize;
        int dropDownSize;  // 0 keeps the menu's own
    };

    void setData() override;
    /// Back to inviting.
    void showYaoQingList();
    void refreshEncourageRate();

    enum class Invitation { Invite, Waiting, Accepted };
    Invitation invitation() const { return invitation_; }
    DropDownMenu* friendMenu() const { return friends_; }

protected:
    HuHangPanelBase(Look&&) = delete;
    explicit HuHangPanelBase(const Look& look) : BasePanel(PanelType::PANEL_HUHANG, false), look_(look) {}
    void touchOnItem(Event& event) override;

private:
    void initPanel() override;
    void setState(Invitation state);
    void pickFriend(int index);
    void countDown(int left);
    void startEscort();

    const Look& look_;
    std::vector<Ref<JiXing>> tiles_;
    std::vector<EscortFriendInfoData> friendList_;
    Invitation invitation_ = Invitation::Invite;
    std::string invitedName_;
    Ref<TextField> current_, status_, hint_, time_, reward_, inspire_;
    Ref<ButtonWithTips> refresh_, inspireButton_;
    Ref<Button> cancel_;
    Ref<DropDownMenu> friends_;
    Ref<CountDownTimer> countDown_;
};

class HuHangPanel final : public HuHangPanelBase {
public:
    HuHangPanel();
};

class WebHuHangPanel final : public HuHangPanelBase {
public:
    WebHuHangPanel();
};
