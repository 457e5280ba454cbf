#pragma once

#include "view/common/frame/BaseFace.h"

class HuntView;

/// The hunt on the phones: a face that asks for the hunt each time it has arrived, with its way back.
class HuntItemFace final : public BaseFace {
public:
    HuntItemFace() : BaseFace(FaceType::FACE_HUNTITEM) {}

    HuntView* view() const { return view_; }

    /// The frame of the hunted souls, on the canvas: a found soul's line stays within it.
    static constexpr Rect bagBox{160, 131, 458, 686};

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<HuntView> view_;
};
