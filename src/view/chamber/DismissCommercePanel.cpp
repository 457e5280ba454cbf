/*
 * Builds the question dialog about dismissing the own chamber and sends the answer that the player
 * picks. One base class lays out both faces from a Look, and the two final classes differ just in
 * the Look they pass. initPanel makes the empty labels and the buttons, setData then fills them
 * and stores the option tag, and answer sends that tag back with the choice. Closing passes
 * through willClose and didClose, which share wasShown_.
 */
#include "view/chamber/DismissCommercePanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "platform/text/TextField.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"

namespace {

// The panel keeps a reference to its look, so both looks must outlive each panel. Static storage
// gives them that, and the deleted constructor for temporaries guards it.
const DismissCommerceBase::Look phoneLook{
    .prompt = true,
    .titleSize = 32,
    .textSize = 24,
    .question = {70, 72, 360, 72},  // under the title
    .rules = {70, 152, 360, 104},
    .rulesBox = nullptr,
    .box = {},
    .rulesLeading = 0,
    .cancel = {100, 268},
    .ok = {260, 268},
};
const DismissCommerceBase::Look tabletLook{
    .prompt = false,
    .titleSize = 0,
    .textSize = 14,
    .question = {14, 64, 300, 80},
    .rules = {64, 180, 200, 110},
    .rulesBox = "webBlackRectBg",
    .box = {14, 150, 300, 150},
    .rulesLeading = 8,
    .cancel = {70, 320},
    .ok = {182, 320},
};

}  // namespace

void DismissCommerceBase::initPanel() {
    if (look_.prompt) {
        initPromptBG();
    } else {
        initBackground("web328_381PanelBg");
        showCloseBtn();
    }
    // A size of 0 leaves the panel's own title size: the phone sets 32, the tablet changes
    // nothing.
    if (look_.titleSize) titleSize = look_.titleSize;
    setTitle(tr("commerce_dismiss"));  // Dismiss
    // The tablet's question at the plain field's size, which its box holds.
    question_ =
        addLabel(this, "", look_.question,
                 {.size = look_.prompt ? look_.textSize : 32,
                  .color = look_.prompt ? Color(0xFFFFFF) : Color(0x000000),  // the tablet's in the plain field's ink
                  .align = Align::Center,
                  .multiline = true,
                  .bold = !look_.prompt,
                  .markup = true});
    // The caption hangs on the box's corner: on the tablet it runs from y 150 + 6 = 156 to 178,
    // just above the rules at 180.
    if (look_.rulesBox) {
        addFrame(this, look_.rulesBox, look_.box);
        addLabel(this, tr("shuo_ming") + ":", {look_.box.x + 10, look_.box.y + 6, 120, 22},  // Info
                 {.size = look_.textSize, .color = 0xFFFFFF});
    }
    rules_ = addLabel(this, "", look_.rules,
                      {.size = look_.textSize, .color = 0xFFFFFF, .multiline = true, .leading = look_.rulesLeading});
    const Button::Click cancel{this, [this] { answer("cancel"); }}, ok{this, [this] { answer("ok"); }};
    if (look_.prompt) {
        cancelButton = add(Button::create("", cancel, {.skin = "promptPanelCancel"}), look_.cancel);
        okButton = add(Button::create("", ok, {.skin = "promptPanelOK"}), look_.ok);
    } else {
        cancelButton = add(Button::create(tr("qu_xiao"), cancel,  // Cancel
                                          {.skin = "webButtonRed", .color = 0xFFFFFF, .index = 0}),
                           look_.cancel);
        okButton = add(Button::create(tr(250), ok, {.skin = "webButtonRed", .color = 0xFFFFFF, .index = 1}),  // OK
                       look_.ok);
    }
}

// Writes into labels made by initPanel, so that must have run. An empty title leaves the standing
// one.
void DismissCommerceBase::setData(const gc::GC_SHOW_DISMISS_COMMERCE_DLG& question) {
    if (!question.title.empty()) resetTitle(question.title);
    tag_ = question.optionTag;
    question_->setMarkup(question.prompt);
    // 1.Dismiss after {0}.\n2.Can revoke before that time.\n3.Can't revoke after dismiss.
    rules_->setText(StringUtil::format(tr("Commerce_dismission_prompt"), TimeString::getCertainTime(question.delay)));
}

// The tag tells the server which question is answered, so setData must come first.
void DismissCommerceBase::answer(const char* choice) {
    CommonCGMessage::CG_SELECT_OPTION(tag_, 0, choice);
    close();
}

// Taken before the close goes on, for didClose to read: a panel that was not in show sends no
// request.
void DismissCommerceBase::willClose() { wasShown_ = inShow(); }

void DismissCommerceBase::didClose() {
    if (wasShown_) CommerceCGMessage::CG_CLICK_COMMERCE_PANEL();
}

DismissCommercePanel::DismissCommercePanel() : DismissCommerceBase(phoneLook) {}
WebDismissCommercePanel::WebDismissCommercePanel() : DismissCommerceBase(tabletLook) {}
