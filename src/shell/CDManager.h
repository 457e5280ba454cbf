#pragma once

#include "platform/Ref.h"

class ICDQueueModule;

/// The kinds of cool-down, as the server numbers them.
namespace CDType {
inline constexpr int SUBCOMPANY_UPDATE = 1;
inline constexpr int COMPANY_TAKE_GOLD = 2;
inline constexpr int REFRESH_EMPLOYEE_HIRE_LIST = 3;
inline constexpr int EQUIP_UPGRADE = 4;
inline constexpr int SECRETARY_TUFEI = 5;  // training
inline constexpr int ARENA_TIAOZHAN = 6;   // between challenges
inline constexpr int QIANXI = 7;
inline constexpr int BOSS_DEAN = 8;
inline constexpr int FRIEND_PK = 9;
inline constexpr int HUHANG_LANJIE = 10;  // between intercepts of convoys
}  // namespace CDType

class ICDItem {
public:
    virtual ~ICDItem() = default;
    /// Counts down by one step.
    virtual void run() = 0;
};

/// Runs every cool-down item about once a second. It does not hold them.
namespace CDManager {

/// The HUD's queue, through which screens reach its items.
inline Weak<ICDQueueModule> cdQueneModule;

/// Fires once when a whole step has passed since the last firing, however long ago that was.
void run(int now);
void addItem(ICDItem* item);
void removeItem(ICDItem* item);
void clear();

}  // namespace CDManager
