/*
 * Draws the tablet's chat as a box with two pieces of state: the shown channel and the number of
 * open pages, 0 to 2. Tabs and whispers change the channel, two buttons change the pages, and both
 * paths end in showLines, which fills either the single newest line or the scrolled list. Notices
 * are turned into messages and share addMessage, which logs by channel and then redraws.
 */
#include "view/hud/chat/WebChatPanel.h"

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "resource/EmbedResource.h"
#include "shell/StageManager.h"
#include "shell/constants/MessageKinds.h"
#include "shell/events/ChatEvents.h"
#include "utils/TextStyle.h"
#include "view/common/tips/TipsType.h"
#include "view/hud/chat/ChatContentFormatter.h"
#include "view/hud/chat/ChatInput.h"

namespace {

constexpr double boxX = 3, boxWidth = 348, boxHeight = 460, groundBottom = 435;
constexpr double pageHeight = 200, listInset = 3, scrollSlack = 15;
constexpr int mostPages = 2;
constexpr std::size_t linesOfAFullList = 19;
constexpr Rect newestLine{4, 375, 335, 28};
constexpr double tabsX = 2, tabsY = 405, tabPitch = 78;
constexpr Point growButton{280, tabsY}, shrinkButton{314, tabsY};

// Text 302 serves whatever is neither World nor Chamber; among the tabs that is Whisper.
std::string labelOf(ChatChannel channel) {
    if (channel == ChatChannel::Chamber) return tr("commerce");
    return tr(channel == ChatChannel::World ? 289 : 302);  // World, Chat
}

// The red note has the same corner as the newest line, so with no page open both occupy one spot.
// checkChamber drops the chamber's lines when it shows the note, so none of them stays beneath it.
constexpr ChatViewBase::Look webChatPanelLook{
    .list = {4, 0, 342, pageHeight},
    .linesWidth = 335,
    .leading = 4,
    .letterSpacing = 1,
    .linesSize = 13,
    .barPicture = "webTextInputBg",
    .channelSkin = "webCheckLoudSpeaker",
    .sendSkin = "webTextInputImg",
    .bar = {0, 430},
    .channel = {2, 432},
    .send = {308, 432},
    .barAlpha = 0.7,
    .channelSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .input = {80, 433, 226, 25},
    .inputSize = TextStyle::WEB_INFO_TEXT_SIZE,
    .mostCharacters = 30,
    .noChamber = {newestLine.x, newestLine.y, newestLine.width, 32},
    .noChamberSize = 13,
};

}  // namespace

void WebChatPanel::build() {
    const int labelSize = deviceLook().text.info;
    addParts(webChatPanelLook);

    newest_ = make<TextField>();
    // Index 0 puts the line below everything that addParts has added, the red note included.
    addChildAt(newest_, 0);
    DisplayUtils::adjust(newest_, newestLine.topLeft(), newestLine.size());
    TextFormat format{.size = double(deviceLook().text.content), .color = 0xFFFFFF};
    format.letterSpacing = 1;
    newest_->setDefaultFormat(format);
    followLinks(newest_);

    // The order of this list must match the numbers of ChatChannel: the place is computed from the
    // number, so number 1 stands at 2 + 78 * 1 = 80, while showTab turns the index in tabs_ back
    // into a channel.
    for (const auto channel : {ChatChannel::World, ChatChannel::Whisper, ChatChannel::Chamber}) {
        const auto tab = Button::create(labelOf(channel), {this, [this, channel] { tapTab(channel); }},
                                        {.skin = "webTextInputLittleBg", .size = labelSize, .color = 0xFFFFFF});
        tab->downSkin = EmbedResource::getEmbedResource("webChatChannelBtnDown");
        tabs_.push_back(add(tab, {tabsX + tabPitch * int(channel), tabsY}));
    }
    addPageButton("webTextInputUp", growButton, TipsType::CHAT_DLG_CLOSE, 1);
    addPageButton("webTextInputDown", shrinkButton, TipsType::CHAT_DLG_OPEN, -1);
    // Both calls are needed for the first picture: showTab selects the tab and labels the channel
    // button, setPages draws the ground and hides the list.
    showTab(ChatChannel::World);
    setPages(0);
    // Connected last, because each of these handlers can lead to showLines or showTab, which use
    // the texts and tabs made above.
    NResponder::add(ApplicationCMD::CHAT_LINE, this, &WebChatPanel::addMessage);
    NResponder::add(ApplicationCMD::CHAT_NOTICE, this, &WebChatPanel::addSystemMessage);
    NResponder::add(ApplicationCMD::CHAT_CHAMBER_NOTICE, this, &WebChatPanel::addCommerceNotice);
    NResponder::add(ApplicationCMD::CHAT_CHAMBER_CHANGED, this, &WebChatPanel::showCommerceChannelPrompt);
    NResponder::add(ApplicationCMD::CHAT_WHISPER_TO, this, &WebChatPanel::setToSiLiao);
}

// The step is added to the pages at the time of the tap. With two pages open the first button asks
// for 3, with none the second asks for -1; setPages ignores both, so neither button has to be
// disabled at its limit.
void WebChatPanel::addPageButton(const std::string& skin, Point place, int tipsId, int step) {
    const auto button = add(
        Button::create<ButtonWithTips>("", {this, [this, step] { setPages(pages_ + step); }}, {.skin = skin}), place);
    button->tipsId = tipsId;
    button->setName(skin);
}

// Also undoes the scale that showAt may have left. On a stage 768 high the box starts at 768 - 460
// = 308.
void WebChatPanel::show(double, double) {
    setScale(1);
    setPosition(boxX, StageManager::stageHeight() - boxHeight);
    DisplayUtils::addChild(this, container);
}

void WebChatPanel::showAt(Point place, Size scale) {
    setScaleX(scale.width);
    setScaleY(scale.height);
    setPosition(place.x, place.y);
    DisplayUtils::addChild(this, container);
}

// The ground keeps its lower edge at 435 and only its top moves: 375 with no page, 200 * (2 - 1) =
// 200 with one, 0 with two. A number outside 0 to 2 changes nothing.
void WebChatPanel::setPages(int pages) {
    if (pages < 0 || pages > mostPages) return;
    pages_ = pages;
    const double top = pages == 0 ? newestLine.y : pageHeight * (mostPages - pages);
    // Deep enough over the map for the red and grey notices to read.
    graphics().clear().beginFill(0x000000, 0.8).drawRect(0, top, boxWidth, groundBottom - top).endFill();
    newest_->setVisible(pages == 0);
    scroller_->setVisible(pages > 0);
    if (pages > 0) {
        // Either size ends at 400, just above the tabs at 405: one page starts at 203 and is 197
        // high, two start at 3 and are 397 high.
        scroller_->setY(top + listInset);
        scroller_->setHeight(pageHeight * pages - listInset);
    }
    // showLines fills only the text that is visible, so the one that has just appeared may be out
    // of date until this call.
    showLines();
}

void WebChatPanel::showLines() {
    if (pages_ == 0) return newest_->setMarkup(log_.newest(channel_));
    lines_->setMarkup(log_.joined(channel_) + (log_.lines(channel_).size() < linesOfAFullList ? "<br/>" : ""));
    scroller_->update();
    // Brings the newest lines into view: text 500 high on one page has 500 - 200 = 300 hidden and
    // is scrolled to 315. Text that fits is not scrolled.
    const double hidden = lines_->height() - pageHeight * pages_;
    if (hidden > 0) scroller_->setVerticalScrollPosition(hidden + scrollSlack);
}

// The whisper tab does not switch by itself: it asks for a name, and the channel changes only when
// setToSiLiao receives one. Until then the former channel stays shown and selected.
void WebChatPanel::tapTab(ChatChannel channel) {
    noChamber_->setVisible(false);
    if (channel == ChatChannel::Whisper) {
        if (channel_ != channel) askWhisperName();
        return;
    }
    showTab(channel);
    input_->setText("");
    // Has to follow showTab, which hides the note and would undo the result of the check.
    showCommerceChannelPrompt();
}

void WebChatPanel::showTab(ChatChannel channel) {
    channel_ = channel;
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) tabs_[tab]->setSelected(ChatChannel(tab) == channel);
    channelButton_->setLabel(labelOf(channel));
    noChamber_->setVisible(false);
    showLines();
}

// A name from the prompt, a tapped link and CHAT_WHISPER_TO all arrive here, so a whisper begins
// the same way from each.
void WebChatPanel::setToSiLiao(const std::string& playerName) {
    showTab(ChatChannel::Whisper);
    input_->beginWhisper(playerName);
}

// A whisper passes no scope; the input has been given the name by beginWhisper. The other channels
// pass their own scope.
void WebChatPanel::send() {
    input_->send(channel_ == ChatChannel::Whisper ? std::nullopt : std::optional(scopeOf(channel_)));
}

// A message is logged under its own channel even when another one is shown, and appears once that
// tab is opened. One that formats to nothing is dropped before it reaches the log.
void WebChatPanel::addMessage(const gc::GC_CHAT_MSG_TWO& message) {
    const std::string line = ChatContentFormatter::formatChatContent(message);
    if (line.empty()) return;
    log_.add(message.channel, line);
    showLines();
}

void WebChatPanel::addSystemMessage(const std::string& markup) {
    addMessage(ChatContentFormatter::notice(ChatScrope::NOTICE, markup));
}

void WebChatPanel::addCommerceNotice(const std::string& markup) {
    addMessage(ChatContentFormatter::notice(ChatScrope::COMMERCE_NOTICE, markup));
}

// On another channel nothing is checked yet; tapTab calls this again when the chamber's tab is
// opened.
void WebChatPanel::showCommerceChannelPrompt() {
    if (channel_ == ChatChannel::Chamber) checkChamber();
}
