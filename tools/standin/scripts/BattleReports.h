#pragma once

#include <string>
#include <vector>

#include "net/message/s2c/BattleGCMessage.h"

/// Sample battle reports, which the scripts of the battle modes push and the tests replay. Both sides use skills,
/// buffs, dodges, critical hits, parries, counter-attacks and, in single battles, cars.
namespace BattleReports {

struct Options {
    bool win = true;
    bool chinese = false;  // the names of the sides, units and skills
    int battleType = 0;    // `BattleType`; 0 is a campaign battle, or a group battle
};

/// A campaign battle of five units a side; the attacker wins with 3 stars, or loses.
std::string single(const Options& options = {});
/// A member of a team of a 3v3 fight.
struct TeamMember {
    std::string name, id;  // the id as its decimal text
    int level = 30;
    bool leader = false, hasCar = true;
};
/// A 3v3 fight (battle type 17) on the single battle's formations, without cars: the players of both teams, a car
/// skill of each side's second member, named on his row, and the gains of the first team's players.
std::string teams(const Options& options, const std::vector<TeamMember>& attackingTeam,
                  const std::vector<TeamMember>& defendingTeam);
/// A group battle of three attackers against five defenders on three fields, over three group rounds.
std::string group(const Options& options = {});
/// The zlib stream of a text, as 3404 carries it.
std::vector<s8> compress(const std::string& text);

/// The messages, with the end-now flag 0.
gc::GC_PLAY_BATTLE_REPORT singleReport(const Options& options = {}, int backFaceType = 0);
gc::GC_PLAY_BATTLE_REPORT_COMPRESS groupReport(const Options& options = {}, int backFaceType = 0);

}  // namespace BattleReports
