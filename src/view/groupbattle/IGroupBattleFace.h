#pragma once

/// `FACE_GROUP_BATTLE`: the face on which a group battle is replayed, for the loading of a report.
class IGroupBattleFace {
public:
    virtual ~IGroupBattleFace() = default;
    /// Plays the report again from its start, closing its result.
    virtual void replay() = 0;
    /// Scales the background for the report to come, before the face shows.
    virtual void prepareBackground() = 0;
};
