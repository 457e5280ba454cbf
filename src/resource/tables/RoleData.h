#pragma once

#include <vector>

/// The actions of every animated figure. They index the lists of `RoleData` and are the last digit of a sheet id.
namespace ActionType {
inline constexpr int STAND = 0;
inline constexpr int ATTACK = 1;
inline constexpr int HIT = 2;
inline constexpr int GEDANG = 3;  // parrying
inline constexpr int DEATH = 4;
inline constexpr int RUN = 5;
inline constexpr int HAPPY = 7;
}  // namespace ActionType

/// How one model is animated.
struct RoleData {
    /// These two give 0 for an action that the model lacks.
    int frames(int action) const { return entry(actionFrames, action); }
    int frameTime(int action) const { return entry(frameTimes, action); }

    int id = 0, modelId = 0;
    std::vector<int> actionFrames;
    std::vector<int> frameTimes;  // milliseconds
    double top = 0;               // a soldier's height above its feet

private:
    static int entry(const std::vector<int>& list, int action) {
        return action >= 0 && action < int(list.size()) ? list[std::size_t(action)] : 0;
    }
};
