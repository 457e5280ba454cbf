#pragma once

#include "view/common/frame/BasePanel.h"

class ButtonWithTips;
class MoneyItem;

/// The small prompt of the spending guide that shows the player's strength beside a button that buys more. It belongs
/// to no registry: it shows over the window that opened it, which stays open beneath.
class GetTiliSmallMsgPanelBase : public BasePanel {
public:
    struct Look {
        const char* background;
        Rect firstLine;
        double secondLineY, plusGap;
        const char *okSkin, *plusSkin;
        Point ok;
        int textSize;
    };

    /// The prompt of the running tree, made on first use.
    static GetTiliSmallMsgPanelBase* instance();
    /// Shows the prompt over the screen, as the spending guide does: it has no key, nor a door. Its buttons close it,
    /// and so does `shut`.
    static void open() { instance()->showItself(); }
    static void shut() { instance()->close(); }
    ButtonWithTips* plusButton() const { return plus_; }

protected:
    /// Shows the strength of this moment, which it does not follow while it is open.
    void willShow() override;
    GetTiliSmallMsgPanelBase(Look&&) = delete;
    explicit GetTiliSmallMsgPanelBase(const Look& look) : BasePanel(PanelType::NONE, false), look_(look) {}

private:
    void initPanel() override;
    void buy();

    const Look& look_;
    Ref<TextField> caption_;
    Ref<MoneyItem> strength_;
    Ref<ButtonWithTips> plus_;
};

class GetTiliSmallMsgPanel final : public GetTiliSmallMsgPanelBase {
public:
    GetTiliSmallMsgPanel();
};

class WebGetTiliSmallMsgPanel final : public GetTiliSmallMsgPanelBase {
public:
    WebGetTiliSmallMsgPanel();
};
