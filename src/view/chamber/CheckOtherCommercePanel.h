#pragma once

#include "view/chamber/CommerceButtons.h"
#include "view/chamber/ICheckOtherCommerce.h"
#include "view/common/frame/BasePanel.h"

class TextField;

/// Another chamber: its figures, its introduction and the functions that the server offers for it.
class CheckOtherCommerceBase : public BasePanel, public ICheckOtherCommerce {
public:
    struct Look {
        const char* background;
        int textSize;
        Point left, right;  // the first row of each column
        double rowStep;
        double columnWidth, rightWidth;  // of the left column's rows and of the right's
        double wideWidth;                // of a left row that has no right one beside it
        double introWidth;               // of the introduction's lines
        bool introRunsUnder;             // the first line runs on after its caption, the others from the caption's left
        Point function;
        bool asksChamberOnClose;
    };

    void setData(const SimpleCommerceInfoData& info) override;

protected:
    explicit CheckOtherCommerceBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE, false), look_(look) {}
    explicit CheckOtherCommerceBase(Look&&) = delete;

private:
    void initPanel() final;

    const Look& look_;
    Ref<TextField> name_, level_, exp_, members_, intro_, leader_, rank_;
    Ref<FunctionButtons<CommerceFuncInfoData>> functions_;
};

class CheckOtherCommercePanel final : public CheckOtherCommerceBase {
public:
    CheckOtherCommercePanel();
};

/// Its close asks the server for the chamber screen again.
class WebCheckOtherCommercePanel final : public CheckOtherCommerceBase {
public:
    WebCheckOtherCommercePanel();
};
