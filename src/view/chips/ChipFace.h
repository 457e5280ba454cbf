#pragma once

#include "view/chips/ChipTabs.h"
#include "view/common/frame/BaseFace.h"

/// The phone's chip screen: inlay, synthesis and conversion, in three tabs.
class ChipFace final : public BaseFace {
public:
    ChipFace() : BaseFace(FaceType::FACE_CHIP) {}

    ChipTabs* tabs() const { return tabs_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<ChipTabs> tabs_;
};
