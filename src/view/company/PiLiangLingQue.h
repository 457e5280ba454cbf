/*
 * Declares the bulk collection prompt: a base with the count field and its handling, and two final
 * classes that only choose a look.
 */
#pragma once

#include "view/common/prompts/PromptPanel.h"
#include "view/company/IBulkCollection.h"

class InputField;
namespace gc {
struct GC_WITHDRAW_ONEKEY_SPECIAL;
}

/// Speed collections in bulk. The server prices the count at every edit.
class BulkCollectionBase : public PromptPanel, public IBulkCollection {
public:
    void showPanelMsg(const gc::GC_WITHDRAW_ONEKEY_SPECIAL& offer) override;

    struct Look {
        int textSize;
        // Boxes of the remaining count, the typed number and the price line, relative to the
        // content area.
        Rect left, input, price;
    };

protected:
    BulkCollectionBase() : PromptPanel(PanelType::PANEL_PI_LIANG_LING_QUE) {}
    void layOut(const Look& look);

private:
    void onOk() override;
    void countEdited();

    Ref<TextField> left_, price_;
    Ref<InputField> count_;
    // From the latest offer; countEdited lets no larger number stand.
    int collectionsLeft_ = 0;
};

class PiLiangLingQue final : public BulkCollectionBase {
    void initContent() override;
};

class WebPiLiangLingQue final : public BulkCollectionBase {
    void initContent() override;
};
