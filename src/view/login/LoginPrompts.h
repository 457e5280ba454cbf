#pragma once

#include "platform/display/Sprite.h"

/// A small box in the middle of the stage: a text over a row of picture buttons.
class LoginPrompt : public Sprite {
protected:
    struct Wording {
        int size;
        double width;
        bool centred;
    };
    struct Choice {
        const char* skin;
        Callback<> click;
    };

    void addBox(const std::string& text, const Wording& wording, const std::vector<Choice>& choices);
};

/// Says that the server list could not be had.
class RetryBox final : public LoginPrompt {
public:
    RetryBox();
    void show(Callback<> retry);

private:
    Callback<> retry_;
};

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
