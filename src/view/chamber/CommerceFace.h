#pragma once

#include "view/chamber/ICommerceScreen.h"
#include "view/common/frame/BaseFace.h"

class CommerceList;
class CommerceTabs;
class NineSlice;

/// The phone's chamber: the list of chambers, or the own chamber under its tabs, as the server's last answer says.
class CommerceFace final : public BaseFace, public ICommerceScreen {
public:
    CommerceFace() : BaseFace(FaceType::FACE_COMMERCE) {}

    void showCommerceList(const gc::GC_OPEN_COMMERCE_PANEL& list);
    void showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) override;
    void showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) override;
    void showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) override;
    void showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) override;
    void showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) override;
    /// Unticks the list's applied-only box; nothing is sent.
    void unselectedCheckBox();
    void clear() override;

    Ref<CommerceTabs> container;
    Ref<CommerceList> list;

private:
    void initFace() override;
    /// The chamber's answers reach this face, shown or not.
    void follow();
    void afterShow() override;
    void backHandler();
    /// Chamber mode: the list goes and the tabs come.
    CommerceTabs* chamberMode();

    Ref<NineSlice> panel_;
};
