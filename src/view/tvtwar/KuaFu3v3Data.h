#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/Long.h"

// What the cross-server 3v3 screens show, one record for each list that a screen takes. No reply of the family is
// read yet, so nothing but their data methods fills them.

/// An amount of a currency.
struct KuaFuMoney {
    int num = 0;
    int currencyMoneyType = 0;
};

/// The team creation: its cost, of which the first amount shows, and a description.
struct KuaFuCreateTeamData {
    std::vector<KuaFuMoney> cost;
    std::string desc;
};

/// A registered or qualified team.
struct KuaFuSignTeam {
    int rank = 0;
    std::string teamName, teamLeaderName;
    int integral = 0;
};
struct KuaFuSignTeamList {
    std::vector<KuaFuSignTeam> teams;
    int kind = 0;  // 0 qualified, any other registered
};

/// A member of a cross-server team.
struct KuaFuMember {
    struct Secretary {
        std::string secteryName;
        int quality = 0;
    };
    Long roleUUID;
    int leaderOrNot = 0;  // 1 the leader
    std::string name;
    int level = 0;
    int summitPKMemberPhotoId = 0;
    std::vector<Secretary> summitPKMemberSecteryList;
};

/// One team's details.
struct KuaFuTeamInfoData {
    std::string name;
    int points = 0, rank = 0;
    int badge = 0;
    std::vector<KuaFuMember> members;
};

/// A player who asks to join the leader's team.
struct KuaFuApplicant {
    Long roleId;
    std::string roleName;
    int level = 0, rank = 0;
};
struct KuaFuReviewData {
    int count = 0;  // of the requests that wait
    std::vector<KuaFuApplicant> applicants;
};

/// A team of the points rank.
struct KuaFuStarRankRow {
    std::string rank;
    std::string teamName;
    std::string integral;
};

/// The rules, and the champion with his tooltip.
struct KuaFuRulesData {
    std::string rules;  // mark-up of the server's
    std::string champion, championTip;
};

/// The face's rule box.
struct KuaFuRuleInfo {
    std::string rules;  // mark-up of the server's
    int signUp = 0;     // 0 no button, 1 Register, any other Registered
};

/// The player's own team.
struct KuaFuOwnTeam {
    std::vector<KuaFuMember> members;
    std::string name;
    int points = 0, rank = 0;
    int leads = 0;  // 1 the player leads it
    int badge = 0;
    int stage = 0;
    int notRegistered = 0;  // 1 the team has not registered
    int reportSwitch = 0;   // 2 shows Report
    int lookSwitch = 0;     // 1 qualified teams, 2 points rank
};

/// A team of the list.
struct KuaFuTeam {
    Long teamId;
    std::string teamName, name;  // and its leader's
    int num = 0;
    int buttonType = 0;
    int summitPKMemberPhotoId = 0;
};
struct KuaFuTeamList {
    std::vector<KuaFuTeam> teams;
    int stage = 0;
    std::optional<Long> ownTeamId;
    int page = 1, pages = 1;
    int searchFlag = 0;  // 2 a search's result
    int lookSwitch = 0;  // 1 qualified teams, 2 points rank
    int top3Switch = 0;  // 1 shows the top three's button
};

/// A match of the team.
struct KuaFuReport {
    std::string gameName;
    int gameResult = 0;  // 1 won, 2 lost, 3 a bye
    std::string opponentName;
    Long teamId;
    int giveResult = 0;
    Long reportId;
    int serverType = 0;
    int teamSign = 0;
};
struct KuaFuReportList {
    std::vector<KuaFuReport> reports;
    std::string world;
};

/// A member of a team of the top three.
struct KuaFuTopMember {
    int summitPKMemberPhotoId = 0;
    int leaderOrNot = 0;
    std::string name;
    int level = 0;
    std::string secStr;  // JSON: the secretaries, each {"1": name, "2": quality}
};
struct KuaFuTopTeam {
    std::string teamName;
    int academicCredit = 0;
    std::vector<KuaFuTopMember> summitPKMemberThreeLookList;
};
struct KuaFuTop3 {
    std::vector<KuaFuTopTeam> teams;  // the champion first
};
