/*
 * Switches one window between the item bag, the chip bag and the enhancing page, in a phone and a
 * web layout. A tap on a bag's tab shows its grid at once, while a tap on the enhancing tab only
 * sends a request, and the page comes up through showEquipUpgradeInfo. The item grid is made along
 * with the tabs, the other two pages when first needed. Subclasses supply the pages and the
 * window's own buttons, and their initPanel has to call addTabs before the other methods can work.
 */
#include "view/bag/BagAndEquipUpgradePanel.h"

#include "components/Button.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "model/CompanyModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/data/ForgeData.h"
#include "resource/EmbedResource.h"
#include "shell/constants/ConstantType.h"
#include "shell/events/BagEvents.h"
#include "view/bag/BagGrid.h"
#include "view/bag/EquipUpgradeInfo.h"
#include "view/common/frame/MaskLoading.h"

namespace {

using ConstantType::BAGID_1;
using ConstantType::BAGID_7;

// The negative gap makes the tabs overlap: three of them stand 3 * 174 - 2 * 25 = 472 tall.
constexpr TabOptions phoneTabs{.width = 45, .height = 174, .gap = -25, .vertical = true};
constexpr Point phoneTabsPlace{447, 85}, phoneClose{439, 11}, phoneGround{20, 84}, phoneTidy{382, 514},
    phoneInlay{28, 520};
constexpr const char* phoneGroundKey = "beibaoBg";

constexpr TabOptions tabletTabs{.width = 110, .height = 34, .gap = -5};
constexpr Point tabletTabsPlace{4, 61};  // three tabs take 320 of the window's 328

bool enhancingOpen() { return PlayerDataLocator::getInstance()->equipUpgradeBtnOpen(); }

// The order must match the Tab enum, since tapHandler casts the tapped index to it. Enhancing
// comes last, so leaving it out does not shift the other two.
std::vector<std::string> tabLabels(bool withEnhancing) {
    std::vector<std::string> labels{tr(341), tr(20071)};  // Item, Chip
    if (withEnhancing) labels.push_back(tr(409));         // UPG
    return labels;
}

void askForEnhancing() {
    ItemCGMessage::CG_SHOW_EQUIP_ENHANCE_PANEL();
    MaskLoading::awaitReply(MaskLoadingType::EQUIP_UPGRADE_PANEL, {MessageType::GC_SHOW_EQUIP_ENHANCE_PANEL});
}

}  // namespace

BagWindow::BagWindow() : BasePanel(PanelType::PANEL_BAG_EQUIP_UPGRADE, false) {}
BagWindow::~BagWindow() = default;

void BagWindow::addTabs(const TabOptions& options, Point place, const std::string& selected,
                        const std::string& unselected) {
    tabs_ = add(TapBar::create({this, &BagWindow::tapHandler}, options), place);
    tabs_->setTapItemSkin(selected, unselected);
    // The stage and the item grid are made before the bar gets its labels, because tapHandler uses
    // both without a test.
    stage_ = add(make<Sprite>());
    items_ = makeGrid(itemTab);
    tabs_->setBarData(tabLabels(enhancingOpen()));
    NResponder::add(ApplicationCMD::EQUIP_UPGRADE_INFO, this, &BagWindow::handleResponder);
    NResponder::add(ApplicationCMD::EQUIP_LEVELLED_UP, this, &BagWindow::playUpgradeEffect);
    NResponder::add(ApplicationCMD::ONE_TAP_ENHANCING_OPENED, this, &BagWindow::showCheckBox);
    followBag();
}

void BagWindow::followBag() {
    const BagModelLocator* bag = BagModelLocator::getInstance();
    // A whole bag is drawn only into the shown window; `show` draws it otherwise.
    bag->bagReplaced.connect(this, [this] {
        if (inShow()) redraw(BAGID_1);
    });
    bag->chipBagReplaced.connect(this, [this] {
        if (inShow()) redraw(BAGID_7);
    });
    // Unlike a whole bag, a single cell is redrawn even while the window is hidden.
    bag->itemSet.connect(this, [this](int cell) { redraw(BAGID_1, cell); });
    bag->itemRemoved.connect(this, [this](int cell) { redraw(BAGID_1, cell); });
    bag->chipChanged.connect(this, [this](int cell) { redraw(BAGID_7, cell); });
    bag->capacityChanged.connect(this, [this](int bagId) { redraw(bagId); });
}

void BagWindow::willShow() {
    // A whole bag that arrives behind another window is not passed on to the grids.
    items_->refresh();
    // Null until the chip tab has been tapped for the first time.
    if (chips_) chips_->refresh();
}

void BagWindow::didClose() { items_->clearColorRing(); }

void BagWindow::closeButtonTapped() {
    if (enhancing_) enhancing_->cancleAutomic();
}

void BagWindow::tapItem(Event&) {
    if (enhancing_) enhancing_->foldList();
}

void BagWindow::tapHandler(int index) {
    lastTapped_ = Tab(index);
    showButtonsOf(lastTapped_);
    if (lastTapped_ == enhanceTab) return askForEnhancing();  // the page follows with the answer
    // Until this first tap redraw has no chip grid and drops chip changes. Nothing is lost by
    // that, as a grid reads the model when it is drawn.
    if (lastTapped_ == chipTab && !chips_) chips_ = makeGrid(chipTab);
    BagGrid* grid = lastTapped_ == chipTab ? chips_ : items_;
    grid->refresh();
    showPage(grid);
}

void BagWindow::showPage(Node* page) {
    // Pages get a parent only here, so one that has a parent is already on the stage. A page taken
    // off is kept alive by the window's own Ref and can come back later.
    if (page->parent()) return;
    stage_->removeChildren();
    stage_->addChild(page);
}

void BagWindow::showBagPanel() {
    tabs_->selectIndex(itemTab);
    // Must come before clear, which forgets the cell and would leave its ring on with nothing to
    // find it by.
    items_->clearColorRing();
    items_->clear();
}

void BagWindow::showEquipUpgradePanel() {
    // With the tab already selected, this acts as a fresh tap, so the server is asked again.
    if (tabs_->currentSelectedIndex() == enhanceTab) return tapHandler(enhanceTab);
    if (enhancingOpen()) tabs_->selectIndex(enhanceTab);
}

// Puts the enhancing tab in without asking the model whether it is open.
void BagWindow::resetTabBar() { tabs_->setBarData(tabLabels(true)); }

void BagWindow::showCheckBox() {
    if (enhancing_) enhancing_->showCheckBox();
}

void BagWindow::toFirstLockedItem() { items_->toFirstLockedItem(); }

Ref<BagGrid> BagWindow::getBagPanel() const { return items_; }

void BagWindow::redraw(int bagId, std::optional<int> slot) {
    items_->clearColorRing();
    if (bagId == BAGID_1) showButtonsOf(itemTab);
    // A bag id other than these two, or a chip bag not opened yet, gives no grid and nothing is
    // drawn.
    BagGrid* grid = bagId == BAGID_1 ? items_.get() : bagId == BAGID_7 ? chips_.get() : nullptr;
    // The test is whether a slot was given, not its value, so slot 0 redraws one cell and not the
    // page.
    if (grid) slot ? grid->updateBagItemIndex(*slot) : grid->refresh();
}

// True means that enhancing_ exists and is on the stage, which is why callers then use it without
// a test. On false the tabs, the buttons and the page are left as they were.
bool BagWindow::showEquipUpgradeInfo() {
    items_->clearColorRing();
    if (!enhancingOpen()) return false;
    tabs_->onlySetSelectedTab(enhanceTab);
    showButtonsOf(enhanceTab);
    if (!enhancing_) {
        enhancing_ = makeEnhancing();
        // The unlocking may have been announced before this page existed, when showCheckBox had
        // nothing to act on, so the state is read from the model here.
        if (CompanyModelLocator::getInstance()->vipFuncControlDic.YiJianQiangHua) enhancing_->showCheckBox();
    }
    showPage(enhancing_);
    return true;
}

void BagWindow::refreshEnhancing() {
    if (showEquipUpgradeInfo()) enhancing_->refresh();
}

void BagWindow::playUpgradeEffect() {
    // A page that has never been made would have no contents to play the effect on, so it is made
    // and refreshed first. While enhancing is closed both calls get false and nothing plays.
    if (!enhancing_) refreshEnhancing();
    if (showEquipUpgradeInfo()) enhancing_->playUpgradeEffect();
}

void BagWindow::refreshUpgradeCDButton() {
    // Does not make the page: before its first showing this has no effect. Afterwards it also
    // brings the page to the front.
    if (hasInit2() && showEquipUpgradeInfo()) enhancing_->refreshUpgradeCDButton();
}

void BagWindow::handleResponder(const EnhanceItem& info) {
    if (enhancing_) enhancing_->showInfo(info);
}

BagAndEquipUpgradePanel::BagAndEquipUpgradePanel() { ins = this; }
BagAndEquipUpgradePanel::~BagAndEquipUpgradePanel() = default;

void BagAndEquipUpgradePanel::initPanel() {
    initBackground("questPanelbg");
    ground_ = add(make<Bitmap>(), phoneGround);
    tidy_ = add(Button::create("", {this, &BagAndEquipUpgradePanel::tidy}, {.skin = "refreshButton"}), phoneTidy);
    tidy_->setName("tidy");
    inlay_ = add(Button::create(tr(20072), {this, [] { openChipScreen(); }}, {.skin = "huhangbtnBg", .size = 24}),
                 phoneInlay);  // Inlay
    // Comes after the buttons are made, since a change of tab calls showButtonsOf, which uses
    // tidy_ and inlay_ without a test.
    addTabs(phoneTabs, phoneTabsPlace, "questSeclected", "questUnSeclected");
    showNoteCloseBtn({this, &BagAndEquipUpgradePanel::closeButtonTapped});
    setCloseBtnPosition(phoneClose.x, phoneClose.y);
}

void BagAndEquipUpgradePanel::willShow() {
    // The picture is held only while the window is shown; didClose gives it up again.
    ground_->setImage(EmbedResource::getEmbedResource(phoneGroundKey));
    BagWindow::willShow();
}

void BagAndEquipUpgradePanel::didClose() {
    BagWindow::didClose();
    // The bitmap lets go of the image before the resource is disposed of, so it is not left
    // holding a disposed picture.
    ground_->setImage(nullptr);
    EmbedResource::disposeResource(phoneGroundKey);
}

Ref<BagGrid> BagAndEquipUpgradePanel::makeGrid(Tab tab) {
    if (tab == chipTab) return make<ChipBagInfo>();
    return make<BagInfo>();
}

Ref<EquipUpgradeBase> BagAndEquipUpgradePanel::makeEnhancing() { return make<EquipUpgradeInfo>(); }

void BagAndEquipUpgradePanel::showButtonsOf(Tab tab) {
    tidy_->setVisible(tab != enhanceTab);
    inlay_->setVisible(tab == chipTab);
}

void BagAndEquipUpgradePanel::tidy() {
    // The enhancing tab has no bag to tidy. Of the other two, the chip tab stands for BAGID_7 and
    // the item tab for BAGID_1.
    if (lastTapped_ != enhanceTab) ItemCGMessage::CG_TIDY_BAG(lastTapped_ == chipTab ? BAGID_7 : BAGID_1);
}

// There are no buttons here that change with the tab, so the empty showButtonsOf of the base is
// kept. The tablet grids draw their own sort and inlay buttons.
void WebBagAndEquipUpgradePanel::initPanel() {
    initBackground("web328_421WithTabPanelBg");
    setTitle(tr(340));  // Item
    addTabs(tabletTabs, tabletTabsPlace, "webTapBarSelected", "webTapbarUnselected");
    showCloseBtn({this, &WebBagAndEquipUpgradePanel::closeButtonTapped});
}

Ref<BagGrid> WebBagAndEquipUpgradePanel::makeGrid(Tab tab) {
    if (tab == chipTab) return make<WebChipBagInfo>();
    return make<WebBagInfo>();
}

Ref<EquipUpgradeBase> WebBagAndEquipUpgradePanel::makeEnhancing() { return make<WebEquipupgradeInfo>(); }
