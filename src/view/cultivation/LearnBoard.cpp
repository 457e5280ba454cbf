/*
 * Runs the screen on which secretaries learn: a paged row of cells, one for each secretary, and a
 * zone for the one that is shown. Requests draw nothing themselves; the server's panel message is
 * kept in `data_`, and cells, countdown and zone are filled from it. Whether the shown secretary
 * has a training record there decides which of two zones appears. The countdown then feeds the
 * zone its remaining time.
 */
#include "view/cultivation/LearnBoard.h"

#include <algorithm>

#include "components/ButtonWithTips.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/TrainingCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/SecretaryEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/items/CDButton.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/TipsType.h"
#include "view/cultivation/zones/LearningSecretaryItem.h"
#include "view/cultivation/zones/LearningZone.h"
#include "view/cultivation/zones/PreLearnZone.h"

namespace {

constexpr std::size_t cellsPerPage = 4;

}  // namespace

LearnBoard::LearnBoard(const Look& look) : look_(look) {}

void LearnBoard::build() {
    const Look& look = look_;
    addLabel(this, tr(49), look.caption);  // Vacancy:
    counter_ = addLabel(this, "2/3", look.counter);
    const auto buy =
        add(Button::create<ButtonWithTips>(tr(99), {this, [] { TrainingCGMessage::CG_BUY_TRAINING_QUEUE(); }},
                                           {.skin = look.buttonSkin}),
            look.buyButton);  // 1 more
    buy->tipsId = TipsType::BUY_TRAINING_QUEUE_TIPS;
    buy->setVisible(GameConfig::showVip != 0);

    addFrame(this, look.ground, look.list);
    addFrame(this, look.ground, look.zone);
    pager_ = add(ViewScrollHolder::create({.pageWidth = look.list.width,
                                           .dots = true,
                                           .slipWidth = look.cellPitch,
                                           .window = {0, 0, look.list.width, look.list.height}}),
                 look.list.topLeft());

    countdown_ = make<LearnCDItem>(Callback<>(this, &LearnBoard::onRunOut));
    countdown_->listener = {this, [this](const LearnCDItem::Times&) { showTimeLeft(); }};
    // Registered last, because `setData` writes to the counter, the pager and the countdown made
    // above.
    NResponder::add(ApplicationCMD::SECRETARY_LEARN_PANEL_INFO, this, &LearnBoard::setData);
    NResponder::add(ApplicationCMD::SECRETARY_LEARN_MODEL_INFO, this, &LearnBoard::showModes);
    NResponder::add(ApplicationCMD::SECRETARY_LEARN_LEVEL_STATE, this, &LearnBoard::showLevelState);
}

void LearnBoard::requestData() {
    MaskLoading::awaitReply(MaskLoadingType::SECRETARY_LERAN_FACE_INFO, {MessageType::GC_SHOW_TRAINING_PANEL});
    TrainingCGMessage::CG_SHOW_TRAINING_PANEL();
}

void LearnBoard::setData(const gc::GC_SHOW_TRAINING_PANEL& data) {
    // Kept before `fillList`, whose `trainingOf` searches it; `showZone` also reads costs and
    // durations from it.
    data_ = data;
    counter_->setText(std::to_string(data.queueSize) + "/" + std::to_string(data.maxQueueSize));
    fillList();
    dataShown();
}

// Null means that the secretary is not in training, which callers use to choose between the two
// states.
Ref<TrainingSecretaryInfoData> LearnBoard::trainingOf(Long id) const {
    for (const auto& training : data_.secretaries) {
        if (training->uuid == id) return training;
    }
    return nullptr;
}

void LearnBoard::fillList() {
    const auto* model = SecretaryModelLocator::getInstance();
    const int count = model->secretaryNumber();
    // Compared before the resize, after which the sizes would be equal. While the count holds, the
    // same cells are refilled in place and the pages stay.
    const bool countChanged = count != std::ssize(cells_);
    group_.clear();
    cells_.resize(std::size_t(count));
    LearnCDItem::Times times;
    for (int position = 0; auto& cell : cells_) {
        // Cells belong to positions, not to secretaries: a kept cell takes whichever secretary now
        // has its place.
        if (!cell) cell = makeCell(position);
        const auto secretary = model->getSecretaryData(position++);
        const auto training = trainingOf(secretary->id);
        cell->setData(*secretary, bool(training));
        if (training) times.push_back({secretary->id, training->time});
    }
    // Filled before `showZone` below, which reads the shown secretary's time from it.
    countdown_->setData(std::move(times));
    group_.setItemList(cells_);
    if (countChanged) layOutPages();

    // With nobody to show, leaves before a secretary is looked up.
    if (count == 0) return hideZones();
    const int shown = model->getSecretaryIdListIndex(shownId_);
    showZone(*model->getSecretaryData(shown));
    group_.setSelectedIndex(shown);
}

void LearnBoard::layOutPages() {
    pager_->setVisible(!cells_.empty());
    if (cells_.empty()) return;
    pager_->resetList({pagesFor(cells_.size(), int(cellsPerPage)), {this, &LearnBoard::makePage}});
}

Ref<Node> LearnBoard::makePage(int page) {
    auto made = make<Sprite>();
    // An unseen ground, so that a swipe may begin beside the cells.
    made->graphics().beginFill(0, 0).drawRect(0, 0, look_.list.width, look_.list.height).endFill();
    // With 6 cells, page 1 starts at index 4 and stops at 6, so it holds two; the minimum keeps a
    // short last page within the list.
    const std::size_t first = std::size_t(page) * cellsPerPage;
    for (std::size_t index = first; index < std::min(first + cellsPerPage, cells_.size()); ++index)
        made->add(cells_[index], look_.firstCell + Point{double(index - first) * look_.cellPitch, 0});
    return made;
}

// Each zone is built when first needed and only detached when the other replaces it, so later
// switches reuse it.
void LearnBoard::showZone(const SecretaryData& secretary) {
    shownId_ = secretary.id;
    const auto training = trainingOf(secretary.id);
    if (training) {
        removeChild(preLearnZone_);
        if (!learningZone_) learningZone_ = addLearningZone();
        if (!learningZone_->parent()) addChild(learningZone_);
        learningZone_->setData(secretary, *training, data_.speedUpCost, data_.speedUpExp);
        // Fills in the time at once rather than at the countdown's next report.
        showTimeLeft();
    } else {
        removeChild(learningZone_);
        if (!preLearnZone_) preLearnZone_ = addPreLearnZone();
        if (!preLearnZone_->parent()) addChild(preLearnZone_);
        preLearnZone_->setData(secretary, data_.durations);
    }
    zoneShown(bool(training));
}

void LearnBoard::hideZones() {
    removeChild(learningZone_);
    removeChild(preLearnZone_);
}

// Passes on only the shown secretary's entry; one who is not training has none, so nothing is
// written.
void LearnBoard::showTimeLeft() {
    for (const LeftTime& left : countdown_->times()) {
        if (learningZone_ && left.secretaryId == shownId_) learningZone_->setRunningTime(left.currTimeDiff);
    }
}

void LearnBoard::showModes(const gc::GC_SHOW_TRAINING_MODE_DIALOG& offer) {
    // An offer that arrives before a learning zone has been built is dropped.
    if (!learningZone_) return;
    learningZone_->setModelList(offer.secretaryId, offer.modes);
    modesArrived(int(offer.modes.size()));
}

void LearnBoard::showLevelState(int state) {
    if (learningZone_) learningZone_->tufeiBtn->setLabelText(tr(state == 1 ? 5943 : 5944));  // Upgrade, S.Train
}

// Asks without the loading mask, and only while shown; the reply refills the board through
// `setData`.
void LearnBoard::onRunOut() {
    if (isShown()) TrainingCGMessage::CG_SHOW_TRAINING_PANEL();
}

void LearnBoard::clear() {
    group_.setItemList(RadioItemGroup::Items{});
    // Empties `cells_` before disposing, so `layOutPages` just hides the pager. The next fill with
    // secretaries sees a changed count and builds the pages again.
    for (const auto& cell : std::exchange(cells_, {})) cell->dispose();
    layOutPages();
    hideZones();
    countdown_->setData({});
}
