#pragma once

#include "net/message/data/ActivityData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/events/IActivity1111Panel.h"

class Button;
class TextField;

/// An offer of the discount festival: its name and description, and the way to the place it names.
class DiscountRow final : public Sprite {
public:
    struct Look {
        Size size;
        const char* plate;  // or none
        int textSize;
        bool goButton;  // a "Go to" button, else a link after the text
        Color nameInk;
    };

    explicit DiscountRow(const Look& look) : look_(look) {}
    explicit DiscountRow(Look&&) = delete;
    /// None hides the row.
    void setData(const DiscountRateInfo* offer);

    Ref<Button> goBtn;
    Ref<TextField> text, linkTxt;

private:
    void build() override;

    const Look& look_;
    std::string activityUi_;
};

/// The discount festival: the server's title and its offers, each leading where it names.
class Activity1111PanelBase : public BasePanel, public IActivity1111Panel {
public:
    static constexpr int madeAtOnce = 18;

    struct Look {
        const char* background;
        DiscountRow::Look row;
        double pitch;
        int rowsInView;
        Point rowsPlace;
        const char* innerFrame;  // around the rows, or none
    };

    void setData(const std::string& title, const std::vector<DiscountRateInfo>& offers) override;

    Ref<RowList<DiscountRow>> rows;

protected:
    explicit Activity1111PanelBase(const Look& look) : BasePanel(PanelType::PANEL_1111_ACTIVITY, false), look_(look) {}
    explicit Activity1111PanelBase(Look&&) = delete;

private:
    void initPanel() final;

    const Look& look_;
    std::vector<DiscountRateInfo> offers_;
};

class Activity1111Panel final : public Activity1111PanelBase {
public:
    Activity1111Panel();
};

class WebActivity1111Panel final : public Activity1111PanelBase {
public:
    WebActivity1111Panel();
};
