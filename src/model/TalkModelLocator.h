#pragma once

#include <map>

#include "model/IModel.h"
#include "net/message/data/StoryData.h"
#include "shell/constants/TalkType.h"

/// The dialogues around the next fight. Each is handed out once: the fight's screen takes it as it plays it.
class TalkModelLocator final : public Model<TalkModelLocator> {
public:
    using Lines = std::vector<StoryDetailInfoData>;

    void setTalkList(int talkType, Lines lines) { talks_[talkType] = std::move(lines); }
    bool haveBeforeFightTalk() const { return talks_.contains(TalkType::FIGHT_BEFORE); }
    bool haveFightEndTalk() const { return talks_.contains(TalkType::FIGHT_END); }
    Lines takeBeforeFightTalk() { return take(TalkType::FIGHT_BEFORE); }
    Lines takeAfterFightTalk() { return take(TalkType::FIGHT_END); }

    /// What the fights' screens take as they play the dialogues, each defined beside its fight
    /// (`view/common/battle/TalkBattleTaker.h`, `view/groupbattle/TalkGroupBattleTaker.h`).
    class BattleTaker;
    class GroupBattleTaker;

private:
    Lines take(int talkType) {
        auto taken = talks_.extract(talkType);
        return taken ? std::move(taken.mapped()) : Lines();
    }

    std::map<int, Lines> talks_;  // waiting for the fight's screen, which takes them
};
