#pragma once

#include <array>
#include <span>
#include <vector>

#include "model/ActivityList.h"
#include "model/IModel.h"
#include "net/message/data/ActivityData.h"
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

    int isPresent = 0;  // 1: a boss-battle reward waits

    /// The player's choice on the camp war's box, which the server's answer to auto-join confirms, and which leaving or
    /// stopping the war drops: the war fights on without replays. The battle playback follows it after every screen
    /// has gone.
    void chooseAutoBattle(bool on) { autoBattle_ = on; }
    bool isAutoBattle() const { return autoBattle_; }
    /// The player's choice on the boss battle's box: the boss is attacked again without replays.
    void chooseAutoBossBattle(bool on) { autoBossBattle_ = on; }
    bool isAutoBossBattle() const { return autoBossBattle_; }

    /// What the camp war's and the boss battle's screens keep of the player's choices: they switch the automatic
    /// battle off, and the boss battle's box on and off.
    class Choices {
    public:
        void stopAutoBattle() { instance()->chooseAutoBattle(false); }
        void chooseAutoBossBattle(bool on) { instance()->chooseAutoBossBattle(on); }

    private:
        friend class CampBattleView;
        friend class BossBattlePanelBase;
        Choices() = default;
    };

    // The dice board.
    static inline int hasFinishedTask = 0;  // 1: a task can be handed in

private:
    std::vector<int> listed_;                           // all when empty
    bool autoBattle_ = false, autoBossBattle_ = false;  // the player's, through the choices above
};
