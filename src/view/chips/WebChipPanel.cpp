/*
 * Builds the chip window around one strip of tabs, whose look and tab factories come from a
 * constant table. Two signals of the bag model refresh the strip, but only while the window is in
 * show. Each new show calls the strip's own `show` again.
 */
#include "view/chips/WebChipPanel.h"

#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "view/chips/ChipHeChengSprite.h"
#include "view/chips/ChipXiangQianSprite.h"
#include "view/chips/ChipZhuanHuanSprite.h"

namespace {

// Answers the base type's reference, so that each concrete tab's factory has the plain function
// type that the look's fields take.
template <class Tab, class Base>
Ref<Base> newTab() {
    return make<Tab>();
}

const ChipTabs::Look webTabs{.tabs = {.width = 120, .height = 34, .gap = -5, .textSize = 18},
                             .tabsPlace = {18, 42},
                             .selectedTab = "webTapBarSelected",
                             .unselectedTab = "webTapbarUnselected",
                             .makeInlay = &newTab<WebChipXiangQianSprite, ChipXiangQianBase>,
                             .makeSynth = &newTab<WebChipHeChengSprite, ChipHeChengBase>,
                             .makeConvert = &newTab<WebChipZhuanHuanSprite, ChipZhuanHuanBase>,
                             .firstInlayChoiceRefreshes = true};

constexpr const char* background = "web569_457WithTabPanelBg";

}  // namespace

void WebChipPanel::initPanel() {
    initBackground(background);
    setTitle(tr(20146));  // Chip
    showCloseBtn();
    tabs_ = add(make<ChipTabs>(webTabs));

    const BagModelLocator* bag = BagModelLocator::getInstance();
    const auto follow = [this] {
        if (inShow()) tabs_->refreshPanelInfo();
    };
    bag->chipBagReplaced.connect(this, follow);
    // The number that comes with the signal is dropped: one changed chip refreshes as much as a
    // replaced bag.
    bag->chipChanged.connect(this, [follow](int) { follow(); });
}

void WebChipPanel::willShow() {
    tabs_->show();
    initBackground(background);
}
