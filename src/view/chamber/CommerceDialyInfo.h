#pragma once

#include "platform/display/Sprite.h"

class ChamberPages;
class DialyItem;
namespace gc {
struct GC_SHOW_SELF_COMMERCE_LOG_PANEL;
}

/// The own chamber's contribution log, a page of the server's at a time. Every reply is shown, on its own page.
class CommerceDialyInfo final : public Sprite {
public:
    void setData(const gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL& reply);
    void clear();
    void applyMsg();

private:
    void build() override;

    Ref<ChamberPages> pages_;
    std::vector<Ref<DialyItem>> rows_;
};
