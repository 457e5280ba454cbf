#include "view/chamber/CommerceFace.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/events/ChamberEvents.h"
#include "view/chamber/CommerceList.h"
#include "view/chamber/CommerceTabs.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"

namespace {

// The lists and their controls reach below the common window's picture, which is stretched to hold them.
constexpr const char* panelPicture = "allPanelBg";
constexpr Rect panel{30, 100, 580, 766};
constexpr Rect content{40, 108, 560, 754};  // white texts need the dark ground
constexpr Point backButton{23, 860};

}  // namespace

void CommerceFace::initFace() {
    initBg();
    setTitle(tr("commerce"));  // Chamber
    panel_ = addFrame(this, panelPicture, panel);
    addFrame(this, "blackRectBg", content);
    container = make<CommerceTabs>();
    showBackBtn({this, &CommerceFace::backHandler})->setPosition(backButton.x, backButton.y);
    GameConfig::resetRect(this);
    showFaceUpDown();
    follow();
}

void CommerceFace::follow() {
    using namespace ApplicationCMD;
    NResponder::add(CHAMBER_LIST, this, &CommerceFace::showCommerceList);
    NResponder::add(OWN_CHAMBER_INFO, this, &CommerceFace::showCommerceInfo);
    NResponder::add(OWN_CHAMBER_MEMBERS, this, &CommerceFace::showMemberList);
    NResponder::add(OWN_CHAMBER_LOG, this, &CommerceFace::showDialyInfo);
    NResponder::add(OWN_CHAMBER_ACTIVITIES, this, &CommerceFace::showActivityInfo);
    NResponder::add(OWN_CHAMBER_APPLICANTS, this, &CommerceFace::showApplicationInfo);
}

/// The frame lets go of this face for a new role's; it may still be shown until the next switch, but it follows no
/// answer, so that it sends nothing of its own.
void CommerceFace::clear() { NResponder::remove({.owner = this}); }

void CommerceFace::afterShow() {
    BaseFace::afterShow();
    initBg();
    panel_->setImage(EmbedResource::getEmbedResource(panelPicture));
}

/// The two large pictures go until the face shows again.
void CommerceFace::backHandler() {
    Doors::home(Opening::Move::SlideBack);
    unselectedCheckBox();
    disposePanelCenterBg();
    panel_->setImage(nullptr);
    EmbedResource::disposeResource(panelPicture);
}

void CommerceFace::unselectedCheckBox() {
    if (list) list->untick();
}

void CommerceFace::showCommerceList(const gc::GC_OPEN_COMMERCE_PANEL& reply) {
    container->removeFromParent();
    if (!list) list = make<CommerceList>();
    container->hideAll();
    addChildAt(list, childIndex(backBtn));
    list->setData(reply);
}

CommerceTabs* CommerceFace::chamberMode() {
    if (list) list->removeFromParent();
    if (!container->parent()) addChildAt(container, childIndex(backBtn));
    return container.get();
}

void CommerceFace::showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) {
    chamberMode()->showCommerceInfo(reply);
}
void CommerceFace::showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) {
    chamberMode()->showMemberList(reply);
}
void CommerceFace::showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) {
    chamberMode()->showDialyInfo(reply);
}
void CommerceFace::showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) {
    chamberMode()->showActivityInfo(reply);
}
void CommerceFace::showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) {
    chamberMode()->showApplicationInfo(reply);
}
