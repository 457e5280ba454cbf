#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "model/ActivityList.h"
#include "model/IModel.h"
#include "net/message/data/ActivityData.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "platform/Held.h"

/// The event list, and the switches of the boss battle, the camp war and the dice board.
class ActivityModelLocator final : public Model<ActivityModelLocator>, public ActivityList<Held<ActivityInfoData>> {
public:
    /// The events that a phone keeps.
    static constexpr std::array openedOnIOSActivityId{1, 2, 3, 4, 6, 7, 8, 9, 11};

    /// Keeps only these events of every list from now on, as the phone does (`openedOnIOSActivityId`).
    void listOnly(std::span<const int> activityIds) { listed_.assign(activityIds.begin(), activityIds.end()); }
    void setActivityArray(std::vector<Ref<ActivityInfoData>> activities);
    /// Turns the two automatic battles off, which were another role's or another scene's.
    void clear() override { autoBattle_ = autoBossBattle_ = false; }

    int isPresent = 0;      // 1: a boss-battle reward waits
    int bossAutoOffer = 0;  // 1: the server offers the boss battle's automatic box, also before its window is made
    std::optional<gc::GC_BOSS_RANK> bossRank;  // the latest ranking of the boss battle, for a window made after it came

    /// The player's choice on the camp war's box, which the server's answer to auto-join confirms, and which leaving or
    /// stopping the war drops: the war fights on without replays. The battle playback follows it after every screen
    /// has gone.
    void chooseAutoBattle(bool on) { autoBattle_ = on; }
    bool isAutoBattle() const { return autoBattle_; }
    /// The player's choice on the boss battle's box: the boss is attacked again without replays.
    void chooseAutoBossBattle(bool on) { autoBossBattle_ = on; }
    bool isAutoBossBattle() const { return autoBossBattle_; }

    /// What the camp war's screens and the boss battle's keep of the player's choices: the camp war switches the
    /// automatic battle off, the boss battle's box its own on and off. Each feature defines its own beside its screens
    /// (`view/camp/CampWarChoice.h`, `view/boss/BossBattleChoice.h`).
    class CampWarChoice;
    class BossBattleChoice;

    /// Whether a task of the dice board can be handed in, as the server last said: the HUD's button glows then.
    bool hasFinishedTask() const { return hasFinishedTask_; }
    void setHasFinishedTask(s32 finished) { hasFinishedTask_ = finished == 1; }

private:
    std::vector<int> listed_;                           // all when empty
    bool autoBattle_ = false, autoBossBattle_ = false;  // the player's, through the choices above
    bool hasFinishedTask_ = false;                      // the server's
};
