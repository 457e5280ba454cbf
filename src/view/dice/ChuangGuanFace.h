#pragma once

#include "view/common/frame/BaseFace.h"

class DiceBoardView;

/// The dice board on the phones: a face that hosts the board's view, scaled to the device, whose walk and roll stop
/// as another face replaces it and takes it off the stage.
class ChuangGuanFace final : public BaseFace {
public:
    ChuangGuanFace() : BaseFace(FaceType::FACE_CHUANG_GUAN) {}

    DiceBoardView* view() const { return view_; }

private:
    void initFace() override;

    Ref<DiceBoardView> view_;
};
