/*
 * Fills a list with the main or the daily quests out of the quest model and reports when it is
 * done. setData stores the kind and gives the row list its count; the row list calls back to make
 * and fill rows, then endFill decides on the locked tip and runs the subclass's filled. The phone
 * announces there that its data has come, while the tablet selects the first quest and passes it
 * on to be shown.
 */
#include "view/quest/QuestList.h"

#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/QuestModelLocator.h"
#include "shell/NResponder.h"
#include "shell/events/SecretaryEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/Labels.h"

namespace {

// A step of 98 leaves 6 between rows 92 high; the tablet's 43 leaves 3 between rows of 40.
constexpr QuestListBase::Look phoneLook{
    .view = {QuestItem::size.width, 496}, .rowStep = 98, .tipSize = 24, .tipInk = 0xFFF3D6, .tipAlign = Align::Center};
constexpr QuestListBase::Look tabletLook{.view = {WebQuestItem::size.width, 340},
                                         .rowStep = 43,
                                         .tipSize = 16,
                                         .tipInk = ColorUtil::TitleLableColor,
                                         .tipAlign = Align::Left};

constexpr int dailyCompanyLevel = 3;
constexpr double tipMargin = 12;

// A company that isn't loaded yet counts as locked, as does one below level 3.
bool dailyQuestsLocked() {
    const auto company = CompanyModelLocator::getInstance()->getCompanyModel();
    return !company || company->level < dailyCompanyLevel;
}

}  // namespace

QuestListBase::QuestListBase(const Look& look, QuestChosen onTap) : onTap_(std::move(onTap)), look_(look) {}

void QuestListBase::build() {
    const Look& look = look_;
    rows_ = add(RowList<QuestRow>::create(
        {.step = {0, look.rowStep}, .view = look.view, .paced = true, .mask = MaskLoadingType::SECRETARY_LIST_PROGRESS},
        {.make = {this, &QuestListBase::makeRow},
         .fill = {this, &QuestListBase::fillRow},
         .filled = {this, &QuestListBase::endFill}}));
    // After Head Office reaches Lv3, Daily will unlock.
    lockedTip_ =
        addLabel(this, tr("dialy_task_open_condition"), {tipMargin, 2 * tipMargin, look.view.width - 2 * tipMargin},
                 {.size = look.tipSize, .color = look.tipInk, .align = look.tipAlign, .multiline = true});
    lockedTip_->setVisible(false);
}

void QuestListBase::setData(QuestKind kind) {
    // Set before the count, because questCount and questAt both choose their list by it.
    kind_ = kind;
    rows_->setCount(questCount());
}

int QuestListBase::questCount() const {
    const QuestModelLocator* quests = QuestModelLocator::getInstance();
    return kind_ == QuestKind::Main ? quests->questNumber() : quests->dailyQuestNumber();
}

// A position past the end gives null, which is how an empty list answers for position 0. A
// negative one turns into a huge unsigned number and gives null too.
Ref<const QuestData> QuestListBase::questAt(int position) const {
    const QuestModelLocator* quests = QuestModelLocator::getInstance();
    const auto at = std::size_t(position);
    if (kind_ == QuestKind::Main)
        return at < quests->questIdArr().size() ? quests->getQuest(quests->questIdArr()[at]) : nullptr;
    return at < quests->dailyQuestIdArr().size() ? quests->getDailyQuest(quests->dailyQuestIdArr()[at]) : nullptr;
}

void QuestListBase::endFill() {
    // Waits for the end of the fill. An empty daily list at level 3 or above shows no tip, since
    // the level isn't the reason then.
    lockedTip_->setVisible(kind_ == QuestKind::Daily && questCount() == 0 && dailyQuestsLocked());
    filled();
}

QuestListPanel::QuestListPanel(QuestChosen onTap) : QuestListBase(phoneLook, std::move(onTap)) { ins = this; }

void QuestListPanel::filled() { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

WebQuestList::WebQuestList(QuestChosen onTap) : QuestListBase(tabletLook, std::move(onTap)) {}

Ref<QuestRow> WebQuestList::makeRow() {
    const auto row = make<WebQuestItem>(onTap_);
    // The row's tap callback passes on the quest; this connection moves the outline.
    row->itemTapped.connect(this, [this](const ComponentTapEvent& tap) { choose(tap.itemTarget->index); });
    return row;
}

void WebQuestList::fillRow(QuestRow& row, int position) {
    QuestListBase::fillRow(row, position);
    // The cast holds because makeRow creates nothing but WebQuestItem here; choose relies on the
    // same.
    auto& item = static_cast<WebQuestItem&>(row);
    item.index = position;
    // Selection goes by position, so a row filled after a choice still gets the right outline.
    item.setSelected(position == chosen_);
}

void WebQuestList::filled() {
    choose(0);
    // With an empty list this passes null, so the receiver learns that there is no quest to show.
    onTap_(questAt(0), kind_);
}

void WebQuestList::choose(int position) {
    chosen_ = position;
    // Sets the outline on every current row, which also takes it off the one chosen before.
    for (QuestRow* row : rows_->rows()) {
        auto* item = static_cast<WebQuestItem*>(row);
        item->setSelected(item->index == chosen_);
    }
}
