/*
 * Switches the secretary window between the owned list and the hire candidates, in a phone and a
 * tablet layout. A tap on the hire tab only sends a request, and the page turns when the
 * candidates arrive, while the owned tab turns at once. Both ways end in showMsgPanel, which
 * refills the owned list only if listRefreshed was set by a change of order or roster. The tablet
 * window wraps that step to keep the detail view, the candidate's card and the equipment bag in
 * agreement with the page.
 */
#include "view/secretary/SecretaryPanel.h"

#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "shell/events/SecretaryEvents.h"
#include "view/secretary/SecretaryHireInfo.h"
#include "view/secretary/SecretaryListInfo.h"
#include "view/secretary/WebSecretaryBagInfo.h"
#include "view/secretary/WebSecretaryHireBar.h"
#include "view/secretary/WebSecretaryInfo.h"

struct SecretaryPanelBase::Look {
    TabOptions tabs;
    const char *selected, *unselected;
    Point tabsPlace, listPlace;
};

namespace {

// These are positions in the label lists given to setBarData, so a change of order there has to be
// made here too.
constexpr int ownedTab = 0, hireTab = 1;
constexpr Point detailPlace{245, 83}, bagPlace{7, 83};

constexpr SecretaryPanelBase::Look secretaryPanelLook{.tabs = {.width = 64, .height = 190, .gap = 8, .vertical = true},
                                                      .selected = "secretaryTabSelected",
                                                      .unselected = "secretaryTabUnselected",
                                                      .tabsPlace = {424, 96},
                                                      .listPlace = {26, 96}};
constexpr SecretaryPanelBase::Look webSecretaryPanelLook{
    .tabs = {.width = 110, .height = 34, .gap = -5, .textSize = 18},
    .selected = "webTapBarSelected",
    .unselected = "webTapbarUnselected",
    .tabsPlace = {14, 46},
    .listPlace = {13, 88}};

}  // namespace

SecretaryPanelBase::SecretaryPanelBase() : BasePanel(PanelType::PANEL_SECRETARY, false) {}

SecretaryPanelBase::~SecretaryPanelBase() = default;

void SecretaryPanelBase::addPages(const Look& look, SecretaryRows* owned, SecretaryRows* candidates) {
    // A new order only marks the owned list as stale. It is refilled the next time that page is
    // shown.
    NResponder::add(ApplicationCMD::SECRETARY_SORT_CHANGED, this, [this] { listRefreshed = true; });
    owned_ = add(Ref<SecretaryRows>(owned), look.listPlace);
    candidates_ = add(Ref<SecretaryRows>(candidates), look.listPlace);
    const auto tapped = [this](int tab) {
        tab == ownedTab ? ownedTabTapped() : SecretaryCGMessage::CG_SECRETARY_HIRED_LIST();
    };
    tabs_ = add(TapBar::create({this, tapped}, look.tabs), look.tabsPlace);
    tabs_->setTapItemSkin(look.selected, look.unselected);
    // The bar starts with the owned tab alone; resetTabBar adds the second.
    tabs_->setBarData({tr(192)});  // OWNED
    // The flag is set before the page is shown, so the list is refilled in this same call. The
    // window also turns to the owned page if the candidates were showing.
    NResponder::add(ApplicationCMD::SECRETARY_ROSTER_CHANGED, this, [this] {
        listRefreshed = true;
        showMsgPanel(StaffPage::List);
    });
    NResponder::add(ApplicationCMD::SECRETARY_CANDIDATES, this, [this] { showMsgPanel(StaffPage::Hire); });
}

void SecretaryPanelBase::resetTabBar() { tabs_->setBarData({tr(192), tr(400)}); }  // OWNED, HIRE

void SecretaryPanelBase::showMsgPanel(StaffPage page) {
    const bool hiring = page == StaffPage::Hire;
    owned_->setVisible(!hiring);
    candidates_->setVisible(hiring);
    tabs_->onlySetSelectedTab(hiring ? hireTab : ownedTab);
    // Candidates are refilled at every showing, without a look at the flag.
    if (hiring) return candidates_->setData();
    // Reads and clears the flag in one step, so coming back from the hire tab with nothing changed
    // keeps the bars as they are.
    if (std::exchange(listRefreshed, false)) owned_->setData();
}

void SecretaryPanel::initPanel() {
    initBackground("questPanelbg");
    showCloseBtn();
    addPages(secretaryPanelLook, make<SecretaryListInfo>(), make<SecretaryHireInfo>());
}

void SecretaryPanel::showHirePanel() { tabs_->selectIndex(hireTab); }

WebSecretaryPanel::WebSecretaryPanel() { ins = this; }
WebSecretaryPanel::~WebSecretaryPanel() = default;

void WebSecretaryPanel::initPanel() {
    initBackground("web569_457WithTabPanelBg");
    setTitle(tr(191));  // Secretary
    showCloseBtn({this, &WebSecretaryPanel::hideBag});
    detail_ = add(make<WebSecretaryInfo>(), detailPlace);
    detail_->emptySlotTapped.connect(this, &WebSecretaryPanel::showBagInfo);
    card_ = add(make<WebSecretaryHireBar>(), detailPlace);
    NResponder::add(ApplicationCMD::SECRETARY_FIRE_CLICK, this, &WebSecretaryPanel::hideSecretaryHireInfo);
    const auto candidates = make<WebSecretaryHireInfo>();
    candidates->chosen.connect(this, &WebSecretaryPanel::setSecretaryHireInfo);
    // addPages selects the first tab, which runs this class's showMsgPanel, and that uses detail_
    // and card_. Both must exist by now.
    addPages(webSecretaryPanelLook, make<WebSecretaryListInfo>(), candidates);
}

void WebSecretaryPanel::ownedTabTapped() {
    showMsgPanel(StaffPage::List);
    HeritageCGMessage::CG_HERITAGE_BUTTON();
}

void WebSecretaryPanel::showMsgPanel(StaffPage page) {
    // Has to be tested before the base call below, which clears the flag.
    if (page == StaffPage::Hire || listRefreshed) hideBag();
    hideSecretaryHireInfo();  // the hire page brings the card back, if it has a candidate
    SecretaryPanelBase::showMsgPanel(page);
    // Follows the base call, so that the selected bar is looked up after the refill has been
    // started.
    if (page == StaffPage::List) refreshSecretaryData();
}

void WebSecretaryPanel::refreshSecretaryData() {
    const SecretaryModelLocator* model = SecretaryModelLocator::getInstance();
    const SecretaryBarBase* bar = owned_->currentSelectedSecretary();
    // The bar may still hold a secretary who has left, so her id is looked up again in the model.
    // If she is gone, or no bar is selected, the first of the list takes her place, and with an
    // empty list nobody is shown.
    Ref<const SecretaryData> secretary = bar ? model->getSecretary(bar->secretaryData()->id) : nullptr;
    if (!secretary) secretary = model->getSecretaryData(0);
    if (secretary != detail_->shown()) hideBag();  // it was opened for another
    secretary ? detail_->setData(*secretary) : detail_->showNobody();
}

void WebSecretaryPanel::setSecretaryHireInfo(const SecretaryData* candidate) {
    // A choice that comes after the player has left the hire page, or when no candidates remain,
    // must not cover the detail view.
    if (SecretaryModelLocator::getInstance()->secretaryHireNumber() == 0 || !candidates_->visible()) return;
    card_->setData(candidate);
    card_->setVisible(true);
    detail_->setVisible(false);
}

void WebSecretaryPanel::hideSecretaryHireInfo() {
    card_->setVisible(false);
    detail_->setVisible(true);
}

void WebSecretaryPanel::showBagInfo(Long secretaryId) {
    // The bag view is made on the first request and reused afterwards, which is why hideBag has to
    // allow for its absence.
    if (!bag_) bag_ = add(make<WebSecretaryBagInfo>(), bagPlace);
    bag_->openFor(secretaryId);
}

void WebSecretaryPanel::hideBag() {
    if (bag_) bag_->hide();
}
