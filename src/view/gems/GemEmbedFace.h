/*
 * Declares the phone's face around the inlay view, which view() hands out as a plain pointer, null
 * before initFace.
 */
#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/gems/GemEmbedView.h"

class GemEmbedFace final : public BaseFace {
public:
    GemEmbedFace() : BaseFace(FaceType::FACE_GEM_EMBED) {}

    GemEmbedView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<GemEmbedView> view_;

protected:
    void didEnter(bool forward) override;
};
