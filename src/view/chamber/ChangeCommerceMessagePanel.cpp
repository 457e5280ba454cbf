/*
 * Lets the player edit two texts of the chamber, its notice and its introduction, and sends both
 * in one message. initPanel builds the two inputs, setData fills them with the current texts, and
 * confirm sends what they hold then. Phone and tablet share this code and differ in their look and
 * in what follows a confirmed edit.
 */
#include "view/chamber/ChangeCommerceMessagePanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "platform/text/InputField.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"

namespace {

const ChangeCommerceMessageBase::Look phoneLook{
    .background = "panel520_540Bg",
    .labelSize = 24,
    .inputSize = 24,
    .box = "blackRectBg",
    .notice = {40, 120, 440, 140},
    .introduction = {40, 310, 440, 140},
    .confirmSkin = "huhangstartbtn",
    .confirmSize = 24,
    .confirm = {197, 466},
};
const ChangeCommerceMessageBase::Look tabletLook{
    .background = "web328_381PanelBg",
    .labelSize = 16,
    .inputSize = 14,
    .box = "webBlackRectBg",
    .notice = {20, 78, 288, 100},
    .introduction = {20, 214, 288, 100},
    .confirmSkin = "webButtonRed",
    .confirmSize = 0,
    .confirm = {126, 330},
};

constexpr int longest = 64;  // characters, each counting 1
constexpr double labelRise = 34, inputMargin = 6;

}  // namespace

void ChangeCommerceMessageBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr("modify_notice"));  // Edit Notice
    showCloseBtn({this, &ChangeCommerceMessageBase::askChamberAgain});
    const auto box = [&](const char* caption, const Rect& area) {
        // The label's box ends where the input's frame begins: on the phone a frame at y 120 has
        // its label from 86 to 120.
        addLabel(this, tr(caption), {area.x, area.y - labelRise, area.width, labelRise},
                 {.size = look_.labelSize});  // in the plain field's ink
        addFrame(this, look_.box, area);
        // The input is inset on all sides, so a 440 by 140 frame holds a 428 by 128 field.
        const auto input = add(make<InputField>(), area.topLeft() + Point{inputMargin, inputMargin});
        TextUtils::setUp(input, "",
                         {.size = look_.inputSize,
                          .color = 0xFFFFFF,
                          .width = area.width - 2 * inputMargin,
                          .height = area.height - 2 * inputMargin,
                          .multiline = true});
        input->setTouchable(true);
        input->multiline = true;
        input->maxChars = longest;
        return input;
    };
    noticeField = box("commerce_notice", look_.notice);                                    // Notice
    introductionField = box("commerce_introduction", look_.introduction);                  // Intro
    add(Button::create(tr("sure_to_change"), {this, &ChangeCommerceMessageBase::confirm},  // Confirm
                       {.skin = look_.confirmSkin, .size = look_.confirmSize, .color = 0xFFFFFF}),
        look_.confirm);
}

// The fields are made in initPanel, so that must have run before this.
void ChangeCommerceMessageBase::setData(const std::string& introduction, const std::string& notice) {
    noticeField->setText(notice);
    introductionField->setText(introduction);
}

void ChangeCommerceMessageBase::confirm() {
    // The introduction goes first, as in setData; both are strings, so a swap would compile
    // unnoticed. The texts are read before the panel is closed.
    CommerceCGMessage::CG_MODIFY_COMMERCE_NOTICE(introductionField->text(), noticeField->text());
    PanelManager::getInstance()->closePanelByType(PanelType::PANEL_COMMERCE_CHANGE_MESSAGE);
    confirmed();
}

void ChangeCommerceMessageBase::askChamberAgain() { CommerceCGMessage::CG_CLICK_COMMERCE_PANEL(); }

// The base keeps the look by reference, so it has to be a constant that outlives the panel.
ChangeCommerceMessagePanel::ChangeCommerceMessagePanel() : ChangeCommerceMessageBase(phoneLook) {}

void ChangeCommerceMessagePanel::confirmed() { CommerceCGMessage::CG_CLICK_COMMERCE_PANEL(); }

WebChangeCommerceMessage::WebChangeCommerceMessage() : ChangeCommerceMessageBase(tabletLook) {}
