#pragma once

#include "view/hud/GameSceneBase.h"
#include "view/hud/PrizeSlots.h"

class CdQueueButtonInfo;
class MainSceneBottomButtonUI;
class MainSceneUpButtonUI;
class SmallMessagePackage;
struct OpenedFuncInfoData;

/// The phone's HUD. It also leads through the reveal of newly opened functions: the window, on the iPhone the flash and
/// the flying icon, and the hint.
class GameSceneUI final : public GameSceneBase {
public:
    static inline Weak<GameSceneUI> ins;

    explicit GameSceneUI(Sprite* container);
    ~GameSceneUI() override;

    void checkPowerTip() override;
    IPrizeButton* onLinePresent() const { return prizes_->button(Prize::Online); }
    IPrizeButton* checkInPresent() const { return prizes_->button(Prize::LoginPack); }

    Ref<Button> companyJingYing;  // the title of the upper bar, which folds it
    Ref<MainSceneUpButtonUI> upButtonUI;
    Ref<MainSceneBottomButtonUI> bottomButton;
    Ref<SmallMessagePackage> smallMessage;
    Ref<CdQueueButtonInfo> queueButton;

private:
    static const Look look;

    void build() override;
    bool isCurrent() const override { return ins.get() == this; }
    void placeQuestFlag() override;
    void addChannelButton(Button* button) override;
    void placeSecretary();
    void addUpperBar();
    void addPrizes();
    void addQueue();
    void showUpperBar(bool shown);

    void followFunctions();
    void announce();
    void insertNext();
    void slowMoveButton(const OpenedFuncInfoData* function, Point target, Callback<> arrived);
    void showNewButtonInfo(const OpenedFuncInfoData* function);

    Ref<Sprite> rewardBtnLayer_;
    const Ref<PrizeSlots> prizes_ = make<PrizeSlots>();
    Ref<Bitmap> titleArrow_;
};
