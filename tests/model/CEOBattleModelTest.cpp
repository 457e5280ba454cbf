/*
 * Feeds a knockout of sixteen entrants to the model and checks the state of each node and the
 * colour of its line. A builder makes the bracket as it stands at a given step, and setBattleData
 * turns it into nodeData, lineData and mainPanelData. These are shared, so each test sets a state
 * of its own before it reads them.
 */
#include "Heard.h"
#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"

using namespace CEOBattleModel;

namespace {

/// Entrant i has the id i + 1. Steps of more pairings than `openStep` were all won by the left player; that one is
/// open for bets.
MainPanelData bracket(int openStep) {
    MainPanelData state;
    for (u64 id = 1; id <= 16; ++id) state.userListStage2.push_back({Long(id)});
    int pairings = 8;
    for (auto* step :
         {&state.userListStageStep8, &state.userListStageStep4, &state.userListStageStep2, &state.userListStageStep1}) {
        for (int i = 0; i < pairings; ++i) {
            const auto pairing = step->emplace_back(make<CeoWarStage2InfoData>());
            if (pairings == openStep) pairing->btnStatus = OP_TYPE_BET;
            // The open step and those after it get no winner.
            if (pairings <= openStep) continue;
            pairing->btnStatus = OP_TYPE_LOOK_BATTLE;
            // The first entrant of the pairing's share: with 4 pairings, the second one gives 1 *
            // 16 / 4 + 1 = 5.
            pairing->winnerUUId = Long(i * 16 / pairings + 1);
        }
        pairings /= 2;
    }
    return state;
}

/// The lines from node `first` to `last`: red, grey, white, or a dot for one that is not named.
std::string lines(int first, int last) {
    std::string letters;
    for (int k = first; k <= last; ++k) letters += lineData.contains(k) ? "rgbw"[lineData.at(k)] : '.';
    return letters;
}

// Nodes count from 1 as in a binary heap: node 1 is the final, k has 2k and 2k + 1 below it, and
// the entrants are 16 to 31.
int status(int k) { return nodeData[k - 1].btnStatus; }

}  // namespace

TEST(Contest, LinesShowWhoIsStillWinning) {
    edit(ModelWriter()).setBattleData(bracket(0));
    // Red is a player still unbeaten, white one who won here but lost later, grey the loser of the
    // pairing.
    EXPECT_EQ(lines(2, 31), "rg" + std::string("rgwg") + "rgwgwgwg" + "rgwgwgwgwgwgwgwg");
    edit(ModelWriter()).setBattleData(bracket(GAME_TYPE_1));
    EXPECT_EQ(lines(2, 15), "rr" + std::string("rgrg") + "rgwgrgwg");
}

TEST(Contest, ABetClosesEveryOpenPairing) {
    MainPanelData state = bracket(GAME_TYPE_4);
    state.betUUId = Long(7);
    edit(ModelWriter()).setBattleData(state);
    // Entrant 7 meets 5 at node 5, which shows -1 for the bet; the other pairings of the step show
    // -2.
    EXPECT_THAT((std::array{status(4), status(5), status(6)}), ElementsAre(-2, -1, -2));
    EXPECT_EQ(mainPanelData.userListStageStep4[1]->btnStatus, OP_TYPE_NOT_BET);
    // Nodes 6 and 7 have no winner, so their lines are not named.
    EXPECT_EQ(lines(6, 9), "..rr");
}

TEST(Contest, APairingWithoutAWinnerIsOpenUntilTheStepEnds) {
    MainPanelData state = bracket(GAME_TYPE_1);
    state.userListStageStep1[0]->btnStatus = OP_TYPE_LOOK_BATTLE;
    edit(ModelWriter()).setBattleData(state);
    EXPECT_EQ(lines(2, 3), "rr");
    state.stageStepStatus = BATTLE_END;
    edit(ModelWriter()).setBattleData(state);
    // The step is over with no winner given, so both finalists count as beaten.
    EXPECT_EQ(lines(2, 3), "gg");
    EXPECT_EQ(status(1), OP_TYPE_NO_PEOPLE);
}

TEST(Contest, AListOfTheWrongLengthShiftsNoOtherNode) {
    MainPanelData state = bracket(GAME_TYPE_8);
    state.userListStageStep1.clear();
    state.userListStageStep4.resize(9, make<CeoWarStage2InfoData>());
    state.userListStage2.resize(3);
    state.stage2RoundInfoList.resize(40);
    edit(ModelWriter()).setBattleData(state);
    EXPECT_EQ(nodeData[15].winnerUUId, Long(1));
    // Three entrants are left; the places of the missing ones turn grey but keep their numbers.
    EXPECT_EQ(lines(16, 21), "rrrggg");
    EXPECT_THAT((std::array{status(7), status(8), status(10)}), ElementsAre(0, 1, -3));
    EXPECT_EQ(mainPanelData.stage2RoundInfoList.size(), 5u);

    edit(ModelWriter()).setBattleData({});
    EXPECT_FALSE(hasUser2Battle);
}
