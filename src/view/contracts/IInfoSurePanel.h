#pragma once

#include <string>

#include "platform/Callback.h"

struct CommonItem;

/// `PANEL_INFO_SURE`: the general yes/no prompt. Each question replaces the last one whole; what an answer does is the
/// asking feature's, handed in as a callback that ends with its owner.
class IInfoSurePanel {
public:
    virtual ~IInfoSurePanel() = default;

    /// OK hands on the quantity chosen.
    using Quantity = Callback<void(int)>;
    // With a count above 1 these offer a choice of quantity.
    virtual void askSellProp(const CommonItem& item, Quantity sell) = 0;
    virtual void askSellGiftPack(const CommonItem& item, Quantity sell) = 0;
    virtual void askSellEquip(const CommonItem& item, Quantity sell) = 0;
    /// A feature's own question, whose words it makes beside its screen. The callback follows the close.
    virtual void ask(const std::string& markup, Callback<> onOk) = 0;
    /// Cancel answers too, where a tap on the margin does not.
    virtual void ask(const std::string& markup, Callback<> onOk, Callback<> onCancel) = 0;
    /// OK alone.
    virtual void tell(const std::string& markup, Callback<> onOk) = 0;
    /// Whether a tap on the margin closes it without any answer, as `InfoSurePanelBase::open` says.
    virtual void setClosesOnTap(bool closes) = 0;
};
