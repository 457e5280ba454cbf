#pragma once

#include "net/message/data/PrizeData.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"

class InputText;
class MoneyItem;
class PresentItem;
class TextField;
namespace gc {
struct GC_SHOW_CHARGE_PANEL;
}

/// The packs tab of the mall: the packs that the server holds for the player, each picked by its row, and the redeem
/// code. The mall hands it the lists and the results of picking.
class PresentBagBase : public Sprite {
public:
    struct Look {
        RowLook rows;
        Point listPlace;
        bool redeemRow;     // the redeem line is a row that the list keeps first, or a line of its own above it
        Point redeemPlace;  // of that line
    };

    /// Shows the packs of `list`, one row each, in its order.
    void setData(const std::vector<UserPrizeInfoData>& list);
    /// The first row of the pack with this id goes, and the others close up.
    void getPrizeSucceed(int uniqueId);
    InputText* codeField() const { return code_; }
    /// The packs that show, in their order.
    const std::vector<UserPrizeInfoData>& packs() const { return packs_; }
    /// Their rows; the tablet's redeem row is the list's lead, before them.
    const RowList<PresentItem>* packRows() const { return rows_; }

protected:
    PresentBagBase(Look&&) = delete;
    explicit PresentBagBase(const Look& look) : look_(look) {}
    virtual void initContent() {}
    const Look& look_;

private:
    void build() final;
    void fillRow(PresentItem& row, int index);
    void layOut();

    Ref<RowList<PresentItem>> rows_;
    Ref<InputText> code_;
    std::vector<UserPrizeInfoData> packs_;
    bool listed_ = false;
};

/// With the VIP level and the player's diamonds above the redeem line; a tap beside the code field ends its editing.
class PresentBag final : public PresentBagBase, public IComponentTouch {
public:
    PresentBag();
    void showVipMsg(const gc::GC_SHOW_CHARGE_PANEL& info);

    void touchOnItem(Event& event) override;
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
    bool isEventTerminator() const override { return false; }

private:
    void initContent() override;

    Ref<TextField> vipLevel_;
    Ref<MoneyItem> diamonds_;
};

/// The redeem line is the first row of the list, and shows once the first list has come.
class WebPresentBag final : public PresentBagBase {
public:
    WebPresentBag();
};
