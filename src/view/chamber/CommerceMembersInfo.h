#pragma once

#include "platform/display/Sprite.h"

class ChamberPages;
class MemberItem;
namespace gc {
struct GC_SHOW_SELF_COMMERCE_MEMBER_PANEL;
}

/// The own chamber's members, a page of the server's at a time.
class CommerceMembersInfo final : public Sprite {
public:
    void setData(const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL& reply);
    /// Phone: the rows leave their page. Tablet: they are blanked and leave.
    void clear();
    /// Asks for the page shown last, or the first.
    void applyMsg();

private:
    void build() override;

    Ref<ChamberPages> pages_;
    std::vector<Ref<MemberItem>> rows_;
};
