#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/contracts/SecretaryScreens.h"

class CultivationSheet;

/// Cultivation on the phone.
class SecretaryTrainFace final : public BaseFace, public ISecretaryScreen {
public:
    static inline Weak<SecretaryTrainFace> ins;
    SecretaryTrainFace();

    void setData(const SecretaryData& secretary) override;
    void disposeBg() override;
    /// The face is replaced after this, and its successor must be the only one to listen.
    void clear() override;

    Ref<Button> peiyangButton, tihuanButton;

private:
    void initFace() override;
    void drawGrounds();
    void goBack();

    Ref<CultivationSheet> sheet_;

protected:
    void willEnter(bool forward) override;
};
