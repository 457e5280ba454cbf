#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "components/Button.h"
#include "components/PageNav.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/s2c/BattleGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/FrameList.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "standin/Request.h"
#include "standin/scripts/BattleReports.h"
#include "support/ButtonLabels.h"
#include "support/ScreenProbe.h"
#include "support/game/Contrast.h"
#include "support/game/Glows.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowPager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/tvtwar/Battle3v3BuZhenPanel.h"
#include "view/tvtwar/Battle3v3ResultPanel.h"
#include "view/tvtwar/Battle3v3SelectSecPanel.h"
#include "view/tvtwar/KuaFu3v3CreateTeamPanel.h"
#include "view/tvtwar/KuaFu3v3OutFace.h"
#include "view/tvtwar/KuaFu3v3RulePanel.h"
#include "view/tvtwar/KuaFu3v3ShenHePanel.h"
#include "view/tvtwar/KuaFu3v3StarRankPanel.h"
#include "view/tvtwar/KuaFu3v3TeamInfoPanel.h"
#include "view/tvtwar/KuaFu3v3Top20TeamPanel.h"
#include "view/tvtwar/KuaFuArmyListPanel.h"
#include "view/tvtwar/KuaFuBattleReportPanel.h"
#include "view/tvtwar/KuaFuLookSwitch.h"
#include "view/tvtwar/KuaFuMyArmyPanel.h"
#include "view/tvtwar/KuaFuRankRow.h"
#include "view/tvtwar/KuaFuTop3Panel.h"

namespace {

using testing::IsEmpty;

std::vector<Frame> kuaFuSent(Player& player) {
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        if ((frame.id >= 13201 && frame.id <= 13246) || frame.id == 5219) found.push_back(frame);
    }
    return found;
}

Point middleOf(const Node* node) { return node->localToGlobal(node->localBounds().center()); }

/// Taps the words of a text.
void tapWords(Player& player, TextField* field, const std::string& words) {
    const std::string text = field->text();
    const auto at = text.find(words);
    ASSERT_NE(at, std::string::npos) << text;
    player.tapAt(field->localToGlobal(field->rangeBounds(int(at), int(at + words.size())).center()));
}

bool panelShown(PanelType key) { return PanelManager::getInstance()->shows(key); }

KuaFuTeamList teamList() {
    KuaFuTeamList list{
        .stage = 1, .ownTeamId = Long(), .page = 2, .pages = 3, .searchFlag = 0, .lookSwitch = 1, .top3Switch = 1};
    for (int state = 1; state <= 4; ++state)
        list.teams.push_back({.teamId = Long(0, 0x700 + u32(state)),
                              .teamName = "T<" + std::to_string(state) + ">",
                              .name = "Lead",
                              .num = 2,
                              .buttonType = state,
                              .summitPKMemberPhotoId = 1});
    return list;
}

KuaFuMember member(const std::string& name, Long id, int leader) {
    return {.roleUUID = id,
            .leaderOrNot = leader,
            .name = name,
            .level = 40,
            .summitPKMemberPhotoId = 2,
            .summitPKMemberSecteryList = {{"Ivy", 4}}};
}

class KuaFu3v3 : public testing::TestWithParam<std::string> {
protected:
    KuaFu3v3OutFaceBase& face() {
        if (!face_) {
            face_ = ScreenProbe::shown<KuaFu3v3OutFaceBase>(FaceType::FACE_KUA_FU_3V3_OUT,
                                                            Opening::answered(Opening::Move::JumpOn));
            player.wait(600ms);
            kuaFuSent(player);
        }
        return *face_;
    }
    template <class T>
    T& window(PanelType key) {
        const auto panel = ScreenProbe::shown<T>(key, Opening::answered());
        player.wait(600ms);
        return *panel;
    }

    Player player = enterGame(GetParam());
    Ref<KuaFu3v3OutFaceBase> face_;
};
INSTANTIATE_TEST_SUITE_P(, KuaFu3v3, bothTrees);

TEST_P(KuaFu3v3, TheTeamListSendsWhatItsControlsSay) {
    face().setRuleInfo({.rules = "<b>Rules</b>", .signUp = 0});
    EXPECT_FALSE(face().signUp->visible());
    face().setRuleInfo({.rules = "", .signUp = 1});
    player.tap(face().signUp.get());
    face().setRuleInfo({.rules = "", .signUp = 2});
    player.tap(face().signUp.get());
    player.tap(face().rulesButton.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13230, ""}, {13231, ""}, {13206, ""}}));

    face().setTeamList(teamList());
    KuaFuArmyListPanel& list = *face().teamListPanel();
    EXPECT_EQ(list.rows->count(), KuaFuArmyListPanel::ITEM_MAX);
    EXPECT_TRUE(list.create->visible());
    player.tap(list.create.get());
    player.tap(list.rows->row(0)->action.get());
    player.tap(list.rows->row(1)->action.get());
    player.tap(list.rows->row(2)->action.get());
    tapWords(player, list.rows->row(0)->name.get(), "T<1>");
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13208, ""},
                                         {13212, "00000000 00000701 00000002 00000000"},
                                         {13213, "00000000 00000702 00000002 00000000"},
                                         {13228, "00000000 00000703"},
                                         {13228, "00000000 00000701"}}));

    player.fill(list.searchText.get(), "Wolves");
    player.tap(list.search.get());
    player.tap(list.top3.get());
    if (list.lookSwitch->button)
        player.tap(list.lookSwitch->button.get());
    else
        tapWords(player, list.lookSwitch->link.get(), "Qualified");
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13211, "0006 576f6c766573"}, {13201, ""}, {13237, ""}}));
    EXPECT_EQ(list.searchText->text(), "");

    // A page, and on the phone none of a search's result.
    if (list.pager->strip()) {
        list.pager->strip()->gotoPageByIdx(1);
        player.wait(1s);
        EXPECT_EQ(kuaFuSent(player), frames({{13243, "00000002"}}));
        auto searched = teamList();
        searched.searchFlag = 2;
        face().setTeamList(searched);
        list.pager->strip()->gotoPageByIdx(2);
        player.wait(1s);
        EXPECT_THAT(kuaFuSent(player), IsEmpty());
    } else {
        EXPECT_EQ(list.pager->nav()->currentPage(), 2);
        list.pager->nav()->clickRight();
        player.wait(300ms);
        EXPECT_EQ(kuaFuSent(player), frames({{13243, "00000003"}}));
    }

    auto own = teamList();
    own.ownTeamId = Long(0, 0x702);
    own.stage = 3;
    own.lookSwitch = 2;
    face().setTeamList(own);
    EXPECT_FALSE(list.searchBox->visible()) << "only while teams register";
    player.tap(list.myTeam.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13234, ""}}));
}

/// The phone makes a page and a dot for every page that the list counts, as they come near.
/// The leaders of the team list read as names do: no smaller than `readableScale` of their size, inside their boxes,
/// and a long one cut in its middle after its caption.
TEST_P(KuaFu3v3, TheTeamLeadersNamesReadAsNames) {
    for (const std::string& name : longNames) {
        KuaFuTeamList list = teamList();
        for (KuaFuTeam& team : list.teams) team.name = name;
        face().setTeamList(list);
        player.wait(300ms);
        EXPECT_THAT(unreadableName(player, name), IsEmpty());
    }
}

TEST_P(KuaFu3v3, EveryPageOfTheListIsThere) {
    auto list = teamList();
    list.pages = 400;
    face().setTeamList(list);
    EXPECT_EQ(face().teamListPanel()->pager->count(), 400);
    if (const auto& strip = face().teamListPanel()->pager->strip()) EXPECT_EQ(strip->pageCount(), 400);
}

/// On the phone the team list and the reports turn by a swipe across a row, also from its button, in a loop, and not by
/// a short one; a swipe asks for the page it turns to, and for nothing that its button does.
class KuaFu3v3OnThePhone : public KuaFu3v3 {};
INSTANTIATE_TEST_SUITE_P(, KuaFu3v3OnThePhone, testing::Values<std::string>("android"));

TEST_P(KuaFu3v3OnThePhone, TheTeamListAndTheReportsTurnBySwipesAcrossTheirRows) {
    face().setTeamList(teamList());
    KuaFuArmyListPanel& teams = *face().teamListPanel();
    const auto teamRow = [&]() -> KuaFuArmyItem* {
        for (const auto& row : teams.rows->rows())
            if (row->visible() && row->action->visible()) return row.get();
        return nullptr;
    };
    expectSwipesTurnPages(player, {.name = "the team list",
                                   .page = [&] { return teams.pager->current(); },
                                   .pages = teams.pager->count(),
                                   .threshold = 289,
                                   .ground = [&] { return groundOf(teams.rows->row(0)); },
                                   .control = [&] { return middleOf(teamRow()->action.get()); }});
    for (const Frame& frame : kuaFuSent(player)) EXPECT_EQ(frame.id, 13243) << "only pages are asked for";

    KuaFuReportList list{.world = "World 7"};
    for (int i = 0; i < 8; ++i)
        list.reports.push_back({.gameName = "Round " + std::to_string(i + 1),
                                .gameResult = 1,
                                .opponentName = "Foes",
                                .teamId = Long(0, 0x900),
                                .giveResult = 5,
                                .reportId = Long(0, 0x1000 + u32(i)),
                                .serverType = 2,
                                .teamSign = 1});
    face().setBattleReportList(list);
    KuaFuBattleReportPanel& reports = *face().reportPanel();
    expectSwipesTurnPages(player, {.name = "the reports",
                                   .page = [&] { return reports.pager->current(); },
                                   .pages = reports.pager->count(),
                                   .threshold = 289,
                                   .ground = [&] { return groundOf(reports.rows->row(0)); },
                                   .control = [&] { return middleOf(reports.rows->row(0)->replay.get()); }});
    EXPECT_THAT(kuaFuSent(player), IsEmpty()) << "no swipe plays a report";
}

/// Half the team list's width turns its page: a slow drag short of it stays and asks for nothing, one past it turns
/// and asks for the page it comes to.
TEST_P(KuaFu3v3OnThePhone, TheTeamListAsksForAPageOnlyAfterADragOfHalfItsWidth) {
    face().setTeamList(teamList());
    KuaFuArmyListPanel& teams = *face().teamListPanel();
    player.wait(800ms);
    kuaFuSent(player);
    const struct {
        double drag;
        int page;
        std::vector<Frame> sent;
    } drags[] = {{200, 0, {}}, {250, 0, {}}, {280, 0, {}}, {300, 1, frames({{13243, "00000002"}})}};
    for (const auto& drag : drags) {
        const Point from = groundOf(teams.rows->row(0));
        player.swipe(from, from - Point{drag.drag, 0}, 600ms);
        player.wait(800ms);
        EXPECT_EQ(teams.pager->current(), drag.page) << drag.drag << " px";
        EXPECT_EQ(kuaFuSent(player), drag.sent) << drag.drag << " px";
    }
}

TEST_P(KuaFu3v3, TheOwnTeamOffersTheLeaderAndTheMembersTheirs) {
    KuaFuOwnTeam team{.members = {member("Alex", Long(1001), 1), member("<i>Bo</i>", Long(0, 0x801), 0)},
                      .name = "Wolves",
                      .points = 120,
                      .rank = 4,
                      .leads = 1,
                      .badge = 2,
                      .stage = 1,
                      .notRegistered = 1,
                      .reportSwitch = 2,
                      .lookSwitch = 2};
    face().setMyTeamList(team);
    KuaFuMyArmyPanel& own = *face().myTeamPanel();
    EXPECT_FALSE(own.warning->visible()) << "not during the registration";
    EXPECT_EQ(own.members->count(), 2);
    EXPECT_TRUE(own.members->row(0)->chooseSecretary->visible());
    EXPECT_FALSE(own.members->row(0)->remove->visible());
    EXPECT_TRUE(own.members->row(1)->remove->visible());
    EXPECT_TRUE(player.sees("Mem. <i>Bo</i>"));
    if (own.toggle) player.tap(own.toggle.get());  // the phone folds the team's block
    player.wait(300ms);
    for (Button* button : {own.dismiss.get(), own.deploy.get(), own.verify.get()}) player.tap(button);
    if (own.toggle) player.tap(own.toggle.get());
    player.wait(300ms);
    player.tap(own.others.get());
    player.tap(own.report.get());
    if (own.lookSwitch->button)
        player.tap(own.lookSwitch->button.get());
    else
        tapWords(player, own.lookSwitch->link.get(), "Celebs");
    player.tap(own.members->row(0)->chooseSecretary.get());
    player.tap(own.members->row(1)->remove.get());
    tapWords(player, own.members->row(0)->name.get(), "Alex");
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13220, ""},
                                         {13217, ""},
                                         {13221, ""},
                                         {13233, ""},
                                         {13235, ""},
                                         {13239, ""},
                                         {13214, ""},
                                         {13227, "00000000 00000801"}}))
        << "the player's own name asks nothing";

    team.leads = 0;
    team.stage = 3;
    face().setMyTeamList(team);
    EXPECT_TRUE(own.warning->visible());
    EXPECT_FALSE(own.members->row(1)->remove->visible());
    EXPECT_FALSE(own.dismiss->visible());
    if (own.toggle) player.tap(own.toggle.get());
    player.wait(300ms);
    player.tap(own.exit.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13226, ""}}));
}

TEST_P(KuaFu3v3, ReportsArePagedHereAndTheTopThreeShow) {
    KuaFuReportList list{.world = "World 7"};
    for (int i = 0; i < 8; ++i)
        list.reports.push_back({.gameName = "Round " + std::to_string(i + 1),
                                .gameResult = i % 3 + 1,
                                .opponentName = "Foes",
                                .teamId = Long(0, 0x900),
                                .giveResult = 5,
                                .reportId = Long(0, 0x1000 + u32(i)),
                                .serverType = 2,
                                .teamSign = 1});
    face().setBattleReportList(list);
    KuaFuBattleReportPanel& reports = *face().reportPanel();
    EXPECT_EQ(reports.rows->count(), KuaFuBattleReportPanel::itemMax());
    EXPECT_EQ(reports.pager->count(), 2);
    EXPECT_FALSE(reports.rows->row(2)->replay->visible()) << "a bye";
    EXPECT_NE(reports.rows->row(1)->result->text().find("Failed"), std::string::npos);
    player.tap(reports.rows->row(0)->replay.get());
    tapWords(player, reports.rows->row(0)->line.get(), "Foes");
    player.tap(reports.myTeam.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player),
              frames({{13236, "00000000 00001000 000003e9 00000002"}, {13228, "00000000 00000900"}, {13234, ""}}));

    KuaFuTop3 top{
        .teams = {{.teamName = "Kings",
                   .academicCredit = 900,
                   .summitPKMemberThreeLookList = {
                       {.name = "Ann", .level = 50, .secStr = "[]"},
                       {.leaderOrNot = 1, .name = "Bo", .level = 51, .secStr = R"([{"1": "Ivy", "2": 5}])"}}}}};
    face().setTop3List(top);
    EXPECT_EQ(face().titleState(), KuaFu3v3OutFaceBase::DIAN_FENG_WANG_ZUO);
    KuaFuTop3Panel& three = *face().top3Panel();
    EXPECT_TRUE(three.champions[1]->visible());
    EXPECT_FALSE(three.champions[2]->visible());
    for (const TextField* line : {three.champions[0]->name.get(), three.champions[0]->secretaries.get()})
        EXPECT_EQ(line->defaultFormat().align, Align::Left) << line->text();
    EXPECT_EQ(three.second->name->text(), "None");
    player.tap(three.team.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13233, ""}}));
    face().setMyTeamList({});
    EXPECT_EQ(face().titleState(), KuaFu3v3OutFaceBase::DIAN_FENG_DUI_JUE);
}

/// The team creation's "Cancel" and "Confirm" read as their buttons give them.
TEST_P(KuaFu3v3, TheTeamCreationsButtonsReadAsButtons) {
    auto& create = window<KuaFu3v3CreateTeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_CREATE_TEAM);
    create.setCreateData({.cost = {{500, 1}}, .desc = "Each team pays once."});
    for (const Button* button : {create.cancel.get(), create.confirm.get()}) expectTheButtonsOwnLabel(*button);
}

TEST_P(KuaFu3v3, TheWindowsSendTheirRequests) {
    auto& create = window<KuaFu3v3CreateTeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_CREATE_TEAM);
    create.setCreateData({.cost = {{500, 1}}, .desc = "Each team pays once."});
    EXPECT_EQ(create.mCostTxt->text(), "Cost 500 Diamond");
    player.tap(create.confirm.get());
    player.wait(300ms);
    EXPECT_TRUE(create.inShow()) << "an empty name";
    player.fill(create.mInputTxt.get(), "团队之名共八个字字");
    EXPECT_EQ(create.mInputTxt->text(), "团队之名共八个字") << "eight characters, each counting one";
    player.tap(create.confirm.get());
    player.wait(600ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13210, "0018 e59ba2e9989fe4b98be5908de585b1e585abe4b8aae5ad97"}}));
    EXPECT_EQ(create.mInputTxt->text(), "");

    auto& review = window<KuaFu3v3ShenHePanelBase>(PanelType::PANEL_KUA_FU_3V3_SHE_HE);
    player.tap(review.ignoreAll.get());
    review.setShenHeData({.count = 2, .applicants = {{Long(0, 0x51), "Ann", 35, 12}, {Long(0, 0x52), "Bo", 20, 3}}});
    EXPECT_TRUE(player.sees("Lv.35 Arena Rank 12"));
    EXPECT_EQ(review.count->text(), "Currently 2 verification request(s)");
    player.tap(review.ignoreAll.get());
    player.tap(review.rows->row(0)->approve.get());
    player.tap(review.rows->row(1)->refuse.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13223, ""}, {13225, "00000000 00000051"}, {13224, "00000000 00000052"}}));

    auto& info = window<KuaFu3v3TeamInfoPanelBase>(PanelType::PANEL_KUA_FU_3V3_TEAM_INFO);
    player.server().silence(MessageType::CG_QUERY_FRIEND_INFO);
    info.setTeamInfo({.name = "Wolves",
                      .points = 1,
                      .rank = 2,
                      .badge = 1,
                      .members = {member("Ann", Long(0, 0x61), 1), member("Alex", Long(1001), 0)}});
    EXPECT_FALSE(info.mItems[2]->visible());
    for (const char* line : {"Team: Wolves", "Pts: 1", "Rank: 2"}) EXPECT_THAT(player.texts(), testing::Contains(line));
    EXPECT_THAT(info.mItems[0]->mLeaderTxt->text(), testing::StartsWith("Leader Ann "));
    EXPECT_THAT(info.mItems[1]->mLeaderTxt->text(), testing::StartsWith("Mem. Alex "));
    EXPECT_THAT(info.mItems[0]->mSecTxt->text(), testing::StartsWith("Secretary Ivy"));
    tapWords(player, info.mItems[1]->mLeaderTxt.get(), "Alex");
    tapWords(player, info.mItems[0]->mLeaderTxt.get(), "Ann");
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{5219, "00000000 00000061"}}));

    auto& teams = window<KuaFu3v3Top20TeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_SIGN_TEAM);
    EXPECT_TRUE(player.sees("Registered"));
    teams.setPanelData({.teams = std::vector<KuaFuSignTeam>(25, {1, "Wolves", "Ann", 9}), .kind = 0});
    EXPECT_EQ(teams.rows->count(), 25);
    EXPECT_TRUE(player.sees("Qualified"));

    auto& grid = window<BuZhenPanelBase>(PanelType::PANEL_KUA_FU_3V3_BU_ZHEN);
    std::vector<TvtSecInfoData> cells(9);
    cells[4] = {.secUUid = Long(0, 3), .headId = 2};
    grid.setPanelData(77, cells);
    player.wait(1s);
    EXPECT_FALSE(player.sees("1st Str.: 77"));
    player.swipe(middleOf(grid.cell(4)), middleOf(grid.cell(0)), 600ms);
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13219, "00000004 00000000"}}));

    auto& choice = window<SelectSecPanelBase>(PanelType::PANEL_KUA_FU_3V3_SELECT_SEC);
    const Long first = SecretaryModelLocator::getInstance()->secretaryIdList().at(0);
    choice.setPanelData(first, Long());
    player.tap(choice.closeBtn.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player),
              frames({{13216, fmt::format("{:08x} {:08x} 00000000 00000000", first.high, first.low)}}));
}

/// The cross-server ranks' headings are one bold line in a plain field's black, at 32 on the phone (the tablet's
/// strip between the title and the list is 20 high), over the list and clear of it; the registered teams' note under
/// the list is black too, at the rows' size.
TEST_P(KuaFu3v3, TheRanksHeadingsStandPlainInBlack) {
    const bool phone = GameConfig::isPhone();
    const auto expectHeadings = [&](BasePanel& panel, const Node& list, const std::vector<std::string>& texts,
                                    int tabletSize) {
        for (const std::string& text : texts) {
            const TextField* heading = nullptr;
            for (Node* child : panel.children())
                if (const auto* one = dynamic_cast<const TextField*>(child); one && one->text() == text) heading = one;
            ASSERT_TRUE(heading) << text;
            EXPECT_EQ(heading->formatAt(0).size, phone ? 32 : tabletSize) << text;
            EXPECT_EQ(heading->formatAt(0).color, 0x000000u) << text;
            EXPECT_TRUE(heading->formatAt(0).bold) << text;
            EXPECT_FALSE(heading->overflows()) << text;
            EXPECT_LE(heading->stageBounds().bottom(), list.stageBounds().y + 0.5) << text;
        }
    };
    auto& stars = window<KuaFu3v3StarRankPanelBase>(PanelType::PANEL_KUA_FU_3V3_STAR_RANK);
    stars.setPanelData({{"1", "Wolves", "1200"}});
    expectHeadings(stars, *stars.rows, {phone ? "Team" : "Player", "Pts"}, 13);

    auto& teams = window<KuaFu3v3Top20TeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_SIGN_TEAM);
    teams.setPanelData({.teams = {{1, "Wolves", "Ann", 9}}, .kind = 0});
    expectHeadings(teams, *teams.rows, {"Team", "Leader", "Pts"}, 12);
    EXPECT_EQ(teams.rows->row(0)->columns.back()->defaultFormat().align, Align::Center) << "the points, centred";
    bool noted = false;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text() != tr(20295)) continue;
        noted = true;
        EXPECT_EQ(field->formatAt(0).color, 0x000000u);
        EXPECT_FALSE(field->overflows());
    }
    EXPECT_TRUE(noted);
}

/// The cross-server rules scroll at the plain field's 32 on both trees, in
/// the light ink that their dark ground needs; the champion caption is not bold (only the champion's name, a tooltip
/// text, is), and a twenty-letter name stays beside it within the scrolled area, its letters made no smaller than they
/// read.
TEST_P(KuaFu3v3, TheRulesWriteAtThePlainFieldsSizeAndTheChampionLineWithinThem) {
    auto& rules = window<KuaFu3v3RulePanelBase>(PanelType::PANEL_KUA_FU_3V3_RULE);
    const std::string champion = "Wwwwwwwwwwwwwwwwwww9";
    rules.setRule({.rules = "Register, form a team of three and win the Summit.", .champion = champion});
    EXPECT_EQ(rules.mRuleTxt->formatAt(0).size, 32);
    EXPECT_EQ(rules.mRuleTxt->formatAt(0).color, 0xFFFFFFu);
    EXPECT_FALSE(rules.mRuleTxt->formatAt(0).bold);
    EXPECT_FALSE(rules.mGuanJunTxt->formatAt(0).bold);
    EXPECT_EQ(rules.mGuanJunTxt->formatAt(0).color, 0xFFF100u);
    EXPECT_TRUE(rules.mNameTxt->formatAt(0).bold);
    EXPECT_GE(rules.mGuanJunTxt->stageBounds().y, rules.mRuleTxt->stageBounds().bottom());
    EXPECT_LE(rules.mNameTxt->stageBounds().right(), rules.mRuleTxt->stageBounds().right() + 0.5) << champion;
    EXPECT_FALSE(rules.mNameTxt->overflows()) << champion;
    EXPECT_GE(rules.mNameTxt->letterScale(), 0.82) << champion;
}

/// The team list's rows write at the plain field's 32 on the phone (the tablet's rows are 22 apart), white on the
/// row's blue; with a team name as long as team creation takes (eight letters) and a twenty-letter leader each line
/// stays whole in its row, clear of the next, and of the row's button.
TEST_P(KuaFu3v3, TheTeamListsRowsWriteAtThePlainFieldsSize) {
    KuaFuTeamList list = teamList();
    for (KuaFuTeam& team : list.teams) {
        team.teamName = "Wwwwwww" + std::to_string(team.buttonType);
        team.name = "Wwwwwwwwwwwwwwwwwww" + std::to_string(team.buttonType);
        team.num = 3;
    }
    face().setTeamList(list);
    const bool phone = GameConfig::isPhone();
    const KuaFuArmyItem* row = face().teamListPanel()->rows->row(0);
    const TextField* lines[] = {row->name.get(), row->leader.get(), row->members.get()};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const TextField* line = lines[i];
        EXPECT_EQ(line->formatAt(0).size, phone ? 32 : 13) << line->text();
        EXPECT_EQ(line->formatAt(0).color, 0xFFFFFFu) << line->text();
        EXPECT_FALSE(line->overflows()) << line->text();
        EXPECT_GE(line->letterScale(), 0.82) << line->text();
        EXPECT_LE(line->stageBounds().right(), row->action->stageBounds().x) << line->text();
        if (i > 0) EXPECT_GE(line->stageBounds().y, lines[i - 1]->stageBounds().bottom() - 0.5) << line->text();
    }
    EXPECT_LE(row->members->stageBounds().bottom(), row->stageBounds().bottom());
    EXPECT_EQ(row->state->defaultFormat().align, Align::Left) << row->state->text();
}

/// The rule box writes the server's rule at the plain field's 32 on both trees, white on the
/// box's dark ground: three lines of it stand whole in the box, left of the Rules and sign-up buttons.
TEST_P(KuaFu3v3, TheRuleBoxWritesAtThePlainFieldsSize) {
    face().setRuleInfo({.rules = "Teams of three from every server meet in the <b>Summit</b>. Register, form a team "
                                 "and win.",
                        .signUp = 1});
    const TextField* rule = face().ruleText.get();
    EXPECT_EQ(rule->formatAt(0).size, 32);
    EXPECT_EQ(rule->formatAt(0).color, 0xFFFFFFu);
    EXPECT_FALSE(rule->overflows());
    EXPECT_LE(rule->stageBounds().right(), face().signUp->stageBounds().x);
    EXPECT_LE(rule->stageBounds().right(), face().rulesButton->stageBounds().x);
}

/// The points rank's rows write at the plain field's 32 on the phone (the tablet's rows are 24 apart), white on the
/// list's dark ground; a team name as long as team creation takes and a ten-digit score stand whole in their columns.
TEST_P(KuaFu3v3, ThePointsRanksRowsWriteAtThePlainFieldsSize) {
    auto& stars = window<KuaFu3v3StarRankPanelBase>(PanelType::PANEL_KUA_FU_3V3_STAR_RANK);
    stars.setPanelData({{"20", "Wwwwwwww", "2147483647"}});
    const KuaFuRankRow* row = stars.rows->row(0);
    ASSERT_EQ(row->columns.size(), 2u);
    for (const auto& column : row->columns) {
        EXPECT_EQ(column->formatAt(0).size, GameConfig::isPhone() ? 32 : 13) << column->text();
        EXPECT_EQ(column->formatAt(0).color, 0xFFFFFFu) << column->text();
        EXPECT_FALSE(column->overflows()) << column->text();
        EXPECT_GE(column->letterScale(), 0.82) << column->text();
        EXPECT_EQ(column->defaultFormat().align, Align::Left) << column->text();
    }
}

/// The top three's place titles take no weight of their own: "1st", "2nd" and "3rd" stand plain, in the light ink that
/// their dark cards need.
TEST_P(KuaFu3v3, TheTopThreesPlaceTitlesStandPlain) {
    const KuaFuTopTeam team{.teamName = "Kings", .academicCredit = 900};
    face().setTop3List({.teams = {team, team, team}});
    const auto texts = plainTexts(face().top3Panel());
    for (const std::string& title : {tr(20262), tr(20265), tr(20266)}) {
        ASSERT_TRUE(texts.count(title)) << title;
        EXPECT_FALSE(texts.at(title)->formatAt(0).bold) << title;
        EXPECT_EQ(texts.at(title)->formatAt(0).color, 0xFFF100u) << title;
        EXPECT_FALSE(texts.at(title)->overflows()) << title;
    }
}

/// The review's count line is bold as given, in the plain field's black on the window's light ground, whole in its box
/// beside Ignore all.
TEST_P(KuaFu3v3, TheReviewsCountLineIsBoldInBlack) {
    auto& review = window<KuaFu3v3ShenHePanelBase>(PanelType::PANEL_KUA_FU_3V3_SHE_HE);
    review.setShenHeData({.count = 12, .applicants = {{Long(0, 0x51), "Ann", 35, 12}}});
    const TextField* count = review.count.get();
    EXPECT_EQ(count->text(), "Currently 12 verification request(s)");
    EXPECT_EQ(count->formatAt(0).color, 0x000000u);
    EXPECT_TRUE(count->formatAt(0).bold);
    EXPECT_FALSE(count->overflows());
    EXPECT_GE(count->letterScale(), 0.82);
    EXPECT_LE(count->stageBounds().right(), review.ignoreAll->stageBounds().x);
}

/// The team creation's caption, cost and description are plain fields in black, at 32 on the phone (on the tablet
/// "Team" at 32 would run under the name's input), each within its box.
TEST_P(KuaFu3v3, TheTeamCreationsTextsStandPlainInBlack) {
    auto& create = window<KuaFu3v3CreateTeamPanelBase>(PanelType::PANEL_KUA_FU_3V3_CREATE_TEAM);
    create.setCreateData({.cost = {{500, 1}}, .desc = "A team costs its leader once."});
    const TextField* caption = nullptr;
    for (Node* child : create.children())
        if (const auto* one = dynamic_cast<const TextField*>(child); one && one->text() == "Team") caption = one;
    ASSERT_TRUE(caption);
    for (const TextField* field :
         std::initializer_list<const TextField*>{caption, create.mCostTxt.get(), create.mDescTxt.get()}) {
        EXPECT_EQ(field->formatAt(0).size, GameConfig::isPhone() ? 32 : 14) << field->text();
        EXPECT_EQ(field->formatAt(0).color, 0x000000u) << field->text();
        EXPECT_FALSE(field->formatAt(0).bold) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
    EXPECT_LE(caption->stageBounds().right(), create.mInputTxt->stageBounds().x);
    EXPECT_LE(create.mDescTxt->stageBounds().bottom(), create.confirm->stageBounds().y);
}

/// A report of the cross-server list plays on the 3v3 face, and its result goes back to the list.
TEST_P(KuaFu3v3, AReportOfTheListPlaysOnTheTeamsFaceAndItsResultAsksForTheReports) {
    player.server().on(MessageType::CG_LOOK_BATTLE_REPORT, [this](Request& request) {
        const auto [reportId, backFaceType, serverType] = request.read<Long, s32, s32>();
        player.server().push(gc::GC_PLAY_BATTLE_REPORT{
            .reportId = reportId,
            .report = BattleReports::teams({}, {{.name = "Alex", .id = "1001"}}, {{.name = "Bo"}}),
            .backFaceType = backFaceType});
    });
    face().setBattleReportList({.reports = {{.gameName = "Round 1",
                                             .gameResult = 1,
                                             .opponentName = "Foes",
                                             .teamId = Long(0, 0x900),
                                             .reportId = Long(0, 9),
                                             .serverType = 2,
                                             .teamSign = 1}},
                                .world = "World 7"});
    player.tap(face().reportPanel()->rows->row(0)->replay.get());
    const auto shows = [](FaceType key) { return FaceManager::getInstance()->currentShowFaceType() == key; };
    for (int frames = 0; frames < 3600 && !shows(FaceType::FACE_3V3_IN); ++frames) player.waitFrames(1);
    ASSERT_TRUE(shows(FaceType::FACE_3V3_IN));
    for (int frames = 0; frames < 3600 && !panelShown(PanelType::PANEL_3V3_RESULT); ++frames) player.waitFrames(1);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_RESULT));
    kuaFuSent(player);
    player.tap(player.all<Battle3v3ResultPanelBase>().at(0)->okBtn.get());
    player.wait(600ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13235, ""}}));
    EXPECT_TRUE(shows(FaceType::FACE_SubCompanyMap));
}

/// Where a field's text lies on the stage, as far as its first line goes.
Rect wordsOf(const TextField* field) { return field->worldMatrix().mapRect(field->rangeBounds(0, field->length())); }

/// Where a field's letters lie on the stage, on every line, without the blanks.
Rect lettersOf(const TextField* field) {
    const std::string text = field->text();
    Rect found;
    int unit = 0;
    for (std::size_t at = 0; at < text.size(); ++unit) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (text[at] != ' ' && text[at] != '\n')
            found = found.united(field->worldMatrix().mapRect(field->rangeBounds(unit, unit + 1)));
        if (bytes == 4) ++unit;
        at += bytes;
    }
    return found;
}

/// The tablet's champion's rays play over the panel at 0.8 of their frames' size, from the middle of the champion's
/// picture, and over it; frame after frame they leave the picture and the letters of every text of the panel clear,
/// with a long team name and the largest points.
TEST_P(KuaFu3v3, TheChampionsRaysPlayOverItsPictureAndHideNothing) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone's champion has a medal and no rays";
    const KuaFuTopMember member{.leaderOrNot = 1, .name = "Wwwwwwwwwwwwwwwwwww0", .level = 100, .secStr = "[]"};
    const KuaFuTopTeam team{
        .teamName = "Wwwwwwwwwwwwwwwwwww", .academicCredit = 2147483647, .summitPKMemberThreeLookList = {member}};
    face().setTop3List({.teams = {team, team, team}});
    const KuaFuTop3Panel& three = *face().top3Panel();
    const auto rays = [&]() -> const Effect* {
        for (const Effect* effect : player.all<Effect>()) {
            if (three.contains(effect) && effect->image()) return effect;
        }
        return nullptr;
    };
    for (int frames = 0; frames < 600 && !rays(); ++frames) player.waitFrames(1);
    const Effect* glow = rays();
    ASSERT_TRUE(glow);
    const auto frames = CommonEffectPngResource::getEffect("ceoBattleGuanjunEffect");
    ASSERT_TRUE(frames);
    const Image* trophy = EmbedResource::getEmbedResource("webCeoBattleGuanJun").get();
    const auto pictures = player.all<Bitmap>();
    const auto found = std::ranges::find_if(
        pictures, [&](const Bitmap* picture) { return three.contains(picture) && picture->image() == trophy; });
    ASSERT_NE(found, pictures.end());
    const Bitmap* picture = *found;

    const SourceData& shown = frames->frames.at(std::size_t(glow->frame()));
    const Point origin = glow->localToGlobal({-shown.x, -shown.y}), middle = picture->stageBounds().center();
    EXPECT_NEAR(origin.x, middle.x, 0.5) << "from the middle of the picture";
    EXPECT_NEAR(origin.y, middle.y, 0.5);
    EXPECT_NEAR(glow->worldMatrix().a / three.worldMatrix().a, 0.8, 1e-9);
    EXPECT_NEAR(glow->worldMatrix().d / three.worldMatrix().d, 0.8, 1e-9);
    const auto nodes = player.all<Node>();
    const auto order = [&](const Node* node) { return std::ranges::find(nodes, node) - nodes.begin(); };
    EXPECT_LT(order(picture), order(glow)) << "over the picture";
    EXPECT_EQ(pictureUnderFrames(*glow, *frames, *picture), 0);
    for (const TextField* field : player.all<TextField>()) {
        if (three.contains(field) && field->shown() && field->length() > 0)
            EXPECT_EQ(pointsUnderFrames(*glow, *frames, lettersOf(field)), 0) << field->text();
    }
}

/// On the phone the top three lie over the rule box, which stays on the face: its text does not show through their
/// ground, among the champion's lines.
TEST_P(KuaFu3v3, ThePhonesTopThreeCoverTheRuleBoxTheyLieOver) {
    if (!GameConfig::isPhone()) GTEST_SKIP() << "the tablet's top three stand under the rule box";
    face().setRuleInfo({.rules = "Teams of three from every server meet in the <b>Summit</b>.", .signUp = 1});
    const KuaFuTopTeam team{.teamName = "Wwwwwwwwwwwwwwwwwww", .academicCredit = 2147483647};
    face().setTop3List({.teams = {team}});
    player.waitFrames(2);
    ASSERT_TRUE(face().ruleText->shown());
    const Rect letters = lettersOf(face().ruleText.get());
    const Ref<Image> over = Stage::instance()->screenshot();
    face().ruleText->setVisible(false);
    const Ref<Image> without = Stage::instance()->screenshot();
    face().ruleText->setVisible(true);
    int seen = 0;
    for (int y = int(letters.y); y < int(letters.bottom()); ++y) {
        for (int x = int(letters.x); x < int(letters.right()); ++x) seen += over->pixel(x, y) != without->pixel(x, y);
    }
    EXPECT_EQ(seen, 0) << "pixels of the rule text through the top three";
}

/// The rule box holds its text in the middle of its height, on the phone whatever its lines, on the tablet a rule of
/// one line; the Rules button alone stands in the middle of the box's right end.
TEST_P(KuaFu3v3, TheRuleBoxHoldsItsTextAndItsButtonInItsMiddle) {
    struct Row {
        std::string rules;
        int signUp;
        bool textCentred, buttonCentred;
    };
    const std::string oneLine = "Teams of three meet in the <b>Summit</b>.";
    const std::string twoLines = "Teams of three from every server meet in the <b>Summit</b>.<br>Register by Sunday.";
    const std::vector<Row> rows{
        {oneLine, 0, true, true},
        {twoLines, 1, GameConfig::isPhone(), false},
    };
    for (const Row& row : rows) {
        face().setRuleInfo({.rules = row.rules, .signUp = row.signUp});
        player.waitFrames(2);
        const double middle = face().ruleBox()->stageBounds().center().y;
        if (row.textCentred) EXPECT_NEAR(lettersOf(face().ruleText.get()).center().y, middle, 3) << row.rules;
        if (row.buttonCentred) EXPECT_NEAR(face().rulesButton->stageBounds().center().y, middle, 1) << row.rules;
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << row.rules;
    }
}

/// Whole teams of members of twenty letters with three secretaries each, and the largest points: every text of the top
/// three keeps inside its card, and no two of them meet.
TEST_P(KuaFu3v3, TheTopThreesTextsKeepInsideTheirCards) {
    KuaFuTopTeam full{.teamName = "Wwwwwwwwwwwwwwwwwww9", .academicCredit = 2147483647};
    for (int i = 0; i < 3; ++i)
        full.summitPKMemberThreeLookList.push_back(
            {.summitPKMemberPhotoId = 101 + i,
             .leaderOrNot = i == 0 ? 1 : 0,
             .name = "Wwwwwwwwwwwwwwwwwww" + std::to_string(i),
             .level = 100,
             .secStr = R"([{"1": "Wwwwwwwww", "2": 7}, {"1": "Wwwwwwwww", "2": 4}, {"1": "Wwwwwwwww", "2": 2}])"});
    face().setTop3List({.teams = {full, full, full}});
    player.wait(300ms);
    const KuaFuTop3Panel& three = *face().top3Panel();
    std::vector<std::pair<const TextField*, Rect>> texts;
    for (const TextField* field : player.all<TextField>()) {
        if (three.contains(field) && field->length() > 0) texts.emplace_back(field, lettersOf(field));
    }
    ASSERT_GE(texts.size(), 19u);
    const auto inside = [](Rect letters, Rect box) {
        return letters.x >= box.x && letters.y >= box.y && letters.right() <= box.right() &&
               letters.bottom() <= box.bottom();
    };
    const Rect panel = three.childAt(0)->stageBounds();
    for (const Top3Item* card : {three.second.get(), three.third.get()}) {
        const Rect ground = card->childAt(0)->stageBounds();
        for (const auto& [field, letters] : texts) {
            if (card->contains(field)) EXPECT_TRUE(inside(letters, ground)) << field->text();
        }
    }
    for (const auto& member : three.champions) {
        ASSERT_TRUE(member->visible());
        for (const TextField* field : {member->name.get(), member->secretaries.get()}) {
            if (!field->visible()) continue;
            const Rect letters = lettersOf(field), card = member->stageBounds();
            EXPECT_TRUE(letters.x >= card.x && letters.right() <= card.right()) << field->text();
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(inside(texts[i].second, panel)) << texts[i].first->text();
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                << texts[i].first->text() << " meets " << texts[j].first->text();
    }
    EXPECT_FALSE(lettersOf(three.team->getLabel()).intersects(lettersOf(three.champions[1]->secretaries.get())));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The phone's team block drops down over the rows as high as the buttons that it shows, 20 under the lowest and on
/// to the foot of a row's line that its edge would cut: the leader's, whose Verify stands under Dismiss and Deploy,
/// is the taller.
TEST_P(KuaFu3v3OnThePhone, TheTeamsBlockDropsDownAsHighAsItsButtons) {
    KuaFuOwnTeam team{
        .members = {member("Ann", Long(0, 1), 1), member("Bo", Long(0, 2), 0), member("Cy", Long(0, 3), 0)},
        .name = "Wolves"};
    team.leads = 1;
    face().setMyTeamList(team);
    KuaFuMyArmyPanel& own = *face().myTeamPanel();
    player.tap(own.toggle.get());
    player.wait(300ms);
    ASSERT_TRUE(own.info->visible());
    const auto foot = [](const Button& button) { return button.y() + button.height(); };
    const double leaders = own.infoFrame->height();
    EXPECT_GE(own.verify->y(), foot(*own.dismiss)) << "Verify under the first row";
    EXPECT_GE(leaders, foot(*own.verify) + 20);
    // Its edge cuts no line of the rows under it, nor a row's remove mark or button.
    const auto cutsNoLine = [&] {
        const double edge = own.infoFrame->stageBounds().bottom();
        for (int i = 0; i < own.members->count(); ++i) {
            const KuaFuMemberItem& row = *own.members->row(i);
            for (const TextField* line : {row.name.get(), row.level.get(), row.secretaries.get()}) {
                const Rect box = line->stageBounds();
                EXPECT_FALSE(box.y + 0.5 < edge && edge < box.bottom() - 0.5) << i << " " << line->text();
            }
            for (const Button* mark : {row.remove.get(), row.chooseSecretary.get()}) {
                if (!mark->visible()) continue;
                const Rect box = mark->stageBounds();
                EXPECT_FALSE(box.y + 0.5 < edge && edge < box.bottom() - 0.5) << "row " << i << " " << mark->label();
            }
        }
    };
    cutsNoLine();

    team.leads = 0;
    face().setMyTeamList(team);
    player.wait(300ms);
    const double members = own.infoFrame->height();
    EXPECT_DOUBLE_EQ(members, std::max(foot(*own.deploy), foot(*own.exit)) + 20);
    EXPECT_GT(leaders, members);
    cutsNoLine();
    player.tap(own.exit.get());
    player.wait(300ms);
    EXPECT_EQ(kuaFuSent(player), frames({{13226, ""}}));
}

/// A member's secretaries stand plain in their quality's colours, each of which reads on the row.
TEST_P(KuaFu3v3, TheSecretariesStandPlainInTheirQualitysColours) {
    KuaFuMember ann = member("Ann", Long(0, 1), 1);
    ann.summitPKMemberSecteryList.clear();
    for (int quality = 1; quality <= 7; ++quality)
        ann.summitPKMemberSecteryList.push_back({"S" + std::to_string(quality), quality});
    face().setMyTeamList({.members = {ann}, .name = "Wolves"});
    player.wait(100ms);
    const KuaFuMemberItem& row = *face().myTeamPanel()->members->row(0);
    const TextField& line = *row.secretaries;
    EXPECT_TRUE(line.filters().empty()) << "no outline";
    Pixel ground = 0;
    for (const Node* child : row.children()) {
        if (const auto* frame = dynamic_cast<const NineSlice*>(child); frame && !ground)
            ground = frame->image()->pixel(frame->image()->width() / 2, frame->image()->height() / 2);
    }
    const Color inks[] = {0xFFFFFF, 0x22AB37, 0x00B6FE, 0xFF00FF, 0xFF6500, 0xFF0000, 0xFFF100};
    for (int quality = 1; quality <= 7; ++quality) {
        const std::size_t at = line.text().find("S" + std::to_string(quality));
        ASSERT_NE(at, std::string::npos) << quality;
        const Color ink = line.formatAt(int(at)).color;
        EXPECT_EQ(ink, inks[quality - 1]) << quality;
        EXPECT_GE(contrast(ink, ground), 3) << "quality " << quality << " on the row";
    }
}

/// The phone's toggle of the team's block keeps its label clear of its arrow, which takes the picture's last eighth.
TEST_P(KuaFu3v3, TheTeamToggleLabelEndsBeforeItsArrow) {
    if (!GameConfig::isPhone()) GTEST_SKIP() << "the tablet shows the team's block open";
    face().setMyTeamList({.members = {member("Ann", Long(0, 1), 1)}, .name = "Wolves"});
    player.wait(300ms);
    const Button& toggle = *face().myTeamPanel()->toggle;
    const Rect skin = toggle.skin()->stageBounds();
    EXPECT_LT(wordsOf(toggle.getLabel()).right(), skin.x + skin.width * 7 / 8) << toggle.label();
}

/// The tablet's way to the qualified teams or the points rank is an underlined link that reads at the size of the
/// buttons beside it, clear of the search's caption in the team list and of the warning in the own team.
TEST_P(KuaFu3v3, TheTabletsLookLinkReadsBesideItsNeighbours) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone's is a button";
    const auto readsBeside = [](const TextField* link, const std::string& words, const Node* next) {
        SCOPED_TRACE(words);
        EXPECT_EQ(link->text(), words);
        EXPECT_EQ(link->formatAt(0).size, Button::treeLabelSize());
        EXPECT_TRUE(link->formatAt(0).underline);
        EXPECT_FALSE(link->overflows());
        EXPECT_LE(link->stageBounds().right(), next->stageBounds().x);
    };
    face().setTeamList(teamList());
    const KuaFuArmyListPanel& list = *face().teamListPanel();
    readsBeside(list.lookSwitch->link.get(), tr(20236), list.searchBox.get());  // Qualified, then "Team"
    face().setMyTeamList({.members = {member("Alex", Long(1001), 1)},
                          .leads = 1,
                          .stage = 3,
                          .notRegistered = 1,
                          .reportSwitch = 2,
                          .lookSwitch = 2});
    const KuaFuMyArmyPanel& own = *face().myTeamPanel();
    readsBeside(own.lookSwitch->link.get(), tr(20235), own.warning.get());  // Celebs, then the warning
}

}  // namespace
