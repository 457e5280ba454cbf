#pragma once

#include "view/chamber/IDismissCommerce.h"
#include "view/common/frame/BasePanel.h"

class Button;
class TextField;
namespace gc {
struct GC_SHOW_DISMISS_COMMERCE_DLG;
}

/// The server's question whether to dismiss the own chamber, with the time that the dismissal would take. However
/// it closes, the chamber screen is asked for again.
class DismissCommerceBase : public BasePanel, public IDismissCommerce {
public:
    struct Look {
        bool prompt;  // the prompt's background and picture buttons; else a window with a close button
        int titleSize, textSize;
        Rect question, rules;
        const char* rulesBox;  // with the caption "Info:" over the rules, or none
        Rect box;
        double rulesLeading;
        Point cancel, ok;
    };

    void setData(const gc::GC_SHOW_DISMISS_COMMERCE_DLG& question) override;

    Ref<Button> okButton, cancelButton;

protected:
    void willClose() override;
    void didClose() override;
    explicit DismissCommerceBase(const Look& look) : BasePanel(PanelType::PANEL_COMMERCE_DISMISS, false), look_(look) {}
    explicit DismissCommerceBase(Look&&) = delete;

private:
    void initPanel() final;
    void answer(const char* choice);

    const Look& look_;
    std::string tag_;
    bool wasShown_ = false;  // as the last close began
    Ref<TextField> question_, rules_;
};

class DismissCommercePanel final : public DismissCommerceBase {
public:
    DismissCommercePanel();
};

/// Its close button leaves the question unanswered.
class WebDismissCommercePanel final : public DismissCommerceBase {
public:
    WebDismissCommercePanel();
};
