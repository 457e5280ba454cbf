#pragma once

#include "view/common/frame/BasePanel.h"
#include "view/contracts/INewFunctionPanel.h"

class GameImage;

/// Announces the first of the newly opened functions that wait for their button.
class NewFunctionPanelBase : public BasePanel, public INewFunctionPanel {
public:
    void setData(Callback<> onDone) override;

    Ref<Button> sureBtn;

    /// The picture of what opened while the window is shown, for hints to keep clear of; else null.
    static const Node* shownPicture();

    struct Look {
        const char* title;
        double titleMiddle;
        Rect picture;
        const char* buttonSkin;
        int buttonTextSize;   // 0 for the tree's usual size
        double buttonMiddle;  // below the picture
    };

protected:
    NewFunctionPanelBase() : BasePanel(PanelType::PANEL_NEWFUNCBTN, /*tapClose=*/false) { made_ = this; }
    void layOut(const Look& look);
    virtual void closedByPlayer() { onDone_(); }

    Ref<GameImage> picture_;

private:
    void confirm();

    static inline Weak<NewFunctionPanelBase> made_;  // a tree registers one

    Callback<> onDone_;
};

class NewFunctionBtnPanel final : public NewFunctionPanelBase {
public:
    static inline Weak<NewFunctionBtnPanel> ins;
    NewFunctionBtnPanel() { ins = this; }

private:
    void initPanel() override;
    void closedByPlayer() override;
};

class WebNewFuncBtnPanel final : public NewFunctionPanelBase {
    void initPanel() override;
};
