/*
 * Asks a yes/no question, with a choice of quantity and a price line where an item calls for them.
 * The item questions go through `offer()`, which resets the panel with `ask()` and then turns on
 * the parts it needs. Field and slider both feed `setQuantity()`, which holds the one valid
 * quantity and redraws the price. OK closes the panel and runs the stored callback.
 */
#include "view/common/prompts/InfoSurePanel.h"

#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "components/SliderBar.h"
#include "lang/Texts.h"
#include "net/base/TCPServer.h"
#include "net/message/data/CommonItem.h"
#include "platform/text/InputField.h"
#include "resource/EmbedResource.h"
#include "utils/DisplayUtils.h"
#include "utils/Joins.h"
#include "utils/ScaleBitmap.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"

namespace {

constexpr double sliderLength = 220, sliderPlaces = 100;
constexpr Rect innerArea{50, 50, 400, 300};  // a tap there never closes the panel

constexpr InfoSurePanelBase::Look infoSurePanelLook{
    .textSize = 24, .input = {200, 84, 100, 38}, .sliderY = 152, .priceY = 206};
constexpr InfoSurePanelBase::Look webInfoSurePanelLook{
    .textSize = TextStyle::WEB_INFO_TEXT_SIZE, .input = {110, 18, 60, 24}, .sliderY = 56, .priceY = 84};

}  // namespace

Ref<IInfoSurePanel> InfoSurePanelBase::open(bool tapClose) {
    const auto panel = PanelManager::getInstance()->showPromptPanel<IInfoSurePanel>(PanelType::PANEL_INFO_SURE);
    if (panel) panel->setClosesOnTap(tapClose);
    return panel;
}

void InfoSurePanelBase::initContent() {
    const double middle = designSize().width / 2;
    message_ = addMessage();
    // Holds the field, its ground and the slider, so that one call shows or hides them together.
    // The price stays outside, since it can show without a choice.
    chooser_ = add(make<Sprite>());
    const auto ground =
        chooser_->add(make<ScaleBitmap>(EmbedResource::getEmbedResource("webSecretaryNameBg"), Rect{10, 10, 90, 4}));
    DisplayUtils::adjust(ground, look_.input.topLeft(), look_.input.size());
    input_ = chooser_->add(make<InputField>());
    DisplayUtils::adjust(input_, look_.input.topLeft() + Point{0, 2}, look_.input.size());
    input_->setDefaultFormat({.size = double(look_.textSize()), .color = 0xFFFFFF, .align = Align::Center});
    input_->allowed = "0-9";
    // Typed numbers end at 999; `quantityTyped()` then brings them into the stack's range.
    input_->maxChars = 3;
    input_->edited.connect(this, &InfoSurePanelBase::quantityTyped);
    // The slider's side of the pair: it updates the field, as `quantityTyped()` updates the
    // slider.
    const auto slid = [this](int quantity) {
        setQuantity(quantity);
        input_->setText(std::to_string(quantity_));
    };
    slider_ = chooser_->add(make<SliderBar>(sliderPlaces, sliderLength, Callback<void(int)>(this, slid)),
                            {middle - sliderLength / 2, look_.sliderY});
    price_ = add(make<Sprite>(), {middle, look_.priceY});
}

void InfoSurePanelBase::ask(const std::string& markup, Callback<> onOk) {
    onOk_ = std::move(onOk);
    // Drops the previous question's cancel callback; the overload with three arguments sets its
    // own after this call.
    onCancel_ = nullptr;
    chooser_->setVisible(false);
    price_->setVisible(false);
    showButtons(Buttons::Both);
    setMessage(message_, markup, contentTop(), contentBottom());
}

/// Without a text for several, the whole stack goes.
void InfoSurePanelBase::offer(const CommonItem& item, const std::string& single, const std::string& several,
                              bool priced, Callback<> onOk) {
    // Five pieces with a text for several show the chooser. One piece, or an empty text, shows the
    // single wording, and the quantity stays at the full count.
    const bool choice = item.count > 1 && !several.empty();
    // Comes first because it hides the chooser and the price, which the next lines show again as
    // needed.
    ask("", std::move(onOk));
    chooser_->setVisible(choice);
    price_->setVisible(priced);
    // The message must end above whatever follows it: on the phone at 84 over the field, otherwise
    // at 206, where the price line begins.
    setMessage(message_, choice ? several : single, contentTop(), choice ? look_.input.y : look_.priceY);
    // At least 1 even for a count of 0, because `std::clamp` in `setQuantity()` needs an upper
    // bound no lower than 1. This and the single price are set before that call, which uses both.
    most_ = std::max<int>(1, item.count);
    singlePrice_ = item.singlePrice;
    setQuantity(most_);
    input_->setText(std::to_string(quantity_));
    slider_->setRange(1, most_);
    slider_->setCurrentPosition(quantity_);
}

// The quantity is read when the callback runs, not when the question is put: a stack of 8 opens at
// 8, and if the player slides to 3, `then` gets 3.
Callback<> InfoSurePanelBase::withQuantity(Quantity then) {
    return {this, [this, then = std::move(then)] { then(quantity_); }};
}

void InfoSurePanelBase::askSellProp(const CommonItem& item, Quantity sell) {
    offer(item, tr("sure_sold_tool"), tr(242), true, withQuantity(std::move(sell)));  // Choose the quantity to be sold
}

void InfoSurePanelBase::askSellGiftPack(const CommonItem& item, Quantity sell) {
    // Choose the quantity to be sold
    offer(item, tr("sure_sold_libao"), tr(242), true, withQuantity(std::move(sell)));
}

void InfoSurePanelBase::askSellEquip(const CommonItem& item, Quantity sell) {
    offer(item, tr(208), "", true, withQuantity(std::move(sell)));  // Really want to sell this equipment?
}

void InfoSurePanelBase::askUseProp(const CommonItem& item, Quantity use) {
    offer(item, tr("sure_use_tool"), tr(240), false, withQuantity(std::move(use)));  // Choose the quantity
}

void InfoSurePanelBase::ask(const std::string& markup, Callback<> onOk, Callback<> onCancel) {
    ask(markup, std::move(onOk));
    onCancel_ = std::move(onCancel);
}

void InfoSurePanelBase::tell(const std::string& markup, Callback<> onOk) {
    ask(markup, std::move(onOk));
    // Has to follow `ask()`, which has just shown both buttons.
    showButtons(Buttons::Ok);
}

void InfoSurePanelBase::askLogOut() { ask(tr("surefor_login_out"), {forever, &TCPServer::close}); }

void InfoSurePanelBase::setQuantity(int quantity) {
    quantity_ = std::clamp(quantity, 1, most_);
    price_->removeChildren();
    // Multiplied in 64 bits, then limited to what an int holds: 999 pieces at 3,000,000 make
    // 2,997,000,000 and show as 2,147,483,647. The limit touches only the price shown, not the
    // quantity handed on.
    price_->addChild(makePriceLine(int(std::clamp<s64>(s64(quantity_) * singlePrice_, INT32_MIN, INT32_MAX))));
}

void InfoSurePanelBase::quantityTyped() {
    const int typed = toInt(input_->text());
    setQuantity(typed);
    // The field is rewritten only if the number was out of range: in a stack of 120, 250 becomes
    // 120 and 0 becomes 1, while 45 stays as typed.
    if (quantity_ != typed) input_->setText(std::to_string(quantity_));
    slider_->setCurrentPosition(quantity_);
}

void InfoSurePanelBase::onOk() {
    // Closing first lets the callback put a new question on this panel; in the other order this
    // close would shut it.
    close();
    onOk_();
}

void InfoSurePanelBase::onCancel() {
    close();
    onCancel_();
}

void InfoSurePanelBase::tapItem(Event& event) {
    // The tap is turned into the panel's own coordinates before the test: one at (30, 200) closes
    // the panel, one at (60, 200) does not. Neither callback runs.
    if (closesOnTap_ && !innerArea.contains(globalToLocal(event.stagePoint))) close();
}

InfoSurePanel::InfoSurePanel() : InfoSurePanelBase(infoSurePanelLook) {}

Ref<Node> InfoSurePanel::makePriceLine(int price) {
    // Price: / Gold
    const auto line = TextUtils::createTextField(Joins::words(tr(296), Joins::words(std::to_string(price), tr(148))),
                                                 {.size = 24, .color = 0xFFFFFF});
    line->setX(-line->width() / 2);
    return line;
}

WebInfoSurePanel::WebInfoSurePanel() : InfoSurePanelBase(webInfoSurePanelLook) {}

Ref<Node> WebInfoSurePanel::makePriceLine(int price) {
    const int size = deviceLook().text.info;
    const auto line = make<Sprite>();
    const auto label = addLabel(line.get(), tr(296), {}, {.size = size, .color = 0xFFFFFF});  // Price:
    // The caption sizes itself, so its box ends a gutter after its text.
    addCostLine(line, label, MoneyKind::Gold, {.offset = {22, 0}, .size = size}, 2 * TextField::gutter)
        ->setText(std::to_string(price));
    // Done last, because the width depends on the price text set just above.
    line->setX(-line->width() / 2);
    return line;
}
