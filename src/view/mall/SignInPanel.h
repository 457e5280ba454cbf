#pragma once

#include "net/message/data/PrizeData.h"
#include "view/mall/DayStripPanel.h"
#include "view/mall/ISignInPanel.h"
#include "view/mall/SignInDayRow.h"

class Scroller;
class TextField;

/// The attendance window: the rules of the sign-in cycle above its days, of which it shows the latest.
class SignInPanelBase : public DayStripPanel<SignInDayRow>, public ISignInPanel {
public:
    struct Look {
        DayStripPanel::Look strip;
        Rect rulesCaption, rules;
        int rulesLabelId, signLabelId;
        bool plainCaption;  // "Rules" stands as a plain field, where its band holds one
    };

    void setData(const std::string& rules, const std::vector<SignInPrizeInfo>& days) override;
    /// For the tutorial; empty before the first days.
    Ref<Button> firstItemSignBtn() const { return firstDayButton(); }
    /// "Rules", over the rules.
    TextField* rulesCaption() const { return rulesCaption_; }

protected:
    SignInPanelBase(Look&&) = delete;
    explicit SignInPanelBase(const Look& look);

private:
    void addHead() override;
    Ref<SignInDayRow> makeDay() override;
    void fillDay(SignInDayRow& day, int index) override;

    const Look& look_;
    std::vector<SignInPrizeInfo> days_;
    Ref<TextField> rulesCaption_, rules_;
    Ref<Scroller> rulesView_;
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
