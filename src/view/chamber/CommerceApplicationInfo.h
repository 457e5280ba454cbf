#pragma once

#include "platform/display/Sprite.h"

class AppliteItem;
class ChamberPages;
namespace gc {
struct GC_COMMERCE_APPLICANT_LIST;
}

/// The players who have applied to the own chamber, a page of the server's at a time, and a control that turns them
/// all away.
class CommerceApplicationInfo final : public Sprite {
public:
    void setData(const gc::GC_COMMERCE_APPLICANT_LIST& reply);
    void clear();
    void applyMsg();

private:
    void build() override;

    Ref<ChamberPages> pages_;
    std::vector<Ref<AppliteItem>> rows_;
};
