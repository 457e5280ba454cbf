#pragma once

#include <vector>

#include "model/IModel.h"
#include "net/message/data/ChamberEventData.h"

/// The donors of the server-wide donation event, sorted by rank, as the phone's window last received them.
class CommonActiveModel final : public Model<CommonActiveModel> {
public:
    std::vector<CommerInfo> rankInfo;
};
