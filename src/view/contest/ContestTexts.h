#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/message/data/CeoContestData.h"
#include "platform/Geometry.h"
#include "shell/Long.h"

/// What the contest's screens write: amounts, results, the labels of lists and steps, the bet lines, the strip of
/// rounds and the links to games, made from the model's state and the server's records.
namespace ContestTexts {

inline constexpr std::string_view TEXT_LINK_LOOK_GAME_MC = "TEXT_LINK_LOOK_GAME_MC";  // replays one game
inline constexpr std::string_view TEXT_LINK_LOOK_REPROT = "TEXT_LINK_LOOK_REPROT";    // lists the final's games

/// An amount without its sign; from ten thousand on, in whole ten-thousands.
std::string getNumStr(Long amount);
std::string getNumStr(s64 amount);
std::string getReportResult(int result);
std::string getGameResultStr(int result);
std::string getGameScoreStr(int result);
std::string getBang(int warType);
std::string getGameStage(int gameType);
/// Green for a win, red for a loss.
Color getWinTxtColor(int result);
/// Red for a loss, else white.
Color getWinColor(int result);
Color getLineColor(int lineColor);
double getLineAlpha(int lineColor);
/// The label of a round, counted from 0.
std::string getChangCiTxt(int round);

struct RoundText {
    std::string markup;
    Color color = 0;
};
/// The strip of the knockout's rounds in the model's state.
std::vector<RoundText> getRoundInfo();

/// The model's bet: plain text, or with `highlight` mark-up in which the player's name is escaped.
std::string getBetInfoStr(bool highlight = false);
/// The model's bet in plain text, as `getBetInfoStr` words it, naming the player as `name`: the name cut to a box.
std::string betInfoNaming(std::string_view name);
// These two give mark-up; the player's name is escaped.
std::string getBetHuoLiStr(std::string_view name, Long amount, Long result, int status, bool oneLine = false);
std::string getTotalBetHuoLiStr(int count, Long total, Long result, int status, bool oneLine = false);

struct MatchText {
    std::string score;
    std::string links;  // mark-up
};
MatchText getWinNumStr(const CeoWarMyReportListInfoData& match);
struct GameLink {
    std::string_view kind;
    CeoWarMyReportInfoData game;
    int battleType = 0;
};
struct PhoneMatchText {
    std::string score;  // mark-up
    std::vector<GameLink> games;
};
PhoneMatchText getIOSWinNumStr(const CeoWarMyReportListInfoData& match);

std::string createLinkTxt(std::string_view label, std::string_view kind, const std::vector<std::string>& values);
/// A link of the kind `TEXT_LINK_LOOK_GAME_MC`.
std::string createGameLink(std::string_view label, Long reportId, int battleType);

/// A contestant's tooltip: the worth, the level and the deployed secretaries in their colours, names escaped.
std::string playerTip(int level, Long worth, const std::vector<CeoWarSecretaryInfoData>& secretaries);

}  // namespace ContestTexts
