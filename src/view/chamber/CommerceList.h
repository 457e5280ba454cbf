#pragma once

#include "net/message/s2c/CommerceGCMessage.h"
#include "platform/display/Sprite.h"
#include "view/chamber/CommerceButtons.h"

class ServedRowPager;
class CheckBox;
class CommerceItem;
class InputField;
template <class Row>
class RowList;

/// The chambers of the server, a page at a time, with a search by name or leader and a filter of those applied to.
/// The phone's chamber face and the tablet's list window both show it.
class CommerceList final : public Sprite {
public:
    void setData(const gc::GC_OPEN_COMMERCE_PANEL& list);
    /// Redraws the row of that chamber, if the page shows it.
    void updateOneCommerce(const SimpleCommerceInfoData& chamber);
    /// Unticks the applied-only box; nothing is sent.
    void untick();
    /// Takes the rows off.
    void clear();

    Ref<InputField> nameField, leaderField;
    Ref<CheckBox> appliedOnly;
    Ref<Button> searchButton;

private:
    void build() override;
    int filter() const;
    void askPage(int pageIndex);
    void search();
    void holdToWidth(InputField* field);
    Ref<CommerceItem> newRow();
    void fillRow(CommerceItem& row, int index);

    Ref<ServedRowPager> pages_;
    Ref<RowList<CommerceItem>> rows_;
    std::vector<SimpleCommerceInfoData> chambers_;  // of the page shown
    Ref<FunctionButtons<CommerceFuncInfoData>> listFunctions_;
};
