#pragma once

#include "platform/Callback.h"

struct BattleStart;

/// What the battle commands ask of the playback and of the modes that fight by themselves.
class IBattlePlayback {
public:
    enum class Kind { Single, Group };
    /// The mode of a single battle that has just been parsed, when the player has set that mode to fight by itself.
    enum class Automatic { No, Camp, Boss };

    virtual ~IBattlePlayback() = default;
    /// False when the report is dropped.
    virtual bool parseReport(Kind kind, const std::string& report, int backFaceType, bool isEndNow) = 0;
    virtual Automatic automatic() const = 0;
    virtual void joinNextCampBattle() = 0;
    virtual void reopenBossBattle() = 0;
    virtual void startLoading(Kind kind) = 0;
};

/// Binds the bus events that each run a command.
namespace CommandCtroler {

inline Weak<IBattlePlayback> playback;
/// Hides the busy mask of the login's progress.
inline Callback<> hideLoginProgress;

/// A second call binds nothing again.
void init();

}  // namespace CommandCtroler
