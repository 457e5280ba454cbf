/*
 * Routes chat events to two views of the same chat and swaps between them. Both views get the same
 * toggle, and the strip's position serves for both. Messages and notices pass through
 * addMessage(); a channel chosen in the stretched view comes back by a signal, which sets the
 * strip's filter and its line.
 */
#include "view/hud/chat/ChatPanel.h"

#include "shell/constants/MessageKinds.h"
#include "shell/events/ChatEvents.h"
#include "view/hud/chat/ChatContentFormatter.h"
#include "view/hud/chat/ChatMinContent.h"
#include "view/hud/chat/ChatStretchContent.h"

ChatPanel::ChatPanel(Sprite* container) { this->container = container; }

void ChatPanel::build() {
    const Callback<> toggle{this, &ChatPanel::toggle};
    strip_ = make<ChatMinContent>(container, toggle);
    stretched_ = make<ChatStretchContent>(container, toggle);
    stretched_->channelChosen.connect(this, [this](ChatChannel channel, const std::string& newest) {
        currentShowChat = channel;
        setMinMsg(newest);
    });
    NResponder::add(ApplicationCMD::CHAT_LINE, this, &ChatPanel::addMessage);
    NResponder::add(ApplicationCMD::CHAT_NOTICE, this, &ChatPanel::addSystemMessage);
    NResponder::add(ApplicationCMD::CHAT_CHAMBER_NOTICE, this, &ChatPanel::addCommerceNotice);
    NResponder::add(ApplicationCMD::CHAT_CHAMBER_CHANGED, this, &ChatPanel::showCommerceChannelPrompt);
    NResponder::add(ApplicationCMD::CHAT_WHISPER_TO, this, &ChatPanel::setToSiLiao);
}

void ChatPanel::show(double x, double y) {
    // Handed on at each show, so a container replaced since build() takes effect.
    strip_->container = stretched_->container = container;
    strip_->show(x, y);
    stretched_->hide();
}

void ChatPanel::toggle() {
    // The strip keeps its position while hidden, so it can tell either view where to go.
    if (stretched_->isShow()) return show(strip_->x(), strip_->y());
    strip_->hide();
    stretched_->show(strip_->x(), strip_->y());
}

void ChatPanel::addMessage(const gc::GC_CHAT_MSG_TWO& message) {
    // After a switch to Whisper, a world line goes only to the stretched view; whispers, chamber
    // lines and notices still reach the strip.
    if (message.channel != ChatScrope::WORLD || currentShowChat == ChatChannel::World) strip_->addMessage(message);
    stretched_->addMessage(message);
}

void ChatPanel::addSystemMessage(const std::string& markup) {
    addMessage(ChatContentFormatter::notice(ChatScrope::NOTICE, markup));
}

void ChatPanel::addCommerceNotice(const std::string& markup) {
    addMessage(ChatContentFormatter::notice(ChatScrope::COMMERCE_NOTICE, markup));
}

void ChatPanel::setToSiLiao(const std::string& playerName) { stretched_->setToSiLiao(playerName); }

void ChatPanel::showCommerceChannelPrompt() { stretched_->showCommerceChannelPrompt(); }

void ChatPanel::setMinMsg(const std::string& line) { strip_->setMsg(line); }
