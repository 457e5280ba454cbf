/*
 * Fills the two lists of candidates and keeps one bar selected. A tapped bar arrives with
 * SECRETARY_HIRE_CLICK and both lists select it; one then waits for its button to open the hire
 * prompt, while the other emits the candidate through chosen at once.
 */
#include "view/secretary/SecretaryHireInfo.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/events/SecretaryEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/secretary/SecretaryPrompt.h"

namespace {

constexpr Point recruitPlace{130, 396};

}  // namespace

SecretaryHireInfo::SecretaryHireInfo() : SecretaryRows(StaffPage::Hire) { ins = this; }

void SecretaryHireInfo::build() {
    SecretaryRows::build();
    hireBtn =
        add(Button::create(tr(398), {this, &SecretaryHireInfo::recruit}, {.skin = "button"}), recruitPlace);  // Recruit
    NResponder::add(ApplicationCMD::SECRETARY_HIRE_CLICK, this, [this](SecretaryBarBase* bar) { select(bar); });
}

void SecretaryHireInfo::setData() {
    // The selection must go before the bars do, since dispose() takes a bar's secretary and frame
    // away. forget() then empties the list, so the base has no disposed bar to fill again.
    select(nullptr);
    for (SecretaryBarBase* bar : bars_->rows()) bar->dispose();
    bars_->forget();
    SecretaryRows::setData();
}

// False marks the row as a candidate's, so a tap dispatches the click instead of opening the
// details.
Ref<SecretaryBarBase> SecretaryHireInfo::makeBar() { return make<SecretaryInfoBar>(false); }

void SecretaryHireInfo::filled() {
    select(firstItem());
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void SecretaryHireInfo::recruit() {
    const SecretaryBarBase* bar = currentSelectedSecretary();
    if (!bar) return PromptInfo::showContent(tr(243));  // Choose the secretary to be recruited
    SecretaryPrompt::open(PanelType::PANEL_SECRETARY_HIRE, *bar->secretaryData());
}

WebSecretaryHireInfo::WebSecretaryHireInfo() : SecretaryRows(StaffPage::Hire) { ins = this; }

void WebSecretaryHireInfo::build() {
    SecretaryRows::build();
    NResponder::add(ApplicationCMD::SECRETARY_HIRE_CLICK, this, [this](SecretaryBarBase* bar) { choose(bar); });
}

Ref<SecretaryBarBase> WebSecretaryHireInfo::makeBar() { return make<WebSecretaryInfoBar>(false); }

// An empty list passes null, which clears the selection and emits nothing.
void WebSecretaryHireInfo::filled() { choose(rowCount() > 0 ? firstItem() : nullptr); }

void WebSecretaryHireInfo::choose(SecretaryBarBase* bar) {
    select(bar);
    if (bar) chosen.emit(bar->secretaryData());
}
