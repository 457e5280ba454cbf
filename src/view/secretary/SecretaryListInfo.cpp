/*
 * Fills the list of owned secretaries for phone and tablet, which differ in what a tap leads to.
 * The phone list remembers the id from the last bar that reported a selection and can open that
 * secretary's face again on request. The tablet list follows click and dismissal events to keep
 * its selected row right.
 */
#include "view/secretary/SecretaryListInfo.h"

#include "model/SecretaryModelLocator.h"
#include "net/message/data/SecretaryData.h"
#include "shell/events/SecretaryEvents.h"
#include "shell/events/TutorialEvents.h"

SecretaryListInfo::SecretaryListInfo() : SecretaryRows(StaffPage::List) { ins = this; }

void SecretaryListInfo::build() {
    SecretaryRows::build();
    NResponder::add(ApplicationCMD::SHOW_SECRETARY_INFO_FACE, this, &SecretaryListInfo::reopen);
}

Ref<SecretaryBarBase> SecretaryListInfo::makeBar() {
    const auto bar = make<SecretaryInfoBar>();
    // The id is kept rather than the row, because a re-sort can move her to another row.
    bar->selectFn = {this, [this](const SecretaryData* secretary) { lastOpened_ = secretary->id; }};
    return bar;
}

void SecretaryListInfo::filled() { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

void SecretaryListInfo::reopen() {
    // The bar of a secretary scrolled far out of the window is made again as it comes into it.
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    for (int row = 0; row < rowCount(); ++row) {
        const auto secretary = model->getSecretaryData(row);
        // Before the first tap lastOpened_ is empty and equals no id, so the loop ends without
        // opening a face.
        if (!secretary || secretary->id != lastOpened_) continue;
        if (!bars_->row(row)) bars_->scrollTo(row);
        // The row is asked for again after the scroll, and if there is still no bar nothing opens.
        if (const auto bar = cast<SecretaryInfoBar>(bars_->row(row))) bar->showSecretaryInfoFace();
        return;
    }
}

WebSecretaryListInfo::WebSecretaryListInfo() : SecretaryRows(StaffPage::List) {}

void WebSecretaryListInfo::build() {
    SecretaryRows::build();
    NResponder::add(ApplicationCMD::SECRETARY_FIRE_CLICK, this, [this](SecretaryBarBase* bar) { select(bar); });
    NResponder::add(ApplicationCMD::SECRETARY_FIRE_SEC, this, [this](const SecretaryData& secretary) {
        // The selection is cleared only if the dismissed secretary is the one in the selected row.
        const SecretaryBarBase* bar = currentSelectedSecretary();
        if (bar && bar->secretaryData()->id == secretary.id) select(nullptr);
    });
}

Ref<SecretaryBarBase> WebSecretaryListInfo::makeBar() { return make<WebSecretaryInfoBar>(); }
