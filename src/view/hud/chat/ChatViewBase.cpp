/*
 * Builds the parts that both chat views share from a Look: the scrolled text of one channel, the
 * bar beneath it with channel button, input and send button, and the red note. A subclass calls
 * addParts before it touches any of these parts, and supplies showLines, send and the whisper
 * hooks that the shared handlers call.
 */
#include "view/hud/chat/ChatViewBase.h"

#include "components/Button.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/CommerceModelLocator.h"
#include "shell/events/HudEvents.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/hud/chat/ChatInput.h"
#include "view/hud/chat/ChatLink.h"

namespace {
constexpr Color white = 0xFFFFFF, warningRed = 0xFE0000;
}

void ChatViewBase::addParts(const Look& look) {
    lines_ = TextUtils::createTextField("", {.width = look.linesWidth, .multiline = true, .touchable = true});
    TextFormat format{.size = double(look.linesSize), .color = white, .leading = look.leading};
    format.letterSpacing = look.letterSpacing;
    lines_->setDefaultFormat(format);
    followLinks(lines_);
    scroller_ = add(make<Scroller>(look.list.size(), DirectionType::VERTICAL, lines_), look.list.topLeft());

    addPicture(this, look.barPicture, look.bar)->setAlpha(look.barAlpha);
    const ButtonOptions channelLook{.skin = look.channelSkin, .size = look.channelSize(), .color = white};
    channelButton_ = add(Button::create("", {}, channelLook), look.channel);
    // Added before the input so that it lies behind it. A look that leaves the picture null, as
    // the tablet's does, gets no frame.
    if (look.inputFrame) addFrame(this, look.inputFrame, look.inputBox);
    input_ = add(make<ChatInput>(look.input.size(), look.inputSize(), look.mostCharacters), look.input.topLeft());
    add(Button::create("", {this, &ChatViewBase::send}, {.skin = look.sendSkin}), look.send)->setName("chatSend");

    noChamber_ = addLabel(this, tr(10235), look.noChamber,  // You haven't joined...
                          {.size = look.noChamberSize, .color = warningRed, .multiline = true});
    noChamber_->setVisible(false);

    on(EventType::KeyDown).connect(this, [this](Event& event) {
        if (event.key.key == Key::Enter) send();
    });
    // The answer to askWhisperName comes back this way, not as a return value.
    NResponder::add(ApplicationCMD::CHAT_SILIAO_TARGET_CHANGE, this, &ChatViewBase::whisperNameEntered);
}

void ChatViewBase::followLinks(TextField* field) {
    field->linkActivated.connect(this, [this](const std::string& link) {
        ChatLink::activate(link, this, {this, &ChatViewBase::setToSiLiao});
    });
}

// The log is cleared before showLines reads it again; in the other order the lines of the former
// chamber would stay on the screen. A member keeps the lines and only loses the note.
void ChatViewBase::checkChamber() {
    noChamber_->setVisible(!CommerceModelLocator::hasInCommerce);
    if (CommerceModelLocator::hasInCommerce) return;
    log_.clear(ChatChannel::Chamber);
    showLines();
}

void ChatViewBase::askWhisperName() {
    PanelManager::getInstance()->showPromptPanel(PanelType::PANEL_CHAT_SILIAO_INPUT_NAME);
}
