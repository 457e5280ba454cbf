#pragma once

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "shell/Long.h"

class Node;
class TextField;

/// The contest's requests whose answers must find their way back to the screen that asked. A game's replay hands its
/// result window the asker's way back, a callback that ends with the asker:
///
///     ContestRequests::replay(reportId, {this, &ContestRequests::backToMainScreen});
///
/// and a pairing's games are asked for with the pairing, which their window keeps for the way back of its replays.
namespace ContestRequests {

/// A pairing as requests name it: its list, its step and its index among the pairings of that step.
struct LookNode {
    int warType = 0, gameType = 0, index = 0;
};

/// Asks for a game's replay. Its result window goes `back` as it closes, and as its battle type leads once the owner of
/// `back` has gone.
void replay(Long reportId, Callback<> back);
/// Makes the contest's links of the field work while the owner of `back` lives: a game's link replays the game and
/// leads `back` after it, the final's link asks for the final's games. Other kinds, and links cut short, do nothing.
void followLinks(TextField* field, Callback<> back);
/// Asks for the games of a pairing, whose window returns to it after a replay.
void askPairing(const LookNode& pairing);
/// Asks for the games of the final of the list shown: the current step's, by the index.
void askFinal(int index);
/// Asks for a contestant's tooltip, to open at the stage point while `asker` is on the stage.
void askTips(const Node* asker, Long id, Point at);

// The ways back from a replay. Each first leaves the replayed report to be no longer the contest's.
/// The main screen of the list shown.
void backToMainScreen();
/// The main screen, and the games of the pairing.
void backToPairing(const LookNode& pairing);
/// The main screen, and the player's knockout record.
void backToRecord();
/// The company map, and whatever window the contest's phase opens.
void backToPhase();

}  // namespace ContestRequests
