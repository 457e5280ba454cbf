/*
 * Declares the hire prompt as a base with all the behaviour and two subclasses that only record
 * their latest instance.
 */
#pragma once

#include "view/secretary/SecretaryPrompt.h"

/// Asks whether to hire a candidate, with her abilities and what she costs.
class SecretaryHireBase : public SecretaryPrompt {
public:
    void setData(const SecretaryData& candidate) override;

protected:
    SecretaryHireBase() : SecretaryPrompt(PanelType::PANEL_SECRETARY_HIRE) {}

private:
    void initContent() override;
    void onOk() override;

    Ref<TextField> abilities_, terms_;
};

class SecretaryHirePanel final : public SecretaryHireBase {
public:
    // Weak, so it does not keep a panel alive; expect null when there is none.
    static inline Weak<SecretaryHirePanel> ins;
    SecretaryHirePanel() { ins = this; }
};

class WebSecretaryHirePanel final : public SecretaryHireBase {
public:
    static inline Weak<WebSecretaryHirePanel> ins;
    WebSecretaryHirePanel() { ins = this; }
};
