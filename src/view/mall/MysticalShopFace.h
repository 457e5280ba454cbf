#pragma once

#include "view/common/frame/BaseFace.h"

class MysteryShopView;

/// The mystery shop of the phone, a face of its own; its back button leads home.
class MysticalShopFace final : public BaseFace {
public:
    static inline Weak<MysticalShopFace> ins;
    MysticalShopFace() : BaseFace(FaceType::FACE_MYSTICAL_SHOP) { ins = this; }

    MysteryShopView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<MysteryShopView> view_;
};
