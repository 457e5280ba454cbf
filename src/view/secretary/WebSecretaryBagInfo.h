#pragma once

#include "shell/Long.h"
#include "view/secretary/EquipmentPages.h"

/// The tablet's equipment picker, which lies over the list of secretaries.
class WebSecretaryBagInfo final : public EquipmentPages {
public:
    WebSecretaryBagInfo();
    ~WebSecretaryBagInfo() override;

    void openFor(Long secretaryId);
    void hide();
    void refreshBagItems() override;

private:
    void build() override;
    class BagItem;

    Ref<Node> makeCell(int positionOnPage) override;
    void fillCell(int position, const CommonItem* piece) override;
    /// Null selects none.
    void select(BagItem* cell);

    std::optional<Long> useSecretaryId_;  // set while it is shown
    std::vector<Ref<BagItem>> cells_;
    Ref<BagItem> selected_;
};
