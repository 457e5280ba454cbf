/*
 * Builds a prompt with one button that hides the box and runs the callback last given to show.
 */
#include "view/login/RetryBox.h"

#include "components/Pick.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"

namespace {

constexpr LoginPrompt::Wording phoneLook{.size = 28, .width = 400, .centred = true};
constexpr LoginPrompt::Wording tabletLook{.size = 20, .width = 270, .centred = true};
const LoginPrompt::Wording& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void RetryBox::build() {
    // Hidden before the retry runs, so that a retry which calls show again at once leaves the box
    // visible.
    const Callback<> retry{this, [this] {
                               setVisible(false);
                               retry_();
                           }};
    // Failed to connect to internet.Please check network
    addBox(tr(10347), look(), {{"promptPanelOK", retry}});
}

void RetryBox::show(Callback<> retry) {
    retry_ = std::move(retry);
    setVisible(true);
}
