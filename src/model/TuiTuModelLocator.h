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

    /// Where the next map shown is to lead the player, which the handler sets from the server's route.
    void leadTo(Route route) { route_ = route; }
    const std::optional<Route>& autoSearchRoadData() const { return route_; }
    /// The map that has led the player takes the route: the next map leads nowhere.
    void takeRoute() { route_.reset(); }

    /// What the map takes once it has led the player: the campaign defines it beside its map
    /// (`view/campaign/TuiTuTaker.h`).
    class Taker;

private:
    std::optional<Route> route_;
};
