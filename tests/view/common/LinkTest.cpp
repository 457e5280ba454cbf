#include "PieceBench.h"

#include <set>

#include "app/Feature.h"
#include "model/CompanyModelLocator.h"
#include "model/FriendModelLocator.h"
#include "model/HuHangModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/GameSceneManager.h"
#include "support/ScreenProbe.h"
#include "utils/TextUtils.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/IBagPanel.h"
#include "view/contracts/IFriendPanel.h"
#include "view/contracts/IMallPanel.h"
#include "view/contracts/IShanghunPanel.h"
#include "view/contracts/StaffScreens.h"

namespace {

using enum PanelType;

std::string calls;
// Puts one space between words, so update followed by hireInfo reads "update hireInfo".
void called(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }

/// Stands in for every linked screen, and notes what is asked of it.
struct Calls : ICompanyPanel,
               ISubCompanyPanel,
               IEmployeePanel,
               ISecretaryPanel,
               ISecretaryLearn,
               IBagPanel,
               IMallPanel,
               IShanghunPanel,
               IFriendPanel {
    void showCompanyUpgradeinfo() override { called("upgrade"); }
    void refreshCurrentTapInfo() override { called("refresh"); }
    void showSubCompanyInfoTap() override { called("info"); }
    void setCurrentPage(int) override { called("page"); }
    // On the phone, codes 15 and 16 open the same panel with the same request, and this word alone
    // tells them apart.
    void showMsgPanel(StaffPage page) override { called(page == StaffPage::List ? "list" : "hire"); }
    void updatePanelData() override { called("update"); }
    void updateHireInfo() override { called("hireInfo"); }
    void setListRefreshed(bool) override { called("stale"); }
    // Notes the word just when a branch choice was pending and clears the flag in the same step,
    // so a second call adds nothing.
    void leaveBranchChoice() override {
        if (std::exchange(choseForBranch, false)) called("whole");
    }
    void refreshSecretaryData() override { called("refresh"); }
    void updateData() override { called("update"); }
    void showBagPanel() override { called("bag"); }
    void showEquipUpgradePanel() override { called("enhance"); }
    // This and the next method stay silent, so whether they are called makes no difference to an
    // Outcome.
    void refreshUpgradeCDButton() override {}
    void refreshEnhancing() override {}
    void resetTabBar() override { called("tabs"); }
    void showVipPanel() override { called("vip"); }
    void setCurrentTapIndex(int index) override { called("tab" + std::to_string(index)); }
    void showPresentList(const std::vector<UserPrizeInfoData>&) override {}
    void afterShow() override { called("souls"); }
    // The id joins the word: Long(4) gives chat4, distinct from the plain chat of
    // showFriendChatPanel.
    void showCertainChatMsg(Long id) override { called("chat" + id.toString()); }
    void showFriendChatPanel() override { called("chat"); }

    bool choseForBranch = false;
};

// Implements all the contracts of Calls, so one class can stand under the panel keys whichever
// contract a link needs.
struct AnyPanel : BasePanel, Calls {
    AnyPanel() : BasePanel(PanelType::NONE) {}
    void initPanel() override {}
};

// One contract is enough, since FACE_SECRETARY_LEARN is the one face on which calls are expected.
struct AnyFace : BaseFace, ISecretaryLearn {
    void initFace() override {}
    void updateData() override { called("update"); }
};

/// What a code leads to: the screen, the calls on it, and the ids of the requests.
struct Outcome {
    // NONE means that the link must leave the face where expect put it.
    FaceType face = FaceType::NONE;
    // NONE means that no panel is checked.
    PanelType panel = PanelType::NONE;
    std::string calls;
    std::vector<int> requests;

    // The enum's type picks the constructor, so a braced outcome names either a face or a panel. A
    // link that shows both needs the second member set afterwards, as code 2 does on the phone.
    Outcome(FaceType face, std::string calls = "", std::vector<int> requests = {})
        : face(face), calls(calls), requests(requests) {}
    Outcome(PanelType panel, std::string calls = "", std::vector<int> requests = {})
        : panel(panel), calls(calls), requests(requests) {}
};

/// The game world's scene, with its two layers and nothing else.
struct World : IScene {
    void show() override {}
    void hide() override {}
};

struct Links : PieceBench {
    // Must run before a code is followed, as the layers and screens are set up here. start comes
    // first because it creates the app whose maskHolder is used below.
    void enter(const std::string& platform) {
        start(platform);
        const Ref<World> world = scene->add(make<World>());
        GameSceneManager::registerScene(GameSceneType::GAMEWORLD_SCENE, world);
        const Ref<Sprite> faceLayer = world->add(make<Sprite>());
        ScreenProbe::setLayers(faceLayer, world->add(make<Sprite>()));
        MaskLoading::holder = app->maskHolder;
        // A screen that the phone shows as a face and the tablet as a window is the running tree's one.
        std::set<int> otherTrees;
        for (const FeatureReach& reach : Feature::reaches()) {
            for (const auto& [face, panel] : reach.pairs) {
                Screens::pair(face, panel);
                // Gathers the key that the running platform does not use: on android the panel of
                // each pair, otherwise the face. Both kinds share the set as plain ints.
                otherTrees.insert(platform == "android" ? int(panel) : int(face));
            }
        }
        for (int key = firstFaceKey; key < firstFaceKey + 45; ++key) {
            // Skipping the other tree's keys leaves just one screen of a pair registered.
            if (!otherTrees.contains(key)) faces->registerFace<AnyFace>(FaceType(key));
        }
        for (int key = firstPanelKey; key < firstPanelKey + 136; ++key) {
            if (!otherTrees.contains(key)) panels->registerPanel<AnyPanel>(PanelType(key));
        }
    }

    void expect(std::initializer_list<const char*> codes, const Outcome& outcome) {
        for (const char* code : codes) {
            SCOPED_TRACE(code);
            // Brings each code to the same start, with the last panel closed and the face
            // elsewhere showing, so that one code's screen cannot pass for the next one's.
            panels->closeCurrentPanel();
            Doors::open(elsewhere, {.move = Opening::Move::JumpOn});
            LinkManager::link(code);
            driver.wait(500ms);
            EXPECT_EQ(faces->currentShowFaceType(), outcome.face == FaceType::NONE ? elsewhere : outcome.face);
            if (outcome.panel != PanelType::NONE) EXPECT_TRUE(panels->shows(outcome.panel));
            // Read and emptied in one step, so no word leaks into the next code.
            EXPECT_EQ(std::exchange(calls, ""), outcome.calls);
            std::vector<int> requests;
            // Ids are enough here; the bodies are compared in CarryTheirArgumentsToTheServer.
            for (const Frame& frame : sent()) requests.push_back(frame.id);
            EXPECT_EQ(requests, outcome.requests);
        }
    }

    // No expected outcome names this face, so still being on it shows that the link opened no
    // other.
    static constexpr FaceType elsewhere = FaceType::FACE_BATTLE;
    FaceManager* const faces = FaceManager::getInstance();
    PanelManager* const panels = PanelManager::getInstance();
};

TEST_F(Links, LeadToThePhonesScreens) {
    // Expected with some codes and not with others that open the same screen: 14 sends it and 40
    // does not, though both lead to FACE_SECRETARY_LEARN.
    constexpr int guide = 13404;
    enter("android");
    // Empty, wordy, negative and unmatched codes must all do nothing. 4-1 is among them because
    // this test sets no branch; once there is one, it sends a request.
    expect({"", "0", "word", "1", "38", "-5", "3-1-2-3", "4", "4-1"}, {FaceType::NONE});
    Outcome company{PANEL_COMPANY};
    // Code 2 changes the face and opens a panel as well, so both members are set.
    company.face = FaceType::FACE_SubCompanyMap;
    expect({"2"}, company);
    expect({"5", "31", "36", "50"}, {PANEL_EMPLOYEE, "hire"});
    expect({"6"}, {PANEL_BAG_EQUIP_UPGRADE, "bag", {guide}});
    expect({"7"}, {FaceType::FACE_ZONE_MAP, "", {guide}});
    expect({"8"}, {PANEL_EMPLOYEE, "list"});
    expect({"11"}, {FaceType::FACE_JINGJICHANG, "", {guide}});
    expect({"14"}, {FaceType::FACE_SECRETARY_LEARN, "update", {guide}});
    expect({"15"}, {PANEL_SECRETARY, "hire", {9801}});
    expect({"16", "51"}, {PANEL_SECRETARY, "list", {9801}});
    expect({"18"}, {FaceType::FACE_BUZHEN});
    expect({"27", "47"}, {FaceType::FACE_GEM_EMBED});
    expect({"28", "42"}, {FaceType::FACE_SHANGHUN});
    expect({"40", "52"}, {FaceType::FACE_SECRETARY_LEARN, "update"});
    // Followed last in this group, because the two checks below read the mask and the way back
    // that it leaves behind.
    expect({"21"}, {FaceType::FACE_HUNTITEM});
    EXPECT_TRUE(MaskLoading::inShowing());
    EXPECT_EQ(ScreenProbe::faceToRead(FaceType::FACE_HUNTITEM)->backTo(), ScreenKey(FaceType::FACE_SHANGHUN));

    // A pending branch choice must be dropped before the hire page is shown, hence "whole hire".
    // That call clears the flag, so the same code then gives just "hire".
    ScreenProbe::panel<AnyPanel>(PANEL_EMPLOYEE)->choseForBranch = true;
    expect({"36"}, {PANEL_EMPLOYEE, "whole hire"});
    expect({"36"}, {PANEL_EMPLOYEE, "hire"});
}

TEST_F(Links, LeadToTheTabletsScreens) {
    constexpr int guide = 4204;
    enter("ipad");
    expect({"2"}, {PANEL_COMPANY, "refresh"});
    expect({"5"}, {PANEL_EMPLOYEE, "update hireInfo", {guide}});
    expect({"8", "36", "50"}, {PANEL_EMPLOYEE, "update"});
    expect({"14"}, {PANEL_SECRETARY_LEARN, "update", {guide}});
    expect({"15"}, {PANEL_SECRETARY, "hire refresh", {9801}});
    expect({"16"}, {PANEL_SECRETARY, "list refresh", {guide, 9801}});
    expect({"17"}, {PANEL_BAG_EQUIP_UPGRADE, "enhance", {guide}});
    // Order counts in the comparison: here 3201 comes before the guide request, while with code 16
    // the guide request comes before 9801.
    expect({"18"}, {PANEL_BUZHEN, "", {3201, guide}});
    expect({"20"}, {FaceType::FACE_JINGJICHANG});
    expect({"21", "28"}, {PANEL_HUNTITEM, "", {4005}});
    expect({"22"}, {PANEL_CHARGE, "vip"});
    expect({"23"}, {FaceType::FACE_MISSION_MAP});
    expect({"25"}, {PANEL_COMPANY, "upgrade"});
    expect({"27"}, {PANEL_GEM_EMBED});
    expect({"31"}, {PANEL_EMPLOYEE, "update hireInfo"});
    expect({"32", "41"}, {PANEL_BAG_EQUIP_UPGRADE, "bag"});
    expect({"42"}, {PANEL_SHANGHUN, "souls"});
    expect({"48"}, {PANEL_EXCHANGE_GEM});
    expect({"51"}, {PANEL_SECRETARY, "list refresh"});

    FriendModelLocator::edit(ModelWriter())->wait({Long(4), Long(2)});
    // Each 33 takes the next waiting id in the order given, so 4 and 2 give chat4 and then chat2.
    // The third finds none left and still opens the panel, but asks for no chat.
    for (const char* chat : {"chat4", "chat2", ""}) expect({"33"}, {PANEL_FRIEND, chat});
}

TEST_F(Links, CarryTheirArgumentsToTheServer) {
    enter("android");
    const auto branch = make<BranchModel>();
    // 77 is 4D in hexadecimal, the id expected in the 2011 frame.
    branch->branchId = Long(77);
    CompanyModelLocator::edit(ModelWriter())->setSubCompanyList({branch});
    HuHangModelLocator::edit(ModelWriter())->chooseSpeedUp(HuHangModelLocator::SpeedUp::Played);
    // Arguments follow the dashes, and a missing or unreadable one is sent as zero: 3-7 gives 7
    // and 0, 12-305 gives hexadecimal 131, and 13-x gives 0. Both 4-1 and 4-2 are followed, yet
    // one 2011 frame is expected, since the list holds a single branch.
    for (const char* code :
         {"3", "3-7", "3-7-2", "4-1", "4-2", "12-305", "13-x", "29", "44", "30-6", "39", "43-9", "49", "53"})
        LinkManager::link(code);
    EXPECT_EQ(sent(), frames({{5001, "00000000 00000000"},
                              {5001, "00000007 00000000"},
                              {5001, "00000007 00000002"},
                              {2011, "00000000 0000004D"},
                              {2817, "00000131"},
                              {2817, "00000000"},
                              {5401, ""},
                              {5404, ""},
                              {5401, ""},
                              {7803, "00000006"},
                              {2028, ""},
                              {5804, "00000009"},
                              {8201, ""},
                              {11201, ""}}));
    EXPECT_FALSE(HuHangModelLocator::getInstance()->isInSpeed());

    const auto text = app->info->add(TextUtils::getTextField("<a href='event:10001-r42'>Replay</a>"), {50, 50});
    // The text hands on what follows "event:", so a tap takes the same path as a direct call. The
    // argument r42 reaches the frame as text, not as a number.
    text->linkActivated.connect(forever, &LinkManager::link);
    driver.tap("Replay");
    EXPECT_EQ(sent(), frames({{3402, "0003 'r42' 000003EB"}}));
}

TEST(LinkRows, ACodeBelongsToOneFeature) {
    // Code 2 already belongs to a feature, as the tests above show, so a second row for it must be
    // refused.
    constexpr LinkManager::Row taken[] = {
        {.code = 2, .follow = [](const LinkManager::Arguments&) {}},
    };
    EXPECT_THROW(LinkManager::add(taken), std::logic_error);
    constexpr LinkManager::Row fresh[] = {
        {.code = 90001,
         .follow =
             [](const LinkManager::Arguments& arguments) {
                 called("fresh" + std::to_string(LinkManager::number(arguments, 1)));
             }},
    };
    LinkManager::add(fresh);
    // Arguments are counted from zero after the code: x is 0 and 7 is 1, which gives fresh7. With
    // no arguments, number yields 0 and the word is fresh0.
    LinkManager::link("90001-x-7");
    LinkManager::link("90001");
    EXPECT_EQ(std::exchange(calls, ""), "fresh7 fresh0");
}

}  // namespace
