#pragma once

#include "net/message/data/PrizeData.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"
#include "view/mall/SignInDayRow.h"

class Scroller;
class TextField;

/// The attendance window: the rules of the sign-in cycle and its days. It asks for nothing: the server sends the days
/// whenever they change, and the window shows the latest.
class SignInPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Rect rulesCaption, rules;
        int rulesLabelId, signLabelId;
        RowLook days;
        Point daysPlace;
        int textSize;
        Color ink;
        bool raisesDataGot;
        bool stepArrows;  // arrows beside the strip move it by one day
        Point leftArrow, rightArrow;
    };

    void setData(const std::string& rules, const std::vector<SignInPrizeInfo>& days);
    /// For the tutorial; empty before the first days.
    Ref<Button> firstItemSignBtn() const;

protected:
    SignInPanelBase(Look&&) = delete;
    explicit SignInPanelBase(const Look& look) : BasePanel(PanelType::PANEL_SIGN_IN, false), look_(look) {}

private:
    void initPanel() final;
    void stepDays(int by);
    void filled();

    const Look& look_;
    std::vector<SignInPrizeInfo> days_;
    Ref<TextField> rules_;
    Ref<Scroller> rulesView_;
    Ref<RowList<SignInDayRow>> rows_;
};

class SignInPanel final : public SignInPanelBase {
public:
    static inline Weak<SignInPanel> ins;
    SignInPanel();
};

class WebSignInPanel final : public SignInPanelBase {
public:
    static inline Weak<WebSignInPanel> ins;
    WebSignInPanel();
};
