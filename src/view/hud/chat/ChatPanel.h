#pragma once

#include "view/contracts/IChatPanel.h"
#include "view/hud/chat/ChatLog.h"

class ChatMinContent;
class ChatStretchContent;

/// The phone's chat. It is no node itself: it puts the strip or the stretched view into its container.
class ChatPanel final : public Object, public IChatPanel {
public:
    explicit ChatPanel(Sprite* container);

    /// Always shows the strip.
    void show(double x, double y) override;
    void setToSiLiao(const std::string& playerName) override;
    void addMessage(const gc::GC_CHAT_MSG_TWO& message) override;
    void addSystemMessage(const std::string& markup) override;
    void addCommerceNotice(const std::string& markup) override;
    void showCommerceChannelPrompt() override;
    void setMinMsg(const std::string& line);

    /// World lines reach the strip only while this is the world channel.
    ChatChannel currentShowChat = ChatChannel::World;

private:
    void build() override;
    void toggle();

    Ref<ChatMinContent> strip_;
    Ref<ChatStretchContent> stretched_;
};
