#pragma once

#include "view/common/frame/BasePanel.h"

/// The pictures of a prompt's two buttons.
struct PromptSkins {
    const char *ok = "promptPanelOK", *cancel = "promptPanelCancel";
};

/// The small dark window that asks one thing, with Cancel on the left and OK on the right. It lays itself out for the
/// tree that runs.
class PromptPanel : public BasePanel {
public:
    Ref<Button> okButton, cancelButton;

protected:
    enum class Buttons { Ok, Cancel, Both };

    explicit PromptPanel(PanelType type, bool tapClose = false, PromptSkins skins = {})
        : BasePanel(type, tapClose), skins_(skins) {}

    /// Adds what stands above the buttons.
    virtual void initContent() = 0;
    virtual void onOk() = 0;
    virtual void onCancel() { close(); }

    /// One button alone stands in the middle.
    void showButtons(Buttons buttons);
    /// White, wrapping text that is centred across the window, its lines this far apart. A size or width of 0 is the
    /// tree's usual one.
    Ref<TextField> addMessage(int size = 0, double width = 0, double leading = 0);
    /// Sets the mark-up, and centres it between these heights; text that needs more room is made smaller.
    static void setMessage(TextField* field, std::string_view markup, double top, double bottom);
    /// Where content begins and ends.
    static double contentTop();
    static double contentBottom();

private:
    void initPanel() final;

    PromptSkins skins_;
};
