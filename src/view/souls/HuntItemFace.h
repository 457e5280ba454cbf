#pragma once

#include "view/common/frame/BaseFace.h"

class HuntView;

/// The hunt on the phones: a face that asks for the hunt each time it has arrived, with its way back.
class HuntItemFace final : public BaseFace {
public:
    HuntItemFace() : BaseFace(FaceType::FACE_HUNTITEM) {}

    HuntView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<HuntView> view_;
};
