#pragma once

#include <optional>

#include "model/IModel.h"
#include "net/message/data/CampaignData.h"

/// The campaign maps.
class TuiTuModelLocator final : public Model<TuiTuModelLocator> {
public:
    struct Route {
        int missionType = 0;  // 0 normal map, 1 elite map
        int stateId = 0;      // the stage
        int enemyId = 0;
    };

    /// Keeps the route.
    void clear() override { currentMapData.reset(); }

    std::optional<MissionStageInfoData> currentMapData;  // the stage last entered
    std::optional<Route> autoSearchRoadData;             // where the next map shown is to lead the player
};
