#pragma once

#include "model/IModel.h"

/// What the mall keeps of the current role.
class MallModel final : public Model<MallModel> {
public:
    int packCount = 0;  // the packs that wait in the mall, as the server last counted them
};
