#pragma once

#include "shell/touch/TouchContracts.h"
#include "view/common/frame/BasePanel.h"

class GameImage;
class TextField;
class InputText;
struct CommonItem;

/// A reward of the address book: its icon, its count over the icon's foot and its name under it.
class VipMailReward final : public Sprite, public ITips {
public:
    /// Null hides the slot.
    void setData(const CommonItem* item);
    void showTips(Event& event) override;

private:
    void build() override;

    Ref<const CommonItem> item_;
    Ref<GameImage> icon_;
    Ref<TextField> count_, name_;
};

/// The tablet's VIP address book: a QQ number and a mobile number that the player leaves, and the rewards that the
/// server grants once it has checked them. It asks for the rewards at every opening.
class WebVIPMailListPanel final : public BasePanel {
public:
    static constexpr int ITEM_NUM = 3;

    WebVIPMailListPanel() : BasePanel(PanelType::PANEL_VIP_MAIL_LIST, false) {}

    void setData(const std::vector<Ref<CommonItem>>& rewards);
    InputText* qqField() const { return qq_; }
    InputText* mobileField() const { return mobile_; }

private:
    void initPanel() override;
    void submit();
    void committed(int result);

    Ref<InputText> qq_, mobile_;
    std::array<Ref<VipMailReward>, ITEM_NUM> rewards_;

protected:
    void didShow() override;
    /// Empties both fields.
    void didClose() override;
};
