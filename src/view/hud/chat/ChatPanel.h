#pragma once

#include "view/contracts/IChatPanel.h"
#include "view/hud/chat/ChatLog.h"

namespace gc {
struct GC_CHAT_MSG_TWO;
}  // namespace gc

class ChatMinContent;
class ChatStretchContent;

/// The phone's chat. It is no node itself: it puts the strip or the stretched view into its container.
class ChatPanel final : public Object, public IChatPanel {
public:
    explicit ChatPanel(Sprite* container);

    /// Always shows the strip.
    void show(double x, double y) override;
    void setToSiLiao(const std::string& playerName) override;
    void addMessage(const gc::GC_CHAT_MSG_TWO& message);
    void addSystemMessage(const std::string& markup);
    void addCommerceNotice(const std::string& markup);
    /// The player has joined or left a chamber.
    void showCommerceChannelPrompt();
    void setMinMsg(const std::string& line);

    /// World lines reach the strip only while this is the world channel.
    ChatChannel currentShowChat = ChatChannel::World;

private:
    void build() override;
    void toggle();

    Ref<ChatMinContent> strip_;
    Ref<ChatStretchContent> stretched_;
};
