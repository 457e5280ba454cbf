#pragma once

#include "net/message/s2c/HeritageGCMessage.h"
#include "platform/display/Bitmap.h"
#include "view/common/frame/BasePanel.h"
#include "view/heritage/IHeritagePanel.h"

class ButtonWithTips;
class CheckBox;
class DropDownMenu;
class Effect;
class HeritageInfo;

/// Passes the cultivation of one secretary, the heritager, on to another, the receiver. The server says who may take
/// part, what it costs and what she gains.
class HeritagePanelBase : public BasePanel, public IHeritagePanel {
public:
    void getListMsg(const gc::GC_HERITAGE_SECRETARY_LIST& list) override;
    void getMoneyCost(const gc::GC_HERITAGE_SECRETARY_MONEY& terms);
    void showSuccessEffect();

    struct Look {
        const char *arrow, *menuHead, *menuEntry, *buttonSkin, *effect;
        int menuTextSize, optionTextSize;
        double fromX, toX, menuY, paneY, arrowY, buttonY;
        Point option;
        Rect optionPlate;           // of ours, under the option's label
        bool leavesForMap = false;  // leaving for the secretaries shows the map of branches behind them
    };

protected:
    /// Also unticks the diamond option, so that no diamonds are spent unawares.
    void didShow() override;
    HeritagePanelBase() : BasePanel(PanelType::PANEL_CHUAN_CHENG, false) {}
    void layOut(const Look& look);
    virtual void showCost(const MoneyBond&) {}
    virtual void resetCosts() {}

private:
    Ref<DropDownMenu> addChooser(double x, Callback<void(int)> onPick);
    void offerReceivers(std::optional<Long> except);
    void pickHeritager(int row);
    void pickReceiver(int row);
    void dropReceiver();
    void calculate();
    void start();
    void playSuccess();
    void leave();

    Look look_{};
    std::vector<SecretaryGeneral> heritagers_, receivers_;
    std::vector<SecretaryGeneral> offeredReceivers_;  // the rows of the receiver chooser, after its placeholder
    std::optional<Long> heritager_, receiver_;
    Ref<HeritageInfo> fromPane_, toPane_;
    Ref<DropDownMenu> fromMenu_, toMenu_;
    Ref<CheckBox> diamondOption_;
    Ref<NineSlice> optionPlate_;
    Ref<ButtonWithTips> startButton_;
    Ref<Effect> successEffect_;
};

class HeritagePanel final : public HeritagePanelBase {
    void initPanel() override;
    void showCost(const MoneyBond& cost) override;
    void resetCosts() override;

    Ref<TextField> gold_, practice_;
};

/// It names the costs only in the tooltip of Start.
class WebHeritagePanel final : public HeritagePanelBase {
    void initPanel() override;
};
