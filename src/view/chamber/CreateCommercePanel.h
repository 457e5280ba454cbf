#pragma once

#include "view/chamber/ICreateCommerce.h"
#include "view/common/prompts/PromptPanel.h"

class InputField;
class TextField;

/// Asks for the name of a new chamber, under what creating one costs.
class CreateCommerceBase : public PromptPanel, public ICreateCommerce {
public:
    struct Look {
        const char* caption;  // a key of the texts
        const char* colon;
        Rect captionBox;
        const char* fieldBox;
        Rect field;
        int fieldSize;
        Color fieldInk;  // on the box
        bool bold;
        int capChars;  // 0: the width cut alone
        Rect cost;
        double costLeading;
    };

    void setData(int cost, const std::string& unusedText) override;

    Ref<InputField> nameField;

protected:
    explicit CreateCommerceBase(const Look& look) : PromptPanel(PanelType::PANEL_COMMERCE_CREATE), look_(look) {}
    explicit CreateCommerceBase(Look&&) = delete;
    /// Whether the name may be sent.
    virtual bool nameReady() { return true; }

private:
    void initContent() final;
    void onOk() final;
    void onCancel() final;
    void holdToWidth();

    const Look& look_;
    Ref<TextField> cost_;
};

/// Sends the name as it stands, an empty one too.
class CreateCommercePanel final : public CreateCommerceBase {
public:
    CreateCommercePanel();
};

/// Asks for a name before it sends one.
class WebCreateCommerce final : public CreateCommerceBase {
public:
    WebCreateCommerce();

private:
    bool nameReady() override;
};
