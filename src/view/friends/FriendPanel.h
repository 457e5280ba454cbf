#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/IFriendPanel.h"
#include "view/friends/FriendListPanel.h"

class FriendChatBase;
struct CompanyModel;

/// The friends window: the friend list and, once a chat is opened, the chat with one partner. It follows the model's
/// notices whether it is shown or not, and keeps its tab, its chat and its partner while it is closed.
class FriendPanelBase : public BasePanel, public IFriendPanel {
public:
    struct Look {
        const char* background;
    };

    void showCertainChatMsg(Long friendId) override;
    void showFriendChatPanel() override;

    FriendListBase* list() const { return list_; }
    FriendChatBase* chat() const { return chat_; }

protected:
    explicit FriendPanelBase(const Look& look) : BasePanel(PanelType::PANEL_FRIEND, false), look_(look) {}
    explicit FriendPanelBase(Look&&) = delete;

    virtual Ref<FriendListBase> makeList() = 0;
    /// What the list asks of the window, for either tree's list.
    FriendListBase::Host listHost();
    virtual Ref<FriendChatBase> makeChat() = 0;
    /// Brings the chat into view, made or not.
    virtual void openChat(bool made) = 0;
    /// Hides the chat, at its own close.
    virtual void closeChat() = 0;
    /// For another role: back to the list.
    virtual void leaveChat() = 0;

    Ref<FriendListBase> list_;
    Ref<FriendChatBase> chat_;

private:
    void initPanel() final;
    void companyChanged(const CompanyModel&);
    void forgetRole();

    const Look& look_;
};

/// The chat takes the list's place.
class FriendPanel final : public FriendPanelBase {
public:
    FriendPanel();

private:
    Ref<FriendListBase> makeList() override;
    Ref<FriendChatBase> makeChat() override;
    void openChat(bool made) override;
    void closeChat() override;
    void leaveChat() override;
};

/// The list slides aside, and the chat stands at its right.
class WebFriendPanel final : public FriendPanelBase {
public:
    static constexpr double slide = 170;      // px
    static constexpr double slideTime = 0.6;  // s

    WebFriendPanel();

private:
    Ref<FriendListBase> makeList() override;
    Ref<FriendChatBase> makeChat() override;
    void openChat(bool made) override;
    void closeChat() override;
    void leaveChat() override;
    void slideTo(double x);

    bool chatOpen_ = false;
};
