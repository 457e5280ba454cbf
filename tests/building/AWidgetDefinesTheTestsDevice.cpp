// in components
// fails tools/rules/friends.py: defines `MeasuredDevice`, whom src befriends for the tests alone
// A widget that defines a struct of the tests' device's name, which the device's factors befriend, and sets them.
#include "shell/GameConfig.h"

struct MeasuredDevice {
    static void enlarge() { GameConfig::DeviceScale::measured(2, 2); }
};
