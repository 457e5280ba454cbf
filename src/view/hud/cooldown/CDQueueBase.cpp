#include "view/hud/cooldown/CDQueueBase.h"

#include <algorithm>

#include "components/Scroller.h"
#include "model/PlayerDataLocator.h"
#include "shell/events/HudEvents.h"
#include "shell/events/LoginEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/IBagPanel.h"
#include "view/hud/cooldown/CDItem.h"

namespace {

using Rows = std::vector<Ref<CDItemBase>>;

constexpr std::size_t mostSlots = 100;  // of one kind; a real queue has a handful

bool hasFreeSlot(const Rows& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row->open() && row->getCurrentLeftTime() <= 0; });
}

/// The row that will be free first; none while an open slot is free already.
CDItemBase* soonest(const Rows& rows) {
    if (hasFreeSlot(rows)) return nullptr;
    CDItemBase* best = nullptr;
    for (const auto& row : rows) {
        const int left = row->getCurrentLeftTime();
        if (left > 0 && (!best || left < best->getCurrentLeftTime())) best = row;
    }
    return best;
}

void dropListeners(const Rows& rows) {
    for (const auto& row : rows) row->listener = nullptr;
}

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

    PlayerDataLocator* player = PlayerDataLocator::getInstance();
    revenue_ = makeRow();
    setSingle(revenue_, player->companyTakeGoldCDData);
    readModel();

    player->cDSecretaryTrainData->info.changed.connect(host, [this] {
        if (training_) training_->reshowLabel();
    });
    NResponder::add(ApplicationCMD::CD_LIST_UPDATE, host,
                    [this](int kind, const Records& records) { update(kind, records); });
    NResponder::add(ApplicationCMD::FUCK_GAME_CHANGE_ROLE, host, [this] { changeRole(); });
}

void CDQueueBase::readModel() {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    setSingle(training_, player->secretaryTufeiData);
    setSingle(arena_, player->jingjichangTiaoZhanCDData);
    setSingle(escort_, player->huhangLanjieCDData);
    setSlots(equipment_, player->equipUpgradeCDList);
    setSlots(buildings_, player->subCompanyUpdateCDList);
    stackRows();
}

void CDQueueBase::update(int kind, const Records& records) {
    CdQueueInfoData* first = records.empty() ? nullptr : records.front().get();
    switch (kind) {
        case CDType::SUBCOMPANY_UPDATE: setSlots(buildings_, records); break;
        case CDType::EQUIP_UPGRADE: setSlots(equipment_, records); break;
        case CDType::COMPANY_TAKE_GOLD: setSingle(revenue_, first); break;
        case CDType::SECRETARY_TUFEI: setSingle(training_, first); break;
        case CDType::ARENA_TIAOZHAN: setSingle(arena_, first); break;
        case CDType::HUHANG_LANJIE: setSingle(escort_, first); break;
    }
    stackRows();
    if (kind == CDType::EQUIP_UPGRADE) refreshEnhanceButton();
    updated();
}

void CDQueueBase::changeRole() {
    list_->removeChildren();
    equipment_.clear();
    buildings_.clear();
    training_ = arena_ = nullptr;
    readModel();
}

void CDQueueBase::setSingle(Ref<CDItemBase>& row, CdQueueInfoData* record) {
    if (!record) return;
    if (!row) row = makeRow();
    row->setData(record);
}

void CDQueueBase::setSlots(Rows& rows, const Records& records) {
    for (const auto& record : records) {
        auto row = std::ranges::find_if(rows, [&](const auto& one) { return one->cdIndex() == record->index; });
        if (row == rows.end()) {
            if (rows.size() == mostSlots) continue;
            row = rows.insert(row, makeRow());
        }
        (*row)->setData(record);
    }
}

void CDQueueBase::stackRows() {
    Rows rows{revenue_};
    if (training_) rows.push_back(training_);
    rows.insert(rows.end(), equipment_.begin(), equipment_.end());
    rows.insert(rows.end(), buildings_.begin(), buildings_.end());
    if (std::ssize(rows) == list_->numChildren()) return;  // the player's scroll position stays

    for (std::size_t place = 0; place < rows.size(); ++place) list_->add(rows[place], {0, pitch_ * double(place)});
    scroller_->update();
}

ICDQueueItem* CDQueueBase::companyTakeGoldCD() const { return revenue_; }
ICDQueueItem* CDQueueBase::secretaryTufeiCD() const { return training_; }
ICDQueueItem* CDQueueBase::jingjichangTiaoZhanCD() const { return arena_; }
ICDQueueItem* CDQueueBase::huhangLanJieCD() const { return escort_; }

ICDQueueItem* CDQueueBase::getLatestEquipUpgradeCDItem() {
    dropListeners(equipment_);
    return soonest(equipment_);
}

ICDQueueItem* CDQueueBase::getLatestSubCompanyUpgradeCDItem() {
    const auto row = soonest(buildings_);
    if (!row) dropListeners(buildings_);
    return row;
}

int CDQueueBase::getFastIndex() const {
    if (hasFreeSlot(buildings_)) return -1;
    const auto row = soonest(buildings_);
    return row ? row->cdIndex() : 0;
}
