/*
 * Plays the server's side of the chamber panels over sample data held in memory. While the player
 * has no chamber, openChamber shows the searchable list; after creation it shows the player's own
 * chamber. Buttons go out with a kind and an id, and a click brings both back, to function() for
 * chambers and to memberFunction() for people. Creating a chamber and the buttons that change it
 * end in openChamber, which also completes a dismissal whose time has run out. Pages are asked for
 * from zero and sent counting from one, with zero standing for an empty list.
 */
#include <algorithm>
#include <optional>
#include <set>

#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "platform/Clock.h"
#include "standin/Script.h"

namespace {

// The kinds of function that the sample server offers. Only `applied`, which takes the place of `apply` once the
// player has applied, means anything to the client: a row whose only function it is shows the applied mark.
enum Kind : s32 {
    apply = 700,
    applied = 701,
    create = 702,
    viewOther = 703,
    otherMembers = 704,
    editNotice = 705,
    dismiss = 706,
    revoke = 707,
    stepDown = 708,
    takeLead = 709,
    donate = 710,
    // The kinds from here on stand on rows of people and come back through memberFunction; those
    // above belong to chambers and come back through function().
    whisper = 801,
    expel = 802,
    accept = 811,
    reject = 812,
};

constexpr int chambersPerPage = 5, membersPerPage = 8, applicantsPerPage = 5, logPerPage = 6, otherPerPage = 8;
constexpr int createCost = 500000, dismissDelay = 5000;  // gold; milliseconds
constexpr int startLevel = 5, topLevel = 10;
// The ranges keep apart: listed chambers take 7000 to 7014, the own one 7100, members 9000 to 9010
// and applicants 9500 to 9506, so an accepted applicant can keep the same id among the members.
constexpr u32 chamberIds = 7000, memberIds = 9000, applicantIds = 9500;
// Goes out with the dismissal dialog and comes back in the client's choice, which is how that
// answer is told from other dialogs' answers.
constexpr const char* dismissTag = "commerceDismiss";

// A chamber's position here is its identity: it gives the id, the rank and the leader, and
// applied_ stores it. Reordering the names therefore changes which chamber an id means.
const char* const chamberNames[][2] = {
    {"Harbour Traders", "港口商会"}, {"Golden Gate", "金门商会"},  {"Silk Road", "丝路商会"},
    {"Night Market", "夜市联盟"},    {"Blue Chip", "蓝筹商会"},    {"Iron Works", "钢铁商会"},
    {"Old Town", "老城区商会"},      {"River Bank", "河岸商会"},   {"Sunrise", "朝阳商会"},
    {"Tea House", "茶馆商会"},       {"North Star", "北极星商会"}, {"Jade Hall", "翡翠堂"},
    {"Cloud Nine", "九霄商会"},      {"Lucky Cat", "招财猫商会"},  {"Market Square", "广场商会"},
};
const char* const leaders[] = {"Morgan", "Li Wei", "Sam", "Chen", "Riley", "Zhang", "Taylor", "Wang"};
const char* const people[] = {"Jordan", "Mei", "Casey", "Hao", "Quinn", "Lin", "Drew", "Yu", "Avery", "Jun"};

/// The chamber road: a list of three pages with search and an applied filter, creation, the own chamber with the
/// position tags 1 and 2, its members, log, activities and applicants, another chamber, the notice and a dismissal
/// that takes a few seconds.
class ChamberScript final : public Script {
public:
    using Script::Script;

private:
    // Members and applicants share this type, so accepting can move a record across. Applicants
    // are made without the online flag and so stay offline once accepted.
    struct Person {
        Long id;
        std::string name;
        s32 level = 0;
        bool online = false;
    };

    void build() override {
        server.on(MessageType::CG_CLICK_COMMERCE_PANEL, [this] { openChamber(); });
        server.on(MessageType::CG_OPEN_COMMERCE_PANEL, [this](Request& request) {
            const auto [page, filter, name, leader] = request.read<s32, s32, std::string, std::string>();
            // The search is kept, so later pushes of the list, such as the one after applying, use
            // the same filters.
            onlyApplied_ = filter == 1;
            nameSought_ = name;
            leaderSought_ = leader;
            pushList(page);
        });
        server.on(MessageType::CG_CLICK_COMMERCE_FUNC, [this](Request& request) {
            const auto [id, kind] = request.read<Long, s32>();
            function(id, kind);
        });
        server.on(MessageType::CG_CREATE_COMMERCE,
                  [this](Request& request) { createChamber(request.read<std::string>()); });
        server.on(MessageType::CG_SHOW_OTHER_COMMERCE_MEMBER_LIST, [this](Request& request) {
            const auto [page, id] = request.read<s32, Long>();
            pushOtherMembers(page, id);
        });
        server.on(MessageType::CG_SHOW_SELF_COMMERCE_INFO_PANEL, [this] { openChamber(); });
        server.on(MessageType::CG_MODIFY_COMMERCE_NOTICE, [this](Request& request) {
            // The introduction comes first, then the notice. Nothing is sent back; the new texts
            // show when the chamber is next opened.
            std::tie(introduction_, notice_) = request.read<std::string, std::string>();
        });
        server.on(MessageType::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL,
                  [this](Request& request) { pushMembers(request.read<s32>()); });
        server.on(MessageType::CG_CLICK_COMMERCE_MEMBER_FUNC, [this](Request& request) {
            const auto [id, kind] = request.read<Long, s32>();
            memberFunction(id, kind);
        });
        server.on(MessageType::CG_SHOW_SELF_COMMERCE_LOG_PANEL,
                  [this](Request& request) { pushLog(request.read<s32>()); });
        server.on(MessageType::CG_SHOW_SELF_COMMERCE_ACTIVITY_PANEL, [this] { pushActivities(); });
        server.on(MessageType::CG_SELF_COMMERCE_APPLY_LIST,
                  [this](Request& request) { pushApplicants(request.read<s32>()); });
        server.on(MessageType::CG_CLEAN_COMMERCE_APPLY_LIST, [this] {
            applicants_.clear();
            pushApplicants(0);
        });
        server.on(MessageType::CG_SELECT_OPTION, [this](Request& request) {
            const auto [tag, flag, choice] = request.read<std::string, s32, std::string>();
            // Only starts the countdown. The chamber goes when openChamber finds the time passed,
            // and a revoke before then cancels it.
            if (tag == dismissTag && choice == "ok") dismissAt_ = Clock::now() + dismissDelay;
        });
        server.onEnter(Arrival::Holdings, {this, &ChamberScript::enter});
    }

    // Only the lists of people and applications are rebuilt; the own chamber, the search and a
    // running dismissal outlast a new arrival.
    void enter() {
        applied_.clear();
        members_.clear();
        applicants_.clear();
        // There are ten names for eleven people, so index 10 is Jordan again; the ids still tell
        // them apart.
        for (int i = 0; i < 11; ++i)
            members_.push_back({Long(memberIds + u32(i)), people[i % std::size(people)], 30 + i, i % 3 != 2});
        // The names start four further on and end in an underscore, so the first applicant is
        // Quinn_ and none matches a name given to the members above.
        for (int i = 0; i < 7; ++i)
            applicants_.push_back(
                {Long(applicantIds + u32(i)), std::string(people[(i + 4) % std::size(people)]) + "_", 20 + i});
    }

    // The list.

    bool hasApplied(int chamber) const { return applied_.contains(chamber); }

    // Returns positions in chamberNames, in order, for the chambers that pass all the filters. An
    // empty search text lets everything through; otherwise the text may match anywhere in the
    // name, with case counting.
    std::vector<int> listed() const {
        std::vector<int> found;
        for (int i = 0; i < int(std::size(chamberNames)); ++i) {
            const std::string name = server.text(chamberNames[i][0], chamberNames[i][1]);
            if (onlyApplied_ && !hasApplied(i)) continue;
            if (!nameSought_.empty() && name.find(nameSought_) == std::string::npos) continue;
            if (!leaderSought_.empty() &&
                std::string(leaders[i % std::size(leaders)]).find(leaderSought_) == std::string::npos)
                continue;
            found.push_back(i);
        }
        return found;
    }

    // The figures follow from the position: chamber 0 has level 9 and 30 members, chamber 8 has
    // level 8 and 22. Applied chambers get the mark in place of the Apply button, and every third
    // one can be viewed.
    SimpleCommerceInfoData chamberOf(int i) const {
        SimpleCommerceInfoData chamber{
            .uuid = Long(chamberIds + u32(i)),
            .rank = i + 1,
            .name = server.text(chamberNames[i][0], chamberNames[i][1]),
            .level = 9 - i % 7,
            .leaderName = leaders[i % std::size(leaders)],
            .curMemberNum = 30 - i,
            .curMemberMax = 40,
            .curExp = 1200 * (i + 1),
            .curExpMax = 20000,
            .messageInfo = server.text("Fair deals and fast friends. Active members welcome!",
                                       "公平交易，广交朋友，欢迎活跃的成员加入！")};
        if (hasApplied(i)) {
            chamber.commerceFuncInfoList.push_back(
                {server.text("Applied", "已申请"), "", applied, 0, chamber.uuid, server.text("Applied", "已申请")});
        } else {
            chamber.commerceFuncInfoList.push_back({server.text("Apply", "申请"), "", apply, 0, chamber.uuid, ""});
        }
        if (i % 3 == 0)
            chamber.commerceFuncInfoList.push_back({server.text("View", "查看"), "", viewOther, 1, chamber.uuid, ""});
        return chamber;
    }

    void pushList(int pageIndex) {
        const std::vector<int> found = listed();
        // Rounds up: 11 chambers make (11 + 4) / 5 = 3 pages, and none make 0.
        const int pages = int((found.size() + chambersPerPage - 1) / chambersPerPage);
        // std::clamp needs a lower bound that does not exceed the upper, so an empty list is
        // handled apart and sent as page 0.
        gc::GC_OPEN_COMMERCE_PANEL list{.page = pages == 0 ? 0 : std::clamp(pageIndex, 0, pages - 1) + 1,
                                        .pageCount = pages,
                                        .showAppliedFilter = 1};
        // Page 3 of 15 chambers runs over positions 10 to 14 of found, which hold the chambers'
        // own numbers.
        for (int i = std::max(0, list.page - 1) * chambersPerPage;
             i < std::min(int(found.size()), std::max(1, list.page) * chambersPerPage) && list.page > 0; ++i)
            list.chambers.push_back(chamberOf(found[std::size_t(i)]));
        list.buttons.push_back({server.text("Create", "创建商会"), "", create, 0, {}, ""});
        server.push(list);
    }

    void openChamber() {
        // Must come before the test of inChamber_, or a chamber whose dismissal is due would be
        // shown once more.
        if (dismissAt_ && Clock::now() >= *dismissAt_) {
            dismissAt_.reset();
            inChamber_ = false;
        }
        if (!inChamber_) return pushList(0);
        server.push(gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL{ownChamber(), tag_});
    }

    void createChamber(const std::string& name) {
        if (name.empty()) return;
        inChamber_ = true;
        tag_ = 2;
        ownName_ = name;
        level_ = startLevel;
        notice_ = server.text("Donate every day, and read the notice!", "每天记得捐献，请看公告！");
        introduction_ = server.text("A young chamber with big plans.", "一个雄心勃勃的新商会。");
        server.add(&SamplePlayer::gold, -createCost);
        openChamber();
    }

    // The player is not in members_, hence the one added to the count: eleven members are shown as
    // 12. The experience figures hang on the level alone, and donating moves it to the top.
    CommerceInfoData ownChamber() const {
        CommerceInfoData info{.uuid = Long(chamberIds + 100),
                              .rank = 16,
                              .name = ownName_,
                              .level = level_,
                              .leaderName = server.player.name,
                              .curMemberNum = int(members_.size()) + 1,
                              .curMemberMax = 40,
                              .curExp = level_ == topLevel ? 50000 : 3600,
                              .curExpMax = level_ == topLevel ? 50000 : 8000,
                              .messageInfo = introduction_,
                              .noticeInfo = notice_,
                              .curContrib = 420};
        if (dismissAt_) {
            info.isDismiss = 1;
            // Held at 0, since the time may run out between openChamber's check and this line.
            info.dismissRemainTime = int(std::max<std::int64_t>(0, *dismissAt_ - Clock::now()));
        }
        const auto offer = [&](const char* english, const char* chinese, s32 kind) {
            info.commerceFuncInfoList.push_back({server.text(english, chinese), "", kind, 0, info.uuid, ""});
        };
        if (tag_ == 2) {
            offer("Notice", "修改公告", editNotice);
            // One slot serves both: while a dismissal runs it offers Revoke in place of Dismiss.
            offer(dismissAt_ ? "Revoke" : "Dismiss", dismissAt_ ? "撤销解散" : "解散商会",
                  dismissAt_ ? revoke : dismiss);
            offer("Step Down", "卸任", stepDown);
        } else {
            offer("Take Lead", "接任", takeLead);
        }
        offer("Donate", "捐献", donate);
        return info;
    }

    // Cases that return have sent their own answer or ignore the request; those that break have
    // changed the own chamber and share the openChamber call at the end.
    void function(Long id, s32 kind) {
        // 7003 gives position 3. Other ids, such as the own chamber's 7100, fall outside the list,
        // so the cases that use the position test it first.
        const int chamber = int(id.low) - int(chamberIds);
        switch (kind) {
            case apply:
                if (chamber < 0 || chamber >= int(std::size(chamberNames))) return;
                // Recorded first, so that both the single row and the list after it show the
                // applied mark; applying twice leaves one entry.
                applied_.insert(chamber);
                server.push(gc::GC_UPDATE_COMMERCE_INFO{chamberOf(chamber)});
                return pushList(listPageOf(chamber));
            case create: return server.push(gc::GC_SHOW_CREATE_COMMERCE_DLG{createCost, ""});
            case viewOther:
                if (chamber >= 0 && chamber < int(std::size(chamberNames))) server.push(otherChamber(chamber));
                return;
            case otherMembers: return pushOtherMembers(0, id);
            case editNotice: return server.push(gc::GC_SHOW_SELF_MODIFY_COMMERCE_NOTICE{introduction_, notice_});
            case dismiss:
                return server.push(gc::GC_SHOW_DISMISS_COMMERCE_DLG{
                    server.text("Dismiss", "解散商会"),
                    server.text("Do you really want to <b>dismiss</b> the chamber?", "确定要<b>解散</b>商会吗？"),
                    dismissDelay, dismissTag, "", "", ""});
            case revoke: dismissAt_.reset(); break;
            case stepDown: tag_ = 1; break;
            case takeLead: tag_ = 2; break;
            case donate: level_ = topLevel; break;
            default: return;
        }
        openChamber();
    }

    // Finds the page that holds the chamber under the current search: position 7 of the unfiltered
    // list gives 7 / 5 = 1, the second page. A chamber that the filters hide gives page 0.
    int listPageOf(int chamber) const {
        const std::vector<int> found = listed();
        const auto at = std::ranges::find(found, chamber);
        return at == found.end() ? 0 : int(at - found.begin()) / chambersPerPage;
    }

    gc::GC_SHOW_OTHER_COMMERCE_INFO_PANEL otherChamber(int chamber) const {
        gc::GC_SHOW_OTHER_COMMERCE_INFO_PANEL other{chamberOf(chamber)};
        // Replaces the buttons that chamberOf put in.
        other.chamber.commerceFuncInfoList = {
            {server.text("Members", "成员"), "", otherMembers, 0, other.chamber.uuid, ""}};
        return other;
    }

    void pushOtherMembers(int pageIndex, Long chamberId) {
        constexpr int count = 11, pages = (count + otherPerPage - 1) / otherPerPage;
        gc::GC_SHOW_OTHER_COMMERCE_MEMBER_LIST list{
            .page = std::clamp(pageIndex, 0, pages - 1) + 1, .pageCount = pages, .chamberId = chamberId};
        for (int i = (list.page - 1) * otherPerPage; i < std::min(count, list.page * otherPerPage); ++i) {
            // Ids are built from the chamber's: 7003 gives 700300 to 700310, so members of
            // different listed chambers differ.
            list.members.push_back(
                {.roleUUID = Long(chamberId.low * 100 + u32(i)),
                 .name = std::string(people[(i + 3) % std::size(people)]) + std::to_string(i),
                 .level = 25 + i,
                 .commerceProName = i == 0 ? server.text("Leader", "会长") : server.text("Member", "会员"),
                 .arenaRank = 100 + 7 * i,
                 .isOnline = i % 2});
        }
        server.push(list);
    }

    // The own chamber's tabs.

    template <class T>
    static std::pair<int, int> pageOf(const std::vector<T>& all, int pageIndex, int perPage) {
        // Gives the page counted from one and the number of pages: seven applicants at five a page
        // make 2, and an index of 5 is held to page 2. An empty list gives 0 and 0.
        const int pages = int((all.size() + std::size_t(perPage) - 1) / std::size_t(perPage));
        return {pages == 0 ? 0 : std::clamp(pageIndex, 0, pages - 1) + 1, pages};
    }

    void pushMembers(int pageIndex) {
        const auto [page, pages] = pageOf(members_, pageIndex, membersPerPage);
        gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL reply{.page = page, .pageCount = pages, .positionTag = tag_};
        if (page == 1) {
            // The player's own row is built by hand, as members_ leaves the player out, and
            // carries no functions.
            reply.members.push_back({.roleUUID = server.player.id,
                                     .name = server.player.name,
                                     .level = 40,
                                     .todayContrib = 120,
                                     .totalContrib = 4500,
                                     .commerceProName = server.text("Leader", "会长"),
                                     .arenaRank = 12,
                                     .isOnline = 1,
                                     .lastLoginTimeStr = server.text("Online", "在线")});
        }
        for (int i = std::max(0, page - 1) * membersPerPage;
             page > 0 && i < std::min(int(members_.size()), page * membersPerPage - (page == 1 ? 1 : 0)); ++i) {
            const Person& person = members_[std::size_t(i)];
            // The contributions and the rank follow the place in the list, not the person, so they
            // shift when someone before is expelled.
            reply.members.push_back(
                {.roleUUID = person.id,
                 .name = person.name,
                 .level = person.level,
                 .todayContrib = 10 * i,
                 .totalContrib = 300 * i,
                 .commerceProName = server.text("Member", "会员"),
                 .arenaRank = 200 + i,
                 .isOnline = person.online ? 1 : 0,
                 .lastLoginTimeStr = person.online ? server.text("Online", "在线") : server.text("2 days ago", "2天前"),
                 .commerceMemberFuncInfoList = memberFunctions(person.id)});
        }
        server.push(reply);
    }

    // Every member can be whispered to; Expel appears only while the player leads.
    std::vector<CommerceMemberFuncInfoData> memberFunctions(Long id) const {
        std::vector<CommerceMemberFuncInfoData> offered{{server.text("Private Chat", "私聊"), "", whisper, 0, id, ""}};
        if (tag_ == 2) offered.push_back({server.text("Expel", "开除"), "", expel, 1, id, ""});
        return offered;
    }

    void memberFunction(Long id, s32 kind) {
        const auto byId = [id](const Person& person) { return person.id == id; };
        if (kind == whisper) {
            const auto found = std::ranges::find_if(members_, byId);
            if (found != members_.end()) server.push(gc::GC_COMMERCE_MEMBER_PRIVATE_CHART_INFO{id, found->name});
        } else if (kind == expel) {
            // An unknown id removes nobody, and the first page is sent all the same.
            std::erase_if(members_, byId);
            pushMembers(0);
        } else if (kind == accept || kind == reject) {
            const auto found = std::ranges::find_if(applicants_, byId);
            if (found == applicants_.end()) return;
            // The copy comes before the erase, which makes found invalid. Rejecting takes the same
            // path without the copy.
            if (kind == accept) members_.push_back(*found);
            applicants_.erase(found);
            pushApplicants(0);
        }
    }

    void pushApplicants(int pageIndex) {
        const auto [page, pages] = pageOf(applicants_, pageIndex, applicantsPerPage);
        gc::GC_COMMERCE_APPLICANT_LIST reply{.page = page, .pageCount = pages, .positionTag = tag_};
        for (int i = std::max(0, page - 1) * applicantsPerPage;
             page > 0 && i < std::min(int(applicants_.size()), page * applicantsPerPage); ++i) {
            const Person& person = applicants_[std::size_t(i)];
            // Adding ten gives the minutes two digits: the seven applicants read 09:10 to 09:16.
            reply.applicants.push_back({person.id,
                                        person.name,
                                        person.level,
                                        300 + 11 * i,
                                        server.text("Today 09:", "今天 09:") + std::to_string(10 + i),
                                        {{server.text("Accept", "同意"), "", accept, 0, person.id, ""},
                                         {server.text("Reject", "拒绝"), "", reject, 1, person.id, ""}}});
        }
        server.push(reply);
    }

    void pushLog(int pageIndex) {
        constexpr int count = 9, pages = (count + logPerPage - 1) / logPerPage;
        gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL reply{
            .page = std::clamp(pageIndex, 0, pages - 1) + 1, .pageCount = pages, .positionTag = tag_};
        for (int i = (reply.page - 1) * logPerPage; i < std::min(count, reply.page * logPerPage); ++i) {
            const Person& person = members_[std::size_t(i) % members_.size()];
            // A single digit completes the hour, so the nine lines run from 10:30 to 18:30; an
            // index above 9 would break the pattern.
            reply.lines.push_back({person.id, person.name, 5 * i, 20 + 10 * i,
                                   server.text("Yesterday 1", "昨天 1") + std::to_string(i) + ":30"});
        }
        server.push(reply);
    }

    void pushActivities() {
        const char* const names[][2] = {{"Daily Quest", "每日任务"},  {"Fortune Cat", "招财猫"},
                                        {"Chamber Dice", "商会骰子"}, {"Trade Congress", "商务大会"},
                                        {"Treasure Hunt", "寻宝"},    {"Night Fair", "夜市"}};
        // At the top level there is no next one, which is sent as 0; below it, 3600 of 8000 leaves
        // the 4400 still needed.
        gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL reply{.level = level_,
                                                       .nextLevel = level_ == topLevel ? 0 : level_ + 1,
                                                       .exp = level_ == topLevel ? 50000 : 3600,
                                                       .expMax = level_ == topLevel ? 50000 : 8000,
                                                       .expNeeded = level_ == topLevel ? 0 : 4400,
                                                       .positionTag = tag_};
        for (int i = 0; i < 9; ++i) {
            // Nine rows over six names: row 6 starts again with Daily Quest and its number 1.
            reply.activities.push_back({server.text(names[i % 6][0], names[i % 6][1]), i % 6 + 1,
                                        server.text("Play together for the chamber.", "和成员一起为商会出力。"),
                                        server.text("Reputation x2", "声望 x2"), 1 + i});
        }
        server.push(reply);
    }

    std::set<int> applied_;
    bool onlyApplied_ = false, inChamber_ = false;
    std::string nameSought_, leaderSought_;
    // tag_ is 2 while the player leads the chamber and 1 after stepping down; it decides which
    // buttons are offered.
    s32 tag_ = 2, level_ = startLevel;
    std::string ownName_, notice_, introduction_;
    std::optional<std::int64_t> dismissAt_;  // on the clock, in milliseconds
    std::vector<Person> members_, applicants_;
};

const Script::Registration<ChamberScript> registration;

}  // namespace
