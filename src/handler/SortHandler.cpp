/*
 * Delivers the rankings in two ways: the arena and honer lists are dispatched over NResponder,
 * while the company income and flower lists are handed directly to the rank panel, if there is
 * one.
 */
#include "handler/SortHandler.h"

#include "model/FriendModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/events/FriendEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/friends/IRankMain.h"

namespace {

constexpr int flowerEntry = 3;

Ref<IRankMain> openRankings() { return Doors::shown<IRankMain>(PanelType::PANEL_RANK); }

}  // namespace

void SortHandler::GC_ARENALEVEL_SORT_LIST(const gc::GC_ARENALEVEL_SORT_LIST& message) {
    NResponder::dispatch(ApplicationCMD::RANKING_PAGE, message);
}

// Shares its command with the arena list, so a RANKING_PAGE listener must cope with both message
// types.
void SortHandler::GC_HONER_SORT_LIST(const gc::GC_HONER_SORT_LIST& message) {
    NResponder::dispatch(ApplicationCMD::RANKING_PAGE, message);
}

void SortHandler::GC_COMPANYINCOMELEVEL_SORT_LIST(const gc::GC_COMPANYINCOMELEVEL_SORT_LIST& message) {
    if (const auto rankings = openRankings()) rankings->showHonerList(message);
}

void SortHandler::GC_FLOWERSNUMLEVEL_SORT_LIST(const gc::GC_FLOWERSNUMLEVEL_SORT_LIST& message) {
    // Written even when there is no panel: the chosen entry is then kept, although the list itself
    // is dropped. The same number serves as the panel's tab index, so both must count alike.
    FriendModelLocator::edit(ModelWriter())->rankIndex = flowerEntry;
    if (const auto rankings = openRankings()) {
        rankings->setTabbarIndex(flowerEntry);
        rankings->showHonerList(message);
    }
}
