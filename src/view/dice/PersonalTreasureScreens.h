#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"

class Bitmap;
class PersonalTreasureView;

/// The personal dice on the phones: a face with its own background, which a shake rolls while it shows.
class PersonalTreasureFace final : public BaseFace {
public:
    PersonalTreasureFace() : BaseFace(FaceType::FACE_PERSONAL_TREASURE) {}
    void close() override;
    PersonalTreasureView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;

    Ref<Bitmap> background_;
    Ref<PersonalTreasureView> view_;
};

/// The personal dice on the tablet and the web: a window, "Earn More".
class WebPersonalTreasurePanel final : public BasePanel {
public:
    WebPersonalTreasurePanel() : BasePanel(PanelType::PANEL_PERSONAL_TREASURES, false) {}
    void show() override;
    void close() override;
    PersonalTreasureView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<PersonalTreasureView> view_;
};
