#pragma once

#include "view/chamber/IChangeCommerceMessage.h"
#include "view/common/frame/BasePanel.h"

class InputField;

/// Edits the own chamber's notice and introduction.
class ChangeCommerceMessageBase : public BasePanel, public IChangeCommerceMessage {
public:
    struct Look {
        const char* background;
        int labelSize, inputSize;
        const char* box;
        Rect notice, introduction;  // the boxes; each label stands over its box
        const char* confirmSkin;
        int confirmSize;  // 0 is the tree's usual
        Point confirm;
    };

    void setData(const std::string& introduction, const std::string& notice) override;

    Ref<InputField> noticeField, introductionField;

protected:
    explicit ChangeCommerceMessageBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_CHANGE_MESSAGE, false), look_(look) {}
    explicit ChangeCommerceMessageBase(Look&&) = delete;
    /// After the edit is sent and the dialog closed.
    virtual void confirmed() {}

private:
    void initPanel() final;
    void confirm();
    void askChamberAgain();

    const Look& look_;
};

/// Asks for the chamber screen again once the edit is sent.
class ChangeCommerceMessagePanel final : public ChangeCommerceMessageBase {
public:
    ChangeCommerceMessagePanel();

private:
    void confirmed() override;
};

class WebChangeCommerceMessage final : public ChangeCommerceMessageBase {
public:
    WebChangeCommerceMessage();
};
