#pragma once

#include "shell/Long.h"
#include "view/secretary/SecretaryRows.h"

/// The player's own secretaries; a tap opens her face.
class SecretaryListInfo final : public SecretaryRows {
public:
    static inline Weak<SecretaryListInfo> ins;
    SecretaryListInfo();

private:
    void build() override;
    Ref<SecretaryBarBase> makeBar() override;
    void filled() override;
    void reopen();

    std::optional<Long> lastOpened_;
};

/// The player's own secretaries; a tap selects her.
class WebSecretaryListInfo final : public SecretaryRows {
public:
    WebSecretaryListInfo();

private:
    void build() override;
    Ref<SecretaryBarBase> makeBar() override;
};
