/*
 * Turns the model's state and the server's match records into the words, colours and links that
 * the contest's screens show. Results are signed numbers, and each function decides for itself
 * which side zero falls on. Records without a valid id take a path of their own: a match without
 * an opponent is a bye, a round without a report shows its time. Links written as mark-up pass
 * through `createGameLink` into `createLinkTxt`, whose comma-separated form `ContestRequests`
 * splits again.
 */
#include "view/contest/ContestTexts.h"

#include <fmt/format.h>

#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "platform/text/Markup.h"
#include "shell/constants/BattleType.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsMarkup.h"

namespace ContestTexts {

using namespace CEOBattleModel;

namespace {

constexpr Color green = 0x00FF00, red = 0xFF0000, white = 0xFFFFFF, yellow = 0xFFFF00;
constexpr Color winningLine = 0xECA436, formerWinLine = 0xFFFFFF, idleLine = 0x808080;
constexpr Color plainRound = 0xFFFFFF, runningRound = 0xFFFF00, lostRound = 0xFF0000;

// Escapes nothing: callers that build mark-up escape the name first, and the plain line passes it
// as it is.
std::string bracketed(const std::string& name) { return "【" + name + "】"; }

using Joins::words;

std::string gold(Long amount) { return Joins::unbroken(words(getNumStr(amount), tr(10136))); }  // Gold

/// The list's comma without the blank that English puts after it, for a comma that ends a line.
std::string comma() { return StringUtil::rstrip(Joins::lineJoin()); }

// Only a positive status counts as earned, so 0 reads as lost.
std::string lostOrEarned(int status) { return tr(status > 0 ? 10135 : 10134); }  // Earned, Lost

std::string bye() { return tr(10138); }  // Bye

struct Score {
    // A result of 0 counts as a win: the results 1, 0 and -1 give "2:1".
    explicit Score(const CeoWarMyReportListInfoData& match) {
        for (const auto& game : match.reportIdList) ++(game.result >= 0 ? wins : losses);
    }
    std::string text() const { return fmt::format("{}:{}", wins, losses); }

    int wins = 0, losses = 0;
};

// A round without a report shows its time, yellow while it is going. With a report that is no
// longer valid, the bare result shows in white. Only a valid report becomes a link, red if the
// round was lost.
RoundText roundOutcome(const CeoWarStage2RoundInfoData& round) {
    if (!getUUIDOk(round.reportId)) return {round.roundTime, round.isGoing == 1 ? runningRound : plainRound};
    const std::string result = getReportResult(round.reportResult);
    if (round.isReportIdValid != 1) return {result, plainRound};
    return {createGameLink(result, round.reportId, BattleType::CEO_BATTLE_MAIN_PANEL),
            round.reportResult < 0 ? lostRound : plainRound};
}

}  // namespace

std::string getNumStr(Long amount) {
    constexpr u64 unit = 10000;
    // Whole units only, as the division drops the rest: 9999 stays "9999", while 25999 becomes 2
    // and the unit's text.
    if (amount.value() < unit) return amount.toString();
    return std::to_string(amount.value() / unit) + tr(10122);  // 0K
}

// The sign is turned on the unsigned value, because the magnitude of the smallest `s64` does not
// fit in an `s64`.
std::string getNumStr(s64 amount) { return getNumStr(Long(amount < 0 ? -u64(amount) : u64(amount))); }

std::string getReportResult(int result) {
    return result == REPORT_RESULT_NONE ? tr(10123) : getGameResultStr(result);  // None
}

// Zero is a win here, while `getWinTxtColor` and `getGameScoreStr` count only positive results as
// wins.
std::string getGameResultStr(int result) { return tr(result >= 0 ? 10124 : 10125); }  // Won, Failed

std::string getGameScoreStr(int result) {
    // Tested before the sign, since this marker means that no game was played and must not read as
    // a score.
    if (result == REPORT_RESULT_NONE) return bye();
    return result > 0 ? "1:0" : "0:1";
}

std::string getBang(int warType) { return tr(warType == DI_BANG ? 10127 : 10126); }  // Earth, Heaven

std::string getGameStage(int gameType) {
    switch (gameType) {
        case GAME_TYPE_1: return tr(10128);   // Final
        case GAME_TYPE_2: return tr(10129);   // 1/2 Final
        case GAME_TYPE_4: return tr(10130);   // 1/4 Final
        case GAME_TYPE_8: return tr(10131);   // 1/8 Final
        case GAME_TYPE_16: return tr(10132);  // 1/16 Final
        default: return "";
    }
}

Color getWinTxtColor(int result) { return result > 0 ? green : red; }

Color getWinColor(int result) { return result < 0 ? red : white; }

Color getLineColor(int lineColor) {
    if (lineColor == LINE_COLOR_RED) return winningLine;
    return lineColor == LINE_COLOR_WHITE ? formerWinLine : idleLine;
}

// Gray and black lines are fully transparent, so the idle colour that `getLineColor` gives them
// does not show.
double getLineAlpha(int lineColor) { return lineColor == LINE_COLOR_GRAY || lineColor == LINE_COLOR_BLACK ? 0 : 1; }

std::string getChangCiTxt(int round) {
    // A round outside the list gets an empty label instead of a read past the list's end.
    const char* label = round >= 0 && round < std::ssize(ROUND_LIST) ? ROUND_LIST[round] : "";
    return tr(10142) + label + tr(10140);  // No., Rd
}

std::vector<RoundText> getRoundInfo() {
    std::vector<RoundText> strip;
    for (const auto& round : mainPanelData.stage2RoundInfoList) {
        const auto [outcome, color] = roundOutcome(round);
        // The strip's size before the push is the index of this round, so the first round is
        // labelled as 0.
        strip.push_back({getChangCiTxt(int(strip.size())) + "\n \n" + outcome, color});
    }
    return strip;
}

std::string getBetInfoStr(bool highlight) {
    // Plain text takes the name unescaped; `betInfoNaming` makes its own check for a valid bet.
    if (!highlight) return betInfoNaming(mainPanelData.betUserName);
    if (!getUUIDOk(mainPanelData.betUUId)) return "";
    const std::string lead = tr(10148);  // Bet successfully on
    return lead + bracketed(escapeMarkup(mainPanelData.betUserName)) + colored(gold(mainPanelData.betPriceNum), green);
}

std::string betInfoNaming(std::string_view name) {
    if (!getUUIDOk(mainPanelData.betUUId)) return "";
    return tr(10148) + bracketed(std::string(name)) + gold(mainPanelData.betPriceNum);  // Bet successfully on
}

std::string getBetHuoLiStr(std::string_view name, Long amount, Long result, int status, bool oneLine) {
    const std::string bet = tr(10143) + bracketed(escapeMarkup(name)) + gold(amount) +
                            (oneLine ? Joins::lineJoin() : comma() + "\n");  // Bet on
    // A result of zero means that the bet is still open, so the line ends here and `status` is not
    // looked at.
    if (result == Long()) return bet + tr(10133);                            // Waiting for result…
    return bet + words(lostOrEarned(status), colored(gold(result), getWinTxtColor(status)));
}

// The word and the colour of the result both turn on `status > 0`, so they agree with each other.
std::string getTotalBetHuoLiStr(int count, Long total, Long result, int status, bool oneLine) {
    std::string text = tr(10144) + std::to_string(count) + tr(10145);   // You bet for, Rd
    if (!oneLine) text += tr(10146);                                    // Match
    text += Joins::captioned(tr(10147), colored(gold(total), yellow));  // Bet Amt
    return Joins::listed(text, Joins::captioned(lostOrEarned(status), colored(gold(result), getWinTxtColor(status))));
}

// Links are numbered from 1 in the order of the games. Results of 1, -1 and 1 give the score "2:1"
// and three links, the second of them red.
MatchText getWinNumStr(const CeoWarMyReportListInfoData& match) {
    if (!getUUIDOk(match.opponentUUId)) return {bye()};
    MatchText row{Score(match).text()};
    int number = 0;
    for (const auto& game : match.reportIdList) {
        const std::string label = "（" + std::to_string(++number) + "）";
        row.links +=
            colored(createGameLink(label, game.reportId, BattleType::CEO_BATTLE_ZHAN_JI), getWinColor(game.result)) +
            "   ";
    }
    return row;
}

// Unlike `getWinNumStr`, this returns each game as data and leaves the making of the link to the
// caller. The score's colour follows the lead: 2:1 is green, 1:1 white and 1:2 red.
PhoneMatchText getIOSWinNumStr(const CeoWarMyReportListInfoData& match) {
    if (!getUUIDOk(match.opponentUUId)) return {bye()};
    const Score score(match);
    const int lead = score.wins - score.losses;
    PhoneMatchText row{colored(score.text(), lead == 0 ? white : getWinTxtColor(lead))};
    for (const auto& game : match.reportIdList) {
        row.games.push_back({TEXT_LINK_LOOK_GAME_MC, game, BattleType::CEO_BATTLE_ZHAN_JI});
    }
    return row;
}

// The values are joined as they are, so none may hold a comma: the reader splits at each one and
// would take the wrong fields. The kind "K" with the values "1f" and "3" gives "K,1f,3".
std::string createLinkTxt(std::string_view label, std::string_view kind, const std::vector<std::string>& values) {
    return linked(fmt::format("{},{}", kind, fmt::join(values, ",")), label);
}

std::string createGameLink(std::string_view label, Long reportId, int battleType) {
    // Hex, because the link's reader turns this part back with `Long::hexToLong`.
    return createLinkTxt(label, TEXT_LINK_LOOK_GAME_MC, {reportId.toHex(), std::to_string(battleType)});
}

std::string playerTip(int level, Long worth, const std::vector<CeoWarSecretaryInfoData>& secretaries) {
    using namespace TipsMarkup;
    // Price, LV:, Deployed:
    std::string text = cat(Joins::captioned(tr(10000), getNumStr(worth)), br, tr(10350), level, tr(10351));
    // A wide blank follows each name, the last one included, and takes that name's colour run.
    for (const auto& secretary : secretaries)
        text += run(secretary.secColor, escapeMarkup(secretary.secName) + "\u3000");
    return run(TipsMarkup::white, text);
}

}  // namespace ContestTexts
