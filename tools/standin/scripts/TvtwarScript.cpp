/*
 * Plays the server's side of the team war. The flags inTeam_ and leads_ decide what the client
 * sees: the list of open teams, a joined team, or a team the player leads. Only a leader can start
 * matching, which runs a timer; when it ticks, matched() closes the dialog, sends a battle report
 * and leaves a prize that can be collected once. The chosen secretaries and the formation are each
 * filled on first use and then kept, so the player's changes last. Other players come from the
 * fixed tables of mates and leaders.
 */
#include <algorithm>
#include <array>
#include <tuple>

#include "net/message/s2c/BattleGCMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "platform/Timer.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"
#include "standin/scripts/SecretaryScript.h"

namespace {

constexpr int teamWar = 11;         // of the event list
constexpr double matchTime = 4000;  // milliseconds until an opponent is found

struct Mate {
    // English first, then Chinese, the order in which name() passes them on.
    const char* name[2];
    // The low half of a Long whose high half is 0; the handlers compare ids in that form.
    u32 id;
    s32 level, photo;
};
constexpr Mate mates[] = {{{"Morgan", "老莫"}, 0x2101, 34, 3}, {{"Jade", "小玉"}, 0x2102, 31, 5}};
constexpr Mate leaders[] = {{{"Otto", "奥托"}, 0x2201, 36, 2},
                            {{"Ann-Marie", "安-玛丽"}, 0x2202, 33, 4},
                            {{"Lee", "小李"}, 0x2203, 30, 6},
                            {{"Casey", "凯西"}, 0x2204, 35, 1},
                            {{"Mei", "小梅"}, 0x2205, 29, 3}};
// Matched to leaders by position, so a new leader needs a count here too.
constexpr s32 leaderMembers[] = {1, 3, 2, 1, 2};

/// The local 3v3 war, event 11: open teams, a team of the player's own that the player leads, its formation of nine,
/// the secretaries chosen for it, the points rank, and matching, which finds an opponent and plays a type-17 fight.
class TvtwarScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        // The timer does nothing until a match request starts it; its tick is what finds the
        // opponent.
        match_.ticked.connect(this, &TvtwarScript::matched);
        server.on(MessageType::CG_CLICK_ACITVITY, [this](Request& request) {
            if (request.read<s32>() == teamWar) pushLobby();
        });
        server.on(MessageType::CG_OTHER_TEAM_LIST, [this](Request&) { pushTeams(); });
        server.on(MessageType::CG_MY_TEAM_PANNEL, [this](Request&) { pushMyTeam(); });
        server.on(MessageType::CG_CREATE_TEAM, [this](Request&) {
            inTeam_ = leads_ = true;
            members_ = {0, 1};  // a mate joins at once
            pushMyTeam();
        });
        server.on(MessageType::CG_JOIN_TEAM, [this](Request& request) { join(request.read<Long>()); });
        server.on(MessageType::CG_QUICK_JOIN_TEAM, [this](Request&) { join(Long(0, leaders[0].id)); });
        server.on(MessageType::CG_KICK_TEAMMATE, [this](Request& request) {
            const Long id = request.read<Long>();
            // Entry n stands for mates[n - 1]. The test for mate > 0 comes first because the
            // player's own entry, 0, would otherwise read before the start of the table; it also
            // means the player cannot be kicked.
            std::erase_if(members_, [&](int mate) { return mate > 0 && Long(0, mates[mate - 1].id) == id; });
            pushMyTeam();
        });
        server.on(MessageType::CG_CANCEL_TEAM, [this](Request&) { leave(); });
        server.on(MessageType::CG_TVT_LEAVE_TEAM, [this](Request&) { leave(); });
        server.on(MessageType::CG_TVT_AUTO_MATCH, [this](Request& request) { autoMatch_ = request.read<s32>(); });
        server.on(MessageType::CG_SEC_PANNEL, [this](Request&) {
            // Fills the two ids if nothing has set them yet, so the reply carries the default
            // choice even when this panel is the first one opened.
            chooseFirst();
            server.push(gc::GC_SEC_PANNEL{main_, minor_});
        });
        server.on(MessageType::CG_CHANGE_SEC, [this](Request& request) {
            std::tie(main_, minor_) = request.read<Long, Long>();
            // Keeps chooseFirst() from replacing the player's choice with the first two hired.
            chosen_ = true;
            pushMyTeam();
        });
        server.on(MessageType::CG_CHANGE_TEAM_ARRAY_PANNEL, [this](Request&) { pushFormation(); });
        server.on(MessageType::CG_CHANGE_SEC_IN_ARRAY, [this](Request& request) {
            const auto [from, to] = request.read<s32, s32>();
            // Both places must lie within the nine slots, 0 to 8; anything else is dropped without
            // a reply. Swapping with an empty slot is allowed and simply moves the -1.
            if (from < 0 || to < 0 || from >= 9 || to >= 9) return;
            std::swap(formation_[std::size_t(from)], formation_[std::size_t(to)]);
            pushFormation();
        });
        server.on(MessageType::CG_TVT_SCORE_RANK, [this](Request&) { pushRank(); });
        server.on(MessageType::CG_MATCH, [this](Request&) {
            if (!leads_) return;
            server.push(gc::GC_TVT_MATCH_DIALOG{1, 1});
            // Resetting before the start makes a repeated request wait the full four seconds again
            // instead of carrying on with the earlier wait.
            match_.reset();
            match_.start();
        });
        server.on(MessageType::CG_TVT_CANCEL_MATCH_DIALOG, [this](Request&) {
            // Stops the pending wait, so that no fight follows a cancelled dialog.
            match_.reset();
            server.push(gc::GC_TVT_MATCH_DIALOG{0, 0});
        });
        server.on(MessageType::CG_GET_TVT_PRIZE, [this](Request&) {
            // Clearing the flag makes a second request for the same prize do nothing; matched()
            // sets it again.
            if (!prize_) return;
            prize_ = false;
            server.add(&SamplePlayer::gold, 5000);
            server.push(gc::GC_TVT_PRIZE{0});
        });
    }

    std::string name(const Mate& mate) const { return server.text(mate.name[0], mate.name[1]); }
    std::string rules() const {
        return server.text(
            "<b>Teams of three</b> fight on two formations.<br>A win gives points; the rank is "
            "rewarded when the war ends.",
            "<b>三人一队</b>，双方阵型对战。<br>胜利可得积分，活动结束时按排名发奖。");
    }
    std::string reward() const {
        return server.text("Top 10: <font color='#ffcc00'>50 Diamonds</font>", "前十名：50钻石");
    }

    void pushLobby() { inTeam_ ? pushMyTeam() : pushTeams(); }

    void pushTeams() {
        gc::GC_SHOW_TEAM_LIST_PANEL list{
            .inTeam = inTeam_ ? 1 : 0, .rewardText = reward(), .rules = rules(), .score = 1260};
        for (std::size_t i = 0; i < std::size(leaders); ++i) {
            const Mate& leader = leaders[i];
            // True only for a team the player joined, not one the player leads. joined_ keeps its
            // old value after leaving, which is why inTeam_ is tested as well.
            const bool own = inTeam_ && !leads_ && joined_ == Long(0, leader.id);
            // The table does not count the player, so the joined team gets one more: Otto's team
            // goes from 1 to 2.
            const s32 count = leaderMembers[i] + (own ? 1 : 0);
            list.teams.push_back({.teamId = Long(0, leader.id),
                                  .leaderName = name(leader),
                                  .leaderLevel = leader.level,
                                  .memberCount = count,
                                  .status = own          ? 2
                                            : count >= 3 ? 1
                                                         : 0,
                                  .photoId = leader.photo});
        }
        server.push(list);
    }

    TvtTeamMateInfoData member(const std::string& who, Long id, s32 level, s32 photo, bool leader) const {
        return {.humanId = id, .name = who, .isLeader = leader ? 1 : 0, .level = level, .photoId = photo};
    }

    void pushMyTeam() {
        // Without a team the list of teams is sent instead. pushTeams() never calls back here, so
        // the two cannot loop.
        if (!inTeam_) return pushTeams();
        gc::GC_SHOW_MY_TEAM_PANEL team{
            .isLeader = leads_ ? 1 : 0, .autoMatch = autoMatch_, .rewardText = reward(), .rules = rules()};
        // In a joined team the leader's row comes first and carries the leader mark. When the
        // player leads, the player's own row carries it.
        if (!leads_) {
            const auto leader = std::ranges::find(leaders, joined_, [](const Mate& one) { return Long(0, one.id); });
            if (leader != std::end(leaders))
                team.members.push_back(member(name(*leader), joined_, leader->level, leader->photo, true));
        }
        // Must run before main_ and minor_ are read below, or the player's row would have no
        // secretaries until some had been chosen.
        chooseFirst();
        TvtTeamMateInfoData own = member(server.player.name, server.player.id, server.player.level, 1, leads_);
        own.canChangeSec = 1;
        // The main secretary comes first. An id for which no hired secretary is found, such as one
        // never set, adds no entry.
        for (const Long& id : {main_, minor_}) {
            if (const auto secretary = server.script<SecretaryScript>()->hired(id))
                own.secInfoList.push_back({.secUUid = id, .secName = secretary->name, .quality = secretary->nature});
        }
        team.members.push_back(own);
        for (int mate : members_) {
            // Entry 0 is the player, whose row was added above.
            if (mate == 0) continue;
            const Mate& one = mates[mate - 1];
            TvtTeamMateInfoData row = member(name(one), Long(0, one.id), one.level, one.photo, false);
            // A mate has one made-up secretary, whose id is the mate's plus 0x100, so 0x2101 gives
            // 0x2201. form() builds the id in the same way. mate is 1 or 2 at most, which keeps
            // leaders[mate] within the table.
            row.secInfoList.push_back(
                {.secUUid = Long(0, one.id + 0x100), .secName = name(leaders[mate]), .quality = 4});
            team.members.push_back(row);
        }
        server.push(team);
    }

    /// The player's first two hired secretaries, until the player chooses.
    void chooseFirst() {
        if (chosen_) return;
        // Set before looking at the hired list, so the defaults are taken at most once. With a
        // single hired secretary only main_ is filled.
        chosen_ = true;
        const auto hired = server.script<SecretaryScript>()->hired();
        if (!hired.empty()) main_ = hired[0]->id;
        if (hired.size() > 1) minor_ = hired[1]->id;
    }

    void join(Long teamId) {
        // A player who already has a team is shown that team and the request changes nothing. An
        // id that belongs to no leader brings back the list.
        if (inTeam_) return pushMyTeam();
        const auto leader = std::ranges::find(leaders, teamId, [](const Mate& one) { return Long(0, one.id); });
        if (leader == std::end(leaders)) return pushTeams();
        inTeam_ = true;
        leads_ = false;
        joined_ = teamId;
        // Only the player is listed here; the leader's row is built from joined_ in pushMyTeam().
        members_ = {0};
        pushMyTeam();
    }

    void leave() {
        // The flags are cleared before pushTeams(), which reads them to mark the player's team.
        // The reset below drops a match still waiting, so no fight arrives after the player has
        // left.
        inTeam_ = leads_ = false;
        match_.reset();
        server.push(gc::GC_LEAVE_TEAM_NOTICE{});
        pushTeams();
    }

    void pushFormation() {
        // The formation is built once. Later calls keep the slots as the player has swapped them.
        if (!formed_) form();
        gc::GC_TEAM_ARRAY_PANNEL formation{.firstStrike = 2460};
        for (const int holder : formation_) {
            TvtSecInfoData cell;
            // A slot holding -1 sends a default cell, so the message has nine cells however few
            // are filled.
            if (holder >= 0 && holder < std::ssize(cells_)) cell = cells_[std::size_t(holder)];
            formation.cells.push_back(cell);
        }
        server.push(formation);
    }

    /// Two secretaries of each member, the player's own hired ones first.
    void form() {
        formed_ = true;
        const auto hired = server.script<SecretaryScript>()->hired();
        // Takes the first two hired secretaries, or fewer if fewer are hired. Their values are
        // copied into the cells at this moment.
        for (std::size_t i = 0; i < hired.size() && i < 2; ++i) {
            const SecretaryData& one = *hired[i];
            cells_.push_back({.secUUid = one.id,
                              .headId = one.secretaryPhotoId,
                              .secLevel = one.level,
                              .secName = one.name,
                              .quality = one.nature,
                              .playerName = server.player.name,
                              .skillName = one.skillName,
                              .negotiation = one.negotiation,
                              .refute = one.refute,
                              .confidence = one.confidence});
        }
        // Adds one cell for each of the two mates, whoever is in members_, so there are between
        // two and four cells in all.
        for (const Mate& mate : mates) {
            cells_.push_back({.secUUid = Long(0, mate.id + 0x100),
                              .headId = mate.photo,
                              .secLevel = mate.level,
                              .secName = name(leaders[0]),
                              .quality = 4,
                              .playerName = name(mate),
                              .skillName = server.text("Audit", "审计"),
                              .negotiation = 820,
                              .refute = 640,
                              .confidence = 700});
        }
        // The array starts out as zeros, and 0 is a valid cell index; without this each unused
        // slot would show the first cell.
        formation_.fill(-1);
        // The slots are taken in this order. With four cells, slots 0, 4, 2 and 6 receive cells 0,
        // 1, 2 and 3, and the other five slots stay at -1.
        const int places[] = {0, 4, 2, 6, 8};
        for (std::size_t i = 0; i < cells_.size() && i < std::size(places); ++i)
            formation_[std::size_t(places[i])] = int(i);
    }

    void pushRank() {
        gc::GC_TVT_SCORE_RANK rank{.ownScore = 1260, .ownRank = 4};
        const s32 points[] = {3200, 2450, 1800, 1260, 990, 760, 540, 320};
        for (std::size_t i = 0; i < std::size(points); ++i) {
            // Index 3 is the fourth row, so it must agree with ownRank 4, and its 1260 points with
            // ownScore. pushTeams() sends the same 1260 as the score.
            const bool own = i == 3;
            rank.ranking.push_back({.uuid = own ? server.player.id : Long(0, 0x2300 + u32(i)),
                                    .playerName = own ? server.player.name : name(leaders[i % std::size(leaders)]),
                                    .tvtScore = points[i]});
        }
        server.push(rank);
    }

    /// The opponent is found: matching ends and the fight is played; a win leaves a reward to collect.
    void matched() {
        server.push(gc::GC_TVT_MATCH_DIALOG{0, 0});
        std::vector<BattleReports::TeamMember> ours{{.name = server.player.name,
                                                     .id = server.player.id.toString(),
                                                     .level = server.player.level,
                                                     .leader = leads_}};
        for (int mate : members_) {
            // The player was put in first, above, so entry 0 is skipped and only mates still in
            // the team are added.
            if (mate > 0) ours.push_back({.name = name(mates[mate - 1]), .id = Long(0, mates[mate - 1].id).toString()});
        }
        std::vector<BattleReports::TeamMember> theirs;
        // The opponents are the last three leaders, indexes 2 to 4. The first of them leads, and
        // the last is the one without a car.
        for (std::size_t i = 2; i < std::size(leaders); ++i)
            theirs.push_back({.name = name(leaders[i]),
                              .id = Long(0, leaders[i].id).toString(),
                              .leader = i == 2,
                              .hasCar = i != 4});
        server.push(gc::GC_PLAY_BATTLE_REPORT{
            .reportId = Long(0, 7017),
            .report =
                BattleReports::teams({.win = true, .chinese = server.language() == Language::Chinese}, ours, theirs)});
        // A flag, not a count: several fights before collecting still leave one prize of 5000
        // gold.
        prize_ = true;
        server.push(gc::GC_TVT_PRIZE{1});
    }

    // leads_ is set only together with inTeam_ and is cleared with it on leaving, so a leader is
    // always in a team.
    bool inTeam_ = false, leads_ = false, formed_ = false, prize_ = false, chosen_ = false;
    s32 autoMatch_ = 0;
    // The joined team's id, which is its leader's id. It has meaning only while inTeam_ is set and
    // leads_ is not.
    Long joined_;
    Long main_, minor_;
    std::vector<int> members_;  // 0 the player, n the n-th mate
    // formation_ refers to these by index, so cells are appended but never reordered; a swap
    // changes only formation_.
    std::vector<TvtSecInfoData> cells_;
    std::array<int, 9> formation_{};  // the cell of each slot, -1 empty
    Timer match_{matchTime, 1};
};

const Script::Registration<TvtwarScript> registration;

}  // namespace
