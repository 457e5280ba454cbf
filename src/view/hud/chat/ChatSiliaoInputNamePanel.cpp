/*
 * Lets the player type a name and dispatches it on OK. The base draws the framed input, takes the
 * focus and closes on outside taps; the two panels differ in layout and in how they limit the
 * name. The phone panel counts characters, while the tablet panel cuts the text after each edit by
 * the width of its characters.
 */
#include "view/hud/chat/ChatSiliaoInputNamePanel.h"

#include "components/DeviceLook.h"
#include "components/InputText.h"
#include "lang/Texts.h"
#include "shell/events/HudEvents.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

constexpr Color white = 0xFFFFFF;
// In the panel's own coordinates: a tap at (30, 200) closes it, one at (60, 200) does not.
constexpr Rect staysOpen{50, 50, 400, 300};
constexpr Rect phoneFrame{165, 140, 170, 48}, tabletFrame{100, 40, 150, 30};
constexpr double phoneCaptionTop = 10, phoneCaptionBottom = 120, frameInset = 4, tabletCaptionY = 41, captionGap = 4;

// On the tablet, 8 units are eight narrow characters or four wide ones.
constexpr int nameLength = 8, tabletTypedLength = 10;  // units of width, where 1001 to 40868 count twice

}  // namespace

void WhisperNamePanelBase::addInput(const Rect& frame, const TextFormat& format, int mostCharacters) {
    auto& ground = add(make<Shape>(), frame.topLeft())->graphics();
    ground.lineStyle(1.5, 0xC9B27C)
        .beginFill(0x000000, 0.5)
        .drawRoundRect(0, 0, frame.width, frame.height, 12)
        .endFill();
    // Inset by 4 at the left, right and top: a frame of 170 by 48 holds an input of 162 by 44.
    input_ = add(make<InputText>(frame.width - 2 * frameInset, frame.height - frameInset, ""),
                 frame.topLeft() + Point{frameInset, frameInset});
    input_->setDefaultFormat(format);
    input_->maxChars = mostCharacters;
    on(EventType::AddedToStage).connect(input_, &InputField::takeFocus);
}

void WhisperNamePanelBase::onOk() {
    // An empty name raises no event, but the panel still closes.
    if (input_->length() > 0) NResponder::dispatch(ApplicationCMD::CHAT_SILIAO_TARGET_CHANGE, input_->text());
    close();
}

void WhisperNamePanelBase::tapItem(Event& event) {
    if (!staysOpen.contains(globalToLocal(event.stagePoint))) close();
}

void ChatSiliaoInputNamePanel::initContent() {
    setMessage(addMessage(), tr("check_Friend_prompt"), phoneCaptionTop, phoneCaptionBottom);
    addInput(phoneFrame, {.size = 24, .color = white, .align = Align::Center}, nameLength);
}

void WebChatSiliaoInputNamePanel::initContent() {
    const int size = deviceLook().text.roleName;
    // The caption fits its words and ends just before the input's frame, in either language.
    const auto caption =
        addLabel(this, tr(546) + ":", {0, tabletCaptionY, 0, 0}, {.size = size, .color = white});  // Player
    caption->setX(tabletFrame.x - captionGap - caption->textWidth());
    addInput(tabletFrame, {.size = double(size), .color = white}, tabletTypedLength);
    input_->edited.connect(this, &WebChatSiliaoInputNamePanel::cutName);
}

void WebChatSiliaoInputNamePanel::cutName() {
    const std::string cut = StringUtil::cutToWidth(input_->text(), nameLength, {.wideFrom = 1001, .lastMayPass = true});
    // Text that already fits is left alone, so the caret stays where the player is editing; after
    // a cut it moves to the end.
    if (cut == input_->text()) return;
    input_->setText(cut);
    input_->setSelection(input_->length(), input_->length());
}
