/*
 * Turns the server's panel message into a knockout tree of 31 nodes with button statuses and line
 * colours. `setBattleData` stores the message, fits its lists to the tree, fills the nodes, then
 * walks from the final towards the entrants to mark the bet and colour the lines. The message must
 * be stored first, because `getBattleIsEnd` reads it during that walk. The queries further down
 * read the same `state` through the const references.
 */
#include "model/CEOBattleModel.h"

#include <bit>
#include <bitset>

#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"

namespace CEOBattleModel {
namespace {

State state;

using Pairings = std::vector<Ref<CeoWarStage2InfoData>>;
/// By node number: the nodes whose player lost further up.
using LostNodes = std::bitset<nodeCount + 1>;

// Nodes are numbered from 1 but stored from 0; `at` throws for a number outside 1 to 31.
BracketNode& node(int k) { return state.nodeData.at(k - 1); }
std::array<int, 2> childrenOf(int k) { return {2 * k, 2 * k + 1}; }
bool isTaken(int k) { return getUUIDOk(node(k).winnerUUId); }

/// The records of the nodes 1 to 15. Each list is first cut or padded to its own places, so that none shifts another.
Pairings fittedPairings(MainPanelData& state) {
    Pairings all;
    for (Pairings* step :
         {&state.userListStageStep1, &state.userListStageStep2, &state.userListStageStep4, &state.userListStageStep8}) {
        // With 0, 1, 3 and 7 records collected so far, the lists get 1, 2, 4 and 8 places.
        step->resize(all.size() + 1);  // a level of a heap is one larger than all levels above it together
        for (auto& pairing : *step) {
            // Padding leaves null references, and `setBattleData` reads and writes all 15 records
            // without a check.
            if (!pairing) pairing = make<CeoWarStage2InfoData>();
            all.push_back(pairing);
        }
    }
    return all;
}

// Replaces the offer to bet once the player has a bet. For node 8 it compares the bet with the
// players of nodes 16 and 17, so the children must be filled before.
void markOwnBet(int k) {
    const Long bet = state.mainPanelData.betUUId;
    if (!getUUIDOk(bet) || node(k).btnStatus != OP_TYPE_BET) return;
    const auto [left, right] = childrenOf(k);
    const bool isHere = node(left).winnerUUId == bet || node(right).winnerUUId == bet;
    node(k).btnStatus = isHere ? OP_TYPE_NOT_BET : OP_TYPE_NOT_BET_NO;
}

// Node k has no winner yet: a taken place below it shows as still winning, and the pairing loses
// its offer only when both places are empty.
void colourOpenPairing(int k) {
    const auto [left, right] = childrenOf(k);
    for (const int child : {left, right}) state.lineData[child] = isTaken(child) ? LINE_COLOR_RED : LINE_COLOR_GRAY;
    if (!isTaken(left) && !isTaken(right)) node(k).btnStatus = OP_TYPE_NO_PEOPLE;
}

void colourDecidedPairing(int k, LostNodes& lost) {
    if (!isTaken(k)) node(k).btnStatus = OP_TYPE_NO_PEOPLE;
    for (const int child : childrenOf(k)) {
        if (!isTaken(k)) {
            state.lineData[child] = LINE_COLOR_GRAY;
        } else if (node(child).winnerUUId == node(k).winnerUUId) {
            state.lineData[child] = lost[k] ? LINE_COLOR_WHITE : LINE_COLOR_RED;
            lost[child] = lost[k];
        } else {
            state.lineData[child] = LINE_COLOR_GRAY;
            lost[child] = true;
        }
    }
}

void colourPairing(int k, LostNodes& lost) {
    const int status = node(k).btnStatus;
    // An ended contest counts as decided even where node k is empty. `OP_TYPE_NO` matches neither
    // branch, so the lines below such a node get no entry.
    if (status == OP_TYPE_LOOK_BATTLE && (getBattleIsEnd() || isTaken(k))) {
        colourDecidedPairing(k, lost);
    } else if (status == OP_TYPE_LOOK_BATTLE || status == OP_TYPE_BET || status == OP_TYPE_NOT_BET ||
               status == OP_TYPE_NOT_BET_NO) {
        colourOpenPairing(k);
    }
}

}  // namespace

const MainPanelData& mainPanelData = state.mainPanelData;
const std::array<BracketNode, nodeCount>& nodeData = state.nodeData;
const std::map<int, int>& lineData = state.lineData;
const bool& hasUser2Battle = state.hasUser2Battle;
const int &canGetBattleReward = state.canGetBattleReward, &canGetKuaFuBattleReward = state.canGetKuaFuBattleReward,
          &canGetBattleYGPZReward = state.canGetBattleYGPZReward,
          &showCeoBattleBtnEffect = state.showCeoBattleBtnEffect;

State& edit(ModelWriter /*key*/) { return state; }

// Assigns in place, so the const references above stay bound to the emptied state.
void State::forgetRole() { *this = {}; }

void State::setBattleData(const MainPanelData& told) {
    mainPanelData = told;
    auto& rounds = mainPanelData.stage2RoundInfoList;
    if (rounds.size() > ROUND_LIST.size()) rounds.resize(ROUND_LIST.size());
    mainPanelData.userListStage2.resize(nodeCount - firstEntrantNode + 1);
    const Pairings pairings = fittedPairings(mainPanelData);

    hasUser2Battle = false;
    for (int k = firstEntrantNode; k <= nodeCount; ++k) {
        node(k) = {mainPanelData.userListStage2[k - firstEntrantNode].winnerUUId};
        hasUser2Battle |= isTaken(k);
    }
    for (int k = 1; k < firstEntrantNode; ++k) node(k) = {pairings[k - 1]->winnerUUId, pairings[k - 1]->btnStatus};

    lineData.clear();
    LostNodes lost;
    // Upwards by number, because a pairing reads the `lost` mark that its parent, node k / 2, has
    // set.
    for (int k = 1; k < firstEntrantNode; ++k) {
        markOwnBet(k);
        colourPairing(k, lost);
        // The bracket lists share these records, so they show the same status as `nodeData`.
        pairings[k - 1]->btnStatus = node(k).btnStatus;
    }
}

// `bit_width` counts binary digits: 16 to 31 have five, which gives depth 4.
int get2Exp(int n) { return n < 1 ? 0 : int(std::bit_width(unsigned(n))) - 1; }

bool getBattleIsEnd() { return mainPanelData.stageStepStatus == BATTLE_END; }

bool getBattleIsGoing() { return mainPanelData.stageStepStatus == BATTLE_GOING; }

bool getIsKuaFuBattle() {
    return mainPanelData.serverType == BATTLE_KUA_FU || mainPanelData.serverType == BATTLE_BEN_FU_KUA_FU;
}

bool getBetedInfoVisible() {
    return getUUIDOk(mainPanelData.betUUId) && mainPanelData.betUserWarType == mainPanelData.warType;
}

bool getUUIDOk(Long id) { return id != Long(); }

bool getStrIDOk(std::string_view id) { return !id.empty() && id != "0"; }

bool getPlayerIsMy(Long id) {
    const auto& player = PlayerDataLocator::getInstance()->humanInfo;
    return getUUIDOk(id) && player && player->UUID.get() == id;
}

std::optional<CeoWarStage2UserInfoData> searchPlayerInfo(Long id) {
    for (const auto& entrant : mainPanelData.userListStage2) {
        // The empty id is refused, as it could otherwise match a place without an entrant.
        if (getUUIDOk(id) && entrant.winnerUUId == id) return entrant;
    }
    return std::nullopt;
}

PairingScore getPairingScore(Long first, Long second, const std::vector<CeoWarReportInfoData>& games) {
    PairingScore score;
    for (const auto& game : games) {
        // An empty winner id would otherwise score for an empty `first` or `second`.
        if (!getUUIDOk(game.winnerUUId)) continue;
        if (game.winnerUUId == first) ++score.first;
        if (game.winnerUUId == second) ++score.second;
    }
    return score;
}

}  // namespace CEOBattleModel
