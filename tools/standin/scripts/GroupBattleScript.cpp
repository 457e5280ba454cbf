/*
 * Runs the lobby of the group battles for one player, from the invitation through forming a team
 * to the battle report. The requests change the team and the state, and most then call answer,
 * which pushes the list of teams followed by the pane for that state. The state is 1 while the
 * player may create or join a team, 2 inside one and 0 when the day's battles are used up.
 * Entering resets the teams and the count of battles, and start uses one battle and disbands the
 * team.
 */
#include <fmt/format.h>

#include <algorithm>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr int battlesADay = 2;
constexpr int seats = 3;
constexpr int gold = 2, diamonds = 1;  // currencies
constexpr int okAndCancel = 2, inviteIcon = 1;
// Must differ from the ids of the other teams, since answer recognises the player's own team by
// it.
constexpr Long ownTeam{9100};
const std::string invitation = "groupNegotiation";

struct Map {
    int id, level;
    const char* name[2];  // English, Chinese
};
constexpr Map maps[] = {
    {101, 30, {"Harbour Deal", "港口交易"}},
    {102, 35, {"Tower of Trade", "贸易大厦"}},
    {103, 40, {"Old Town Market", "老城市场"}},
};

struct Person {
    Long id;
    const char* name[2];
    int photo, level;
};
constexpr Person leaders[] = {
    {Long(3101), {"Cara Wu", "吴佳"}, 104, 30},
    {Long(3102), {"Dev Patel", "帕特尔"}, 105, 36},
    {Long(3103), {"Lena Ortiz", "莉娜"}, 106, 41},
};
constexpr Person passersBy[] = {
    {Long(3001), {"Sam Lee", "李森"}, 102, 28},
    {Long(3002), {"Kim Ito", "伊藤"}, 103, 31},
};

/// The group battle's teams. The lobby opens when the player accepts the invitation that follows the welcome, and
/// again after each group battle. A team that fills to three starts its battle at the leader's word, or at once with
/// the automatic start.
class GroupBattleScript final : public Script {
public:
    using Script::Script;

private:
    // The leader is an index into leaders. Only a team with status 0 can be joined, and mates is
    // what the list shows for teams other than the player's.
    struct Team {
        Long id;
        int map = 0, mates = 1, status = 0;
        std::size_t leader = 0;
    };

    void build() override {
        using namespace MessageType;
        server.onEnter(Arrival::Holdings, {this, &GroupBattleScript::enter});
        server.on(CG_CLICK_NOTICE_TIPS_INFO, [this](Request& request) {
            const auto [tag, choice] = request.read<std::string, std::string>();
            // Any choice on the welcome brings the invitation, but only an ok on the invitation
            // opens the lobby.
            if (tag == "welcome") invite();
            if (tag == invitation && choice == "ok") answer(0);
        });
        server.on(CG_MULTI_MISSION_PANNEL, [this](Request& request) { answer(request.read<s32>()); });
        server.on(CG_CREATE_TEAM_PANNEL, [this](Request& request) { create(request.read<s32>()); });
        server.on(CG_JOIN_IN_TEAM, [this](Request& request) { join(request.read<Long>()); });
        server.on(CG_QUICK_JOIN_IN, [this](Request&) {
            // Takes the first team with status 0, which is 9001 in the sample list; join still
            // checks the player's own state.
            const auto open = std::ranges::find(others_, 0, &Team::status);
            if (open != others_.end()) join(open->id);
        });
        // The value 0 asks for the lobby again; any other value leaves without a reply.
        server.on(CG_LEAVE_TEAM, [this](Request& request) { leave(request.read<s32>() == 0); });
        server.on(CG_RANDOM_INVITE, [this](Request&) { addPasserBy(); });
        server.on(CG_CHECK_AUTO_START, [this](Request& request) {
            autoStart_ = request.read<s32>();
            // Switching it on with a full team starts at once. Leadership needs no test here: a
            // joined team has two members and only a leading player can add more, so a full team
            // is the player's own.
            autoStart_&& members_.size() == seats ? start() : answer(filter_);
        });
        server.on(CG_START_MISSION, [this](Request&) {
            if (leading() && members_.size() == seats) start();
        });
        server.on(CG_MOVE_TEAMATE, [this](Request&) {
            // The size test also protects the access to the third member below.
            if (!leading() || members_.size() < seats) return;
            std::swap(members_[1], members_[2]);
            // Each record carries its own seat number, which the swap has moved along with the
            // member.
            seatInOrder();
            answer(filter_);
        });
        server.on(CG_KICK_TEAMATE, [this](Request& request) {
            const Long id = request.read<Long>();
            // The leader cannot be removed, because the first member identifies who leads and an
            // occupied team must not become empty.
            if (!leading() || id == server.player.id) return;
            std::erase_if(members_, [id](const MissionTeamMateInfo& member) { return member.charId == id; });
            seatInOrder();
            answer(filter_);
        });
    }

    void enter() {
        // Teams 9001 and 9003 are open; 9002 is full and has a status that join refuses.
        others_ = {{Long(9001), 101, 2, 0, 0}, {Long(9002), 102, 3, 2, 1}, {Long(9003), 103, 1, 0, 2}};
        members_.clear();
        state_ = 1;
        // Each entry starts with the full number of battles again.
        left_ = battlesADay;
        autoStart_ = 0;
        joined_.reset();
    }

    void invite() {
        const auto notice = make<NoticeTipsInfoData>();
        notice->content = server.text("Cara Wu invites you to a group negotiation.", "吴佳邀请您参加组队谈判。");
        notice->tag = invitation;
        notice->type = okAndCancel;
        notice->icon = inviteIcon;
        server.push(gc::GC_NOTICE_TIPS_INFO_ADD{notice});
    }

    // Rests on the leader being the first member, an order that create, join and the seat swap all
    // keep.
    bool leading() const { return !members_.empty() && members_.front().charId == server.player.id; }
    std::string name(const char* const (&words)[2]) const { return server.text(words[0], words[1]); }
    static const Map& mapOf(int id) {
        const auto found = std::ranges::find(maps, id, &Map::id);
        // An id that is not in the table yields the first map rather than a read past its end.
        return found == std::end(maps) ? maps[0] : *found;
    }

    MissionTeamMateInfo mateOf(const Person& person) const {
        // The seat is 0 for now; whoever places the person further back has to call seatInOrder.
        return {person.photo, name(person.name), person.id, 0, person.level};
    }
    void seatInOrder() {
        for (std::size_t seat = 0; seat < members_.size(); ++seat) members_[seat].position = s32(seat);
    }

    void create(int map) {
        // Refuses a second team while in one, and any team once the day's battles are done.
        if (state_ != 1) return;
        const SamplePlayer& me = server.player;
        members_ = {{me.photo, me.name, me.id, 0, me.level}};
        joined_ = Team{ownTeam, map, 1, 1, 0};
        state_ = 2;
        answer(filter_);
    }

    void join(Long id) {
        const auto team = std::ranges::find(others_, id, &Team::id);
        if (state_ != 1 || team == others_.end() || team->status != 0) return;
        const SamplePlayer& me = server.player;
        members_ = {mateOf(leaders[team->leader]), {me.photo, me.name, me.id, 1, me.level}};
        // A copy, so the entry in others_ remains and answer has to skip it by its id.
        joined_ = *team;
        state_ = 2;
        answer(filter_);
    }

    void addPasserBy() {
        if (!leading() || members_.size() >= seats) return;
        for (const Person& person : passersBy) {
            // Someone already in the team is passed over, so the first call brings Sam Lee and the
            // second Kim Ito. After a kick, the same person may come back.
            if (std::ranges::find(members_, person.id, &MissionTeamMateInfo::charId) != members_.end()) continue;
            members_.push_back(mateOf(person));
            break;
        }
        seatInOrder();
        // The comparison and the && bind before the ?:, so a full team starts only with the
        // automatic start on; otherwise the pane is refreshed.
        autoStart_&& members_.size() == seats ? start() : answer(filter_);
    }

    /// Closing the lobby leaves quietly, or it would open again.
    void leave(bool answered) {
        if (state_ != 2) return;
        members_.clear();
        joined_.reset();
        state_ = 1;
        if (answered) answer(filter_);
    }

    void start() {
        members_.clear();
        joined_.reset();
        // The count drops before the test: the first battle leaves 1 and state 1, the second
        // leaves 0 and state 0.
        state_ = --left_ > 0 ? 1 : 0;
        server.push(BattleReports::groupReport(
            {.chinese = server.language() == Language::Chinese, .battleType = BattleType::GROUP_BATTLE}));
    }

    MissionTeamInfo recordOf(const Team& team, const std::string& leader, int mates, int status) const {
        const Map& map = mapOf(team.map);
        // Integer division: level 35 gives 100 * 35 / 10 = 350 gold and 35 / 10 = 3 diamonds.
        const std::vector<MoneyPrizeInfo> prizes{{gold, 100 * map.level / 10}, {diamonds, map.level / 10}};
        return {team.id, leader, map.level, name(map.name), prizes, seats, mates, status};
    }

    /// The teams for a map, 0 for all, and the pane of the player's state.
    void answer(int filter) {
        // Kept so that later changes to the team can refresh the list without losing the chosen
        // map.
        filter_ = filter;
        gc::GC_TEAM_PANNEL list{.state = state_, .selectedMissionId = filter};
        // The player's team comes first in the list, with its live number of members instead of
        // the stored one.
        if (joined_ && (filter == 0 || joined_->map == filter)) {
            const bool own = joined_->id == ownTeam;
            const std::string leader = own ? server.player.name : name(leaders[joined_->leader].name);
            list.teams.push_back(recordOf(*joined_, leader, int(members_.size()), 1));
        }
        for (const Team& team : others_) {
            // Already listed above, or hidden by the same filter.
            if (joined_ && joined_->id == team.id) continue;
            if (filter == 0 || team.map == filter)
                list.teams.push_back(recordOf(team, name(leaders[team.leader].name), team.mates, team.status));
        }
        // The first entry stands for every map.
        list.missions.push_back({0, server.text("All maps", "全部地图")});
        for (const Map& map : maps) list.missions.push_back({map.id, name(map.name)});
        server.push(list);
        if (state_ == 0) {
            return server.push(gc::GC_NO_MISSION_PANNEL{
                server.text("1. All group negotiations done today.<br>2. New ones open tomorrow at eight.",
                            "1、今日组队谈判已全部完成。<br>2、明早八点开放新的谈判。")});
        }
        if (state_ == 1) {
            const std::string info = server.text(
                "Team up with two others to win a map. <font color='#ffcc00'>{}</font> negotiations left today.",
                "与另外两人组队攻下一张地图。今日还可谈判<font color='#ffcc00'>{}</font>次。");
            // Drops the leading entry for all maps, as a team has to be created for a particular
            // one.
            const std::vector<MissionInfo> choices(std::next(list.missions.begin()), list.missions.end());
            // The text is chosen by language while running, so its format cannot be checked at
            // compile time and needs fmt::runtime.
            return server.push(gc::GC_CREATE_TEAM_PANNEL{choices, fmt::format(fmt::runtime(info), left_)});
        }
        server.push(gc::GC_IN_TEAM_PANNEL{members_, autoStart_});
    }

    std::vector<Team> others_;
    std::vector<MissionTeamMateInfo> members_;  // the leader first
    // Holds a value exactly while state_ is 2, and members_ is then not empty.
    std::optional<Team> joined_;
    int state_ = 1, left_ = battlesADay, filter_ = 0;
    s32 autoStart_ = 0;
};

const Script::Registration<GroupBattleScript> registration;

}  // namespace
