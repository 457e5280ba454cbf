#include "view/quest/QuestList.h"

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/QuestModelLocator.h"
#include "shell/NResponder.h"
#include "shell/events/SecretaryEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"

namespace {

constexpr QuestListBase::Look phoneLook{{QuestItem::size.width, 496}, 98, 24, 0xFFF3D6, Align::Center};
constexpr QuestListBase::Look tabletLook{
    {WebQuestItem::size.width, 340}, 43, 16, ColorUtil::TitleLableColor, Align::Left};

constexpr int dailyCompanyLevel = 3;
constexpr double tipMargin = 12;

bool dailyQuestsLocked() {
    const auto company = CompanyModelLocator::getInstance()->getCompanyModel();
    return !company || company->level < dailyCompanyLevel;
}

}  // namespace

QuestListBase::QuestListBase(const Look& look, QuestChosen onTap)
    : onTap_(std::move(onTap)), holder_(make<Sprite>()), look_(look) {}

void QuestListBase::build() {
    const Look& look = look_;
    scroller_ = add(make<Scroller>(look.view, DirectionType::VERTICAL, holder_));
    const Label tip{.size = look.tipSize,
                    .color = look.tipInk,
                    .align = look.tipAlign,
                    .width = look.view.width - 2 * tipMargin,
                    .multiline = true};
    // After Head Office reaches Lv3, Daily will unlock.
    lockedTip_ = add(TextUtils::createTextField(tr("dialy_task_open_condition"), tip), {tipMargin, 2 * tipMargin});
    lockedTip_->setVisible(false);
}

void QuestListBase::setData(QuestKind kind) {
    kind_ = kind;
    holder_->removeChildren();
    if (building_) return;
    if (rows_.empty()) {
        building_ = true;
        scroller_->setVisible(false);
        MaskLoading::show(MaskLoadingType::SECRETARY_LIST_PROGRESS);
        return Clock::frame().connect(this, &QuestListBase::buildStep);
    }
    while (holder_->numChildren() < questCount()) addRow();
    lockedTip_->setVisible(kind == QuestKind::Daily && questCount() == 0 && dailyQuestsLocked());
    endFill();
}

int QuestListBase::questCount() const {
    const QuestModelLocator* quests = QuestModelLocator::getInstance();
    return kind_ == QuestKind::Main ? quests->questNumber() : quests->dailyQuestNumber();
}

Ref<QuestData> QuestListBase::questAt(int position) const {
    const QuestModelLocator* quests = QuestModelLocator::getInstance();
    const auto at = std::size_t(position);
    if (kind_ == QuestKind::Main)
        return at < quests->questIdArr().size() ? quests->getQuest(quests->questIdArr()[at]) : nullptr;
    return at < quests->dailyQuestIdArr().size() ? quests->getDailyQuest(quests->dailyQuestIdArr()[at]) : nullptr;
}

void QuestListBase::addRow() {
    const int position = holder_->numChildren();
    if (position == std::ssize(rows_)) rows_.push_back(makeRow(position));
    holder_->add(rows_[std::size_t(position)], {0, position * look_.rowStep})->setData(questAt(position), kind_);
}

void QuestListBase::buildStep() {
    if (holder_->numChildren() < questCount()) addRow();
    if (holder_->numChildren() < questCount()) return;
    building_ = false;
    Clock::frame().disconnect(this);
    MaskLoading::hide(MaskLoadingType::SECRETARY_LIST_PROGRESS);
    scroller_->setVisible(true);
    endFill();
}

void QuestListBase::endFill() {
    scroller_->update();
    filled();
}

QuestListPanel::QuestListPanel(QuestChosen onTap) : QuestListBase(phoneLook, std::move(onTap)) { ins = this; }

void QuestListPanel::filled() { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

WebQuestList::WebQuestList(QuestChosen onTap) : QuestListBase(tabletLook, std::move(onTap)) {}

void WebQuestList::filled() {
    RadioItemGroup::Items rows;
    for (Node* row : holder_->children()) rows.push_back(cast<IRadioItem>(row));
    group_.setItemList(std::move(rows));
    group_.setSelectedIndex(0);
    onTap_(questAt(0), kind_);
}
