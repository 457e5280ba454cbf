#pragma once

#include "model/TalkModelLocator.h"

/// What the battle's face takes of the dialogues' model as it plays the dialogues before and after the fight.
class TalkModelLocator::BattleTaker {
public:
    Lines takeBeforeFightTalk() { return instance()->takeBeforeFightTalk(); }
    Lines takeAfterFightTalk() { return instance()->takeAfterFightTalk(); }

private:
    friend class BattleFaceBase;
    BattleTaker() = default;
};
