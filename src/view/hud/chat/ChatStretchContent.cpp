/*
 * Logs each message and shows the lines of one channel in a view that slides in from above. A
 * choice in the channel box goes through choose(), which changes chosen_ at once, while channel_,
 * on which the lines and sending depend, changes in showChannel(); for a whisper that waits for a
 * name. shown_ flips before each slide, and the slide's end reads it to decide whether the view
 * stays.
 */
#include "view/hud/chat/ChatStretchContent.h"

#include "components/Button.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/Tween.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"
#include "view/hud/chat/ChannelBox.h"
#include "view/hud/chat/ChatContentFormatter.h"
#include "view/hud/chat/ChatInput.h"

namespace {

constexpr Size viewSize{640, 800}, groundSize{640, 740};
constexpr Point collapseButton{570, 4};
constexpr double hiddenY = -800, slideTime = 0.4;
constexpr double scrollSlack = 10;

constexpr ChatViewBase::Look chatStretchContentLook{
    .list = {4, 3, 635, 734},
    .linesWidth = 562,  // clear of the collapse button
    .leading = 6,
    .letterSpacing = 0,
    .linesSize = 28,
    .barPicture = "chat",
    .channelSkin = "laba",
    .sendSkin = "shuru",
    .bar = {0, 744},
    .channel = {4, 746},
    .send = {556, 746},
    .barAlpha = 1,
    .channelSize = 24,
    .input = {130, 747, 420, 45},
    .inputFrame = "chatInputBg",
    .inputBox = {126, 746, 426, 46},  // between the channel and the send button
    .inputSize = 28,
    .mostCharacters = 40,
    .noChamber = {10, 660, 620, 76},
    .noChamberSize = 24,
};

}  // namespace

void ShouQiButton::build() { addPicture(this, "shouqi"); }

void ChatStretchContent::build() {
    graphics()
        .lineStyle(1, 0x8A94A6)
        .beginFill(0x000000, 0.8)
        .drawRect(0.5, 0.5, groundSize.width - 1, groundSize.height - 1)
        .endFill();
    addParts(chatStretchContentLook);
    add(make<ShouQiButton>(toggle_), collapseButton);
    channelBox_ = make<ChannelBox>(Callback<void(ChatChannel)>(this, &ChatStretchContent::choose));
    channelButton_->setLabel(ChannelBox::labelOf(channel_));
    channelButton_->clickFunction = {this, [this] { channelBox_->show(this); }};

    clip_ = make<Shape>();
    // The clip is not added to the view, so it is drawn with the layout scale applied: at 1.5 it
    // is 960 by 1200.
    const auto scale = GameConfig::layoutScale();
    clip_->graphics().beginFill(0x000000).drawRect(0, 0, viewSize.width * scale, viewSize.height * scale).endFill();
    GameConfig::resetRect(this);
}

void ChatStretchContent::show(double x, double y) {
    shown_ = true;
    // The clip lies at the final place while the view moves, so the view appears only inside its
    // own area.
    clip_->setPosition(x, y);
    setPosition(x, hiddenY);
    slideTo(y);
    DisplayUtils::addChild(this, container);
    showLines();
}

void ChatStretchContent::hide() {
    // ChatPanel::show() calls this even for a view that is not open; nothing must slide then.
    if (!std::exchange(shown_, false)) return;
    slideTo(hiddenY);
    channelBox_->hide();
}

void ChatStretchContent::slideTo(double y) {
    setMask(clip_);
    const auto arrive = [this] {
        setMask(nullptr);
        // Read on arrival, so a view that is shown again on its way out is not removed.
        if (!shown_) removeFromParent();
    };
    Tween::to(this, slideTime).y(y).replace().onComplete({this, arrive});
}

void ChatStretchContent::addMessage(const gc::GC_CHAT_MSG_TWO& message) {
    // Logged even while hidden, so the next show() has the lines.
    log_.add(message.channel, ChatContentFormatter::formatChatContent(message));
    if (shown_) showLines();
}

void ChatStretchContent::showLines() {
    lines_->setMarkup(log_.joined(channel_));
    scroller_->update();
    const double hidden = lines_->textHeight() - scroller_->height();
    // With text 900 high in a scroller of 734, hidden is 166 and the position becomes 176. An
    // overflow below 10 leaves the position as it is.
    if (hidden >= scrollSlack) scroller_->setVerticalScrollPosition(hidden + scrollSlack);
}

void ChatStretchContent::choose(ChatChannel channel) {
    noChamber_->setVisible(false);
    chosen_ = channel;
    const std::string newest = log_.newest(channel);
    if (channel == ChatChannel::Whisper) {
        // The lines and the label stay on the earlier channel until whisperNameEntered(), so a
        // cancelled prompt changes neither.
        askWhisperName();
    } else {
        input_->setText("");
        showChannel(channel);
    }
    if (channel == ChatChannel::Chamber) checkChamber();
    channelChosen.emit(channel, newest);
}

void ChatStretchContent::showChannel(ChatChannel channel) {
    channelButton_->setLabel(ChannelBox::labelOf(channel));
    // The exchange gives back the old channel, so choosing the same one again does not redraw the
    // lines.
    if (std::exchange(channel_, channel) != channel) showLines();
}

void ChatStretchContent::whisperNameEntered(const std::string& name) {
    showChannel(ChatChannel::Whisper);
    input_->beginWhisper(name);
}

void ChatStretchContent::setToSiLiao(const std::string& name) {
    // channel_ stays, so with World on display "/name hi" is a whisper, but a line without the
    // prefix still goes to World.
    input_->beginWhisper(name);
    channelButton_->setLabel(tr(302));  // Chat
}

void ChatStretchContent::send() { input_->send(scopeOf(channel_)); }

void ChatStretchContent::showCommerceChannelPrompt() {
    if (chosen_ == ChatChannel::Chamber) checkChamber();
}
