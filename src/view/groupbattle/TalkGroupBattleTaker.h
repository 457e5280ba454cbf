#pragma once

#include "model/TalkModelLocator.h"

/// What the group battle's face takes of the dialogues' model: the dialogue before the fight, or the one after it.
class TalkModelLocator::GroupBattleTaker {
public:
    Lines takeFightTalk(bool beforeFight) {
        return beforeFight ? instance()->takeBeforeFightTalk() : instance()->takeAfterFightTalk();
    }

private:
    friend class GroupBattleFaceBase;
    GroupBattleTaker() = default;
};
