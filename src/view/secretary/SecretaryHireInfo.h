#pragma once

#include "view/secretary/SecretaryRows.h"

class Button;

/// The candidates, and the button that recruits the selected one.
class SecretaryHireInfo final : public SecretaryRows {
public:
    static inline Weak<SecretaryHireInfo> ins;
    SecretaryHireInfo();

    /// Makes all its bars anew.
    void setData() override;

    Ref<Button> hireBtn;

private:
    void build() override;
    Ref<SecretaryBarBase> makeBar() override;
    void filled() override;
    void recruit();
};

/// The candidates; the window shows the selected one beside them.
class WebSecretaryHireInfo final : public SecretaryRows {
public:
    static inline Weak<WebSecretaryHireInfo> ins;
    WebSecretaryHireInfo();

    Signal<const SecretaryData*> chosen;

private:
    void build() override;
    Ref<SecretaryBarBase> makeBar() override;
    void filled() override;
    void choose(SecretaryBarBase* bar);
};
