#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"

class Bitmap;
class TreasuresView;

/// The chamber dice on the phones: a face with its own background, which a shake rolls while it shows.
class TreasuresFace final : public BaseFace {
public:
    TreasuresFace() : BaseFace(FaceType::FACE_COMMERCE_TREASURE) {}
    void close() override;
    TreasuresView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;

    Ref<Bitmap> background_;
    Ref<TreasuresView> view_;
};

/// The chamber dice on the tablet and the web: a window, "Fortunate".
class WebTreasuresPanel final : public BasePanel {
public:
    WebTreasuresPanel() : BasePanel(PanelType::PANEL_COMMERCE_TREASURES, false) {}
    void show() override;
    void close() override;
    TreasuresView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<TreasuresView> view_;
};
