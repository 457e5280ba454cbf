/*
 * Switches between the five views of the own chamber, and routes each server reply to the view it
 * belongs to. A tap goes through selected, which makes the view if needed and sends the request;
 * the reply comes back through fill, which picks the view, gives it the data and then applies the
 * position tag to the tab labels. The field tabShowsAtOnce decides whether the view goes on show
 * at the tap or at the reply. Views are made on first need and then kept, so a null Ref means one
 * not needed so far.
 */
#include "view/chamber/CommerceTabs.h"

#include <algorithm>

#include "components/Pick.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "view/chamber/CommerceActivityInfo.h"
#include "view/chamber/CommerceApplicationInfo.h"
#include "view/chamber/CommerceDialyInfo.h"
#include "view/chamber/CommerceInfo.h"
#include "view/chamber/CommerceMembersInfo.h"

namespace {

struct Look {
    TabOptions tabs;
    Point place;
    const char *selected, *unselected;  // none for the tab bar's own
    const char* infoLabel;
    // The tablet's tab empties every view and shows its own at once, asking for its first page; an answer fills the
    // view of its tab only. The phone's tab asks for the page in view and keeps the view shown until the answer,
    // which shows its own view whatever tab is marked.
    bool tabShowsAtOnce;
};

const Look phoneLook{
    .tabs = {.width = 104, .height = 52, .gap = 0, .textSize = 24},
    .place = {60, 108},
    .selected = nullptr,  // the tab bar's own
    .unselected = nullptr,
    .infoLabel = "message",  // Info
    .tabShowsAtOnce = false,
};
const Look tabletLook{
    .tabs = {.width = 96, .height = 30, .gap = 4},
    .place = {20, 48},
    .selected = "webTapBarSelected",
    .unselected = "webTapbarUnselected",
    .infoLabel = "commerce_message",  // Info
    .tabShowsAtOnce = true,
};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr int fourTabs = 1, memberTabs[] = {2, 3};
constexpr CommerceTabs::Tab allTabs[] = {CommerceTabs::Info, CommerceTabs::Members, CommerceTabs::Log,
                                         CommerceTabs::Activities, CommerceTabs::Applications};

}  // namespace

void CommerceTabs::build() { makeTabs(); }

// Replaces the bar rather than resetting it; the old one must be removed or both would stay on
// show. The new bar has no labels from here: applyTag supplies them.
void CommerceTabs::makeTabs() {
    const Look& own = look();
    if (tabs) removeChild(tabs);
    tabs = add(TapBar::create({this, &CommerceTabs::selected}, own.tabs), own.place);
    if (own.selected) tabs->setTapItemSkin(own.selected, own.unselected);
}

// Null for a view not made yet, which takeOff relies on to skip it.
Sprite* CommerceTabs::view(Tab tab) {
    switch (tab) {
        case Info: return info.get();
        case Members: return members.get();
        case Log: return log.get();
        case Activities: return activities.get();
        case Applications: return applications.get();
    }
    return nullptr;
}

template <class View>
View* CommerceTabs::answered(Ref<View>& view, Tab tab, const char* what) {
    if (!look().tabShowsAtOnce) {
        if (!view) view = make<View>();
        // Runs before the add, so the answered view ends up alone, and before setData in fill, so
        // the blanking cannot wipe the new data.
        hideAll();
        add(view);
    } else if (!view && tab == Info) {
        // The information opens the window. Later answers fill it where it is: off the window while another tab is
        // shown.
        view = add(make<View>());
    } else if (!view) {
        LogManager::getInstance()->printLog(LogLevel::WARN, "chamber answer for a tab never opened", what);
    }
    return view.get();
}

template <class View, class Data>
void CommerceTabs::fill(Ref<View>& view, Tab tab, const Data& data, int tag, const char* what) {
    View* shown = answered(view, tab, what);
    // A dropped answer leaves the tabs alone too, as its tag is not applied.
    if (!shown) return;
    shown->setData(data);
    applyTag(tag);
    // On the phone an information answer can arrive while another tab is marked, so the mark is
    // moved to match the view now shown. This comes after applyTag, which may have just given the
    // bar its first labels; a bar without labels has no tab to mark.
    if (!look().tabShowsAtOnce && tab == Info && !tabs->labelArr().empty() && tabs->currentSelectedIndex() != Info)
        tabs->onlySetSelectedTab(Info);
}

void CommerceTabs::showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) {
    fill(info, Info, reply.chamber, reply.positionTag, "information");
}
void CommerceTabs::showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) {
    fill(members, Members, reply, reply.positionTag, "members");
}
void CommerceTabs::showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) {
    fill(log, Log, reply, reply.positionTag, "log");
}
void CommerceTabs::showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) {
    fill(activities, Activities, reply, reply.positionTag, "activities");
}
void CommerceTabs::showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) {
    fill(applications, Applications, reply, reply.positionTag, "applications");
}

void CommerceTabs::takeOff() {
    for (const Tab tab : allTabs) {
        if (Sprite* shown = view(tab)) shown->removeFromParent();
    }
}

// Members and applications come off the window but keep their contents, unlike in empty.
void CommerceTabs::hideAll() {
    takeOff();
    if (info) info->clear();
    if (log) log->clear();
    if (activities) activities->clear();
}

void CommerceTabs::empty() {
    takeOff();
    if (info) info->clear();
    if (members) members->clear();
    if (log) log->clear();
    if (activities) activities->clear();
    if (applications) applications->clear();
}

void CommerceTabs::reset() {
    empty();
    // Without this, a next reply with the same tag would return early from applyTag and leave the
    // new bar without labels: tag 2 before the reset and tag 2 after it must count as a change.
    positionTag = -1;
    makeTabs();
}

void CommerceTabs::selected(int index) {
    const bool atOnce = look().tabShowsAtOnce;
    // Has to come before open adds the chosen view, or that view would be taken off again.
    if (atOnce) empty();
    // The view is made here in both trees, because applyMsg is called on it, but only the tablet
    // puts it on show now.
    const auto open = [&]<class View>(Ref<View>& view) -> View& {
        if (!view) view = make<View>();
        if (atOnce) add(view);
        return *view;
    };
    // The paged views send their own request: true asks for the first page, false for the page
    // shown last. The information and the activities have no page to choose, so their requests go
    // out directly.
    switch (Tab(index)) {
        case Info: open(info); return CommerceCGMessage::CG_SHOW_SELF_COMMERCE_INFO_PANEL();
        case Members: return open(members).applyMsg(atOnce);
        case Log: return open(log).applyMsg(atOnce);
        case Activities: open(activities); return CommerceCGMessage::CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL();
        case Applications: return open(applications).applyMsg(atOnce);
    }
}

void CommerceTabs::applyTag(int tag) {
    if (tag == positionTag) return;
    // Recorded even when the tag is none of the known ones. After tag 2, a tag 0 keeps the five
    // labels, and a later 2 sets them again.
    positionTag = tag;
    // The order must follow the Tab enum, since selected casts the bar's index straight to Tab.
    // Applications comes last there, so leaving its label out shifts no other tab.
    std::vector<std::string> labels{tr(look().infoLabel), tr("member"), tr("dialy"),
                                    tr("activity")};  // Info, Mem., Log, Event
    if (tag == fourTabs) return tabs->setBarData(labels);
    if (std::ranges::find(memberTabs, tag) == std::end(memberTabs)) return;
    labels.push_back(tr("apply"));  // Apply
    tabs->setBarData(labels);
}
