#pragma once

#include "view/common/prompts/PromptPanel.h"

class InputField;
namespace gc {
struct GC_WITHDRAW_ONEKEY_SPECIAL;
}

/// Speed collections in bulk. The server prices the count at every edit.
class BulkCollectionBase : public PromptPanel {
public:
    void showPanelMsg(const gc::GC_WITHDRAW_ONEKEY_SPECIAL& offer);

protected:
    struct Look {
        int textSize;
        Rect left, input, price;
    };

    BulkCollectionBase() : PromptPanel(PanelType::PANEL_PI_LIANG_LING_QUE) {}
    void layOut(const Look& look);

private:
    void onOk() override;
    void countEdited();

    Ref<TextField> left_, price_;
    Ref<InputField> count_;
    int collectionsLeft_ = 0;
};

class PiLiangLingQue final : public BulkCollectionBase {
    void initContent() override { layOut({24, {40, 20, 420, 34}, {185, 88, 130, 40}, {40, 166, 420, 70}}); }
};

class WebPiLiangLingQue final : public BulkCollectionBase {
    void initContent() override { layOut({13, {20, -14, 240, 20}, {100, 20, 80, 24}, {20, 60, 240, 40}}); }
};
