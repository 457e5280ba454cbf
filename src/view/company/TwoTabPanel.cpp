/*
 * Lays out two tabs on a thin rule and swaps the page that belongs to them. A tap reaches the
 * derived class through tapHandler, which can answer with showPage. The frame refers to the page
 * only weakly, so the derived class must keep a page alive while it is not shown.
 */
#include "view/company/TwoTabPanel.h"

#include "components/Pick.h"
#include "components/TapBar.h"
#include "shell/GameConfig.h"

namespace {

struct Look {
    TabOptions tabs;
    Point place;
    const char *selected, *unselected;
};
constexpr Look phoneLook{.tabs = {174, 49},
                         .place = {24, 78},
                         .selected = "companyTabItemSelected",
                         .unselected = "companyTabItemUnselected"};
constexpr Look tabletLook{
    .tabs = {120, 34, -5}, .place = {16, 46}, .selected = "webTapBarSelected", .unselected = "webTapbarUnselected"};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void TwoTabPanel::addTabs(const std::string& first, const std::string& second) {
    const Look& look = ::look();
    // The lower edge of the tabs: 78 + 49 = 127 for phoneLook, 46 + 34 = 80 for tabletLook.
    const double baseline = look.place.y + look.tabs.height;
    // Added before the tab bar, so the tabs are drawn over it.
    const auto rule = add(make<Shape>());
    rule->graphics().beginFill(0xB9783C).drawRect(10, baseline, designSize().width - 20, 2);
    tabs_ = add(TapBar::create({this, &TwoTabPanel::tapHandler}, look.tabs), look.place);
    tabs_->setTapItemSkin(look.selected, look.unselected);
    tabs_->setBarData({first, second});
    showCloseBtn();
}

void TwoTabPanel::showPage(Node* page) {
    // Choosing the open tab again leaves its page in place.
    if (page_ == page) return;
    removeChild(page_);
    addChild(page_ = page);
}
