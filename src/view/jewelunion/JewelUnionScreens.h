#pragma once

#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"
#include "view/contracts/IJewelUnion.h"

class JewelUnionView;

/// The jewel alliance on the phones: a face that slides in, with its back button home.
class JewelUnionFace final : public BaseFace, public IJewelUnion {
public:
    JewelUnionFace() : BaseFace(FaceType::FACE_JEWEL_UNION) {}
    void showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) override;
    void showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record) override;
    JewelUnionView* view() const { return view_; }

private:
    void initFace() override;
    void afterShow() override;
    void goBack();

    Ref<JewelUnionView> view_;
};

/// The jewel alliance on the tablet and the web: a window.
class WebJewelUnionPanel final : public BasePanel, public IJewelUnion {
public:
    WebJewelUnionPanel() : BasePanel(PanelType::PANEL_JEWEL_UNION, false) {}
    void showCurrentInfo(const gc::GC_OPEN_JEWELRYALLIANCE& floor) override;
    void showBattleRecords(const gc::GC_JEWELRYALLIANCE_BATTLE& record) override;
    JewelUnionView* view() const { return view_; }

private:
    void initPanel() override;

    Ref<JewelUnionView> view_;

protected:
    void willShow() override;
};
