/*
 * Keeps the rows of the queue in step with the model. addRows fills them once and connects to the
 * model; later a changed kind goes through update and a changed role through changeRole, and both
 * end in stackRows. A row follows its slot by itself, so the work here is to find slots that are
 * new or replaced. Questions from outside are answered from the model, not from the rows.
 */
#include "view/hud/cooldown/CDQueueBase.h"

#include <algorithm>

#include "components/Scroller.h"
#include "model/CoolDownModel.h"
#include "model/PlayerDataLocator.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"
#include "view/hud/cooldown/CDItem.h"

namespace {

const CoolDownModel* coolDowns() { return CoolDownModel::getInstance(); }

void refreshEnhanceButton() {
    const auto bag = PanelManager::getInstance()->getPanelByType<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
    if (bag) bag->refreshUpgradeCDButton();
}

}  // namespace

CDQueueBase::CDQueueBase() = default;
CDQueueBase::~CDQueueBase() = default;

void CDQueueBase::addRows(Sprite* host, const Rect& view, double pitch) {
    pitch_ = pitch;
    list_ = make<Sprite>();
    scroller_ = host->add(make<Scroller>(view.size(), DirectionType::VERTICAL, list_), view.topLeft());

    // Made even if the model has no revenue slot yet, because stackRows and getAllIncome use this
    // row without a check.
    revenue_ = makeRow();
    readModel();

    // The connections belong to the host, since this class is no node itself. The host is this
    // same object, so the captured pointer fits its lifetime.
    PlayerDataLocator::getInstance()->cDSecretaryTrainData->info.changed.connect(host, [this] {
        if (training_) training_->reshowLabel();
    });
    coolDowns()->kindChanged.connect(host, [this](int kind) { update(kind); });
    coolDowns()->entered.connect(host, [this] { changeRole(); });
}

void CDQueueBase::readModel() {
    setSingle(revenue_, CDType::COMPANY_TAKE_GOLD);
    setSingle(training_, CDType::SECRETARY_TUFEI);
    setSingle(arena_, CDType::ARENA_TIAOZHAN);
    setSingle(escort_, CDType::HUHANG_LANJIE);
    setSlots(equipment_, CDType::EQUIP_UPGRADE);
    setSlots(buildings_, CDType::SUBCOMPANY_UPDATE);
    stackRows();
}

void CDQueueBase::update(int kind) {
    switch (kind) {
        case CDType::SUBCOMPANY_UPDATE: setSlots(buildings_, kind); break;
        case CDType::EQUIP_UPGRADE: setSlots(equipment_, kind); break;
        case CDType::COMPANY_TAKE_GOLD: setSingle(revenue_, kind); break;
        case CDType::SECRETARY_TUFEI: setSingle(training_, kind); break;
        case CDType::ARENA_TIAOZHAN: setSingle(arena_, kind); break;
        case CDType::HUHANG_LANJIE: setSingle(escort_, kind); break;
    }
    stackRows();
    if (kind == CDType::EQUIP_UPGRADE) refreshEnhanceButton();
    updated();
}

// The revenue and escort rows are kept and move to the new slots through follow. Emptying the list
// first makes the count in stackRows differ, so that all shown rows are placed anew.
void CDQueueBase::changeRole() {
    list_->removeChildren();
    equipment_.clear();
    buildings_.clear();
    training_ = arena_ = nullptr;
    readModel();
}

// Without a slot in the model the row stays as it is, which may be null.
void CDQueueBase::setSingle(Ref<CDItemBase>& row, int kind) {
    const CoolDownSlot* slot = coolDowns()->slot(kind);
    if (!slot) return;
    if (!row) row = makeRow();
    row->follow(slot);
}

void CDQueueBase::setSlots(Rows& rows, int kind) {
    for (const auto& slot : coolDowns()->slots(kind)) {
        auto row = std::ranges::find(rows, slot->index, [](const auto& one) { return one->cdIndex(); });
        // A new row goes to the end, and the iterator is taken from insert because the old one is
        // no longer valid.
        if (row == rows.end()) row = rows.insert(row, makeRow());
        (*row)->follow(slot);
    }
}

void CDQueueBase::stackRows() {
    Rows rows{revenue_};
    if (training_) rows.push_back(training_);
    rows.insert(rows.end(), equipment_.begin(), equipment_.end());
    rows.insert(rows.end(), buildings_.begin(), buildings_.end());
    // Comparing counts is enough: between role changes rows are added but not removed, so an equal
    // count means the same rows in the same order.
    if (std::ssize(rows) == list_->numChildren()) return;  // the player's scroll position stays

    // Every row is placed again, as a new one can land in the middle: when training appears, the
    // first equipment row moves on the phone from 80 to 160.
    for (std::size_t place = 0; place < rows.size(); ++place) list_->add(rows[place], {0, pitch_ * double(place)});
    scroller_->update();
}

const CoolDownSlot* CDQueueBase::companyTakeGoldCD() const { return coolDowns()->slot(CDType::COMPANY_TAKE_GOLD); }
const CoolDownSlot* CDQueueBase::secretaryTufeiCD() const { return coolDowns()->slot(CDType::SECRETARY_TUFEI); }
const CoolDownSlot* CDQueueBase::jingjichangTiaoZhanCD() const { return coolDowns()->slot(CDType::ARENA_TIAOZHAN); }
const CoolDownSlot* CDQueueBase::huhangLanJieCD() const { return coolDowns()->slot(CDType::HUHANG_LANJIE); }

const CoolDownSlot* CDQueueBase::getLatestEquipUpgradeCDItem() const {
    return coolDowns()->soonest(CDType::EQUIP_UPGRADE);
}

const CoolDownSlot* CDQueueBase::getLatestSubCompanyUpgradeCDItem() const {
    return coolDowns()->soonest(CDType::SUBCOMPANY_UPDATE);
}

// Gives -1 when a building slot is free, otherwise the index of the slot that is free soonest.
// With no slot at all the answer is 0.
int CDQueueBase::getFastIndex() const {
    if (coolDowns()->hasFreeSlot(CDType::SUBCOMPANY_UPDATE)) return -1;
    const auto slot = coolDowns()->soonest(CDType::SUBCOMPANY_UPDATE);
    return slot ? slot->index : 0;
}

// Needs addRows to have run, which makes the revenue row.
void CDQueueBase::getAllIncome(bool usedUp) { revenue_->getAllIncome(usedUp); }
