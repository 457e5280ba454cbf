#pragma once

#include "view/hud/chat/ChatViewBase.h"

class ChannelBox;

/// Folds the stretched view away.
class ShouQiButton final : public Sprite, public IComponentTouch {
public:
    explicit ShouQiButton(Callback<> onTap) : onTap_(std::move(onTap)) {}

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { onTap_(); }

private:
    void build() override;

    Callback<> onTap_;
};

/// The phone's full view of one channel, which slides down over the screen.
class ChatStretchContent final : public ChatViewBase {
public:
    ChatStretchContent(Sprite* container, Callback<> toggle) : container(container), toggle_(std::move(toggle)) {}

    void addMessage(const gc::GC_CHAT_MSG_TWO& message) override;
    void show(double x, double y) override;
    void hide() override;
    bool isShow() const override { return shown_; }
    /// Neither opens the view nor changes its channel.
    void setToSiLiao(const std::string& name) override;
    void showCommerceChannelPrompt();

    Weak<Sprite> container;
    /// With the newest line of that channel.
    Signal<ChatChannel, const std::string&> channelChosen;

private:
    void build() override;
    void showLines() override;
    void send() override;
    void whisperNameEntered(const std::string& name) override;
    void choose(ChatChannel channel);
    void showChannel(ChatChannel channel);
    void slideTo(double y);

    Callback<> toggle_;
    Ref<Shape> clip_;
    Ref<ChannelBox> channelBox_;
    ChatChannel chosen_ = ChatChannel::World;  // whispering is chosen at once, but shown only when it has a name
    bool shown_ = false;
};
