#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "model/SecretaryModelLocator.h"
#include "net/message/data/ActivityData.h"
#include "net/message/s2c/ActivityGCMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/touch/CursorManager.h"
#include "standin/scripts/BattleReports.h"
#include "support/ScreenProbe.h"
#include "support/game/Contrast.h"
#include "support/game/Figures.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "utils/ColorUtil.h"
#include "view/common/battle/Role.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/tvtwar/ArmyItem.h"
#include "view/tvtwar/ArmyListPanel.h"
#include "view/tvtwar/Battle3v3BuZhenPanel.h"
#include "view/tvtwar/Battle3v3Field.h"
#include "view/tvtwar/Battle3v3InFace.h"
#include "view/tvtwar/Battle3v3OutFace.h"
#include "view/tvtwar/Battle3v3Present.h"
#include "view/tvtwar/Battle3v3ResultPanel.h"
#include "view/tvtwar/Battle3v3RulePanel.h"
#include "view/tvtwar/Battle3v3ScoreRankPanel.h"
#include "view/tvtwar/Battle3v3SelectSecPanel.h"
#include "view/tvtwar/MyArmyPanel.h"
#include "view/tvtwar/PiPeiLoading.h"
#include "view/tvtwar/SelectItem.h"
#include "view/tvtwar/TeamMemberItem.h"

namespace {

using testing::IsEmpty;

constexpr Long otto{0, 0x2201}, morgan{0, 0x2101};

/// A secretary's id as the wire writes it.
std::string hexOf(Long id) { return fmt::format("{:08x} {:08x}", id.high, id.low); }

/// What the 3v3 war and the details of a player sent.
std::vector<Frame> tvtSent(Player& player) {
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        if ((frame.id >= 12601 && frame.id <= 12626) || frame.id == 5219 || frame.id == 5804 ||
            (frame.id >= 13201 && frame.id <= 13246))
            found.push_back(frame);
    }
    return found;
}

Point middleOf(const Node* node) { return node->localToGlobal(node->localBounds().center()); }

bool shows(FaceType face) { return FaceManager::getInstance()->currentShowFaceType() == face; }

bool panelShown(PanelType key) { return PanelManager::getInstance()->shows(key); }

void waitFor(Player& player, const std::function<bool()>& done) {
    for (int frames = 0; frames < 3600 && !done(); ++frames) player.waitFrames(1);
}

gc::GC_SHOW_TEAM_LIST_PANEL teamList(int count, s32 inTeam = 0) {
    gc::GC_SHOW_TEAM_LIST_PANEL list{.inTeam = inTeam, .rewardText = "A<BR/>B", .rules = "<b>Rules</b>", .score = 7};
    for (int i = 0; i < count; ++i)
        list.teams.push_back({.teamId = Long(0, 0x3000 + u32(i)),
                              .leaderName = "L" + std::to_string(i),
                              .leaderLevel = 30,
                              .memberCount = 1,
                              .status = i % 4,
                              .photoId = 1});
    return list;
}

TvtTeamMateInfoData mate(const std::string& name, Long id, s32 leader = 0) {
    return {.humanId = id, .name = name, .isLeader = leader, .level = 30, .photoId = 1, .canChangeSec = 1};
}

class Tvtwar : public testing::TestWithParam<std::string> {
protected:
    Battle3v3OutFaceBase& lobby() { return *ScreenProbe::face<Battle3v3OutFaceBase>(FaceType::FACE_3V3_OUT); }
    ArmyListPanel& teams() { return *lobby().mArmyListPanel; }
    MyArmyPanel& ownTeam() { return *lobby().mMyArmyPanel; }
    TeamMemberItem& member(int index) { return *ownTeam().members->row(index); }
    void open() {
        LinkManager::link("43-11");
        player.wait(600ms);
        tvtSent(player);
    }
    void createTeam() {
        open();
        player.tap(teams().createTeam.get());
        player.wait(300ms);
        tvtSent(player);
    }
    /// The field of the fight that the leader's Match brings, once its face shows; none if it does not.
    Battle3v3Field* matchedFight() {
        createTeam();
        player.tap(ownTeam().match.get());
        waitFor(player, [] { return shows(FaceType::FACE_3V3_IN); });
        if (!shows(FaceType::FACE_3V3_IN)) return nullptr;
        player.wait(300ms);
        return GameConfig::isPhone() ? player.all<Battle3v3InFace>().at(0)->field()
                                     : player.all<WebBattle3v3InFace>().at(0)->field();
    }
    void tapRank() {
        if (teams().rankButton) return player.tap(teams().rankButton.get());
        player.tapAt(middleOf(teams().rankLink.get()));
    }
    /// Taps the link of a member's name.
    void tapName(int index) {
        TextField* name = member(index).name.get();
        const std::string text = name->text();
        const auto at = text.rfind(' ') + 1;
        player.tapAt(name->localToGlobal(name->rangeBounds(int(at), int(text.size())).center()));
    }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Tvtwar, bothTrees);

TEST_P(Tvtwar, TheLobbyListsTheTeamsAndItsButtonsSend) {
    LinkManager::link("43-11");
    player.wait(600ms);
    EXPECT_EQ(tvtSent(player), frames({{5804, "0000000b"}}));
    ASSERT_TRUE(shows(FaceType::FACE_3V3_OUT));
    EXPECT_TRUE(player.sees("My Pts: 1260"));
    EXPECT_EQ(teams().teams->count(), 5);
    EXPECT_TRUE(teams().fastJoin->visible());
    EXPECT_FALSE(teams().myTeam->visible());
    player.wait(3s);
    EXPECT_EQ(tvtSent(player), frames({{12606, ""}})) << "three seconds after the list";

    tapRank();
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12615, ""}}));
    EXPECT_TRUE(panelShown(PanelType::PANEL_3V3_SCORE_RANK));
    player.tap(player.all<Battle3v3ScoreRankPanelBase>().at(0)->closeBtn.get());
    player.wait(600ms);

    player.tap(teams().teams->row(0)->joinButton.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12604, "00000000 00002201"}}));
    ASSERT_TRUE(ownTeam().visible());
    EXPECT_TRUE(ownTeam().exit->visible());
    EXPECT_FALSE(ownTeam().match->visible());
    EXPECT_FALSE(member(1).kick->visible()) << "only the leader kicks";
    player.server().silence(MessageType::CG_QUERY_FRIEND_INFO);  // whose answer would open the details over the lobby
    tapName(0);
    player.wait(300ms);
    player.tap(ownTeam().exit.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{5219, "00000000 00002201"}, {12624, ""}}));
    ASSERT_TRUE(teams().visible());

    player.tap(teams().fastJoin.get());
    player.wait(300ms);
    player.tap(ownTeam().others.get());
    player.wait(300ms);
    player.tap(teams().myTeam.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12605, ""}, {12606, ""}, {12607, ""}}));
    EXPECT_TRUE(ownTeam().visible());
    player.tap(lobby().backBtn.get());
    player.wait(600ms);
    EXPECT_EQ(tvtSent(player), frames({{12619, ""}}));
    EXPECT_TRUE(shows(FaceType::FACE_SubCompanyMap));
}

/// The labels of a row of the lobby's buttons read at one size, in the buttons' dark ink, and each within its button.
TEST_P(Tvtwar, TheLobbysButtonsReadAtOneSizeInTheButtonsInk) {
    const auto checkRow = [](const std::vector<const Button*>& row) {
        const auto letters = [](const Button* button) {
            const TextField* label = button->getLabel();
            return label->worldMatrix().mapRect(label->rangeBounds(0, 1)).height;
        };
        for (const Button* button : row) {
            const TextField* label = button->getLabel();
            EXPECT_NEAR(letters(button), letters(row.front()), 0.5) << button->label();
            EXPECT_EQ(label->formatAt(0).color, ColorUtil::DefaultButtonTextColor) << button->label();
            const Rect face = button->stageBounds(),
                       text = label->worldMatrix().mapRect(label->rangeBounds(0, label->length()));
            EXPECT_TRUE(face.x < text.x && text.right() < face.right()) << button->label();
        }
    };
    open();
    std::vector<const Button*> list{teams().fastJoin.get(), teams().createTeam.get()};
    if (teams().rankButton) list.push_back(teams().rankButton.get());
    checkRow(list);
    player.tap(teams().createTeam.get());
    player.wait(300ms);
    ASSERT_TRUE(ownTeam().visible());
    checkRow({ownTeam().dismiss.get(), ownTeam().deploy.get(), ownTeam().others.get()});
}

TEST_P(Tvtwar, TheLeaderDeploysChoosesKicksAndMatches) {
    createTeam();
    ASSERT_TRUE(ownTeam().visible());
    EXPECT_EQ(ownTeam().members->count(), 2);
    EXPECT_TRUE(ownTeam().match->visible());
    EXPECT_FALSE(ownTeam().exit->visible());
    EXPECT_FALSE(member(0).kick->visible()) << "never the player's own row";
    EXPECT_TRUE(member(1).kick->visible());
    const auto& hired = SecretaryModelLocator::getInstance()->secretaryIdList();
    ASSERT_GE(hired.size(), 2u);
    const std::string own = SecretaryModelLocator::getInstance()->getSecretary(hired[0])->name;
    EXPECT_NE(member(0).secretaries->text().find(own), std::string::npos) << member(0).secretaries->text();
    // Plain, in the secretary's quality colour, which reads on the row.
    const TextField& line = *member(0).secretaries;
    EXPECT_TRUE(line.filters().empty());
    const auto* row = dynamic_cast<const NineSlice*>(member(0).childAt(0));
    ASSERT_TRUE(row && row->image());
    const Pixel middle = row->image()->pixel(row->image()->width() / 2, row->image()->height() / 2);
    const Color ink = line.formatAt(int(line.text().find(own))).color;
    EXPECT_GE(contrast(ink, middle), 3) << std::hex << ink;

    player.tap(ownTeam().deploy.get());
    player.wait(300ms);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_BU_ZHEN));
    auto* grid = player.all<BuZhenPanelBase>().at(0);
    EXPECT_TRUE(player.sees("1st Str.: 2460"));
    player.swipe(middleOf(grid->cell(4)), middleOf(grid->cell(0)), 600ms);
    player.wait(300ms);
    player.swipe(middleOf(grid->cell(1)), middleOf(grid->cell(3)), 600ms);  // two empty slots
    player.wait(300ms);
    player.tap(grid->cell(2));  // on itself
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12612, ""}, {12614, "00000004 00000000"}}));
    player.tap(grid->closeBtn.get());
    player.wait(300ms);

    player.tap(member(0).chooseSecretary.get());
    player.wait(300ms);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_SELECT_SEC));
    auto* choice = player.all<SelectSecPanelBase>().at(0);
    EXPECT_EQ(choice->mMainSecItem->mSecList.size(), hired.size() - 1) << "without the minor pick";
    const Ref<Image> ground = EmbedResource::getEmbedResource(GameConfig::isPhone() ? "blackRectBg" : "webBlackRectBg");
    EXPECT_TRUE(std::ranges::any_of(player.all<NineSlice>(), [&](const NineSlice* frame) {
        return frame->image() == ground.get() && choice->contains(frame);
    })) << "both columns on their tree's ground";
    player.tap(choice->closeBtn.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12623, ""}, {12609, hexOf(hired[0]) + hexOf(hired[1])}}));

    player.tap(member(1).kick.get());
    player.wait(300ms);
    player.tap(ownTeam().autoMatch.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12608, "00000000 00002101"}, {12625, "00000001"}}));
    EXPECT_EQ(ownTeam().members->count(), 1);

    player.tap(ownTeam().match.get());
    player.wait(300ms);
    PiPeiLoading& overlay = *lobby().mPiPeiLoading;
    ASSERT_TRUE(overlay.visible());
    EXPECT_TRUE(overlay.cancel->visible());
    player.wait(2s);
    EXPECT_EQ(overlay.count->text(), "Wait for matching 00:02");
    player.receive(gc::GC_TVT_MATCH_DIALOG{1, 0});
    EXPECT_EQ(overlay.mTime, 2) << "a repeated show keeps its count";
    EXPECT_FALSE(overlay.cancel->visible());
    player.receive(gc::GC_TVT_MATCH_DIALOG{1, 1});
    player.tap(overlay.cancel.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12611, ""}, {12618, ""}}));
    EXPECT_FALSE(overlay.visible());
    EXPECT_EQ(overlay.mTime, 0);

    player.tap(ownTeam().dismiss.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12610, ""}}));
    EXPECT_TRUE(teams().visible());
}

/// The matching count is a plain line from the left, at 32 on the phone (at the tablet's own size in its 280), white
/// on the overlay's dark box, whole with the longest count.
TEST_P(Tvtwar, TheMatchingCountWritesAtThePlainFieldsSizeFromTheLeft) {
    createTeam();
    player.tap(ownTeam().match.get());
    player.wait(300ms);
    PiPeiLoading& overlay = *lobby().mPiPeiLoading;
    ASSERT_TRUE(overlay.visible());
    overlay.mTime = 3598;
    player.wait(1s);
    const TextField* count = overlay.count.get();
    EXPECT_EQ(count->text(), "Wait for matching 59:59");
    if (GameConfig::isPhone()) EXPECT_EQ(count->formatAt(0).size, 32);
    EXPECT_EQ(count->formatAt(0).align, Align::Left);
    EXPECT_EQ(count->formatAt(0).color, 0xFFFFFFu);
    EXPECT_FALSE(count->overflows());
    EXPECT_GE(count->letterScale(), 0.82);
}

/// The first-strike line under the grid is a plain field's own: black, not bold, from the left, at 32 on the phone and
/// at the tablet's 14 (there a ten-digit strength at 32 runs past the 268 under the grid), whole with the largest
/// value.
TEST_P(Tvtwar, TheFirstStrikeLineStandsPlainUnderTheGrid) {
    createTeam();
    player.tap(ownTeam().deploy.get());
    player.wait(300ms);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_BU_ZHEN));
    player.receive(gc::GC_TEAM_ARRAY_PANNEL{.firstStrike = 2147483647});
    auto* grid = player.all<BuZhenPanelBase>().at(0);
    const TextField* line = grid->mXianGongTxt.get();
    EXPECT_EQ(line->text(), tr(20079) + "2147483647");
    EXPECT_EQ(line->formatAt(0).size, GameConfig::isPhone() ? 32 : 14);
    EXPECT_EQ(line->formatAt(0).color, 0x000000u);
    EXPECT_FALSE(line->formatAt(0).bold);
    EXPECT_EQ(line->formatAt(0).align, Align::Left);
    EXPECT_FALSE(line->overflows());
    EXPECT_LE(line->stageBounds().right(), grid->stageBounds().right());
}

/// Every cell is dragged, empty or not; a drop asks for the move unless both slots hold the same secretary or none.
TEST_P(Tvtwar, EveryCellOfTheGridIsDragged) {
    createTeam();
    player.server().silence(MessageType::CG_CHANGE_SEC_IN_ARRAY);  // so that the grid stays as it is
    player.tap(ownTeam().deploy.get());
    player.wait(300ms);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_BU_ZHEN));
    auto* grid = player.all<BuZhenPanelBase>().at(0);
    tvtSent(player);
    // The stand-in's secretaries stand in slots 0, 2, 4, 6 and 8.
    const Point outside = middleOf(grid->mXianGongTxt.get());
    const struct {
        int from;
        std::optional<int> to;  // none: the first-strike line
        std::vector<Frame> sent;
    } drags[] = {
        {0, 1, frames({{12614, "00000000 00000001"}})},  // onto an empty slot
        {1, 2, frames({{12614, "00000001 00000002"}})},  // an empty slot onto an occupied one
        {1, 3, {}},                                      // one empty slot onto another
        {1, 1, {}},                                      // back onto itself
        {3, std::nullopt, {}},
    };
    for (const auto& drag : drags) {
        player.swipe(middleOf(grid->cell(drag.from)), drag.to ? middleOf(grid->cell(*drag.to)) : outside, 600ms);
        player.wait(300ms);
        EXPECT_EQ(tvtSent(player), drag.sent) << drag.from << " to " << drag.to.value_or(-1);
        EXPECT_FALSE(CursorManager::getInstance()->item) << "the drag ends with the release";
    }
}

/// The rules scroll at the plain field's 32 on both trees, white on their
/// dark ground, the numbers bold as the server marks them.
TEST_P(Tvtwar, TheRulesWriteAtThePlainFieldsSize) {
    open();
    player.tap(lobby().rulesButton.get());
    player.wait(300ms);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_RULE));
    const auto rules = ScreenProbe::panel<Battle3v3RulePanelBase>(PanelType::PANEL_3V3_RULE);
    ASSERT_TRUE(rules);
    rules->setRule("<b>1.</b> Teams of three fight on two formations; a win gives points.");
    const TextField* text = rules->mRuleTxt.get();
    const int size = 32;
    EXPECT_EQ(text->formatAt(0).size, size);
    EXPECT_TRUE(text->formatAt(0).bold);
    EXPECT_EQ(text->formatAt(3).size, size);
    EXPECT_FALSE(text->formatAt(3).bold);
    EXPECT_EQ(text->formatAt(3).color, 0xFFFFFFu);
    EXPECT_LE(text->stageBounds().right(), rules->mScroller->stageBounds().right() + 0.5);
}

TEST_P(Tvtwar, MatchingAndLeavingCloseTheTeamsWindows) {
    createTeam();
    player.tap(lobby().rulesButton.get());
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Teams of three"));
    player.receive(gc::GC_TVT_MATCH_DIALOG{1, 1});
    player.wait(300ms);
    EXPECT_FALSE(panelShown(PanelType::PANEL_3V3_RULE));

    player.receive(gc::GC_TEAM_ARRAY_PANNEL{.firstStrike = 5, .cells = std::vector<TvtSecInfoData>(9)});
    player.wait(300ms);
    EXPECT_TRUE(panelShown(PanelType::PANEL_3V3_BU_ZHEN));
    const auto grid = ScreenProbe::panel<BuZhenPanelBase>(PanelType::PANEL_3V3_BU_ZHEN);
    ASSERT_TRUE(grid);
    for (int slot = 0; slot < 9; ++slot) {
        const auto& cell = grid->cell(slot)->item()->secretary();
        EXPECT_TRUE(cell && cell->headId == 0) << "nine empty cells";
    }

    player.receive(gc::GC_LEAVE_TEAM_NOTICE{});
    player.wait(300ms);
    EXPECT_FALSE(panelShown(PanelType::PANEL_3V3_BU_ZHEN));

    player.receive(gc::GC_SEC_PANNEL{});
    player.wait(300ms);
    player.receive(gc::GC_ACTIVITY_UPDATE{[] {
        auto one = make<ActivityInfoData>();
        one->activityId = 11;
        one->state = 3;
        return one;
    }()});
    player.wait(600ms);
    EXPECT_FALSE(panelShown(PanelType::PANEL_3V3_SELECT_SEC));
    EXPECT_TRUE(shows(FaceType::FACE_SubCompanyMap));
    EXPECT_FALSE(lobby().mMyArmyPanel->visible()) << "the lobby is empty";
    EXPECT_FALSE(lobby().mPiPeiLoading->visible());
    EXPECT_THAT(tvtSent(player), IsEmpty());
}

/// The reward line takes no size of its own on the phone: the plain field's 32, "Reward: " bold and white as given, the
/// server's reward after it, within its box with two lines of reward; the tablet's stays at 14 beside its caption.
TEST_P(Tvtwar, TheRewardLineWritesAtThePlainFieldsSize) {
    open();
    gc::GC_SHOW_TEAM_LIST_PANEL list = teamList(2);
    list.rewardText =
        "Top 10: <font color='#ffcc00'>50 Diamonds</font><br/>Top 100: "
        "<font color='#ffcc00'>5,000,000 Gold</font>";
    player.receive(list);
    player.wait(300ms);
    const TextField* reward = lobby().mRuleTxt.get();
    const bool phone = GameConfig::isPhone();
    EXPECT_EQ(reward->formatAt(0).size, phone ? 32 : 14);
    EXPECT_EQ(reward->formatAt(0).color, 0xFFFFFFu);
    EXPECT_EQ(reward->formatAt(0).bold, phone) << "the phone's line begins with its bold caption";
    EXPECT_FALSE(reward->overflows());
}

/// The lobby asks for the teams only while it shows: another face stops it, and only a team list brings it back.
TEST_P(Tvtwar, TheRefreshStopsWithTheLobby) {
    open();
    Doors::home();
    player.wait(7s);
    EXPECT_THAT(tvtSent(player), IsEmpty());
    EXPECT_TRUE(shows(FaceType::FACE_SubCompanyMap));
    player.receive(teamList(2));
    player.wait(600ms);
    EXPECT_TRUE(shows(FaceType::FACE_3V3_OUT));
    if (GameConfig::isPhone()) EXPECT_EQ(lobby().mRuleTxt->text(), "Reward: A, B") << "the lines stay apart";
    player.wait(3s);
    EXPECT_EQ(tvtSent(player), frames({{12606, ""}}));

    // Create team drops the refresh that waits.
    player.server().silence(MessageType::CG_CREATE_TEAM);
    player.tap(teams().createTeam.get());
    player.wait(4s);
    EXPECT_EQ(tvtSent(player), frames({{12603, ""}}));
}

/// The answer to a refresh that was on its way as the player left brings the lobby back no more; the next list does.
TEST_P(Tvtwar, ALeftLobbyStaysLeft) {
    open();
    player.server().silence(MessageType::CG_OTHER_TEAM_LIST);
    player.wait(3s);
    EXPECT_EQ(tvtSent(player), frames({{12606, ""}}));
    player.tap(lobby().backBtn.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12619, ""}}));
    player.receive(teamList(2));
    player.wait(600ms);
    EXPECT_TRUE(shows(FaceType::FACE_SubCompanyMap));
    player.wait(7s);
    EXPECT_THAT(tvtSent(player), IsEmpty());

    player.receive(teamList(2));
    player.wait(600ms);
    EXPECT_TRUE(shows(FaceType::FACE_3V3_OUT));
}

/// What a left lobby holds back ends with what it waits for: the war's end, another role or a while without an
/// answer. An invitation into a team, or matching, then brings the lobby back.
TEST_P(Tvtwar, TheHoldOfALeftLobbyEnds) {
    const auto warEnds = [this] {
        player.receive(gc::GC_ACTIVITY_UPDATE{[] {
            auto one = make<ActivityInfoData>();
            one->activityId = 11;
            one->state = 3;
            return one;
        }()});
        player.wait(300ms);
    };
    const auto anotherRole = [this] {
        player.server().player.id = Long(player.server().player.id.value() + 1);
        player.server().dropConnection();
        player.wait(1s);
        player.logIn();
        player.wait(2s);
        ASSERT_TRUE(player.inGameWorld());
    };
    const auto noAnswer = [this] { player.wait(6s); };
    gc::GC_SHOW_MY_TEAM_PANEL invitation{.isLeader = 0, .autoMatch = 0, .rewardText = "", .rules = ""};
    invitation.members = {mate("Otto", otto, 1), mate("Alex", Long(1001))};
    const struct {
        const char* what;
        std::function<void()> ends;
        bool matching;  // or an invitation
    } cases[] = {{"the war's end", warEnds, false},
                 {"another role", anotherRole, true},
                 {"no answer", noAnswer, false},
                 {"no answer", noAnswer, true}};
    player.server().silence(MessageType::CG_OTHER_TEAM_LIST);
    for (const auto& hold : cases) {
        open();
        ASSERT_TRUE(shows(FaceType::FACE_3V3_OUT)) << hold.what;
        player.wait(3s);
        player.tap(lobby().backBtn.get());
        player.wait(600ms);
        ASSERT_TRUE(shows(FaceType::FACE_SubCompanyMap)) << hold.what;
        hold.ends();
        if (hold.matching) {
            player.receive(gc::GC_TVT_MATCH_DIALOG{1, 1});
        } else {
            player.receive(invitation);
        }
        player.wait(600ms);
        EXPECT_TRUE(shows(FaceType::FACE_3V3_OUT)) << hold.what << (hold.matching ? ", matching" : ", invited");
        EXPECT_TRUE(ownTeam().visible()) << hold.what;
        player.tap(lobby().backBtn.get());
        player.wait(600ms);
        tvtSent(player);
    }
}

/// A team row's level, member count and mark write at the plain field's 32 on the phone (the tablet's lines stand 22
/// apart), each whole in its line and clear of the next; the twenty-letter leader above them keeps its smaller size.
TEST_P(Tvtwar, TheTeamRowsLevelAndMembersWriteAtThePlainFieldsSize) {
    open();
    gc::GC_SHOW_TEAM_LIST_PANEL list = teamList(2);
    for (auto& team : list.teams) {
        team.leaderName = "Wwwwwwwwwwwwwwwwwww1";
        team.leaderLevel = 100;
        team.memberCount = 3;
    }
    player.receive(list);
    const int size = GameConfig::isPhone() ? 32 : 14;
    const auto texts = plainTexts(teams().teams->row(1));
    const TextField* lines[] = {texts.at(tr(20091) + "Wwwwwwwwwwwwwwwwwww1"), texts.at(tr(20092) + "100"),
                                texts.at(tr(20093) + "3/3")};
    for (std::size_t i = 1; i < std::size(lines); ++i) {
        EXPECT_EQ(lines[i]->formatAt(0).size, size) << lines[i]->text();
        EXPECT_GE(lines[i]->stageBounds().y, lines[i - 1]->stageBounds().bottom() - 0.5) << lines[i]->text();
    }
    EXPECT_EQ(teams().teams->row(1)->status->formatAt(0).size, size);
    for (const TextField* line :
         {lines[0], lines[1], lines[2], static_cast<const TextField*>(teams().teams->row(1)->status.get())}) {
        EXPECT_FALSE(line->overflows()) << line->text();
        EXPECT_GE(line->letterScale(), 0.82) << line->text();
        EXPECT_LE(line->stageBounds().bottom(), teams().teams->row(1)->stageBounds().bottom() + 0.5) << line->text();
    }
}

TEST_P(Tvtwar, ListsAreBoundedAndFollowTheirCounts) {
    open();
    player.receive(teamList(25));
    EXPECT_EQ(teams().teams->count(), ArmyListPanel::ITEM_MAX);
    EXPECT_FALSE(teams().teams->row(0)->joinButton->visible() && teams().teams->row(1)->joinButton->visible());
    EXPECT_EQ(teams().teams->row(1)->status->text(), "Full");
    EXPECT_EQ(teams().teams->row(2)->status->text(), "Joined");
    EXPECT_EQ(teams().teams->row(3)->status->text(), "") << "a status that the list does not know";
    for (int i : {1, 2}) {
        const TextField& mark = *teams().teams->row(i)->status;
        EXPECT_EQ(mark.defaultFormat().align, Align::Left) << mark.text();
        EXPECT_FALSE(mark.overflows()) << mark.text();
    }
    EXPECT_FALSE(teams().teams->row(3)->joinButton->visible());
    player.receive(teamList(0, 1));
    EXPECT_EQ(teams().teams->count(), 0);
    EXPECT_TRUE(teams().myTeam->visible());
    EXPECT_FALSE(teams().createTeam->visible());

    gc::GC_SHOW_MY_TEAM_PANEL team{.isLeader = 1, .autoMatch = 1, .rewardText = "", .rules = ""};
    team.members = {mate("Alex", Long(1001), 1), mate("<b>Bo</b>", morgan)};
    player.receive(team);
    EXPECT_EQ(ownTeam().members->count(), 2);
    EXPECT_TRUE(ownTeam().autoMatch->selected()) << "set without a request";
    EXPECT_TRUE(player.sees("Mem. <b>Bo</b>")) << "a name is no mark-up";
    EXPECT_TRUE(player.sees("Secretary None"));
    team.members.push_back(mate("Cy", otto));
    team.members.push_back(mate("Dee", Long(0, 9)));
    player.receive(team);
    EXPECT_EQ(ownTeam().members->count(), MyArmyPanel::ITEM_MAX);
    EXPECT_THAT(tvtSent(player), IsEmpty());

    gc::GC_TVT_SCORE_RANK rank{.ownScore = 123456, .ownRank = 31};
    player.receive(rank);
    auto* ranking = player.all<Battle3v3ScoreRankPanelBase>().at(0);
    EXPECT_EQ(ranking->mItems->count(), 0);
    EXPECT_EQ(ranking->mScoreTxt->text(), "123456");
    for (int i = 0; i < 30; ++i) rank.ranking.push_back({Long(0, u32(i)), "P" + std::to_string(i), 99999 - i});
    player.receive(rank);
    EXPECT_EQ(ranking->mItems->count(), 30);
    EXPECT_EQ(player.all<Battle3v3ScoreRankPanelBase>().size(), 1u) << "refreshed where it shows";
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "99,999" : "1.P0"));
    // The phone centres a row's name and points, and no more; the tablet's two columns stand from the left.
    const auto* row = ranking->mItems->row(0);
    const Align middle = GameConfig::isPhone() ? Align::Center : Align::Left;
    if (row->rank) EXPECT_EQ(row->rank->defaultFormat().align, Align::Left);
    EXPECT_EQ(row->name->defaultFormat().align, middle);
    EXPECT_EQ(row->points->defaultFormat().align, middle);
}

/// The ranking's names read as names do: no smaller than `readableScale` of their size, inside their boxes, and a long
/// one cut in its middle.
TEST_P(Tvtwar, TheRankingsNamesReadAsNames) {
    open();
    tapRank();
    player.wait(300ms);
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_SCORE_RANK));
    for (const std::string& name : longNames) {
        gc::GC_TVT_SCORE_RANK rank{.ownScore = 123456, .ownRank = 31};
        for (u32 i = 0; i < 10; ++i) rank.ranking.push_back({Long(0, i), name, 1234567890});
        player.receive(rank);
        EXPECT_THAT(unreadableName(player, name), IsEmpty());
    }
}

/// The points rank's heading is one bold line in a plain field's black, at 32 on the phone (the tablet's strip between
/// the title and the list is 20 high), over the list and clear of it; the own points and rank stand in a plain field's
/// black on the phone's light ground (at the rows' 22: two ten-digit values at 32 run past the window), white on the
/// tablet's dark plates.
TEST_P(Tvtwar, ThePointsRanksHeadingAndOwnLinesStandPlain) {
    open();
    tapRank();
    player.wait(300ms);
    player.receive(gc::GC_TVT_SCORE_RANK{.ownScore = 2147483647, .ownRank = 1000000000});
    auto* ranking = player.all<Battle3v3ScoreRankPanelBase>().at(0);
    const auto field = [&](const std::string& text) -> const TextField* {
        for (Node* child : ranking->children())
            if (const auto* one = dynamic_cast<const TextField*>(child); one && one->text() == text) return one;
        ADD_FAILURE() << text;
        return nullptr;
    };
    const bool phone = GameConfig::isPhone();
    std::vector<std::string> headings{"Player", "Pts"};
    if (phone) headings.insert(headings.begin(), "Rank");
    for (const std::string& text : headings) {
        const TextField* heading = field(text);
        ASSERT_TRUE(heading) << text;
        EXPECT_EQ(heading->formatAt(0).size, phone ? 32 : 13) << text;
        EXPECT_EQ(heading->formatAt(0).color, 0x000000u) << text;
        EXPECT_TRUE(heading->formatAt(0).bold) << text;
        EXPECT_FALSE(heading->overflows()) << text;
        EXPECT_LE(heading->stageBounds().bottom(), ranking->mItems->stageBounds().y + 0.5) << text;
        // Over its column, standing as the column's texts do: only the phone's names and points in the middle.
        EXPECT_EQ(heading->defaultFormat().align, phone && text != "Rank" ? Align::Center : Align::Left) << text;
    }
    for (const TextField* own : std::initializer_list<const TextField*>{
             field("My Pts:"), field("Rank:"), ranking->mScoreTxt.get(), ranking->mRankTxt.get()}) {
        ASSERT_TRUE(own);
        EXPECT_EQ(own->formatAt(0).color, phone ? 0x000000u : 0xFFFFFFu) << own->text();
        EXPECT_FALSE(own->formatAt(0).bold) << own->text();
        EXPECT_FALSE(own->overflows()) << own->text();
    }
    EXPECT_LE(ranking->mRankTxt->stageBounds().right(), ranking->stageBounds().right());
}

/// The secretary choice gives its columns' captions no look of their own: "Main", "Minor" and the empty column's
/// "Choose secretary" stand from the left and not bold, light as every line on the dark ground under the columns; the
/// drop-down's head keeps its own size on the phone (the tablet's 98-wide head holds "Choose secretary" only smaller).
TEST_P(Tvtwar, TheSecretaryChoicesCaptionsStandPlainAndItsMenuAtItsOwnSize) {
    open();
    const auto& hired = SecretaryModelLocator::getInstance()->secretaryIdList();
    ASSERT_FALSE(hired.empty());
    player.receive(gc::GC_SEC_PANNEL{hired[0], Long()});
    auto* choice = player.all<SelectSecPanelBase>().at(0);
    const bool phone = GameConfig::isPhone();
    for (const SelectItem* column : {choice->mMainSecItem.get(), choice->mFuSecItem.get()}) {
        EXPECT_THAT(boldTexts(column), IsEmpty());
        const auto texts = plainTexts(column);
        for (const std::string& caption : {tr(20121), tr(20122), tr(20123)}) {
            const auto found = texts.find(caption);
            if (found == texts.end()) continue;
            EXPECT_EQ(found->second->formatAt(0).align, Align::Left) << caption;
            EXPECT_EQ(found->second->formatAt(0).color, caption == tr(20123) ? 0xC8C8C8u : 0xFFF100u) << caption;
            EXPECT_FALSE(found->second->overflows()) << caption;
        }
        for (const TextField* line : {column->level.get(), column->skill.get(), column->confidence.get()}) {
            EXPECT_EQ(line->formatAt(0).size, phone ? 20 : 12) << line->text();
            EXPECT_EQ(line->formatAt(0).align, Align::Left) << line->text();
        }
        const TextField* head = column->mCombobox->defaultButton->getLabel();
        ASSERT_TRUE(head);
        EXPECT_EQ(head->formatAt(0).size, phone ? 16 : 12) << head->text();
        EXPECT_EQ(head->formatAt(0).color, 0x6D2C0Bu) << head->text();
        EXPECT_EQ(drawnLook(head).find(" at "), std::string::npos) << drawnLook(head);
    }
    EXPECT_TRUE(choice->mMainSecItem->level->visible());
    EXPECT_TRUE(choice->mFuSecItem->info->visible());
}

TEST_P(Tvtwar, AnUnknownSecretaryIsSentBackUnlessAnotherIsPicked) {
    open();
    const auto& hired = SecretaryModelLocator::getInstance()->secretaryIdList();
    ASSERT_FALSE(hired.empty());
    player.receive(gc::GC_SEC_PANNEL{Long(0, 999), hired[0]});
    auto* choice = player.all<SelectSecPanelBase>().at(0);
    EXPECT_TRUE(choice->mMainSecItem->info->visible()) << "no secretary shows";
    EXPECT_EQ(choice->mMainSecItem->mSecList.size(), hired.size() - 1);
    player.tap(choice->closeBtn.get());
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12609, "00000000 000003e7" + hexOf(hired[0])}}));
}

TEST_P(Tvtwar, AFightPlaysOnTheTeamsFaceAndLeadsBackToTheLobby) {
    Battle3v3Field* field = matchedFight();
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->attackGroup->players[1]->visible());
    EXPECT_FALSE(field->attackGroup->players[2]->visible()) << "a side of two";
    EXPECT_TRUE(field->defenceGroup->players[2]->visible());
    EXPECT_EQ(field->attackGroup->open(), !GameConfig::isPhone());
    EXPECT_TRUE(field->defenceGroup->players[2]->car->text().find("None") != std::string::npos);
    EXPECT_FALSE(field->defenceGroup->players[2]->extraSkill->visible());

    // The sides stand where those of every battle do, each figure at its own size on a cell of its side's floor
    // grid, and no figure's bars lie across the face of another, the one behind it above all.
    EXPECT_THAT(misplacedFigures(*field, GameConfig::isPhone() ? phoneSingle : ipadSingle), IsEmpty());
    std::vector<const Bitmap*> floors;
    for (const Bitmap* picture : player.all<Bitmap>()) {
        if (picture->image() == EmbedResource::getEmbedResource("jiugongge")) floors.push_back(picture);
    }
    ASSERT_EQ(floors.size(), 2U);
    const bool attackFirst = floors[0]->stageBounds().y > floors[1]->stageBounds().y;
    EXPECT_THAT(offTheGrid(*field, true, *floors[attackFirst ? 0 : 1]), IsEmpty());
    EXPECT_THAT(offTheGrid(*field, false, *floors[attackFirst ? 1 : 0]), IsEmpty());
    const auto figures = standingFigures(player.all<Role>());
    EXPECT_EQ(figures.size(), 10U);
    EXPECT_THAT(barsAcrossFaces(figures), IsEmpty());

    waitFor(player, [] { return panelShown(PanelType::PANEL_3V3_RESULT); });
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_RESULT));
    EXPECT_TRUE(player.sees("Got reward"));
    auto* result = player.all<Battle3v3ResultPanelBase>().at(0);
    // Its title takes a window title's look, white, bold, centred and edged, at the window's 24 or 14.
    const auto texts = plainTexts(result);
    ASSERT_TRUE(texts.count("Got reward"));
    const TextField* title = texts.at("Got reward");
    EXPECT_EQ(drawnLook(title), GameConfig::isPhone() ? "24 0xFFFFFF bold glow" : "14 0xFFFFFF bold glow");
    EXPECT_EQ(title->formatAt(0).align, Align::Center);
    // The window's frame stands whole on the stage, clear of both its edges.
    const Rect frame = result->childAt(0)->stageBounds();
    EXPECT_GE(frame.x, 8) << "left";
    EXPECT_LE(frame.right(), StageManager::stageWidth() - 8) << "right";
    // The title stands where a window's title does: 520 wide, in the middle of the frame, near its top.
    EXPECT_EQ(title->width(), 520);
    EXPECT_NEAR(title->stageBounds().center().x, frame.center().x, 1);
    EXPECT_LT(title->stageBounds().y - frame.y, title->stageBounds().height);
    EXPECT_TRUE(result->rows[1]->visible());
    EXPECT_FALSE(result->rows[2]->visible());
    // The values in 24 on phones and 12 on the tablet, each after the one before it and within the frame.
    double end = 0;
    for (const auto& value : result->rows[0]->values) {
        EXPECT_EQ(value->formatAt(0).size, GameConfig::isPhone() ? 24 : 12);
        const Rect drawn = value->stageBounds();
        EXPECT_GT(drawn.x, end);
        EXPECT_LE(drawn.right(), frame.right());
        end = drawn.right();
    }
    player.tap(result->replayBtn.get());
    player.wait(1500ms);
    EXPECT_FALSE(panelShown(PanelType::PANEL_3V3_RESULT));
    EXPECT_TRUE(shows(FaceType::FACE_3V3_IN));
    tvtSent(player);
    waitFor(player, [] { return panelShown(PanelType::PANEL_3V3_RESULT); });
    ASSERT_TRUE(panelShown(PanelType::PANEL_3V3_RESULT));
    EXPECT_THAT(tvtSent(player), IsEmpty()) << "a replay asks nothing";

    player.tap(result->okBtn.get());
    player.wait(600ms);
    EXPECT_EQ(tvtSent(player), frames({{12606, ""}}));
    EXPECT_TRUE(shows(FaceType::FACE_3V3_OUT)) << "the answer brings the lobby back";
}

/// The fight's panels, as a match opens them, list the players at their tree's size, 24 on the phone and 13 on the
/// tablet: each line whole in its row, each row inside its panel and above the next, and a twenty-character name
/// cut rather than run under the level after it.
TEST_P(Tvtwar, TheFightsPanelsReadAtTheirTreesSize) {
    const int size = GameConfig::isPhone() ? 24 : 13;
    player.server().player.name = "Wwwwwwwwwwwwwwwwwww1";
    Battle3v3Field* field = matchedFight();
    ASSERT_TRUE(field);
    for (const auto* group : {field->attackGroup.get(), field->defenceGroup.get()}) {
        const Rect panel = group->childAt(0)->stageBounds();
        double below = panel.y;
        for (const auto& row : group->players) {
            if (!row->visible()) continue;
            for (const TextField* line : {row->nameLine.get(), row->secretaries.get(), row->car.get()}) {
                EXPECT_EQ(line->formatAt(0).size, size) << line->text();
                EXPECT_FALSE(line->overflows()) << line->text();
                EXPECT_GE(line->letterScale(), readableScale) << line->text();
            }
            EXPECT_EQ(row->extraSkill->formatAt(0).size, size);
            // A car skill's name pops up in the look of every popping skill name: 36 or 24, white, bold.
            const TextFormat& popped = row->skillName->defaultFormat();
            EXPECT_EQ(popped.size, GameConfig::isPhone() ? 36 : 24);
            EXPECT_EQ(popped.color, 0xFFFFFFu);
            EXPECT_TRUE(popped.bold);
            const Rect drawn = row->stageBounds();
            EXPECT_GE(drawn.y, below) << row->nameLine->text();
            EXPECT_LE(drawn.bottom(), panel.bottom()) << row->nameLine->text();
            EXPECT_LE(drawn.right(), panel.right()) << row->nameLine->text();
            below = drawn.bottom();
        }
    }
    const TextField* own = field->attackGroup->players[0]->nameLine.get();
    EXPECT_NE(own->text().find("Lv."), std::string::npos) << own->text();
}

TEST_P(Tvtwar, TheRewardButtonShowsOnlyForOne) {
    for (const s32 state : {0, 2, -1}) {
        player.receive(gc::GC_TVT_PRIZE{state});
        player.wait(200ms);
        EXPECT_THAT(player.all<Battle3v3PresentBase>(), IsEmpty()) << state;
    }
    player.receive(gc::GC_TVT_PRIZE{1});
    player.wait(1s);
    ASSERT_EQ(player.all<Battle3v3PresentBase>().size(), 1u);
    Battle3v3PresentBase& present = *player.all<Battle3v3PresentBase>().at(0);
    player.tap(&present);
    player.wait(600ms);
    player.tap(&present);
    player.wait(300ms);
    EXPECT_EQ(tvtSent(player), frames({{12622, ""}, {12622, ""}})) << "the button stays until the server says";
    player.receive(gc::GC_TVT_PRIZE{0});
    player.wait(200ms);
    EXPECT_THAT(player.all<Battle3v3PresentBase>(), IsEmpty());
}

/// A reward that the server told a role of stays with it: the same role finds it again, another does not.
TEST_P(Tvtwar, TheRewardStaysWithItsRole) {
    const auto enterAgain = [&](u64 role) {
        player.server().player.id = Long(role);
        player.server().dropConnection();
        player.wait(1s);
        player.logIn();
        player.wait(2s);
        ASSERT_TRUE(player.inGameWorld());
    };
    const Long first = player.server().player.id;
    player.receive(gc::GC_TVT_PRIZE{1});
    player.wait(500ms);
    ASSERT_EQ(player.all<Battle3v3PresentBase>().size(), 1u);

    enterAgain(first.value());
    EXPECT_EQ(player.all<Battle3v3PresentBase>().size(), 1u) << "the same role";
    enterAgain(first.value() + 1);
    EXPECT_THAT(player.all<Battle3v3PresentBase>(), IsEmpty()) << "another role";
}

}  // namespace
