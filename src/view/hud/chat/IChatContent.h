#pragma once

namespace gc {
struct GC_CHAT_MSG_TWO;
}

/// A view of the chat.
class IChatContent {
public:
    virtual ~IChatContent() = default;
    virtual void addMessage(const gc::GC_CHAT_MSG_TWO& message) = 0;
    /// Puts the view into its container.
    virtual void show(double x, double y) = 0;
    virtual void hide() = 0;
    virtual bool isShow() const = 0;
};
