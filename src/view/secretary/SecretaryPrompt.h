#pragma once

#include "shell/Long.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/contracts/SecretaryScreens.h"

class GameImage;

/// A question about one secretary, under her head and name.
class SecretaryPrompt : public PromptPanel, public ISecretaryScreen {
public:
    static void open(PanelType key, const SecretaryData& secretary);
    ~SecretaryPrompt() override;

    void setData(const SecretaryData& secretary) override;

protected:
    explicit SecretaryPrompt(PanelType type);
    void initContent() override;

    Long secretaryId_;
    Ref<TextField> name_;

private:
    Ref<GameImage> head_;
};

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
    static inline Weak<SecretaryHirePanel> ins;
    SecretaryHirePanel() { ins = this; }
};

class WebSecretaryHirePanel final : public SecretaryHireBase {
public:
    static inline Weak<WebSecretaryHirePanel> ins;
    WebSecretaryHirePanel() { ins = this; }
};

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
