/*
 * Declares the speed collection window: the base holds the widgets and handles offers, while the
 * two final classes add a background, a title and a look. Each final class also records its latest
 * instance in a static pointer.
 */
#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/company/ISpeedCollection.h"

namespace gc {
struct GC_WITHDRAW_SPECIAL;
}

/// Speed collection: revenue at once, for diamonds. The server opens, refills and closes it.
class SpeedCollectionBase : public BasePanel, public ISpeedCollection {
public:
    void updateMsg(const gc::GC_WITHDRAW_SPECIAL& offer) override;

    // Public, unlike the bulk button, so code outside can reach it. It is empty until layOut has
    // run.
    Ref<Button> getBtn;

    struct Look {
        const char *frame, *picture, *buttonSkin;
        int textSize;
        Rect frameBox, offer;
        double buttonsY;
    };

protected:
    SpeedCollectionBase() : BasePanel(PanelType::PANEL_JIA_JI_LING_QUE, false) {}
    void layOut(const std::string& title, const Look& look);

private:
    // Shows or hides the bulk button and moves the other to suit.
    void offerBulk(bool offered);
    void closedByServer();

    Ref<TextField> offer_;
    Ref<Button> bulk_;
};

class JiaJiLingQuePanel final : public SpeedCollectionBase {
public:
    // Set by the constructor, so a newer window replaces an older one here. Being weak, it does
    // not keep the window alive.
    static inline Weak<JiaJiLingQuePanel> ins;
    JiaJiLingQuePanel() { ins = this; }

private:
    void initPanel() override;
};

class WebJiaJiLingQuePanel final : public SpeedCollectionBase {
public:
    static inline Weak<WebJiaJiLingQuePanel> ins;
    WebJiaJiLingQuePanel() { ins = this; }

private:
    void initPanel() override;
};
