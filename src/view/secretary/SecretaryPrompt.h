/*
 * Gives prompts about a secretary a common base: callers go through the static open, while
 * subclasses get her id and the name label to build on.
 */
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
