/*
 * Keeps the HUD's function buttons, the server's constants and the login gift's state. A newly
 * opened function waits in a queue until the HUD takes it out, and stands in a map by button
 * number once the HUD places it. Each list of constants replaces the one before, and two of its
 * values are copied into `GameConfig`.
 */
#include "model/PlayerDataLocator.h"

#include <algorithm>

#include "model/Lookup.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"

namespace {

// The lower bar has the numbers 1 to 19, the upper bar 20 to `upMostBtnNum`.
constexpr int firstLowerButton = 1, firstUpperButton = 20;

// Applied to the full list only: `addOneOpenMainButton` takes a single function without this
// check.
bool getsButton(int functionId) {
    using namespace MainFuncButtonType;
    if (functionId == YUN_YING_ACTIVE || functionId == WEN_JUAN_DIAO_CHA) return GameConfig::showVip != 0;
    return functionId != COLLECT_PRIZE;
}

}  // namespace

void PlayerDataLocator::takeHumanInfo(Ref<HumanInfoData> record) {
    if (humanInfo || !record) return;
    humanInfo = std::move(record);
    humanInfoArrived.emit();
}

void PlayerDataLocator::setCreateRoleModel(std::vector<Ref<SecretaryData>> templates,
                                           std::vector<TradeTypeData> professions) {
    createRoleModel.assign(templates.begin(), templates.end());
    createRoleProfession = std::move(professions);
}

void PlayerDataLocator::setHasOpenMainButton(const std::vector<Ref<OpenedFuncInfoData>>& functions) {
    opened_.clear();
    for (const auto& function : functions) {
        if (getsButton(function->id)) addOneOpenMainButton(function);
    }
}

void PlayerDataLocator::addOneOpenMainButton(OpenedFuncInfoData* function) {
    if (function) opened_.try_emplace(function->num, function);
}

void PlayerDataLocator::delOneOpenMainButton(const OpenedFuncInfoData* function) {
    // Goes by number, so the record that stands there is removed even when it is not the one
    // passed in.
    if (function) opened_.erase(function->num);
}

int PlayerDataLocator::getUpButtonMaxNum() const { return highestOpened(firstUpperButton, upMostBtnNum); }

int PlayerDataLocator::getDownButtonMaxNum() const { return highestOpened(firstLowerButton, firstUpperButton - 1); }

// Steps back from the first number past `last`. With 3, 7 and 25 opened, the lower bar finds 25
// and steps back to 7. With only 7 opened, the upper bar also lands on 7, which `max` raises to
// 20. When nothing is opened up to `last`, the answer is `first`.
int PlayerDataLocator::highestOpened(int first, int last) const {
    const auto beyond = opened_.upper_bound(last);
    return beyond == opened_.begin() ? first : std::max(first, std::prev(beyond)->first);
}

void PlayerDataLocator::pushOneMainButton(OpenedFuncInfoData* function) {
    if (!function || opened_.contains(function->num)) return;
    if (std::find(waiting_.begin(), waiting_.end(), function) == waiting_.end()) waiting_.push_back(function);
}

Ref<OpenedFuncInfoData> PlayerDataLocator::takeOneMainButton() {
    if (waiting_.empty()) return nullptr;
    // Copied before the pop, which destroys the queue's own entry.
    const Ref<OpenedFuncInfoData> oldest = waiting_.front();
    waiting_.pop_front();
    return oldest;
}

void PlayerDataLocator::setConstantDic(const std::vector<ConstantsInfoData>& constants) {
    constants_.clear();
    for (const auto& [key, value] : constants) constants_[key] = value;
    // Read from the new table, so a list without one of these keys sets that level to 0.
    GameConfig::MAX_VIP_LEVEL = getConstantInt(ServerConstant::maxVipLevel);
    GameConfig::DAILY_TASK_SHOW_LEVEL = getConstantInt(ServerConstant::dailyQuestLevel);
}

std::optional<std::string> PlayerDataLocator::getConstantValue(int key) const { return optionalAt(constants_, key); }

int PlayerDataLocator::getConstantInt(int key) const { return toInt(valueAt(constants_, key)); }

void PlayerDataLocator::setLoginPackState(int state) {
    continueOnLinePresent = state;
    NResponder::dispatch(ApplicationCMD::CONTINUE_ON_LINE_PRESENT);
}

void PlayerDataLocator::loginPacksListed(const std::vector<ContinuousLoginInfo>& days) {
    constexpr int unclaimed = 0;  // of a day's `status`
    constexpr int shown = 1;      // of `continueOnLinePresent`
    // Also true of an empty list. While a day is still unclaimed, the state stays as it was.
    if (std::ranges::none_of(days, [](const ContinuousLoginInfo& day) { return day.status == unclaimed; }))
        setLoginPackState(shown);
}
