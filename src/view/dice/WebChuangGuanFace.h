#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/dice/DiceBoardView.h"

class Button;

/// The dice board on the tablet and the web: one screen without scrolling that hosts the board's view, and its way
/// back home. Leaving it stops nothing: a walk under way ends out of sight.
class WebChuangGuanFace final : public BaseFace {
public:
    struct Look {
        Point mapAt;
        double backY;
        const DiceBoardView::Look* board;
    };

    WebChuangGuanFace() : BaseFace(FaceType::FACE_CHUANG_GUAN) {}
    DiceBoardView* view() const { return view_; }
    Ref<Button> back;

private:
    static const Look& look();
    void initFace() override;

    Ref<DiceBoardView> view_;
};
