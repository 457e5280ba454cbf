/*
 * Shows a shared donation event with its figure, level, progress and donors, and a button that
 * donates and may then cool down. One server message goes to showData, which refreshes the whole
 * window and either starts or ends the cool-down. The tablet lists the donors at once; the phone
 * stores them in rankInfo_ until showRank opens their page. Rows are drawn from shownDonors_ in
 * both cases. donate sends the activityId_ of the latest message, so showData has to come first,
 * and initPanel before that.
 */
#include "view/events/CommonActivePanel.h"

#include <algorithm>
#include <cmath>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/Pictures.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllcomeCGMessage.h"
#include "net/message/s2c/AllcomeGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "resource/popups/InfoMovie.h"
#include "shell/LogManager.h"
#include "shell/NResponder.h"
#include "shell/events/ActivityEvents.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "utils/WindowCountDown.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"

namespace {

// With rankView the donors have a page of their own. That is why donorBox may cover the place of
// the donate button and the bar: info_ and rank_ are not visible together.
const CommonActivePanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .textSize = 22,
    // The plain field's size where the line holds it; the progress and the top donor keep the window's, as at 32 a
    // ten-digit goal runs out of the window and a long Chinese name is cut short.
    .lineSize = 32,
    .levelSize = 32,
    .background2 = false,
    .defaultTitle = 0,
    .figureFoot = {150, 330},
    .level = {40, 80},
    .levelInk = 0x000000,  // the plain field's
    .donate = {330, 210},
    .countDown = {330, 272},
    .progressText = {40, 392},
    .topDonor = {40, 352},
    .bar = {40, 428, 440, 20},
    .progressCaption = 20343,  // Progress
    .cdFilled = 20349,         // CD {0}
    .cdTick = 20353,           // CD {0}
    .riseText = 20352,         // Don.+{0}
    .riseJoined = false,
    .rankView = true,
    .rankButton = {330, 140},
    .backButton = {197, 470},
    .heads = {0, 116},
    .rows = {0, 150},
    .headIds = {20345, 20346, 20347},  // Rank, Player, Don.Growth
    .columns = {40, 160, 360},
    .columnWidths = {110, 190, 120},
    .rowStep = 32,
    .rowsHeight = 300,
    .donorFrame = "blackRectBg",
    .donorBox = {30, 106, 460, 350},
    .buttonSkin = "huhangbtnBg",
    .playsStrip = false,
};
// All stands on one page here: the donors' box starts at 310, right of the bar, which ends at 90 +
// 200 = 290. The places left empty belong to parts that are built only with rankView.
const CommonActivePanelBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .textSize = 14,
    // At 32 the cool-down runs onto the window's frame and the progress caption onto the bar; the level holds it.
    .lineSize = 14,
    .levelSize = 32,
    .background2 = true,
    .defaultTitle = 20384,  // Snowman
    .figureFoot = {150, 330},
    .level = {20, 48},
    .levelInk = 0xFFFFFF,  // on the event's picture
    .donate = {110, 374},
    .countDown = {200, 380},
    .progressText = {20, 344},
    .topDonor = {},
    .bar = {90, 344, 200, 18},
    .progressCaption = 20385,  // Progress
    .cdFilled = 20389,         // CD {0}
    .cdTick = 20389,
    .riseText = 20390,  // Don. Rise
    .riseJoined = true,
    .rankView = false,
    .rankButton = {},
    .backButton = {},
    .heads = {0, 56},
    .rows = {0, 82},
    .headIds = {20386, 20387, 20388},  // Rank, Player, Don.Growth
    .columns = {320, 376, 470},
    .columnWidths = {50, 90, 84},
    .rowStep = 22,
    .rowsHeight = 250,
    .donorFrame = "webBlackRectBg",
    .donorBox = {310, 48, 248, 290},
    .buttonSkin = "webButtonRed",
    .playsStrip = true,
};

constexpr double topDonorWidth = 440;  // within the phone's window, whatever the name
// For the first three rows by place in the list; later rows are white.
constexpr Color rowInks[] = {0xFFF100, 0x00B6FE, 0x22AB37};
constexpr int stripFrameTime = 100, stripPlays = 8;
constexpr int noCoolDown = 1;  // milliseconds; a cool-down of this or less is none

/// A strip's name from the server names a file: anything else, a path above all, loads nothing.
bool plainFileName(const std::string& name) {
    // Dots are allowed, so "." and ".." need their own refusal, while "../a" already fails at its
    // slash. The cast matters because isalnum is undefined for a negative char.
    return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    });
}

}  // namespace

void DonorRow::build() {
    // The columns are given in the window's coordinates, but the row sits at the box's left edge,
    // so that edge is taken off: 40 - 30 = 10 on the phone, 320 - 310 = 10 on the tablet.
    for (int column = 0; column < 3; ++column)
        texts[column] = addLabel(this, "", {columns_[column] - left_, 0, widths_[column], double(textSize_ + 6)},
                                 {.size = textSize_, .color = 0xFFFFFF});
}

void DonorRow::setData(int index, const CommerInfo& donor) {
    const std::size_t at = std::size_t(index);
    // The ink is set at every fill, as a row may have shown another place before. It follows the
    // index in the list, not the donor's rankIndex.
    for (const auto& text : texts) text->setTextColor(at < std::size(rowInks) ? rowInks[at] : 0xFFFFFF);
    texts[0]->setText(std::to_string(donor.rankIndex));
    showName(texts[1], donor.name);
    texts[2]->setText(std::to_string(donor.evateExp));
}

CommonActivePanel::CommonActivePanel() : CommonActivePanelBase(phoneLook) {}
WebCommonActivePanel::WebCommonActivePanel() : CommonActivePanelBase(tabletLook) {}

void CommonActivePanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    // A defaultTitle of 0 means none: the title stays empty until showData brings the server's.
    setTitle(look.defaultTitle ? tr(look.defaultTitle) : "");
    showCloseBtn();
    timer_ = make<WindowCountDown>(*this, Callback<void(int)>{this, &CommonActivePanelBase::tick},
                                   Callback<>{this, &CommonActivePanelBase::endCountDown});
    // Holds the main page's parts, so that showRank can hide them together.
    info_ = add(make<Sprite>());
    // ground_ stays null on the phone, hence the test in showData.
    if (look.background2) ground_ = info_->add(make<GameImage>(GameImageType::GAME_COMMON, true), {8, 40});
    effect_ = make<Effect>(info_.get());
    effect_->setOffsetPostion(look.figureFoot.x, look.figureFoot.y - 100);
    // The figure's size is known only once its picture is there, so the callback places it rather
    // than this method.
    figure_ =
        info_->add(make<GameImage>(GameImageType::GAME_COMMON, true, Callback<>{this, [this] { placeFigure(); }}));
    const Label text{.size = look.textSize};  // in the plain field's ink
    const Label line{.size = look.lineSize};
    levelTxt =
        addLabel(info_.get(), "", {look.level.x, look.level.y}, {.size = look.levelSize, .color = look.levelInk});
    donateBtn =
        info_->add(Button::create("", {this, &CommonActivePanelBase::donate}, {.skin = look.buttonSkin}), look.donate);
    countDownTxt = addLabel(info_.get(), "", {look.countDown.x, look.countDown.y}, line);
    countDownTxt->setVisible(false);
    progressTxt = addLabel(info_.get(), tr(look.progressCaption), {look.progressText.x, look.progressText.y}, text);
    // The phone writes its numbers in progressTxt, so its bar has no caption; the tablet's bar
    // shows the fraction itself.
    bar_ = info_->add(make<ProgressBar>(Size{look.bar.width, look.bar.height},
                                        look.rankView ? ProgressBar::Caption::None : ProgressBar::Caption::Fraction),
                      look.bar.topLeft());
    // An empty bar is 0 of 1, which avoids a goal of zero.
    bar_->setValue(0, 1);
    // The row callbacks outlive this method, so they reach the look through the member and not
    // through the local reference.
    const auto makeRow = [this] {
        return make<DonorRow>(look_.textSize, look_.columns, look_.columnWidths, look_.donorBox.x);
    };
    // Reads shownDonors_ by index, so that list must be replaced before setCount is called.
    const auto fillRow = [this](DonorRow& row, int index) { row.setData(index, shownDonors_.at(std::size_t(index))); };
    // The donors go on the main page unless the look has a rank page, which then takes over as
    // their holder.
    Sprite* donorsHolder = info_.get();
    if (look.rankView) {
        topDonorTxt = addLabel(info_.get(), tr(20342), {look.topDonor.x, look.topDonor.y, topDonorWidth, 30.0},
                               text);                                                       // Mostly from:
        rankBtn = info_->add(Button::create(tr(20341), {this, [this] { showRank(true); }},  // Don.Rank
                                            {.skin = look.buttonSkin}),
                             look.rankButton);
        rank_ = add(make<Sprite>());
        rank_->setVisible(false);
        addLabel(rank_.get(), tr(20344), {look.donorBox.x, look.donorBox.y - 38}, line);     // Don.Rank, over the box
        backBtn = rank_->add(Button::create(tr(20348), {this, [this] { showRank(false); }},  // Back
                                            {.skin = look.buttonSkin}),
                             look.backButton);
        donorsHolder = rank_.get();
    }
    // The frame is added before the headings and rows, which lie on top of it.
    addFrame(donorsHolder, look.donorFrame, look.donorBox);
    for (int column = 0; column < 3; ++column)
        addLabel(donorsHolder, tr(look.headIds[column]), {look.columns[column], look.heads.y},
                 {.size = look.textSize, .color = 0xFFF100});
    // Many donors scroll within the box rather than run out of it.
    donors = donorsHolder->add(
        RowList<DonorRow>::create({.step = {0, look.rowStep}, .view = {look.donorBox.width, look.rowsHeight}},
                                  {.make = {this, makeRow}, .fill = {this, fillRow}}),
        {look.donorBox.x, look.rows.y});
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, this, &CommonActivePanelBase::activityChanged);
}

/// The window goes with the end of the donation.
void CommonActivePanelBase::activityChanged(int activityId, int state) {
    const bool donation = activityId == ActivityId::DONATION || activityId == ActivityId::DONATION_AGAIN;
    // Other events and other states leave the window open, and a window that is not in show needs
    // no closing.
    if (donation && state == ActivityState::ENDED && inShow()) close();
}

void CommonActivePanelBase::clear() { endCountDown(); }

void CommonActivePanelBase::showData(const gc::GC_ALL_COME_PANNEL& values) {
    const Look& look = look_;
    activityId_ = values.activityId;
    resetTitle(values.title);
    if (ground_) ground_->setImagePath(PathProxy::getCommonActiveBg(values.backgroundId));
    figure_->setImagePath(PathProxy::getCommonActiveImage(values.figureId));
    levelTxt->setText("Lv." + std::to_string(values.level));
    if (values.cdTime > noCoolDown) {
        // Dividing by 1000.0 keeps the fraction for ceil: 1500 ms gives 2 s, where a whole-number
        // division would have dropped it to 1.
        const int seconds = int(std::ceil(values.cdTime / 1000.0));
        donateBtn->setEnable(false);
        // The first time is written here, in the cdFilled text; later ones come from tick in the
        // cdTick text.
        countDownTxt->setText(StringUtil::format(tr(look.cdFilled), TimeString::getMinuteTimeFormat(seconds)));
        countDownTxt->setVisible(true);
        timer_->start(seconds);  // a cool-down that runs out while the window is closed frees the button as it shows
    } else {
        endCountDown();
    }
    donateBtn->setLabel(values.buttonLabel);
    const int goal = values.maxProgress, reached = values.progress;
    // clamp needs its lower bound not to exceed the upper, so a goal of zero or less takes the
    // other branch. With a goal of 100, a progress of 120 shows as a full bar.
    if (goal > 0) {
        bar_->setValue(std::clamp(reached, 0, goal), goal);
    } else {
        bar_->setValue(0, 1);
        if (!look.rankView) bar_->setLabel("0/0");
    }
    std::vector<CommerInfo> sorted = values.contributors;
    // Stable, so donors of equal rank keep the order in which the server sent them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CommerInfo& one, const CommerInfo& other) { return one.rankIndex < other.rankIndex; });
    if (look.rankView) {
        // Progress {0}/{1}
        progressTxt->setText(StringUtil::format(tr(20350), reached, goal));
        topDonorTxt->setVisible(!sorted.empty());
        // front() is valid only on a list that is not empty; without donors the line is hidden
        // instead.
        if (!sorted.empty()) {
            showName(topDonorTxt, sorted.front().name, [](const std::string& name) {
                return StringUtil::format(tr(20351), escapeMarkup(name));  // Mostly from: {0}
            });
        }
        // Only stored here; showRank copies it to shownDonors_ when the page opens.
        rankInfo_ = sorted;
    } else {
        shownDonors_ = sorted;
        donors->setCount(int(shownDonors_.size()));
        effectName_ = values.effectName;
        // Loaded now, ahead of the tap in donate that plays it. An empty name simply means no
        // strip, while any other unfit name is logged.
        if (plainFileName(effectName_)) {
            CommonEffectPngResource::loadEffectResource(effectName_);
        } else if (!effectName_.empty()) {
            LogManager::getInstance()->printLog(LogLevel::WARN, "donation strip is not a file name", effectName_);
        }
    }
    // The text starts from the middle of the donate button's upper edge.
    if (!values.floatingText.empty())
        InfoMovie::showSkillName(this, values.floatingText, donateBtn->x() + donateBtn->width() / 2, donateBtn->y());
    if (values.gained > 0)
        PromptInfo::showContent(look.riseJoined ? tr(look.riseText) + std::to_string(values.gained)
                                                : StringUtil::format(tr(look.riseText), values.gained));
}

// Without rankView there is no rank_, and the answer is false.
bool CommonActivePanelBase::rankShown() const { return rank_ && rank_->visible(); }

/// The end follows the last tick.
void CommonActivePanelBase::tick(int left) {
    if (left <= 0) return;
    countDownTxt->setText(StringUtil::format(tr(look_.cdTick), TimeString::getMinuteTimeFormat(left)));
}

/// Also stops a countdown that an earlier cool-down left running.
void CommonActivePanelBase::endCountDown() {
    timer_->stop();
    donateBtn->setEnable(true);
    countDownTxt->setVisible(false);
}

void CommonActivePanelBase::donate() {
    if (look_.playsStrip && plainFileName(effectName_)) {
        // The strip is decoration: if its frames are not there, the donation is still sent below.
        if (const auto frames = CommonEffectPngResource::getEffect(effectName_)) {
            effect_->setSource(frames.get());
            effect_->show(stripPlays, 1, stripFrameTime, {}, false);
        }
    }
    AllcomeCGMessage::CG_DO_THING(activityId_);
}

// Works only with rankView, as rank_ is null otherwise; the two buttons that call it are built in
// that same branch.
void CommonActivePanelBase::showRank(bool rank) {
    info_->setVisible(!rank);
    rank_->setVisible(rank);
    if (!rank) return;
    // The list is filled on opening, from the donors of the latest message; going back leaves it
    // as it is.
    shownDonors_ = rankInfo_;
    donors->setCount(int(shownDonors_.size()));
}

void CommonActivePanelBase::placeFigure() {
    // figureFoot is the middle of the figure's lower edge: a picture of 200 by 240 with its foot
    // at 150, 330 goes to 50, 90.
    figure_->setPosition(look_.figureFoot.x - figure_->width() / 2, look_.figureFoot.y - figure_->height());
}
