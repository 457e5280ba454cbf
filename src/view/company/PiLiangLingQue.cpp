/*
 * Lets the player type how many speed collections to make at once, and shows what that number
 * costs and brings. showPanelMsg fills the window from the server's offer. Each edit goes through
 * countEdited, which caps the number and asks the server for a new price. OK sends the number in
 * the field and closes the window.
 */
#include "view/company/PiLiangLingQue.h"

#include "lang/Texts.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "platform/text/InputField.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr BulkCollectionBase::Look phoneLook{
    .textSize = 24, .left = {40, 20, 420, 34}, .input = {185, 88, 130, 40}, .price = {40, 166, 420, 70}};
// The first line starts at a negative y, above the origin of the content area.
constexpr BulkCollectionBase::Look tabletLook{
    .textSize = 13, .left = {20, -14, 240, 20}, .input = {100, 20, 80, 24}, .price = {20, 60, 240, 40}};

}  // namespace

void PiLiangLingQue::initContent() { layOut(phoneLook); }

void WebPiLiangLingQue::initContent() { layOut(tabletLook); }

void BulkCollectionBase::layOut(const Look& look) {
    const Label line{.size = look.textSize, .color = 0xFFFFFF, .align = Align::Center, .multiline = true};
    left_ = addLabel(this, "", look.left, line);
    price_ = addLabel(this, "", look.price, line);

    const Rect& box = look.input;
    // Centres a line of text in the input box, taking its height as 1.35 times the text size. In
    // the first look that is 88 + (40 - 32.4) / 2 = 91.8. Both captions and the field use it, so
    // they share one line.
    const double textY = box.y + (box.height - look.textSize * 1.35) / 2;
    addLabel(this, tr(185), {box.x - 88, textY, 80, box.height},
             {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Right});  // Pick
    addLabel(this, tr(455), {box.right() + 8, textY, 60, box.height},
             {.size = look.textSize, .color = 0xFFFFFF});  // (times)
    addFrame(this, "webSecretaryNameBg", box);
    count_ = add(make<InputField>(), {box.x, textY});
    // The field starts at textY but still ends at the bottom of the box.
    count_->setSize(box.width, box.bottom() - textY);
    count_->setDefaultFormat({.size = double(look.textSize), .color = 0xFFFFFF, .align = Align::Center});
    count_->allowed = "0-9";
    // Eight digits make 99999999 at most, which fits a 32-bit int.
    count_->maxChars = 8;
    count_->edited.connect(this, &BulkCollectionBase::countEdited);
}

void BulkCollectionBase::showPanelMsg(const gc::GC_WITHDRAW_ONEKEY_SPECIAL& offer) {
    using StringUtil::getMoneyString;
    // Kept as the cap for later edits.
    collectionsLeft_ = offer.collectionsLeft;
    left_->setMarkup(StringUtil::format(tr("pi_liang_ling_qu_lefttime"), collectionsLeft_));
    count_->setText(std::to_string(offer.proposedCount));
    price_->setMarkup(StringUtil::format(tr("pi_liang_ling_qu_cost"), getMoneyString(offer.diamondCost),
                                         getMoneyString(offer.goldGained)));
}

void BulkCollectionBase::countEdited() {
    // Typing 12 with 10 collections left turns the field into 10.
    if (toInt(count_->text()) > collectionsLeft_) count_->setText(std::to_string(collectionsLeft_));
    // The field is read again because the line above may have replaced its text.
    CompanyCGMessage::CG_WITHDRAW_SPECIAL_CALCULATE(toInt(count_->text()));
}

void BulkCollectionBase::onOk() {
    CompanyCGMessage::CG_WITHDRAW_SPECIAL_ONEKEY(toInt(count_->text()));
    close();
}
