/*
 * Carries what the server sends about the player into the client's models and tells the screens
 * through NResponder. Number changes share one route, from the object type to the record of the
 * player or of a secretary, and from there by property key. Where a handler both writes a model
 * and dispatches the matching command, the model comes first, so a listener that reads it finds
 * the new values. Keys and function ids that are not known here are passed over without an error.
 */
#include "handler/HumanHandler.h"

#include "model/CommerceModelLocator.h"
#include "model/CompanyModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "shell/CDManager.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/constants/RoleProperties.h"
#include "shell/events/BagEvents.h"
#include "shell/events/ChatEvents.h"
#include "shell/events/CompanyEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/LoginEvents.h"
#include "shell/events/RewardEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/TipsContent.h"

namespace {

using CoolDowns = std::vector<Ref<CdQueueInfoData>>;

// The objectType of a number change tells whose numbers it carries; other types are ignored.
constexpr int playerObject = 1, secretaryObject = 2;
constexpr int oneTapEnhancing = 1, oneTapUpgrading = 2;  // the keys of a VIP event
constexpr int progressOnDetails = 10;

/// The cool-downs that the player's model keeps, in the order in which they are announced.
constexpr int keptCoolDowns[] = {CDType::SUBCOMPANY_UPDATE, CDType::EQUIP_UPGRADE,  CDType::SECRETARY_TUFEI,
                                 CDType::COMPANY_TAKE_GOLD, CDType::ARENA_TIAOZHAN, CDType::HUHANG_LANJIE};

// Ties a property key to the observable field that holds its number, so a plain number needs only
// a row here. Keys that do more than fill a field of HumanInfoData are handled in
// changePlayerNumber.
constexpr std::pair<int, Observable<s32> HumanInfoData::*> playerNumbers[] = {
    {RoleProperties::BOND, &HumanInfoData::allBond},       {RoleProperties::EXP, &HumanInfoData::exp},
    {RoleProperties::GOLD, &HumanInfoData::gold},          {RoleProperties::POWER, &HumanInfoData::power},
    {RoleProperties::HONOR, &HumanInfoData::honor},        {RoleProperties::LEVEL, &HumanInfoData::level},
    {RoleProperties::SUIPIAN, &HumanInfoData::suiPian},    {RoleProperties::STONE, &HumanInfoData::stone},
    {RoleProperties::XIAN_GONG, &HumanInfoData::xianGong}, {RoleProperties::SCORE, &HumanInfoData::score},
};

PlayerDataLocator& player() { return *PlayerDataLocator::edit(ModelWriter()); }

// Takes the list by value and strikes out the other types, so the caller's list stays whole and
// the order within the type is kept. Of the types 3, 5, 3 with 3 wanted, the first and the last
// remain.
CoolDowns groupOf(CoolDowns all, int type) {
    std::erase_if(all, [type](const auto& coolDown) { return coolDown->cdTypeInt != type; });
    return all;
}

/// Screens are bound to the held record, so it is changed in place. True when it was another role's.
bool takeDetails(HumanInfoData& held, const HumanInfoData& received) {
    held.allBond.set(received.allBond);
    held.exp.set(received.exp);
    held.gold.set(received.gold);
    held.honor.set(received.honor);
    held.level.set(received.level);
    held.name.set(received.name);
    held.photo.set(received.photo);
    held.power.set(received.power);
    held.profession.set(received.profession);
    // The same UUID means the same role: the new values are enough, and the open windows stay.
    if (held.UUID.get() == received.UUID.get()) return false;
    // The windows are cleared before the new UUID is set, so whoever reacts to the UUID does so
    // after the clearing.
    PanelManager::getInstance()->clearAllPanel();
    FaceManager::getInstance()->clearAllFace();
    held.UUID.set(received.UUID);
    return true;
}

void changePlayerNumber(int key, int value) {
    for (const auto& [property, number] : playerNumbers) {
        // Values are absolute, not differences: GOLD with 500 makes the gold 500. A key found in
        // the table ends the call, so the checks below see only keys without a row.
        if (property == key) return ((*player().humanInfo).*number).set(value);
    }
    // Only 1 turns the confirmation on; 0 and 2 both turn it off.
    if (key == RoleProperties::CONSUME_CONFIRM) player().consume_confirm = value == 1;
    // Here any value but 0 counts as being in a chamber, so 2 does as well as 1.
    if (key == RoleProperties::COMMERCE_STATE) {
        CommerceModelLocator::edit(ModelWriter()).hasInCommerce = value != 0;
        NResponder::dispatch(ApplicationCMD::CHAT_CHAMBER_CHANGED);
    }
}

void changePlayerNumbers(Long id, const std::vector<KeyValuePairIntData>& changes) {
    // Numbers can come before the full record. As changePlayerNumber dereferences humanInfo, a
    // record is made first.
    if (!player().humanInfo) {
        const auto record = make<HumanInfoData>();
        // With the id in place, details that arrive later for the same player are not taken for a
        // change of role in takeDetails.
        record->UUID.set(id);
        player().takeHumanInfo(record);
    }
    for (const auto& change : changes) changePlayerNumber(change.key, change.value);
}

// The id names the secretary, and just two properties are followed; other keys have no effect.
void changeSecretaryNumbers(Long id, const std::vector<KeyValuePairIntData>& changes) {
    SecretaryModelLocator* secretaries = SecretaryModelLocator::edit(ModelWriter());
    for (const auto& change : changes) {
        if (change.key == RoleProperties::SEC_PO_LI) secretaries->setSecretaryPoLi(id, change.value);
        if (change.key == RoleProperties::SEC_XIAN_GONG) secretaries->setSecretaryXianGong(id, change.value);
    }
}

}  // namespace

void HumanHandler::GC_HUMAN_DETAIL_INFO(const gc::GC_HUMAN_DETAIL_INFO& message) {
    NResponder::dispatch(ApplicationCMD::IOSLOADING_PROGRESS, progressOnDetails);
    // A held record is needed for a change of role, so the first details after the start never
    // count as one. The result is kept until the end of the method.
    const bool roleChanged = player().humanInfo && takeDetails(*player().humanInfo, *message.human);
    player().takeHumanInfo(message.human);

    // Clearing comes before the new cool-downs are entered, so it cannot touch what they set
    // going.
    CDManager::clear();
    CoolDowns kept;
    // The order follows keptCoolDowns, not the message: ARENA_TIAOZHAN, EQUIP_UPGRADE,
    // SUBCOMPANY_UPDATE is entered as SUBCOMPANY_UPDATE, EQUIP_UPGRADE, ARENA_TIAOZHAN. Types
    // outside the table are left out.
    for (const int type : keptCoolDowns) std::ranges::copy(groupOf(message.coolDowns, type), std::back_inserter(kept));
    CoolDownModel::edit(ModelWriter())->enter(kept);
    // Announced last, when the cool-downs too are those of the new role.
    if (roleChanged) NResponder::dispatch(ApplicationCMD::FUCK_GAME_CHANGE_ROLE);
}

void HumanHandler::GC_HUMAN_CD_QUEUE_UPDATE(const gc::GC_HUMAN_CD_QUEUE_UPDATE& message) {
    for (const int type : keptCoolDowns) {
        const auto group = groupOf(message.coolDowns, type);
        // An empty group means that the message says nothing of this type, so its cool-downs stay
        // and no listener is called.
        if (group.empty()) continue;
        CoolDownModel::edit(ModelWriter())->take(type, group);
        NResponder::dispatch(ApplicationCMD::CD_LIST_UPDATE, type, group);
    }
}

void HumanHandler::GC_PROPERTY_CHANGED_NUMBER(const gc::GC_PROPERTY_CHANGED_NUMBER& message) {
    if (message.objectType == playerObject) changePlayerNumbers(message.objectId, message.properties);
    if (message.objectType == secretaryObject) changeSecretaryNumbers(message.objectId, message.properties);
}

void HumanHandler::GC_PROPERTY_CHANGED_NUMBER_EXTRA(const gc::GC_PROPERTY_CHANGED_NUMBER_EXTRA& message) {
    if (message.objectType != playerObject) return;
    auto changes = message.properties;
    // The score is struck from a copy, so this message cannot move it, while
    // GC_PROPERTY_CHANGED_NUMBER can.
    std::erase_if(changes, [](const auto& change) { return change.key == RoleProperties::SCORE; });
    changePlayerNumbers(message.objectId, changes);
}

void HumanHandler::GC_GIFT_NEXT(const gc::GC_GIFT_NEXT& message) {
    player().onLinePresent = message.present;
    NResponder::dispatch(ApplicationCMD::ON_LINE_PRESENT);
}

void HumanHandler::GC_SHOW_GIFT_NUM(const gc::GC_SHOW_GIFT_NUM& message) {
    NResponder::dispatch(ApplicationCMD::WU_PIN_TIMES_CHANGE, message.count);
}

void HumanHandler::GC_VIP_INFO(const gc::GC_VIP_INFO& message) { player().vipLevelInfo = message.levels; }

void HumanHandler::GC_SHOW_CHARGE_PANEL(const gc::GC_SHOW_CHARGE_PANEL& message) {
    // The level is stored apart from the message, as the model needs it even when no VIP panel
    // listens.
    player().currentVipLevel = message.vipLevel;
    NResponder::dispatch(ApplicationCMD::VIP_PANEL_INFO, message);
}

void HumanHandler::GC_VIP_EVENT(const gc::GC_VIP_EVENT& message) {
    auto& unlocked = CompanyModelLocator::edit(ModelWriter())->vipFuncControlDic;
    // Events only ever switch a function on; nothing here sets one back to false.
    for (const auto& event : message.events) {
        if (event.key == oneTapEnhancing) {
            unlocked.YiJianQiangHua = true;
            NResponder::dispatch(ApplicationCMD::ONE_TAP_ENHANCING_OPENED);
        } else if (event.key == oneTapUpgrading) {
            unlocked.YiJianShengJi = true;
            NResponder::dispatch(ApplicationCMD::SHOW_UPGRADE_AT_ONCE);
        }
    }
}

void HumanHandler::GC_GET_TIPS_LIST(const gc::GC_GET_TIPS_LIST& message) {
    // An empty list leaves the stored texts as they are.
    if (!message.tips.empty()) TipsContent::saveConstantTipsInfo(message.tips);
}

void HumanHandler::GC_UPDATE_TIPS_INFO(const gc::GC_UPDATE_TIPS_INFO& message) {
    TipsContent::changeTipsInfo(message.tip);
}

void HumanHandler::GC_GET_OPENED_FUNC_LIST(const gc::GC_GET_OPENED_FUNC_LIST& message) {
    auto functions = message.functions;
    // Ids that MainFuncButtonType does not know are removed before the model gets the list, as the
    // single additions below refuse them too.
    std::erase_if(functions, [](const auto& function) { return !MainFuncButtonType::isKnown(function->id); });
    player().setHasOpenMainButton(functions);
}

void HumanHandler::GC_ADD_OPENED_FUNC(const gc::GC_ADD_OPENED_FUNC& message) {
    using namespace MainFuncButtonType;
    const int id = message.function->id;
    // COLLECT_PRIZE is known but gets neither a button in the model nor a place in the queue by
    // this message.
    if (!isKnown(id) || id == COLLECT_PRIZE) return;
    player().pushOneMainButton(message.function);
    // The flag parts a function that is new (false) from one that was closed and is open again
    // (true, in GC_OPEN_CLOSED_FUNC).
    NResponder::dispatch(ApplicationCMD::FUNCTION_QUEUED, id, false);
}

void HumanHandler::GC_OPEN_CLOSED_FUNC(const gc::GC_OPEN_CLOSED_FUNC& message) {
    if (!MainFuncButtonType::isKnown(message.function->id)) return;
    player().pushOneMainButton(message.function);
    NResponder::dispatch(ApplicationCMD::FUNCTION_QUEUED, message.function->id, true);
}

void HumanHandler::GC_CLOSE_OPENED_FUNC(const gc::GC_CLOSE_OPENED_FUNC& message) {
    if (!MainFuncButtonType::isKnown(message.function->id)) return;
    // The whole function is sent, not just its id as with FUNCTION_QUEUED.
    NResponder::dispatch(ApplicationCMD::GAMESCENE_DELETE_FUNCTIONBUTTON, *message.function);
}
