/*
 * Turns a tap on the list into a ChatChannel for the callback given at construction, while a timer
 * member closes the list afterwards.
 */
#pragma once

#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/hud/chat/ChatLog.h"

/// The list of the three channels that rises from the phone's input bar.
class ChannelBox final : public Sprite, public IComponentTouch {
public:
    explicit ChannelBox(Callback<void(ChatChannel)> onChoice) : onChoice_(std::move(onChoice)) {}

    static std::string labelOf(ChatChannel channel);

    void show(Sprite* view);
    void hide();

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;

private:
    void build() override;

    Callback<void(ChatChannel)> onChoice_;
    Ref<Node> highlight_;
    // Started by a tap; a further tap before its end starts it anew.
    Timer delayedHide_{500, 1};
};
