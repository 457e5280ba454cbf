#pragma once

#include <map>

#include "model/IModel.h"
#include "net/message/data/StoryData.h"
#include "shell/constants/TalkType.h"

/// The dialogues around the next fight. Each is handed out once: the fight's screen takes it as it plays it, a named
/// const call on the dialogues that wait for it.
class TalkModelLocator final : public Model<TalkModelLocator> {
public:
    using Lines = std::vector<StoryDetailInfoData>;

    void setTalkList(int talkType, Lines lines) { talks_[talkType] = std::move(lines); }
    bool haveBeforeFightTalk() const { return talks_.contains(TalkType::FIGHT_BEFORE); }
    bool haveFightEndTalk() const { return talks_.contains(TalkType::FIGHT_END); }
    Lines getBeforeFightTalk() const { return take(TalkType::FIGHT_BEFORE); }
    Lines getAfterFightTalk() const { return take(TalkType::FIGHT_END); }

private:
    Lines take(int talkType) const {
        auto taken = talks_.extract(talkType);
        return taken ? std::move(taken.mapped()) : Lines();
    }

    mutable std::map<int, Lines> talks_;  // waiting for the fight's screen, which takes them
};
