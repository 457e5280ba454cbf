#include "components/talk/TalkShow.h"

#include "components/DeviceLook.h"
#include "components/talk/TalkPan.h"
#include "shell/StageManager.h"

namespace {

constexpr int spokenOnTheLeft = 1;  // a line's `showType`

}  // namespace

TalkShow::TalkShow()
    : left_(make<TalkPan>(TalkPan::Side::Left, Callback<>{this, &TalkShow::tapped})),
      right_(make<TalkPan>(TalkPan::Side::Right, Callback<>{this, &TalkShow::tapped})) {
    // A battle on a small Android screen is scaled down, and must still be covered whole.
    const double scale = deviceLook().shrinkScale();
    graphics().beginFill(0, 0).drawRect(0, 0, StageManager::stageWidth() / scale, StageManager::stageHeight() / scale);
}

void TalkShow::startTalk(std::vector<StoryDetailInfoData> lines, Callback<> onEnd) {
    lines_ = std::move(lines);
    nextLine_ = 0;
    onEnd_ = std::move(onEnd);
    setVisible(!lines_.empty());  // a dialogue that ends before it is added would cover the screen for good
    showNextLine();
}

void TalkShow::tapped() {
    if (current_) showNextLine();
}

void TalkShow::showNextLine() {
    if (nextLine_ == lines_.size()) {
        if (current_) std::exchange(current_, nullptr)->stop();
        return onEnd_();
    }
    const StoryDetailInfoData& line = lines_[nextLine_++];
    current_ = line.showType == spokenOnTheLeft ? left_ : right_;
    TalkPan* other = current_ == left_ ? right_ : left_;
    other->removeFromParent();
    other->stop();
    add(current_)->show(line.humanName, line.storyDetail, line.secretaryPhotoId);
}
