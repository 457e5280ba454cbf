#pragma once

#include "view/login/LoginPrompt.h"

/// Tells that this client is no longer supported, and offers the download page.
class UpdataVersionPanelBase : public LoginPrompt {
protected:
    UpdataVersionPanelBase(const Wording& wording, Callback<> onCancel);

private:
    void openDownloadPage();
    void cancel();

    Callback<> onCancel_;
};

class UpdataVersionPanel final : public UpdataVersionPanelBase {
public:
    explicit UpdataVersionPanel(Callback<> onCancel = {}) : UpdataVersionPanelBase({24, 320}, std::move(onCancel)) {}
};

class IpadUpdataVersionPanel final : public UpdataVersionPanelBase {
public:
    explicit IpadUpdataVersionPanel(Callback<> onCancel = {})
        : UpdataVersionPanelBase({14, 220}, std::move(onCancel)) {}
};
