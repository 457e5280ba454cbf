#pragma once

#include "net/message/data/StoryData.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class TalkPan;

/// Plays the dialogue before or after a battle: it covers the stage, and each tap moves on by one line.
class TalkShow final : public Sprite, public IComponentTouch {
public:
    static TalkShow* getInstance() { return singleton<TalkShow>(); }
    TalkShow();

    /// Shows the first line, in place of any running dialogue. The caller adds the player to its screen and takes it
    /// off in `onEnd`, which is called at once when there are no lines.
    void startTalk(std::vector<StoryDetailInfoData> lines, Callback<> onEnd);

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { tapped(); }

private:
    void tapped();
    void showNextLine();

    Ref<TalkPan> left_, right_, current_;
    std::vector<StoryDetailInfoData> lines_;
    std::size_t nextLine_ = 0;
    Callback<> onEnd_;
};
