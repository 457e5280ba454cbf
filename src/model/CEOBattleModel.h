#pragma once

#include <array>
#include <map>
#include <optional>

#include "model/IModel.h"
#include "net/message/s2c/CeowarGCMessage.h"

/// The state of the contest's main screen. In the model the five bracket lists always have their full lengths, and
/// there are at most five rounds.
using MainPanelData = gc::GC_OPEN_CEOWAR_PANEL;

/// The CEO contest: its state and its bracket. It holds data only: the screens write their texts and links from it,
/// send the requests, and keep what they must remember until the answers. It is the role's: the same role keeps it
/// from scene to scene, another starts without it (`forgetRole`).
namespace CEOBattleModel {

// The steps of the knockout stage, by their number of pairings.
inline constexpr int GAME_TYPE_16 = 16, GAME_TYPE_8 = 8, GAME_TYPE_4 = 4, GAME_TYPE_2 = 2, GAME_TYPE_1 = 1;
// The line shape of a level of a half bracket, from the entrants to the centre.
inline constexpr int LAYER_TYPE_8 = 8, LAYER_TYPE_4 = 4, LAYER_TYPE_2 = 2, LAYER_TYPE_1 = 1, LAYER_TYPE_0 = 0;

// What a pairing offers. The negative values are the client's own.
inline constexpr int OP_TYPE_NO = 0, OP_TYPE_BET = 1, OP_TYPE_LOOK_BATTLE = 2;
inline constexpr int OP_TYPE_NOT_BET = -1;     // the player has bet on one of these two
inline constexpr int OP_TYPE_NOT_BET_NO = -2;  // the player has bet on somebody else
inline constexpr int OP_TYPE_NO_PEOPLE = -3;

inline constexpr int LINE_COLOR_RED = 0;    // still winning
inline constexpr int LINE_COLOR_GRAY = 1;   // lost, or an empty place
inline constexpr int LINE_COLOR_BLACK = 2;  // undecided
inline constexpr int LINE_COLOR_WHITE = 3;  // won, but lost later

inline constexpr int REPORT_RESULT_NONE = 0, REPORT_RESULT_WIN = 1, REPORT_RESULT_FAILED = -1;
inline constexpr int BATTLE_NO_DO = 0, BATTLE_GOING = 1, BATTLE_END = 2;
inline constexpr int TIAN_BANG = 1, DI_BANG = 2;  // the Heaven and the Earth list
// This server only, both, and across servers.
inline constexpr int BATTLE_KUA_FU_NO = 1, BATTLE_BEN_FU_KUA_FU = 2, BATTLE_KUA_FU = 3;
inline constexpr std::array ROUND_LIST{"1", "2", "3", "4", "5"};

/// The bracket is a heap: node 1 is the final, and node k is fed by the nodes 2k and 2k + 1.
inline constexpr int firstEntrantNode = 16, nodeCount = 31;
struct BracketNode {
    Long winnerUUId;             // who has reached this node; `searchPlayerInfo` tells more
    int btnStatus = OP_TYPE_NO;  // an entrant's place offers nothing
};

/// What the server told of the contest. The handlers and the wiring write it through `edit(ModelWriter())`; everybody
/// else reads it by the names below, which are const.
struct State {
    MainPanelData mainPanelData;
    std::array<BracketNode, nodeCount> nodeData;  // entry k - 1 is node k
    /// The colour of the line from node k to its parent. A line that is not named keeps the colour that it has.
    std::map<int, int> lineData;
    bool hasUser2Battle = false;  // the bracket has entrants
    // 1 shows the HUD's buttons of the reward, the cross-server reward and the consolation, and the contest
    // button's effect.
    int canGetBattleReward = 0, canGetKuaFuBattleReward = 0, canGetBattleYGPZReward = 0, showCeoBattleBtnEffect = 0;

    /// Drops all that the server told the role that leaves: its bracket, its bet and its rewards.
    void forgetRole();
    /// Stores the state and rebuilds the bracket.
    void setBattleData(const MainPanelData& state);
};
/// The key is defined in `model/ModelWriter.h`, which only the writers include.
State& edit(ModelWriter key);

extern const MainPanelData& mainPanelData;
extern const std::array<BracketNode, nodeCount>& nodeData;
extern const std::map<int, int>& lineData;
extern const bool& hasUser2Battle;
extern const int &canGetBattleReward, &canGetKuaFuBattleReward, &canGetBattleYGPZReward, &showCeoBattleBtnEffect;

/// The depth of node n: floor(log2 n), and 0 below 1.
int get2Exp(int n);

bool getBattleIsEnd();
bool getBattleIsGoing();
bool getIsKuaFuBattle();
/// Whether the player has a bet in the list shown.
bool getBetedInfoVisible();
bool getUUIDOk(Long id);
bool getStrIDOk(std::string_view id);
bool getPlayerIsMy(Long id);
std::optional<CeoWarStage2UserInfoData> searchPlayerInfo(Long id);

/// The games of a pairing that each of its two players won, each counted by that player's own id: a game without a
/// winner counts for neither.
struct PairingScore {
    int first = 0, second = 0;
};
PairingScore getPairingScore(Long first, Long second, const std::vector<CeoWarReportInfoData>& games);

}  // namespace CEOBattleModel
