#pragma once

#include "components/TapItem.h"
#include "platform/display/Sprite.h"

class ChipHeChengBase;
class ChipXiangQianBase;
class ChipZhuanHuanBase;
class TapBar;

/// The three tabs of the chip screen and their bar. Each tab is made when it is first chosen and lives as long as the
/// screen; the one in view is refreshed at every show and at every change of the chip bag while the screen is shown.
class ChipTabs : public Sprite {
public:
    enum Tab { inlayTab, synthTab, convertTab };

    struct Look {
        TabOptions tabs;
        Point tabsPlace;
        const char *selectedTab, *unselectedTab;
        Ref<ChipXiangQianBase> (*makeInlay)();
        Ref<ChipHeChengBase> (*makeSynth)();
        Ref<ChipZhuanHuanBase> (*makeConvert)();
        bool firstInlayChoiceRefreshes;  // the phone's first choice, at building, leaves it to the first show
    };

    ChipTabs(Look&&) = delete;
    explicit ChipTabs(const Look& look) : look_(look) {}

    /// Marks the tab in view and chooses it again, which refreshes it.
    void show();
    /// The chip bag has changed: the tab in view follows it.
    void refreshPanelInfo();

    int currentSelectedIndex() const { return current_; }
    TapBar* tapBar() const { return tapBar_; }
    ChipXiangQianBase* inlay() const { return inlay_; }
    ChipHeChengBase* synth() const { return synth_; }
    ChipZhuanHuanBase* convert() const { return convert_; }

private:
    void build() override;
    void tapHandler(int index);
    void keepOnly(Sprite* shown);

    const Look& look_;
    Ref<TapBar> tapBar_;
    Ref<ChipXiangQianBase> inlay_;
    Ref<ChipHeChengBase> synth_;
    Ref<ChipZhuanHuanBase> convert_;
    int current_ = inlayTab;
    bool hasInited_ = false;
};
