#pragma once

#include "view/common/maps/ZoneMap.h"

/// The tablet's trade map: the 16 centres at their fixed places over the trade background, lit as the mouse comes over
/// one. Each shows its slot's number until the first page comes.
class WebTradeMap final : public ZoneMapBase {
public:
    WebTradeMap();

private:
    void build() override;
};
