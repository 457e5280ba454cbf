#include "view/secretary/SecretaryListInfo.h"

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
    bar->selectFn = {this, [this](SecretaryData* secretary) { lastOpened_ = secretary->id; }};
    return bar;
}

void SecretaryListInfo::filled() { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

void SecretaryListInfo::reopen() {
    for (int row = 0; row < rowCount(); ++row) {
        if (bars_->row(row)->secretaryData()->id == lastOpened_)
            return cast<SecretaryInfoBar>(bars_->row(row))->showSecretaryInfoFace();
    }
}

WebSecretaryListInfo::WebSecretaryListInfo() : SecretaryRows(StaffPage::List) {}

void WebSecretaryListInfo::build() {
    SecretaryRows::build();
    NResponder::add(ApplicationCMD::SECRETARY_FIRE_CLICK, this, [this](SecretaryBarBase* bar) { select(bar); });
    NResponder::add(ApplicationCMD::SECRETARY_FIRE_SEC, this, [this](const SecretaryData& secretary) {
        const SecretaryBarBase* bar = currentSelectedSecretary();
        if (bar && bar->secretaryData()->id == secretary.id) select(nullptr);
    });
}

Ref<SecretaryBarBase> WebSecretaryListInfo::makeBar() { return make<WebSecretaryInfoBar>(); }
