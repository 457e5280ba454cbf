#pragma once

#include "net/message/data/ChamberData.h"
#include "shell/Long.h"
#include "view/chamber/ICheckOtherCommerceMembers.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowPager.h"

class OtherMemberItem;
template <class Row>
class RowList;
namespace gc {
struct GC_SHOW_OTHER_COMMERCE_MEMBER_LIST;
}

/// The members of another chamber, a page of the server's at a time.
class CheckOtherCommerceMembersBase : public BasePanel, public ICheckOtherCommerceMembers {
public:
    struct Look {
        const char* background;
        int textSize;
        const char* frame;
        Rect frameBox;
        Point heads;
        int rankHead;  // a text id, or 0 for the arena's rank
        Point pagesPlace;
        ServedRowPager::Look pages;
        bool asksChamberOnClose;
    };

    void setData(const gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST& reply) override;
    /// Takes the rows off.
    void clear() override;

protected:
    explicit CheckOtherCommerceMembersBase(const Look& look)
        : BasePanel(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE_MEMBER, false), look_(look) {}
    explicit CheckOtherCommerceMembersBase(Look&&) = delete;
    virtual void initContent() {}

private:
    void initPanel() final;
    void askPage(int pageIndex);
    void fillRow(OtherMemberItem& row, int index);

    const Look& look_;
    Long chamberId_;
    Ref<ServedRowPager> pages_;
    Ref<RowList<OtherMemberItem>> rows_;
    std::vector<SimpleCommerceMemberInfoData> members_;  // of the page shown
};

/// Its Check button shows the chamber's own window again.
class CheckOtherCommerceMembersPanel final : public CheckOtherCommerceMembersBase {
public:
    CheckOtherCommerceMembersPanel();

private:
    void initContent() override;
};

/// Its close asks the server for the chamber screen again.
class WebCheckOtherCommerceMembersPanel final : public CheckOtherCommerceMembersBase {
public:
    WebCheckOtherCommerceMembersPanel();
};
