#pragma once

#include "view/common/frame/BaseFace.h"

class BuzhenSecretaryItemGrid;
class FormationSheet;
class ZhenxingItemGrid;

/// The formation editor on the phone. Each showing asks the server for the formations; the face counts as shown once
/// the first answer of the showing has come.
class BuzhenFace final : public BaseFace {
public:
    static inline Weak<BuzhenFace> ins;
    BuzhenFace();

    bool isShow() const override;

    Ref<ZhenxingItemGrid> firstEmptyItem() const;
    Ref<BuzhenSecretaryItemGrid> firstFreeSecretary() const;
    Ref<FormationSheet> sheet;

private:
    void initFace() override;
    void afterShow() override;
    void drawGrounds();
    void drawn(int placed);
    void goBack();

    bool answered_ = false;

protected:
    void willEnter(bool forward) override;
};
