/*
 * Hosts the chip tabs on a full face and keeps them in step with the bag. initFace builds the tabs
 * from the phone's layout and then subscribes to the bag's two signals, both of which end in the
 * same refresh. afterShow passes each showing on to the tabs, so initFace must have run by then.
 */
#include "view/chips/ChipFace.h"

#include "components/Button.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/BagModelLocator.h"
#include "shell/GameConfig.h"
#include "view/chips/ChipHeChengSprite.h"
#include "view/chips/ChipXiangQianSprite.h"
#include "view/chips/ChipZhuanHuanSprite.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"

namespace {

// Returns the concrete tab as a Ref to its base, so that its address fits the maker pointers of
// ChipTabs::Look.
template <class Tab, class Base>
Ref<Base> newTab() {
    return make<Tab>();
}

const ChipTabs::Look phoneTabs{.tabs = {.width = 174, .height = 49, .gap = -5},
                               .tabsPlace = {40, 80},
                               .selectedTab = "questTabSelected",
                               .unselectedTab = "questTabUnselected",
                               .makeInlay = &newTab<ChipXiangQianSprite, ChipXiangQianBase>,
                               .makeSynth = &newTab<ChipHeChengSprite, ChipHeChengBase>,
                               .makeConvert = &newTab<ChipZhuanHuanSprite, ChipZhuanHuanBase>,
                               .firstInlayChoiceRefreshes = false};

// The content lies 10 px inside the panel at the sides and 6 px at top and bottom: 126 + 734 = 860
// against 132 + 722 = 854.
constexpr Rect panel{20, 126, 600, 734}, content{30, 132, 580, 722};
constexpr Point backButton{23, 860};

}  // namespace

void ChipFace::initFace() {
    initBg();
    setTitle(tr(20146));  // Chip
    addFrame(this, "allPanelBg", panel);
    addFrame(this, "blackRectBg", content);
    tabs_ = add(make<ChipTabs>(phoneTabs));
    showBackBtn({this, &ChipFace::goBack})->setPosition(backButton.x, backButton.y);
    GameConfig::resetRect(this);
    showFaceUpDown();

    const BagModelLocator* bag = BagModelLocator::getInstance();
    // A face that a change of role has dropped shows on until the next switch, but is no chip face of the new role.
    const auto follow = [this] {
        FaceManager* faces = FaceManager::getInstance();
        const bool current = faces->isBuiltFor(FaceType::FACE_CHIP, *this);
        if (isShow() && current) tabs_->refreshPanelInfo();
    };
    bag->chipBagReplaced.connect(this, follow);
    // The signal's int is dropped, since one changed chip refreshes the whole tab just as a
    // replaced bag does.
    bag->chipChanged.connect(this, [follow](int) { follow(); });
}

void ChipFace::afterShow() {
    BaseFace::afterShow();
    initBg();
    tabs_->show();
}

void ChipFace::goBack() { Doors::home(Opening::Move::SlideBack); }
