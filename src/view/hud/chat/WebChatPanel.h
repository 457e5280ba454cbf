#pragma once

#include "view/contracts/IChatPanel.h"
#include "view/hud/chat/ChatViewBase.h"

/// The tablet's chat: a box in the lower left corner with a tab for each channel. It shows the newest line, or grows
/// upwards by one or two pages.
class WebChatPanel final : public ChatViewBase, public IChatPanel {
public:
    explicit WebChatPanel(Sprite* container) { this->container = container; }

    /// The box keeps its own place, whatever is asked: the lower left corner of the stage.
    void show(double x = 0, double y = 0) override;
    void showAt(Point place, Size scale) override;
    void hide() override {}
    bool isShow() const override { return true; }
    void setToSiLiao(const std::string& playerName) override;
    void addMessage(const gc::GC_CHAT_MSG_TWO& message) override;
    void addSystemMessage(const std::string& markup);
    void addCommerceNotice(const std::string& markup);
    /// The player has joined or left a chamber.
    void showCommerceChannelPrompt();

private:
    void build() override;
    void showLines() override;
    void send() override;
    void whisperNameEntered(const std::string& name) override { setToSiLiao(name); }
    void addPageButton(const std::string& skin, Point place, int tipsId, int step);
    void setPages(int pages);
    void tapTab(ChatChannel channel);
    void showTab(ChatChannel channel);

    std::vector<Ref<Button>> tabs_;  // by channel
    Ref<TextField> newest_;
    int pages_ = 0;
};
