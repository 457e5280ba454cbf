#include "view/company/TwoTabPanel.h"

#include "components/TapBar.h"
#include "shell/GameConfig.h"

namespace {

struct Look {
    TabOptions tabs;
    Point place;
    const char *selected, *unselected;
};
constexpr Look phoneLook{{174, 49}, {24, 78}, "companyTabItemSelected", "companyTabItemUnselected"};
constexpr Look tabletLook{{120, 34, -5}, {16, 46}, "webTapBarSelected", "webTapbarUnselected"};

}  // namespace

void TwoTabPanel::addTabs(const std::string& first, const std::string& second) {
    const Look& look = GameConfig::isPhone() ? phoneLook : tabletLook;
    const double baseline = look.place.y + look.tabs.height;
    const auto rule = add(make<Shape>());
    rule->graphics().beginFill(0xB9783C).drawRect(10, baseline, designSize().width - 20, 2);
    tabs_ = add(TapBar::create({this, &TwoTabPanel::tapHandler}, look.tabs), look.place);
    tabs_->setTapItemSkin(look.selected, look.unselected);
    tabs_->setBarData({first, second});
    showCloseBtn();
}

void TwoTabPanel::showPage(Node* page) {
    if (page_ == page) return;
    removeChild(page_);
    addChild(page_ = page);
}
