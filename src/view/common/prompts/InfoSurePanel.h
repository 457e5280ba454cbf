#pragma once

#include "components/DeviceLook.h"
#include "utils/TextStyle.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/contracts/IInfoSurePanel.h"

class InputField;
class SliderBar;
struct CommonItem;

/// The general yes/no prompt. Each question is a method, which replaces the last question whole; what an answer does
/// is the asking feature's, handed in as a callback that ends with its owner:
///
///     if (auto panel = InfoSurePanelBase::open()) panel->askSellProp(*item, {this, &BagItem::sell});
class InfoSurePanelBase : public PromptPanel, public IInfoSurePanel {
public:
    /// Shows the panel of this tree. With `tapClose`, a tap on its margin closes it without any answer.
    static Ref<IInfoSurePanel> open(bool tapClose = true);

    // With a count above 1 these three offer a choice of quantity.
    void askSellProp(const CommonItem& item, Quantity sell) override;
    void askSellGiftPack(const CommonItem& item, Quantity sell) override;
    void askUseProp(const CommonItem& item, Quantity use);
    void askSellEquip(const CommonItem& item, Quantity sell) override;
    void askLogOut();
    /// A feature's own question, whose words it makes beside its screen. The callback follows the close.
    void ask(const std::string& markup, Callback<> onOk) override;
    /// Cancel answers too, where a tap on the margin does not.
    void ask(const std::string& markup, Callback<> onOk, Callback<> onCancel) override;
    /// OK alone.
    void tell(const std::string& markup, Callback<> onOk) override;
    void setClosesOnTap(bool closes) override { closesOnTap_ = closes; }

    void tapItem(Event& event) override;

    struct Look {
        TextStyle::TextSize textSize;
        Rect input;
        double sliderY, priceY;
    };

protected:
    explicit InfoSurePanelBase(const Look& look) : PromptPanel(PanelType::PANEL_INFO_SURE), look_(look) {}
    /// The row under the slider, centred on x = 0.
    virtual Ref<Node> makePriceLine(int price) = 0;

private:
    void initContent() override;
    void onOk() override;
    void onCancel() override;
    void offer(const CommonItem& item, const std::string& single, const std::string& several, bool priced,
               Callback<> onOk);
    Callback<> withQuantity(Quantity then);
    void setQuantity(int quantity);
    void quantityTyped();

    Look look_;
    Ref<TextField> message_;
    Ref<Sprite> chooser_, price_;
    Ref<InputField> input_;
    Ref<SliderBar> slider_;
    Callback<> onOk_, onCancel_;
    bool closesOnTap_ = true;
    int quantity_ = 1, most_ = 1, singlePrice_ = 0;
};

class InfoSurePanel final : public InfoSurePanelBase {
public:
    InfoSurePanel();

private:
    Ref<Node> makePriceLine(int price) override;
};

class WebInfoSurePanel final : public InfoSurePanelBase {
public:
    WebInfoSurePanel();

private:
    Ref<Node> makePriceLine(int price) override;
};
