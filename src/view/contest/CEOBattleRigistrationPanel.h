#pragma once

#include "platform/text/TextFormat.h"
#include "view/common/frame/BasePanel.h"
#include "view/contest/ICEOBattleRigistrationPanel.h"
#include "view/contracts/ScreenKeys.h"

class Bitmap;
class Button;
class NineSlice;
class TipsTextField;
namespace gc {
struct GC_CEOWAR_RULE_PANEL;
}

/// Registration for the contest, local or across servers: its rules and the champion's reward, and Register until
/// the player is registered.
class CEOBattleRigistrationPanelBase : public BasePanel, public ICEOBattleRigistrationPanel {
public:
    void askFor(ContestStage stage) override;
    ContestStage askedFor() const { return stage_; }
    /// A new role has asked for no contest yet.
    void clear() override { stage_ = ContestStage::Local; }

    struct Look {
        const char *background, *box;
        Rect boxAt;
        Rect rules;
        int textSize;
        Point reward;
        int rewardSize, rewardNameSize, tipsWidth;  // the reward line's letters, the name's in the tip
        const char* registerSkin;
        Point registerAt;
        Rect registered;
        Align registeredAlign;
        const char *decoration, *crossDecoration;  // tablet: left of the box
        Point decorationAt;
    };

    void setData(const gc::GC_CEOWAR_RULE_PANEL& page) override;
    void showTitle();

    Ref<TextField> rulesTxt;
    Ref<TipsTextField> rewardTxt;
    Ref<Button> regBtn;
    Ref<TextField> regOkTxt;
    Ref<Bitmap> zhuangShiMC;
    /// The dark box of the rules, the reward and Register.
    const NineSlice* box() const { return box_.get(); }

protected:
    void willShow() override;
    CEOBattleRigistrationPanelBase(Look&&) = delete;
    explicit CEOBattleRigistrationPanelBase(const Look& look)
        : BasePanel(PanelType::PANEL_CEO_BATTLE_RIGISTRATION, false), look_(look) {}

private:
    void initPanel() override;
    void regHandler();

    const Look& look_;
    Ref<NineSlice> box_;
    ContestStage stage_ = ContestStage::Local;
};

class CEOBattleRigistrationPanel final : public CEOBattleRigistrationPanelBase {
public:
    CEOBattleRigistrationPanel();
};

class WebCEOBattleRigistrationPanel final : public CEOBattleRigistrationPanelBase {
public:
    WebCEOBattleRigistrationPanel();
};
