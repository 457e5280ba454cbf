/*
 * Switches the chip screen between three tabs. A tap on the bar and show() both end in
 * tapHandler(), which makes the chosen tab if need be, puts it alone on the screen, brings it up
 * to date and clears the other two. refreshPanelInfo() touches just the tab that current_ names.
 * build() has to run before show(), which uses the bar made there.
 */
#include "view/chips/ChipTabs.h"

#include "components/TapBar.h"
#include "lang/Texts.h"
#include "view/chips/ChipHeChengSprite.h"
#include "view/chips/ChipXiangQianSprite.h"
#include "view/chips/ChipZhuanHuanSprite.h"

void ChipTabs::build() {
    tapBar_ = add(TapBar::create({this, &ChipTabs::tapHandler}, look_.tabs), look_.tabsPlace);
    tapBar_->setTapItemSkin(look_.selectedTab, look_.unselectedTab);
    tapBar_->setBarData({tr(20147), tr(20148), tr(20149)});  // Chip Inlay, Chip Synth, Convert
}

void ChipTabs::show() {
    tapBar_->onlySetSelectedTab(current_);
    tapHandler(current_);
}

// A tab taken off the screen stays alive through its Ref and is put back as it was. The shown one
// goes in at index 0, so that it lies behind the bar.
void ChipTabs::keepOnly(Sprite* shown) {
    for (Sprite* tab : {static_cast<Sprite*>(inlay_.get()), static_cast<Sprite*>(synth_.get()),
                        static_cast<Sprite*>(convert_.get())}) {
        if (tab && tab != shown) tab->removeFromParent();
    }
    if (!shown->parent()) addChildAt(shown, 0);
}

void ChipTabs::tapHandler(int index) {
    current_ = index;
    switch (index) {
        case inlayTab:
            if (!inlay_) inlay_ = look_.makeInlay();
            keepOnly(inlay_);
            // With the look's flag false, the very first choice loads nothing and just sets
            // hasInited_; the second loads the secretaries.
            if (hasInited_ || look_.firstInlayChoiceRefreshes) inlay_->showSecretaryInfo();
            hasInited_ = true;
            if (synth_) synth_->clear();
            if (convert_) convert_->clear();
            break;
        case synthTab:
            if (!synth_) synth_ = look_.makeSynth();
            keepOnly(synth_);
            synth_->refresh();
            if (inlay_) inlay_->clear();
            if (convert_) convert_->clear();
            break;
        case convertTab:
            if (!convert_) convert_ = look_.makeConvert();
            keepOnly(convert_);
            convert_->refresh();
            if (inlay_) inlay_->clear();
            if (synth_) synth_->clear();
            break;
        default: break;
    }
}

void ChipTabs::refreshPanelInfo() {
    switch (current_) {
        case inlayTab:
            if (inlay_) inlay_->refresh();
            break;
        case synthTab:
            if (synth_) synth_->refresh();
            break;
        case convertTab:
            if (convert_) convert_->refresh();
            break;
        default: break;
    }
}
