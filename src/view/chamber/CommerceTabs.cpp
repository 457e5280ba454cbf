#include "view/chamber/CommerceTabs.h"

#include <algorithm>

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
    const char *selected, *unselected;
    const char* infoLabel;
};

const Look phoneLook{
    .tabs = {.width = 104, .height = 52, .gap = 0, .textSize = 24},
    .place = {60, 108},
    .selected = "commerceTabSelected",
    .unselected = "commerceTabUnselected",
    .infoLabel = "message",  // Info
};
const Look tabletLook{
    .tabs = {.width = 96, .height = 30, .gap = 4},
    .place = {20, 48},
    .selected = "webTapBarSelected",
    .unselected = "webTapbarUnselected",
    .infoLabel = "commerce_message",  // Info
};
const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

constexpr int fourTabs = 1, memberTabs[] = {2, 3};

}  // namespace

void CommerceTabs::build() { makeTabs(); }

void CommerceTabs::makeTabs() {
    const Look& own = look();
    if (tabs) removeChild(tabs);
    tabs = add(TapBar::create({this, &CommerceTabs::selected}, own.tabs), own.place);
    tabs->setTapItemSkin(own.selected, own.unselected);
}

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
View* CommerceTabs::showView(Ref<View>& view, Tab tab) {
    const bool fresh = !view;
    if (fresh) view = make<View>();
    if (GameConfig::isPhone()) {
        hideAll();
        add(view);
    } else if (fresh && tab == Info) {
        // Later answers fill it where it is: off the window while another tab is shown.
        add(view);
    }
    return view.get();
}

template <class View>
View* CommerceTabs::openedView(const Ref<View>& view, const char* what) {
    if (!view) LogManager::getInstance()->printLog(LogLevel::WARN, "chamber answer for a tab never opened", what);
    return view.get();
}

void CommerceTabs::showCommerceInfo(const gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL& reply) {
    showView(info, Info)->setData(reply.chamber);
    applyTag(reply.positionTag);
    if (GameConfig::isPhone() && !tabs->labelArr().empty() && tabs->currentSelectedIndex() != Info)
        tabs->onlySetSelectedTab(Info);
}

void CommerceTabs::showMemberList(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply) {
    if (GameConfig::isPhone()) {
        showView(members, Members)->setData(reply);
    } else if (auto* view = openedView(members, "members")) {
        view->setData(reply);
    } else {
        return;
    }
    applyTag(reply.positionTag);
}

void CommerceTabs::showDialyInfo(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply) {
    if (GameConfig::isPhone()) {
        showView(log, Log)->setData(reply);
    } else if (auto* view = openedView(log, "log")) {
        view->setData(reply);
    } else {
        return;
    }
    applyTag(reply.positionTag);
}

void CommerceTabs::showActivityInfo(const gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL& reply) {
    if (GameConfig::isPhone()) {
        showView(activities, Activities)->setData(reply);
    } else if (auto* view = openedView(activities, "activities")) {
        view->setData(reply);
    } else {
        return;
    }
    applyTag(reply.positionTag);
}

void CommerceTabs::showApplicationInfo(const gc::GC_COMMERCE_APPLICANT_LIST& reply) {
    if (GameConfig::isPhone()) {
        showView(applications, Applications)->setData(reply);
    } else if (auto* view = openedView(applications, "applications")) {
        view->setData(reply);
    } else {
        return;
    }
    applyTag(reply.positionTag);
}

void CommerceTabs::hideAll() {
    for (const Tab tab : {Info, Members, Log, Activities, Applications}) {
        if (Sprite* shown = view(tab)) shown->removeFromParent();
    }
    if (info) info->clear();
    if (log) log->clear();
    if (activities) activities->clear();
}

void CommerceTabs::reset() {
    for (const Tab tab : {Info, Members, Log, Activities, Applications}) {
        if (Sprite* shown = view(tab)) shown->removeFromParent();
    }
    if (info) info->clear();
    if (members) members->clear();
    if (log) log->clear();
    if (activities) activities->clear();
    if (applications) applications->clear();
    positionTag = -1;
    makeTabs();
}

void CommerceTabs::selected(int index) {
    const auto tab = Tab(index);
    if (!GameConfig::isPhone()) {
        for (const Tab each : {Info, Members, Log, Activities, Applications}) {
            if (Sprite* shown = view(each)) shown->removeFromParent();
        }
        if (info) info->clear();
        if (members) members->clear();
        if (log) log->clear();
        if (activities) activities->clear();
        if (applications) applications->clear();
    }
    const auto open = [&]<class View>(Ref<View>& view) {
        if (!view) view = make<View>();
        if (!GameConfig::isPhone()) add(view);
    };
    switch (tab) {
        case Info: open(info); return CommerceCGMessage::CG_SHOW_SELF_COMMERCE_INFO_PANEL();
        case Members:
            open(members);
            return GameConfig::isPhone() ? members->applyMsg()
                                         : CommerceCGMessage::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL(0);
        case Log:
            open(log);
            return GameConfig::isPhone() ? log->applyMsg() : CommerceCGMessage::CG_SHOW_SELF_COMMERCE_LOG_PANEL(0);
        case Activities: open(activities); return CommerceCGMessage::CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL();
        case Applications:
            open(applications);
            return GameConfig::isPhone() ? applications->applyMsg() : CommerceCGMessage::CG_SELF_COMMERCE_APPLY_LIST(0);
    }
}

void CommerceTabs::applyTag(int tag) {
    if (tag == positionTag) return;
    positionTag = tag;
    std::vector<std::string> labels{tr(look().infoLabel), tr("member"), tr("dialy"),
                                    tr("activity")};  // Info, Mem., Log, Event
    if (tag == fourTabs) return tabs->setBarData(labels);
    if (std::ranges::find(memberTabs, tag) == std::end(memberTabs)) return;
    labels.push_back(tr("apply"));  // Apply
    tabs->setBarData(labels);
}
