/*
 * Puts the own chamber's tabs in a window and passes five kinds of server reply on to them. The
 * window keeps no data itself: each show method hands its reply to the tabs, which pick the view.
 * initPanel must have made the tabs before a reply or clear() arrives.
 */
#include "view/chamber/WebCommercePanel.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "shell/events/ChamberEvents.h"
#include "view/chamber/CommerceTabs.h"

void WebCommercePanel::initPanel() {
    initBackground("web569_457WithTabPanelBg");
    setTitle(tr("commerce"));  // Chamber
    showCloseBtn();
    addFrame(this, "webBlackRectBg", {10, 86, 549, 360});
    tabs = add(make<CommerceTabs>());
    // Added again after the tabs, so that it lies in front of them and stays within reach.
    addChild(closeBtn);
    using namespace ApplicationCMD;
    // Also while it is closed: its views keep the answers for the tab that asked.
    NResponder::add(OWN_CHAMBER_INFO, this, &WebCommercePanel::showCommerceInfo);
    NResponder::add(OWN_CHAMBER_MEMBERS, this, &WebCommercePanel::showMemberList);
    NResponder::add(OWN_CHAMBER_LOG, this, &WebCommercePanel::showDialyInfo);
    NResponder::add(OWN_CHAMBER_ACTIVITIES, this, &WebCommercePanel::showActivityInfo);
    NResponder::add(OWN_CHAMBER_APPLICANTS, this, &WebCommercePanel::showApplicationInfo);
}

void WebCommercePanel::showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) {
    tabs->showCommerceInfo(reply);
}
void WebCommercePanel::showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) {
    tabs->showMemberList(reply);
}
void WebCommercePanel::showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) { tabs->showDialyInfo(reply); }
void WebCommercePanel::showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) {
    tabs->showActivityInfo(reply);
}
void WebCommercePanel::showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) {
    tabs->showApplicationInfo(reply);
}

// Resets the views within the tabs instead of making new ones, so the handlers registered in
// initPanel still find the same object.
void WebCommercePanel::clear() { tabs->reset(); }
