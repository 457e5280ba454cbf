/*
 * Switches one window between a VIP page and a pack page and passes the server's answers to them.
 * A tap and setCurrentTapIndex both end in choose, which notes the tab, shows its page and sends
 * its requests. Answers come in through NResponder or showPresentList. vip_ and packs_ hold the
 * pages while they are off the screen, so a hidden page is still updated. clear drops both and
 * begins again with the packs.
 */
#include "view/mall/MallPanel.h"

#include "components/Pick.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/MallEvents.h"
#include "shell/events/RewardEvents.h"
#include "view/mall/PresentBag.h"
#include "view/mall/VipPanel.h"

namespace {

bool phoneHasTabs() { return GameConfig::showVip != 0; }
struct Tabs {
    bool whateverTheVip;  // the web shows its tabs even where VIP is hidden
};
constexpr Tabs ipadTabs{.whateverTheVip = false}, webTabs{.whateverTheVip = true};
const Tabs& tabsLook() { return pickByTablet(ipadTabs, webTabs); }
bool tabletHasTabs() { return GameConfig::showVip != 0 || tabsLook().whateverTheVip; }

constexpr MallPanelBase::Look phoneLook{
    .background = "panel520_660Bg",
    .titleId = 20299,  // Recharge Pack
    .vipLabel = "VIP",
    .vipLabelId = 0,
    .tabs = {120, 44},
    .tabsPlace = {30, 80},
    .pagePlace = {20, 134},
    .selectedTab = "jingjichangSelected",
    .unselectedTab = "jingjichangUnselected",
    .repeatsChosenTab = true,
    .hasTabs = &phoneHasTabs,
};
constexpr MallPanelBase::Look tabletLook{
    .background = "web569_457WithTabPanelBg",
    .titleId = 0,
    .vipLabel = "",
    .vipLabelId = 13,  // VIP Intro
    .tabs = {120, 34},
    .tabsPlace = {22, 44},
    .pagePlace = {16, 84},
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .repeatsChosenTab = false,
    .hasTabs = &tabletHasTabs,
};

constexpr int packLabel = 175;  // Pack

}  // namespace

void MallPanelBase::initPanel() {
    initBackground(look_.background);
    if (look_.titleId != 0) setTitle(tr(look_.titleId));
    showCloseBtn();
    addTabs();
    NResponder::add(ApplicationCMD::VIP_PANEL_INFO, this, &MallPanelBase::takeVipRecord);
    NResponder::add(ApplicationCMD::PRIZE_TAKEN, this, &MallPanelBase::prizeTaken);
    // Goes round choose, so chosen_ stays 0 and the requests of the packs' tab are not sent yet.
    showPage(ensurePacks());
}

void MallPanelBase::addTabs() {
    if (tabs_) tabs_->removeFromParent();
    tabs_ = nullptr;
    // Asked anew at each call, so clear also picks up a changed showVip. Without tabs, tabs_ stays
    // null, which setCurrentTapIndex and showVipPanel check.
    if (!look_.hasTabs()) return;
    tabs_ = add(TapBar::create({this, &MallPanelBase::tapTab}, look_.tabs), look_.tabsPlace);
    tabs_->setTapItemSkin(look_.selectedTab, look_.unselectedTab);
    const std::string vipLabel = look_.vipLabelId != 0 ? tr(look_.vipLabelId) : look_.vipLabel;
    // The order of the labels must match vipTab and packTab, since tapTab works out the tab from
    // the position.
    tabs_->setBarData({vipLabel, tr(packLabel)}, -1);
}

/// A tap on the chosen tab does nothing.
void MallPanelBase::tapTab(int position) {
    // The bar counts from 0 and the tabs from 1: position 1 is packTab, 2.
    if (position + 1 != chosen_) choose(position + 1);
}

void MallPanelBase::setCurrentTapIndex(int index) {
    if (!tabs_ || (index != vipTab && index != packTab)) return;
    // The phone goes on and sends the tab's requests again; the tablet stops here.
    if (index == chosen_ && !look_.repeatsChosenTab) return;
    tabs_->onlySetSelectedTab(index - 1);
    choose(index);
}

void MallPanelBase::showVipPanel() {
    // The test of chosen_ is needed for the phone, where setCurrentTapIndex would ask again for a
    // VIP page already chosen.
    if (tabs_ && chosen_ != vipTab) setCurrentTapIndex(vipTab);
}

void MallPanelBase::choose(int tab) {
    chosen_ = tab;
    if (tab == vipTab) {
        // The page is made before the request goes out, as takeVipRecord passes the answer only to
        // pages that exist.
        if (!vip_) vip_ = makeVipPage();
        showPage(vip_);
        HumanCGMessage::CG_SHOW_CHARGE_PANEL();
    } else {
        showPage(ensurePacks());
        PrizeCGMessage::CG_PRIZE_LIST();
        askPacks();
    }
}

void MallPanelBase::showPage(Node* page) {
    for (Node* other : {static_cast<Node*>(vip_.get()), static_cast<Node*>(packs_.get())}) {
        // Taking a page off does not destroy it, since vip_ or packs_ still holds it.
        if (other && other != page) other->removeFromParent();
    }
    addChild(page);
    page->setPosition(look_.pagePlace);
}

PresentBagBase* MallPanelBase::ensurePacks() {
    if (!packs_) packs_ = makePackView();
    return packs_;
}

void MallPanelBase::showPresentList(const std::vector<UserPrizeInfoData>& list) {
    // Must be read before ensurePacks, which sets packs_. A list that comes before the first page
    // and before a choice of tab has to put the page up itself.
    const bool fresh = !packs_;
    ensurePacks()->setData(list);
    if (fresh && chosen_ == 0) showPage(packs_);
}

void MallPanelBase::takeVipRecord(const gc::GC_SHOW_CHARGE_PANEL& info) {
    // One record can serve both pages, whichever of them is on the screen.
    if (packs_) vipArrived(info);
    if (vip_) vip_->setData(info);
}

void MallPanelBase::prizeTaken(int uniqueId) {
    if (packs_) packs_->getPrizeSucceed(uniqueId);
}

void MallPanelBase::clear() {
    for (Node* page : {static_cast<Node*>(vip_.get()), static_cast<Node*>(packs_.get())}) {
        if (page) page->removeFromParent();
    }
    // The pages and the choice are reset before the rebuilding below; otherwise ensurePacks would
    // return the old page.
    vip_ = nullptr;
    packs_ = nullptr;
    chosen_ = 0;
    addTabs();
    showPage(ensurePacks());
}

MallPanel::MallPanel() : MallPanelBase(phoneLook) { ins = this; }
Ref<VipPanelBase> MallPanel::makeVipPage() { return make<VipPanel>(); }
Ref<PresentBagBase> MallPanel::makePackView() { return make<PresentBag>(); }
// The phone's pack page uses the VIP record too. The answer comes back through takeVipRecord to
// vipArrived; the tablet keeps the empty defaults of both hooks.
void MallPanel::askPacks() { HumanCGMessage::CG_SHOW_CHARGE_PANEL(); }
void MallPanel::vipArrived(const gc::GC_SHOW_CHARGE_PANEL& info) {
    // The cast holds because makePackView above makes a PresentBag; the two must change together.
    // takeVipRecord has already ruled out null.
    static_cast<PresentBag*>(packs_.get())->showVipMsg(info);
}

WebMallPanel::WebMallPanel() : MallPanelBase(tabletLook) { ins = this; }
Ref<VipPanelBase> WebMallPanel::makeVipPage() { return make<WebVipPanel>(); }
Ref<PresentBagBase> WebMallPanel::makePackView() { return make<WebPresentBag>(); }
