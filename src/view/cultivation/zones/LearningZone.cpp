/*
 * Shows a secretary who is in training and sends the player's orders for her to the server.
 * setData() stores her id and mode name, fills the bar and the price, and asks for the modes; the
 * answer comes back through setModelList(), which finds the current mode by that name. Stop, a
 * change of mode and the speed-up only send requests that carry the stored id, and leave the
 * display to later data. The time left and the speed-up's cool-down arrive separately, in
 * milliseconds.
 */
#include "view/cultivation/zones/LearningZone.h"

#include <algorithm>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/DropDownMenu.h"
#include "components/MoneyItem.h"
#include "components/ProgressBar.h"
#include "lang/Texts.h"
#include "model/CoolDownModel.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/TrainingCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "resource/EmbedResource.h"
#include "shell/CDManager.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/PracticeItem.h"
#include "view/common/items/CDButton.h"
#include "view/common/tips/TipsType.h"
#include "view/contracts/ICDQueueModule.h"
#include "view/cultivation/zones/LearnStyle.h"

namespace {

constexpr int modePlaces = 4;
constexpr int secondModeTip = 7620;  // the later modes follow; the first has no tip

// Null while no queue module is set, so callers have to check.
const CoolDownSlot* speedUpCoolDown() {
    return CDManager::cdQueneModule ? CDManager::cdQueneModule->secretaryTufeiCD() : nullptr;
}

constexpr LearningZoneBase::Look learningZoneLook{.captionSize = LearnStyle::phoneText.size,
                                                  .valueSize = LearnStyle::phoneText.size,
                                                  .colon = ":",
                                                  .buttonSkin = "yellowBigBtn",
                                                  .captionWidth = 150,
                                                  .exp = {165, 16, 285, 20},
                                                  .time = {165, 46, 285, 32},
                                                  .mode = {165, 84, 200, 44},
                                                  .price = {165, 204, 340, 68},
                                                  .stop = {70, 282},
                                                  .speedUp = {290, 282}};
constexpr LearningZoneBase::Look webLearningZoneLook{.captionSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                     .valueSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                     .colon = "：",
                                                     .buttonSkin = "webSecretaryLittleBtn",
                                                     .captionWidth = 92,
                                                     .exp = {98, 10, 185, 15},
                                                     .time = {98, 32, 185, 24},
                                                     .mode = {98, 62, 130, 30},
                                                     .price = {98, 98, 140, 46},
                                                     .stop = {242, 62},
                                                     .speedUp = {242, 104}};

}  // namespace

LearningZone::LearningZone() : LearningZoneBase(learningZoneLook) { ins = this; }

void LearningZone::build() {
    LearningZoneBase::build();
    stop_->setLabelColor(0xFFFFFF);
    tufeiBtn->setLabelColor(0xFFFFFF);
    tufeiBtn->setLabelTextSize(LearnStyle::phoneText.size);
    modes_->setTextsize(22);
    // The two lines fill the gap between the mode box, which ends at 84 + 44 = 128, and the price
    // at 204: they run from 138 to 170 and from 170 to 202.
    hints_ = {addLabel(this, "", {165, 138, 350, 32}, LearnStyle::phoneHint),
              addLabel(this, "", {165, 170, 350, 32}, LearnStyle::phoneHint)};
    addChild(modes_);  // its list opens over the rest
}

// With 3 of the 4 modes on offer the count is 1, so the first line gets its tip and the second is
// emptied. With 1 mode the count is 3, but there are still only two lines. A count of 0 or less
// empties both, which also clears what an earlier secretary left.
void LearningZone::showMissingModes(int count) {
    for (int line = 0; line < std::ssize(hints_); ++line) {
        hints_.at(line)->setMarkup(line < count ? LearnStyle::tipLine(TipsType::SECRETARY_TRAINING_PANEL_TIPS, line)
                                                : "");
    }
}

WebLearningZone::WebLearningZone() : LearningZoneBase(webLearningZoneLook) { ins = this; }

void WebLearningZone::build() {
    LearningZoneBase::build();
    exp_->labelSize = 12;
    LearnStyle::gild(stop_);
    modes_->setDownMenuSkin("webSecretaryMainDrop", "webSecretaryDrop");
    modes_->setTextsize(deviceLook().text.info);
    modes_->setListBtnY(30);
    const MoneyLook practice{.offset = {30, 2}, .size = deviceLook().text.info, .bold = true, .tip = true};
    add(make<PracticeItem>(practice), {98, 150})->tipsMsgInfo = tr(10240);  // what practice is used for
    addChild(modes_);                                                       // its list opens over the rest
}

// look_ is a reference, so the look has to outlive the zone. The constants above do, and the
// deleted Look&& constructor turns temporaries away at compile time.
LearningZoneBase::LearningZoneBase(const Look& look) : valueSize_(look.valueSize()), look_(look) {}

void LearningZoneBase::build() {
    const Look& look = look_;
    const Label plain{.size = look.captionSize(), .color = 0xFFFFFF}, value{.size = valueSize_, .color = 0xFFFFFF};
    // Centres the caption on the height of its field and lets it end at captionWidth. For the
    // phone's bar, y = 16 and height 20, a text of 24 gets a box of 33.6, so its top is 16 + (20 -
    // 33.6) / 2 = 9.2, rounded to 9.
    const auto addCaption = [&](const std::string& text, const Rect& of) {
        Label caption = plain;
        caption.align = Align::Right;
        const double height = caption.size * 1.4;
        addLabel(this, text, {0, std::round(of.y + (of.height - height) / 2), look.captionWidth, height}, caption);
    };
    addCaption(tr(45), look.exp);  // Exp now:
    addCaption(Joins::caption(tr("time_left"), look.colon), look.time);
    addCaption(tr(48), look.mode);    // Current:
    addCaption(tr(326), look.price);  // S.Train:

    exp_ = add(make<ProgressBar>(look.exp.size()), look.exp.topLeft());
    timeLeft_ = addLabel(this, "", look.time, value);
    modes_ = add(DropDownMenu::create({this, &LearningZoneBase::chooseMode}), look.mode.topLeft());
    Label wrapped = plain;
    wrapped.multiline = true;
    price_ = addLabel(this, "", look.price, wrapped);

    // The id is read when the button is pressed, so one button serves whichever secretary
    // setData() stored last.
    const auto stop = [this] { TrainingCGMessage::CG_STOP_TRAINING(secretaryId_); };
    stop_ = add(Button::create(tr(322), {this, stop}, {.skin = look.buttonSkin, .index = 1}), look.stop);  // Stop
    const Callback<> endWait{this, [] { HumanCGMessage::CG_KILL_CD_TIME(CDType::SECRETARY_TUFEI, 0); }};
    tufeiBtn =
        add(make<CDButton>(tr(311), Callback<>{this, &LearningZoneBase::speedUp}, endWait, true), look.speedUp);  // Spd
    tufeiBtn->setSkinClass(EmbedResource::getEmbedResource(look.buttonSkin));
    // The signal tells of later changes only, so the time left now is put in by hand. Without a
    // queue module the button gets no cool-down.
    if (const CoolDownSlot* coolDown = speedUpCoolDown()) {
        coolDown->changed.connect(this, &LearningZoneBase::tufeiLeftTime);
        tufeiLeftTime(coolDown->left());
    }
}

void LearningZoneBase::setData(const SecretaryData& secretary, const TrainingSecretaryInfoData& learning, int cost,
                               int exp) {
    secretaryId_ = secretary.id;
    // Stored before the request below goes out, because setModelList() needs it to find the
    // current mode in the answer.
    modeName_ = learning.modeString;
    exp_->setValue(secretary.exp, secretary.expMax);
    // The figures carry their own mark-up, as their size may differ from that of the text around
    // them. With cost 50 and exp 200, {0} becomes 50 and {1} becomes 200.
    const auto figure = [this](int value) { return colored(std::to_string(value), 0xFFFFFF, {.size = valueSize_}); };
    price_->setMarkup(StringUtil::format(tr(115), figure(cost), figure(exp)));  // Cost {0} Pra. for {1} Exp
    TrainingCGMessage::CG_SHOW_TRAINING_MODE_DIALOG(secretaryId_);
}

void LearningZoneBase::setRunningTime(int milliseconds) {
    // The countdown can step past zero, so 0 and below both read "0". Whole seconds are cut, not
    // rounded: 1999 shows as 1 second.
    timeLeft_->setText(milliseconds > 0 ? TimeString::getTimeFormat(milliseconds / 1000) : "0");
}

void LearningZoneBase::setModelList(Long, const std::vector<TrainingModeInfoData>& modes) {
    std::vector<std::string> names;
    std::vector<DropDownMenu::EntryTip> tips;
    for (const auto& mode : modes) {
        // The tip is pushed before the name, so names.size() is still this mode's place: place 0
        // gets no tip, place 1 gets 7620 + 1 - 1 = 7620, and place 2 gets 7621.
        tips.push_back(names.empty() ? DropDownMenu::EntryTip() : secondModeTip + int(names.size()) - 1);
        names.push_back(mode.name);
    }
    const auto current = std::ranges::find(names, modeName_);
    // Matched by name, so of two equal names the first counts. In a list A, B, C with modeName_
    // "C" the index is 2; a name not in the list gives -1.
    modeIndex_ = current == names.end() ? -1 : int(current - names.begin());
    // Has to come before the next call, which moves names away and leaves its size unknown.
    showMissingModes(modePlaces - int(names.size()));
    modes_->setData(std::move(names), modeIndex_);
    modes_->setDownBtnTips(tips);
}

// The head goes on showing the current mode until the server has agreed.
void LearningZoneBase::chooseMode(int place) {
    modes_->showCertainBtn(modeIndex_);
    // Places count from 0 and the server's modes from 1, so place 2 is sent as 3. Picking the
    // current mode sends nothing; when the index is -1, every pick is sent.
    if (place != modeIndex_) TrainingCGMessage::CG_CHANGE_TRAINING_MODE(secretaryId_, place + 1);
}

void LearningZoneBase::speedUp() {
    // The player's flag decides which request goes out; both carry only the secretary's id, so the
    // price shown is not part of the order.
    if (PlayerDataLocator::getInstance()->isTrainLevelUp == 1)
        return TrainingCGMessage::CG_ONE_KEY_UPDATE_TRAIN(secretaryId_);
    TrainingCGMessage::CG_RAPID_TRAINING(secretaryId_);
}

// Called by build() for the first value and by the cool-down's signal after that. The button
// counts in seconds, and the division drops the rest: 59999 gives 59.
void LearningZoneBase::tufeiLeftTime(int milliseconds) { tufeiBtn->setCDLeftTime(milliseconds / 1000); }
