#pragma once

#include "view/login/LoginPrompt.h"

/// Tells that this client is no longer supported, and offers the download page.
class UpdataVersionPanelBase : public LoginPrompt {
protected:
    /// The download page is the entry of the version file that `page` names.
    UpdataVersionPanelBase(const Wording& wording, const char* page, Callback<> onCancel);
    void build() override;

private:
    void openDownloadPage();
    void cancel();

    Wording wording_;
    const char* page_;
    Callback<> onCancel_;
};

class UpdataVersionPanel final : public UpdataVersionPanelBase {
public:
    explicit UpdataVersionPanel(Callback<> onCancel = {})
        : UpdataVersionPanelBase({24, 320}, "iphoneurl", std::move(onCancel)) {}
};

class IpadUpdataVersionPanel final : public UpdataVersionPanelBase {
public:
    explicit IpadUpdataVersionPanel(Callback<> onCancel = {})
        : UpdataVersionPanelBase({14, 220}, "ipadurl", std::move(onCancel)) {}
};
