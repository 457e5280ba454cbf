/*
 * Keeps a password input on the stage, beside this sprite rather than inside it. `show` and `hide`
 * therefore add and remove the two together, and the destructor takes the input off as well, since
 * removing this sprite does not remove it.
 */
#include "components/PassWordText.h"

#include "platform/text/InputField.h"

namespace {

constexpr double shortestSide = 10;

}  // namespace

PassWordText::PassWordText(Rect area, Callback<> onFocusOut)
    : input_(make<InputField>()), onFocusOut_(std::move(onFocusOut)) {
    setPosition(area.topLeft());
    input_->setPosition(area.topLeft());
    // An area of 200 by 6 gives an input of 200 by 10.
    input_->setSize(std::max(shortestSide, area.width), std::max(shortestSide, area.height));
    input_->setPassword(true);
    input_->setDefaultFormat({.size = 40, .color = 0x808080, .bold = true});
}

void PassWordText::build() {
    input_->on(EventType::FocusOut).connect(this, [this] { onFocusOut_(); });
    input_->on(EventType::KeyDown).connect(this, [](Event& event) {
        // Enter only drops the focus, so `onFocusOut_` is reached by the same FocusOut path as
        // when the player taps elsewhere.
        if (event.key.key == Key::Enter) Stage::instance()->setFocus(nullptr);
    });
}

PassWordText::~PassWordText() { input_->removeFromParent(); }

void PassWordText::show(Sprite* parent) {
    Stage::instance()->addChild(input_);
    parent->addChild(this);
    shownIn_ = parent;
}

void PassWordText::hide() {
    input_->removeFromParent();
    // Empty until the first `show`, so hiding earlier only touches the input.
    if (shownIn_) shownIn_->removeChild(this);
}

std::string PassWordText::text() const { return input_->text(); }
void PassWordText::setText(std::string_view text) { input_->setText(text); }
void PassWordText::setRestrict(std::string pattern) { input_->allowed = std::move(pattern); }
void PassWordText::setMaxChars(int count) { input_->maxChars = count; }

void PassWordText::setAlign(Align align) {
    TextFormat format = input_->defaultFormat();
    format.align = align;
    setFormat(format);
}

void PassWordText::setFontSize(int size) {
    TextFormat format = input_->defaultFormat();
    format.size = size;
    setFormat(format);
}

void PassWordText::setFormat(const TextFormat& format) {
    input_->setDefaultFormat(format);
    // The typed text is set again so that it takes the new format too.
    input_->setText(input_->text());
}
