/*
 * Draws a framed log box and writes the end of a batch of lines into one masked markup label. The
 * label is made in build, which therefore has to come before the first addLog.
 */
#include "view/escort/BattleInfoContent.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

constexpr std::size_t shownLines = 2;

const BattleInfoContent::Look phoneLook{
    .ground = "HuhangInfo", .size = {420, 210}, .text = {5, 15, 360, 190}, .clip = {0, 5, 367, 190}, .textSize = 24};
const BattleInfoContent::Look tabletLook{.ground = "webHuhangInfo",
                                         .size = {279, 120},
                                         .text = {5, 5, 270, 110},
                                         .clip = {0, 5, 279, 115},
                                         .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE};

}  // namespace

const BattleInfoContent::Look& BattleInfoContent::look() { return pickByTree(phoneLook, tabletLook); }

void BattleInfoContent::build() {
    addFrame(this, look().ground, {0, 0, look().size.width, look().size.height});
    text_ = addLabel(this, "", look().text,
                     {.size = look().textSize(), .color = 0xFFFFFF, .multiline = true, .markup = true});
    const auto clip = add(make<Shape>());
    // The rectangle serves as the mask and cuts text that runs too low: on the phone the label
    // reaches down to 15 + 190 = 205, but the clip ends at 5 + 190 = 195.
    clip->graphics().beginFill(0).drawRect(look().clip.x, look().clip.y, look().clip.width, look().clip.height);
    text_->setMask(clip);
}

void BattleInfoContent::addLog(const std::vector<std::string>& lines) {
    // A batch replaces the one before it, so an empty batch empties the box.
    infoList_.clear();
    for (const std::string& line : lines) {
        // Drops the oldest line before adding another: of a, b and c, the third pushes out a and
        // leaves b and c.
        if (infoList_.size() == shownLines) infoList_.erase(infoList_.begin());
        infoList_.push_back(line);
    }
    std::string markup;
    for (const std::string& line : infoList_) markup += line + "<br>";
    text_->setMarkup(markup);
}
