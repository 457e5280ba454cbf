#pragma once

#include "platform/display/Sprite.h"

class TextField;
namespace gc {
struct GC_NO_MISSION_PANNEL;
}  // namespace gc

/// The lobby's pane once the day's group battles are done.
class BattleEnd final : public Sprite {
public:
    void setData(const gc::GC_NO_MISSION_PANNEL& pane);

private:
    void build() override;

    Ref<TextField> text_;
};
