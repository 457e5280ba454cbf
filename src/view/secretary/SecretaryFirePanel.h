/*
 * Declares the fire prompt as a base with all the behaviour and two subclasses that only choose
 * the brackets around the level.
 */
#pragma once

#include "view/secretary/SecretaryPrompt.h"

/// Asks whether to fire a secretary.
class SecretaryFireBase : public SecretaryPrompt {
public:
    void setData(const SecretaryData& secretary) override;

protected:
    /// Takes the brackets that stand around the level.
    SecretaryFireBase(const char* open, const char* close)
        : SecretaryPrompt(PanelType::PANEL_SECRETARY_FIRE), open_(open), close_(close) {}

private:
    void initContent() override;
    void onOk() override;

    // Only the pointers are kept, so the text must outlive the panel, as the subclasses' string
    // literals do.
    const char *open_, *close_;
    Ref<TextField> skill_;
};

class SecretaryFirePanel final : public SecretaryFireBase {
public:
    SecretaryFirePanel() : SecretaryFireBase("（", "）") {}
};

class WebSecretaryFirePanel final : public SecretaryFireBase {
public:
    WebSecretaryFirePanel() : SecretaryFireBase("(", ")") {}
};
