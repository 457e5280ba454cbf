/*
 * Draws the waiting overlay and counts the seconds that matching takes. start shows it, sets the
 * count to zero and runs a timer of 1000 ms; each tick adds one and write puts the time into the
 * label, until stop hides it again. mMatching keeps a second start from beginning a new count.
 */
#include "view/tvtwar/PiPeiLoading.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    double sheetAlpha;  // the tablet's sheet only takes the touches
    Size box;
    const char* cancelSkin;
    TextStyle::TextSize textSize;
};
const Look phoneLook{.sheetAlpha = 0.5, .box = {400, 160}, .cancelSkin = "huhangstartbtn", .textSize = 32};
// At 32 the count line does not hold the tablet's 280.
const Look tabletLook{
    .sheetAlpha = 0, .box = {280, 110}, .cancelSkin = "webButtonRed", .textSize = TextStyle::WEB_INFO_TEXT_SIZE};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void PiPeiLoading::build() {
    const Look& at = look();
    sheet_ = add(make<Shape>());
    sheet_->graphics().beginFill(0x000000, at.sheetAlpha).drawRect(area_).endFill();
    // Centres the box in the area: a 400 by 160 box in an area of 600 by 600 at the origin gets x
    // = 100 and y = 220.
    const Rect box{area_.x + (area_.width - at.box.width) / 2, area_.y + (area_.height - at.box.height) / 2,
                   at.box.width, at.box.height};
    addFrame(this, "missionLoadingBg", box);
    constexpr double inset = 12;  // clear of the box's rim
    count = addLabel(this, "", {box.x + inset, box.y + box.height * 0.15, box.width - 2 * inset, box.height * 0.3},
                     {.size = at.textSize(), .color = 0xFFFFFF});
    cancel = add(Button::create(tr(20110), {this, [] { TvtwarCGMessage::CG_TVT_CANCEL_MATCH_DIALOG(); }},
                                {.skin = at.cancelSkin}));  // Cancel
    cancel->setPosition(box.x + (box.width - cancel->width()) / 2, box.y + box.height * 0.55);
    timer_.ticked.connect(this, &PiPeiLoading::tick);
    setVisible(false);
}

void PiPeiLoading::start(bool canCancel) {
    // Set before the early return, so a repeated start can still show or hide Cancel while the
    // count goes on.
    cancel->setVisible(canCancel);
    if (mMatching) return;
    mMatching = true;
    mTime = 0;
    setVisible(true);
    timer_.reset();
    timer_.start();
    // Shows the zero time at once; the first tick comes only after a second.
    write();
}

void PiPeiLoading::stop() {
    timer_.reset();
    mTime = 0;
    mMatching = false;
    count->setText("");
    setVisible(false);
}

void PiPeiLoading::tick() {
    ++mTime;
    write();
}

void PiPeiLoading::write() { count->setText(tr(20111) + TimeString::getMinuteTimeFormat(mTime)); }  // Wait for matching
