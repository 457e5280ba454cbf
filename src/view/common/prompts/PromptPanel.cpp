/*
 * Builds what prompt windows have in common: a background, two buttons and the room for content
 * above them, with measures picked for the tree that runs. initPanel creates and places both
 * buttons before it calls initContent, so a subclass can already rearrange them or add its message
 * there. A message starts out empty, and setMessage later fits the text between two heights.
 */
#include "view/common/prompts/PromptPanel.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    double messageWidth, top, bottom, buttonsY, buttonsGap;
    TextStyle::TextSize messageSize;
};
constexpr Look phoneLook{.messageWidth = 400,
                         .top = -16,
                         .bottom = 258,
                         .buttonsY = 268,
                         .buttonsGap = 60,
                         .messageSize = TextStyle::fontSize_24},
    tabletLook{.messageWidth = 230,
               .top = -28,
               .bottom = 108,
               .buttonsY = 112,
               .buttonsGap = 40,
               .messageSize = TextStyle::WEB_INFO_TEXT_SIZE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

double PromptPanel::contentTop() { return look().top; }
double PromptPanel::contentBottom() { return look().bottom; }

void PromptPanel::initPanel() {
    initPromptBG();
    cancelButton = add(Button::create("", {this, &PromptPanel::onCancel}, {.skin = skins_.cancel}));
    okButton = add(Button::create("", {this, &PromptPanel::onOk}, {.skin = skins_.ok}));
    showButtons(Buttons::Both);
    initContent();
}

void PromptPanel::showButtons(Buttons buttons) {
    // This left edge centres one button. With both shown, each moves aside by half of a button and
    // the gap: in the phone look a button 100 wide moves (100 + 60) / 2 = 80, which leaves 60
    // between them. Cancel is placed by OK's width too.
    const double middle = (designSize().width - okButton->width()) / 2;
    const double aside = buttons == Buttons::Both ? (okButton->width() + look().buttonsGap) / 2 : 0;
    okButton->setPosition(middle + aside, look().buttonsY);
    cancelButton->setPosition(middle - aside, look().buttonsY);
    okButton->setVisible(buttons != Buttons::Cancel);
    cancelButton->setVisible(buttons != Buttons::Ok);
}

Ref<TextField> PromptPanel::addMessage(int size, double width, double leading) {
    if (size == 0) size = look().messageSize();
    if (width == 0) width = look().messageWidth;
    return addLabel(this, "", {(designSize().width - width) / 2, contentTop(), width, 1},
                    {.size = size, .color = 0xFFFFFF, .align = Align::Center, .multiline = true, .leading = leading});
}

void PromptPanel::setMessage(TextField* field, std::string_view markup, double top, double bottom) {
    // The field has the whole room while the mark-up is set, and is cut to its text afterwards.
    // Between -16 and 258, text that takes 40 with its gutters ends at y = (-16 + 258 - 40) / 2 =
    // 101.
    field->setHeight(bottom - top);
    field->setMarkup(markup);
    field->setHeight(std::min(bottom - top, field->textHeight() + 2 * TextField::gutter));
    field->setY((top + bottom - field->height()) / 2);
}
