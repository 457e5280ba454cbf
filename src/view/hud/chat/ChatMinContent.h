#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/hud/chat/IChatContent.h"

class TextField;

/// The phone's one-line strip. A tap anywhere on it calls the toggle, so its links cannot be tapped.
class ChatMinContent final : public Sprite, public IChatContent, public IComponentTouch {
public:
    ChatMinContent(Sprite* container, Callback<> toggle) : container(container), toggle_(std::move(toggle)) {}

    /// Only a line that arrives while the strip is hidden is remembered for its next show.
    void addMessage(const gc::GC_CHAT_MSG_TWO& message) override;
    void show(double x, double y) override;
    void hide() override;
    bool isShow() const override { return shown_; }
    /// Shows and remembers a line.
    void setMsg(const std::string& line);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { toggle_(); }

    Weak<Sprite> container;

private:
    void build() override;

    Callback<> toggle_;
    Ref<TextField> line_;
    std::string remembered_;
    bool shown_ = false;
};
