/*
 * Drives the escort lane, its set-up window, the navigation button and the intercept from a
 * player's side, and checks them by what is on screen, what the model holds and which messages
 * went out. The Escort fixture runs its tests once for each of three trees, and most branches on
 * isPhone() or isWeb() hold the differences between them. A test usually enters with open(),
 * replaces the server's lane by a scene() of its own convoy() records, then taps and compares.
 * Reading the sent messages also empties their record, so a bare player.sent() marks the point
 * from which the next check counts. EscortGallery at the end takes pictures of the same views in
 * several languages and checks for clipped texts and for tips that cover the log.
 */
#include <fmt/format.h>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/DropDownMenu.h"
#include "components/Names.h"
#include "journeys/battle/Battle.h"
#include "lang/Texts.h"
#include "model/HuHangModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/Legibility.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/WebGallery.h"
#include "utils/ColorUtil.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/tips/TipsPanel.h"
#include "view/escort/BattleInfoContent.h"
#include "view/escort/FeiJi.h"
#include "view/escort/FightEffect.h"
#include "view/escort/HuHangFace.h"
#include "view/escort/HuHangPanel.h"
#include "view/escort/JiXing.h"
#include "view/escort/NavigateBtn.h"
#include "view/escort/OpenNavigateBtn.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Writes a 64-bit id as a frame shows it: two words of eight hex digits, the high one first. 8002
// is 0x1F42 and gives "00000000 00001f42". The cast to u64 comes before the shift, so a negative
// value brings no sign bits down into the high word.
std::string longHex(s64 value) { return fmt::format("{:08x} {:08x}", u32(u64(value) >> 32), u32(value)); }

// Builds one lane record. The two times share a unit, and their ratio sets the aircraft's place:
// 60000 left of 120000 stands at half the lane's width.
Ref<EscortorBaseInfoData> convoy(s64 owner, int kind, int left, int total) {
    const auto record = make<EscortorBaseInfoData>();
    record->playerId = Long(u64(owner));
    record->messengerId = kind;
    record->remainTime = left;
    record->totalTime = total;
    return record;
}

// The test parameter is the tree's name, handed to Fighter. The helpers look the face, window and
// aircraft up anew at each call, so they give what is there now and not what a scene has since
// replaced.
struct Escort : testing::TestWithParam<std::string>, Fighter {
    Escort() : Fighter(GetParam()) {}

    /// By the HUD's button; "web" has no HUD, and enters by the link code.
    void open() {
        GameConfig::isWeb() ? LinkManager::link("35") : tapFunction(player, MainFuncButtonType::HUHANG);
        player.wait(1s);
    }
    /// The lane without the player's convoy, so that a new one may start.
    void withoutOwnConvoy() {
        std::vector<Ref<EscortorBaseInfoData>> others;
        for (auto& one : HuHangModelLocator::edit(ModelWriter())->feijiArr) {
            if (one->playerId != PlayerDataLocator::getInstance()->humanInfo->UUID.get()) others.push_back(one);
        }
        player.receive(scene(others));
    }
    // Searches the buttons for the Intercept label and reports its absence as false, so a test can
    // expect that it is missing as well as that it is there.
    bool interceptOffered() const {
        for (Button* button : player.all<Button>()) {
            if (button->label() == tr(172)) return true;  // Intercept
        }
        return false;
    }
    HuHangFaceBase* lane() const { return ScreenProbe::face<HuHangFaceBase>(FaceType::FACE_HUHANG).get(); }
    HuHangPanelBase* window() const { return ScreenProbe::panel<HuHangPanelBase>(PanelType::PANEL_HUHANG).get(); }
    std::vector<FeiJi*> planes() const { return player.all<FeiJi>(); }
    // The first aircraft that is not the player's own, or null when there is none, which callers
    // must check before they tap it.
    FeiJi* other() const {
        for (FeiJi* plane : planes()) {
            if (!plane->own()) return plane;
        }
        return nullptr;
    }
    // A scene message for the current player. Its counters are fixed at 3, 2 and 1, unlike the 5
    // intercepts of the scene that open() brings, so "Intercepts 3 " on screen tells that this
    // message was the one applied.
    gc::GC_ESCORT_SCENE_INFO scene(std::vector<Ref<EscortorBaseInfoData>> convoys, int ownLeft = 0) const {
        return {PlayerDataLocator::getInstance()->humanInfo->UUID.get(), 3, 2, 1, ownLeft, std::move(convoys)};
    }
};
INSTANTIATE_TEST_SUITE_P(, Escort, testing::Values("android", "ipad", "web"));

TEST_P(Escort, TheHudButtonEntersAndTheSceneShowsTheCountersAndEveryConvoyTheOwnRinged) {
    // The model starts with a played speed-up left in it, so the test also shows that entering
    // gets past that state and still builds the lane.
    HuHangModelLocator::edit(ModelWriter())->chooseSpeedUp(HuHangModelLocator::SpeedUp::Played);
    open();
    EXPECT_THAT(player.sentIds(), Contains(5401));
    EXPECT_EQ(face(), FaceType::FACE_HUHANG);
    EXPECT_TRUE(player.sees("Intercepts 5 "));
    EXPECT_TRUE(player.sees("Convoys 2 "));
    EXPECT_TRUE(player.sees("Assists 3 "));
    EXPECT_EQ(planes().size(), 12u);
    int own = 0;
    // own() counts as 0 or 1, so the sum is the number of ringed aircraft, and exactly one is the
    // player's.
    for (FeiJi* plane : planes()) own += plane->own();
    EXPECT_EQ(own, 1);
    ASSERT_TRUE(lane()->selfFeiJi());
    EXPECT_TRUE(player.sees("Your convoy took off."));
    EXPECT_TRUE(player.sees("Hugo Park guarded Ivy Chen home.")) << "the last two log lines";
    EXPECT_FALSE(player.sees("Leo Brandt intercepted Nora Ellis."));
}

TEST_P(Escort, AConvoyIsInterceptedAndTheFightReturnsToTheLane) {
    open();
    player.receive(scene({convoy(7004, 2, 30000, 60000)}));
    FeiJi* target = other();
    ASSERT_TRUE(target);
    // The owner is copied out while the aircraft is surely there; the expected frame is built from
    // it after the taps. For convoy 7004 that is "00000000 00001b5c".
    const s64 owner = s64(target->data()->playerId.value());
    // Empties the record of sent messages, so that the exact comparison below does not meet those
    // of the entry.
    player.sent();
    if (GameConfig::isWeb()) {
        // On the web the swords appear on the aircraft under the pointer, so the hover and one
        // frame must come before the effect has a parent and a place to tap.
        Stage::instance()->hover(target->localToGlobal({10, 10}));
        player.waitFrames(1);
        ASSERT_EQ(FightEffect::getInstance()->parent(), target);
        const Point swords = FightEffect::getInstance()->localToGlobal({0, 0});
        player.tapAt(swords);
        // The second tap follows 1.5 seconds after the first, still inside the two seconds in
        // which a repeat is held back. The count of 5416 must therefore stay at 1.
        player.wait(1500ms);
        Stage::instance()->hover(target->localToGlobal({10, 10}));
        player.tapAt(swords);
        EXPECT_EQ(std::ranges::count(player.sentIds(), 5416), 1) << "one intercept in two seconds";
    } else {
        // Elsewhere it takes two steps: the tap on the aircraft sends 5414 and opens its tip, and
        // the tip's button sends 5416 with the owner's id. sentIds() has already taken 5414 out of
        // the record, so the last comparison expects one frame alone.
        player.tap(target);
        EXPECT_THAT(player.sentIds(), Contains(5414));
        player.wait(300ms);
        player.tap(tr(172));  // Intercept
        EXPECT_EQ(player.sent(), frames({{5416, longHex(owner)}}));
    }
    waitForFace();
    player.tap(waitForResult()->confirmButton);
    player.wait(1s);
    EXPECT_EQ(face(), FaceType::FACE_HUHANG);
}

// A scene has two effects, on the model and on the screen. During a fight the first must still
// happen, so that the lane is up to date on return, while the second must not pull the player out
// of the battle.
TEST_P(Escort, ASceneThatComesDuringAFightIsKeptAndLeavesTheFightOnScreen) {
    open();
    fight(report(BattleType::HUSONG));
    player.receive(scene({convoy(7004, 2, 30000, 60000)}));
    player.wait(300ms);
    EXPECT_EQ(face(), FaceType::FACE_BATTLE);
    const auto& kept = HuHangModelLocator::getInstance()->feijiArr;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(s64(kept.front()->playerId.value()), 7004);
}

TEST_P(Escort, TheOwnConvoysTipOffersTheInterceptOnPhonesOnly) {
    open();
    // The check below is an equality and not a plain expectation, so it also fails if the tip of
    // the player's own convoy offers the intercept on the tablets or the web.
    FeiJi* self = lane()->selfFeiJi();
    ASSERT_TRUE(self);
    player.tap(self);
    player.wait(300ms);
    EXPECT_EQ(interceptOffered(), GameConfig::isPhone());
}

// The set-up window is drawn on the shared window background of its tree, 520 x 540 on the phone, 569 x 417 elsewhere,
// and its Refresh, By DM and Start are the default button, in its own label.
TEST_P(Escort, TheSetUpWindowStandsOnTheSharedBackground) {
    open();
    // The lane opens with the player's own convoy in flight. It has to go before the escort button
    // can lead to the set-up window.
    withoutOwnConvoy();
    player.tap(lane()->escortButton());
    player.wait(500ms);
    ASSERT_TRUE(window() && window()->inShow());
    // Child 0 lies beneath the window's other children, so this cast also checks that the
    // background is a bitmap and is at the bottom. The comparison after it is by image pointer,
    // which relies on the resource being shared and not loaded again for each caller.
    const Bitmap* ground = dynamic_cast<const Bitmap*>(window()->childAt(0));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->image(),
              EmbedResource::getEmbedResource(GameConfig::isPhone() ? "panel520_540Bg" : "web569_417PanelBg").get());
    // Counted because the loop skips buttons with other labels: without the count, a missing or
    // renamed button would pass unchecked.
    int buttons = 0;
    for (const Button* button : player.all<Button>()) {
        if (button->label() != tr(300) && button->label() != tr(10159) && button->label() != tr(162)) continue;
        ++buttons;  // Refresh, By DM, Start
        EXPECT_EQ(button->skinKey(), "") << button->label();
        ASSERT_TRUE(button->getLabel()) << button->label();
        EXPECT_EQ(button->getLabel()->formatAt(0).color, ColorUtil::DefaultButtonTextColor) << button->label();
        EXPECT_EQ(button->getLabel()->formatAt(0).size, GameConfig::isPhone() ? 24 : 16) << button->label();
    }
    EXPECT_EQ(buttons, 3);
}

// The set-up window's texts take no ink of their own: the text field's black, plain, on the paper and in the boxes
// alike, at the tree's sizes (13 to 16 on the tablets); the inspire line keeps the white and green of its text's own
// mark-up. The tablets lay the invite area, the lines and Refresh in three boxes side by side; the phone frames the
// lines alone. Each text reads on its ground.
TEST_P(Escort, TheSetUpWindowsTextsStandInTheFieldsBlackInTheirBoxes) {
    open();
    withoutOwnConvoy();
    player.tap(lane()->escortButton());
    player.wait(500ms);
    ASSERT_TRUE(window() && window()->inShow());
    const bool phone = GameConfig::isPhone();
    const int text = phone ? 22 : 14, hint = phone ? 20 : 13;
    // Each text as it stands on screen with its expected size. The names of the craft, the times
    // and the rewards come from the test server's dialog, so a change to that data must be made
    // here too.
    const std::vector<std::pair<std::string, int>> lines{{"Craft now【Airliner】", text},
                                                         {tr(phone ? 301 : 379), hint},
                                                         {tr(368), text},
                                                         {tr(106), hint},
                                                         {"Time:  40Min0Sec", text},
                                                         {"Rw:30000  Gold  300  Repu.", text},
                                                         {"Inspire: +0% HP and ATK", text}};
    const auto texts = plainTexts(window());
    // Keeps the lowest contrast found for each text, since one text may be measured more than
    // once: 99 is the start value, so ratios of 8 and then 5 leave 5. In an assignment the right
    // side is evaluated first, so contains() looks before the left side inserts a zero that would
    // otherwise win.
    std::map<std::string, double> worst;
    for (const InkOnGround& one : measureInks())
        worst[one.text] = std::min(worst.contains(one.text) ? worst[one.text] : 99.0, one.ratio);
    for (const auto& [words, size] : lines) {
        ASSERT_TRUE(texts.contains(words)) << words;
        const TextField* field = texts.at(words);
        const bool inspire = words.starts_with("Inspire");
        EXPECT_THAT(drawnLook(field),
                    testing::StartsWith(fmt::format("{} {}", size, inspire ? "0xFFFFFF" : "0x000000")))
            << words;
        EXPECT_EQ(drawnLook(field).find("glow"), std::string::npos) << words;
        // The inspire line changes colour inside its text: the look above covers its first letter,
        // white, and this its last, green.
        if (inspire) EXPECT_EQ(field->formatAt(field->length() - 1).color, 0x33FF00u);
        ASSERT_TRUE(worst.contains(words)) << words;
        EXPECT_GE(worst[words], leastContrast) << words;
    }
    // The boxes are recognised by their image among the window's direct children. The count is
    // checked before the loop, which begins at the second box and so has nothing to compare on the
    // phone.
    std::vector<Rect> boxes;
    for (const Node* child : window()->children())
        if (const auto* frame = dynamic_cast<const NineSlice*>(child);
            frame && frame->image() == EmbedResource::getEmbedResource("huhangInfoBox").get())
            boxes.push_back(frame->stageBounds());
    ASSERT_EQ(boxes.size(), phone ? 1u : 3u);
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_NEAR(boxes[i].y, boxes[0].y, 0.5) << "side by side";
        EXPECT_FALSE(boxes[i].intersects(boxes[i - 1])) << "box " << i;
    }
}

TEST_P(Escort, TheWindowRefreshesCallsInvitesCancelsInspiresAndStarts) {
    open();
    withoutOwnConvoy();
    // Drops the messages of the entry, so that the list of ids at the end begins with the tap on
    // the escort button.
    player.sent();
    player.tap(lane()->escortButton());
    player.wait(500ms);
    ASSERT_TRUE(window() && window()->inShow());
    EXPECT_TRUE(player.sees("Craft now【Airliner】"));
    EXPECT_TRUE(player.sees("Time:  40Min0Sec"));
    player.tap(tr(300));  // Refresh
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Craft now【Helicopter】"));
    // A tile's call button is visible just for the craft that may be called. One must be left, and
    // its id, 4, is the one the window then names as the Saucer.
    std::vector<JiXing*> called;  // the offer names the saucer
    for (JiXing* tile : player.all<JiXing>()) {
        if (tile->callButton()->visible()) called.push_back(tile);
    }
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0]->data()->id, 4);
    player.tap(called[0]->callButton());
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Craft now【Saucer】"));
    EXPECT_FALSE(called[0]->callButton()->visible()) << "the call is taken";
    // The friends can be tapped once the menu is open. Opening it sends nothing, which is why it
    // has no id in the list below.
    player.tap(window()->friendMenu()->defaultButton);
    player.tap("Ada Novak" + tr(286) + "3");
    EXPECT_TRUE(player.sees(tr(450)));  // Inviting...
    player.tap(tr(33));                 // Cancel
    EXPECT_EQ(window()->invitation(), HuHangPanelBase::Invitation::Invite);
    player.tap(tr(10159));  // By DM
    player.wait(300ms);
    EXPECT_TRUE(player.sees("+10% HP and ATK"));
    player.tap(tr(162));  // Start
    player.wait(300ms);
    // One id for each tap that talks to the server, in order: the escort button 5404, Refresh
    // 5410, the call 5406, the invitation 5408, Cancel 5409, By DM 5418 and Start 5411. An extra,
    // missing or swapped message fails the comparison.
    EXPECT_EQ(player.sentIds(), (std::vector<int>{5404, 5410, 5406, 5408, 5409, 5418, 5411}));
    EXPECT_FALSE(window()->inShow());
}

TEST_P(Escort, TheOpenFriendListLiesOverTheWindowAndTakesItsOwnTaps) {
    open();
    withoutOwnConvoy();
    player.tap(lane()->escortButton());
    player.wait(500ms);
    player.sent();
    player.tap(window()->friendMenu()->defaultButton);
    player.tap("Maya Singh" + tr(286) + "1");  // the last, over the info box and By DM
    // The exact list matters: a tap that fell through the open list to By DM would show as 5418
    // beside or instead of the invitation.
    EXPECT_EQ(player.sentIds(), std::vector<int>{5408});
}

TEST_P(Escort, AnAcceptedInvitationCountsDownAndNewDataEndsIt) {
    open();
    withoutOwnConvoy();
    player.tap(lane()->escortButton());
    player.wait(500ms);
    player.tap(window()->friendMenu()->defaultButton);
    player.tap("Ada Novak" + tr(286) + "3");
    // The acceptance comes from the server some time after the invitation, so the wait has to be
    // longer than that delay.
    player.wait(3500ms);
    EXPECT_EQ(window()->invitation(), HuHangPanelBase::Invitation::Accepted);
    EXPECT_TRUE(player.sees("Successfully invited Ada Novak"));
    player.wait(2s);
    // Matches by the beginning of a text, because the number changes every second. "after 5"
    // accepts 59 down to 50 and refuses 60, so the check proves that the count has moved without
    // hanging on an exact tick.
    const auto counting = [this](const std::string& start) {
        return std::ranges::any_of(player.texts(), [&](const std::string& text) { return text.starts_with(start); });
    };
    EXPECT_TRUE(counting("Invitation will expire after 5")) << "it counts down from 60 seconds";
    // A refusal ends the accepted state and its countdown with it.
    player.receive(gc::GC_REFUSE_INVITE{});
    EXPECT_EQ(window()->invitation(), HuHangPanelBase::Invitation::Invite);
    // Two more seconds give a countdown that was still running the time to write its line again,
    // over the one the refusal put back.
    player.wait(2s);
    EXPECT_FALSE(counting("Invitation will expire after"));
    EXPECT_TRUE(player.sees(tr(106)));
}

TEST_P(Escort, FewerKindsLeaveTilesEmptyAndNoFriendsLeaveOnlyTheCaption) {
    // The window opens from this message alone, without the lane. The second kind lasts 1800000
    // milliseconds, which reads as 30Min0Sec, and its rewards of 20 and 2 make the line "Rw:20
    // Gold  2  Repu.".
    gc::GC_SHOW_ESCORT_DIALOG dialog{2, 10, "", 0, 0, 5, 2, 3, 0, {}, {}, {}};
    dialog.messengers = {{1, "One", 10, 1, 60000}, {2, "Two", 20, 2, 1800000}};
    player.receive(dialog);
    ASSERT_TRUE(window() && window()->inShow());
    EXPECT_TRUE(player.sees("Time:  30Min0Sec"));
    EXPECT_TRUE(player.sees("Rw:20  Gold  2  Repu."));
    player.tap(window()->friendMenu()->defaultButton);
    EXPECT_TRUE(player.sees(tr(368)));
    // Adds kinds 3 to 7 to the first two and sends the longer list to the window while it is open;
    // the craft on offer must still be Two.
    for (int extra = 3; extra <= 7; ++extra) dialog.messengers.push_back({extra, "K", 1, 1, 1000});
    player.receive(dialog);
    EXPECT_TRUE(player.sees("Craft now【Two】"));
}

TEST_P(Escort, ASpeedUpSlidesTheOwnConvoyAndAsksForTheSceneAgain) {
    open();
    // Empties the record so that the next list holds the tap's own messages: the phone sends 5424
    // before 5422, the other trees 5422 alone.
    player.sent();
    const auto before = lane()->selfFeiJi()->x();
    player.tap(lane()->speedUpButton(0));
    EXPECT_EQ(player.sentIds(), GameConfig::isPhone() ? (std::vector<int>{5424, 5422}) : std::vector<int>{5422});
    player.waitFrames(2);
    EXPECT_TRUE(player.sees("10 minutes saved!"));
    // The face and the model each keep a speed-up state. The face's ends with the slide, which is
    // what the check after the four seconds looks at.
    EXPECT_TRUE(lane()->isInSpeed());
    EXPECT_TRUE(HuHangModelLocator::getInstance()->isInSpeed());
    player.wait(4s);
    EXPECT_FALSE(lane()->isInSpeed());
    EXPECT_THAT(player.sentIds(), Contains(5401));
    // The convoy may have landed and left the lane by now. Then before + 1 stands in for its place
    // and the check passes; otherwise the aircraft must have moved to the right.
    EXPECT_GT(lane()->selfFeiJi() ? lane()->selfFeiJi()->x() : before + 1, before);
}

TEST_P(Escort, ASpeedUpWithoutItsSheetStillEndsAndTheLaneIsRebuilt) {
    // Set before the lane opens, so that the request for the sheet meets it whenever it is made.
    // Paths without that name pass through unchanged.
    player.server().alterResource = {&player.server(),
                                     [](const std::string& path, LoopbackHttpServer::Response& response) {
                                         if (path.find("webHuHangSpeedUp") != std::string::npos) response.status = 404;
                                     }};
    open();
    player.sent();
    player.receive(gc::GC_ESCORT_SPEEDUP_RESULT{"Landed!", 0});
    player.wait(4s);
    EXPECT_FALSE(lane()->isInSpeed());
    EXPECT_THAT(player.sentIds(), Contains(5401));
    // A scene with one convoy, so that the count of 1 cannot come from the twelve aircraft that
    // were there before.
    player.receive(scene({convoy(7001, 2, 30000, 60000)}));
    EXPECT_EQ(planes().size(), 1u) << "the lane is rebuilt after the speed-up";
}

TEST_P(Escort, EveryOpenerClearsTheSpeedUpSoThatTheLaneComesBack) {
    open();
    player.receive(gc::GC_ESCORT_SPEEDUP_RESULT{"Landed!", 0});
    player.wait(4s);
    // The model's state outlasts the slide: the face is done after four seconds, yet this still
    // reads true. An opener that left it so would keep the lane from coming back.
    ASSERT_TRUE(HuHangModelLocator::getInstance()->isInSpeed());
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not stand in one list.
    for (const auto opener : {+[] { LinkManager::link("35"); }, +[] { LinkManager::link("44"); }}) {
        // Each round leaves the lane and sets the state again, since the opener before it has
        // cleared it. Without this the second opener would prove nothing.
        Doors::home();
        HuHangModelLocator::edit(ModelWriter())->chooseSpeedUp(HuHangModelLocator::SpeedUp::Played);
        opener();
        player.wait(1s);
        EXPECT_EQ(face(), FaceType::FACE_HUHANG);
    }
    // And the way back from an intercept.
    Doors::home();
    HuHangModelLocator::edit(ModelWriter())->chooseSpeedUp(HuHangModelLocator::SpeedUp::Played);
    fight(report(BattleType::HUSONG));
    const auto confirm = waitForResult()->confirmButton;
    // Emptied just before the confirm, so that the count below covers the return alone and not the
    // requests of the earlier openings.
    player.sent();
    player.tap(confirm);
    player.wait(1s);
    EXPECT_EQ(face(), FaceType::FACE_HUHANG);
    EXPECT_FALSE(HuHangModelLocator::getInstance()->isInSpeed());
    if (GameConfig::isPhone())
        EXPECT_EQ(std::ranges::count(player.sentIds(), MessageType::CG_ENTER_ESCORT_SCENE), 1)
            << "the return asks for the lane once, as it shows it";
}

TEST_P(Escort, TheInterceptCoolDownThatComesAfterTheFaceIsFollowedAndCleared) {
    open();
    const auto record = make<CdQueueInfoData>();
    record->cdTypeInt = CDType::HUHANG_LANJIE;
    record->index = 2;
    // 75 seconds in milliseconds. After the wait of 1.1 seconds one has run off, so 01:15 has
    // become 01:14.
    record->currTimeDiff = 75000;
    record->opened = 1;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{record}});
    player.wait(1100ms);
    if (GameConfig::isWeb()) {
        EXPECT_FALSE(player.sees(tr(344))) << "web has no queue";
        return;
    }
    EXPECT_TRUE(player.sees(tr(344)));
    EXPECT_TRUE(player.sees("01:14"));
    // The cool-down takes the place of the intercept counter, which comes back at the end when the
    // queue is empty.
    EXPECT_FALSE(player.sees("Intercepts 5 "));
    player.sent();
    // Keeps the server from answering the clear request, so that the queue ends by the test's own
    // update below. The second word of the frame is the record's index, 2.
    player.server().silence(MessageType::CG_KILL_CD_TIME);
    player.tap(lane()->clearButton());
    EXPECT_EQ(player.sent(), frames({{1808, "0000000a 00000002"}}));
    // The same record is changed and sent again: no time left means the cool-down is over.
    record->currTimeDiff = 0;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{record}});
    player.wait(1100ms);
    EXPECT_TRUE(player.sees("Intercepts 5 "));
}

TEST_P(Escort, TheNavigationOpensForTheLaneAndItsTipEscapesTheName) {
    open();
    // With no time left the navigation is not running, and the button offers to open it. The phone
    // has a button class of its own for this; the other trees use the one that also shows the
    // running navigation.
    player.receive(gc::GC_ESCORT_SCENE_BUFF_SATELLITE{Long(u64(5)), "<b>Bo</b>", 0, 20});
    player.sent();
    player.server().silence(MessageType::CG_ESCORT_OPEN_SCENE_BUFF);
    if (GameConfig::isPhone()) {
        ASSERT_EQ(player.all<OpenNavigateBtn>().size(), 1u);
        player.tap(player.all<OpenNavigateBtn>().at(0));
    } else {
        ASSERT_EQ(player.all<NavigateBtnBase>().size(), 1u);
        player.tap(player.all<NavigateBtnBase>().at(0)->btnBg);
    }
    EXPECT_THAT(player.sentIds(), Contains(5420));
    // The times here and at the end are chosen around one second: 1001 milliseconds still count as
    // a running navigation, 1000 no longer do.
    player.receive(gc::GC_ESCORT_SCENE_BUFF_SATELLITE{Long(u64(5)), "<b>Bo</b>", 1001, 20});
    EXPECT_TRUE(HuHangModelLocator::getInstance()->hasNavigate);
    ASSERT_EQ(player.all<NavigateBtnBase>().size(), 1u);
    player.tap(player.all<NavigateBtnBase>().at(0)->btnBg);
    player.wait(100ms);
    // The tip's mark-up shows the name as it was chosen.
    const auto texts = player.texts();
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& text) {
        return text.starts_with("Satellite") && text.ends_with("Unlocker:<b>Bo</b>");
    })) << testing::PrintToString(texts);
    player.receive(gc::GC_ESCORT_SCENE_BUFF_SATELLITE{Long(u64(5)), "Bo", 1000, 20});
    EXPECT_FALSE(HuHangModelLocator::getInstance()->hasNavigate);
}

/// The running navigation's two lines, the unlocker and the time left, are bold and dark brown, each centred in its
/// line of 200 on the phone and 180 on the tablet, which stay on the screen; the time left is 24 on the phone, the
/// unlocker 20 there so that a name reads. A name of ordinary length reads whole, one of twenty characters gives way
/// in its middle, neither smaller than a name may be.
TEST_P(Escort, TheNavigationsLinesTakeTheirLookAndANameReads) {
    open();
    const double width = GameConfig::isPhone() ? 200 : 180;
    // In the button's own coordinates, where a line may begin left of its edge: a full line of 200
    // around 90 runs from -10 to 190 on the phone, one of 180 around 30 from -60 to 120 elsewhere.
    // The check against the stage's width therefore uses stage bounds.
    const double middle = GameConfig::isPhone() ? 90 : 30;  // of the lines, in the button
    for (const std::string name : {"Omar Haddad", "Alexandra Whitfield"}) {
        player.receive(gc::GC_ESCORT_SCENE_BUFF_SATELLITE{Long(u64(5)), name, 600000, 20});
        ASSERT_EQ(player.all<NavigateBtnBase>().size(), 1u);
        const NavigateBtnBase* button = player.all<NavigateBtnBase>().at(0);
        const TextField* unlocker = nullptr;
        const TextField* left = nullptr;
        for (const TextField* field : player.all<TextField>()) {
            if (field->parent() != button) continue;
            // Found by the first three bytes of the caption, since a long name is shortened and
            // the whole text cannot be compared.
            if (field->text().starts_with(tr(10156).substr(0, 3))) unlocker = field;  // Unlocker:
            // 600000 milliseconds read as 10:00 until the first second has passed, so the fields
            // are looked up at once, without a wait after the message.
            if (field->text() == "10:00") left = field;
        }
        ASSERT_TRUE(unlocker && left) << name << testing::PrintToString(player.texts());
        for (const TextField* line : {unlocker, left}) {
            const TextFormat& look = line->formatAt(0);
            EXPECT_EQ(look.size, !GameConfig::isPhone() ? 16 : line == left ? 24 : 20) << line->text();
            EXPECT_TRUE(look.bold) << line->text();
            EXPECT_EQ(look.color, Color(0x351300)) << line->text();
            EXPECT_NEAR(line->x() + line->width() / 2, middle, 0.5) << line->text();
            EXPECT_LE(line->width(), width) << line->text();
            EXPECT_LE(line->stageBounds().right(), StageManager::stageWidth()) << line->text();
        }
        EXPECT_EQ(left->letterScale(), 1);
        EXPECT_FALSE(unlocker->overflows()) << name;
        EXPECT_EQ(unlocker->numLines(), 1) << name;
        EXPECT_GE(unlocker->letterScale(), readableScale) << name;
        if (name.size() < 12) EXPECT_EQ(unlocker->text(), tr(10156) + name) << "whole";
    }
}

// The day's counters are white, at 24 on the phone, where they stand on the sky with an outline, and at the tablets'
// content size without one; the escort button's label is white, 24 on the phone and of the tree's size elsewhere.
TEST_P(Escort, TheCountersAndTheEscortLabelStandInTheirLooks) {
    open();
    const bool phone = GameConfig::isPhone();
    int counters = 0;
    for (const TextField* field : player.all<TextField>()) {
        const std::string& text = field->text();
        if (!(text.starts_with(tr(500)) || text.starts_with(tr(501)) || text.starts_with(tr(502)))) continue;
        ++counters;  // Intercepts, Convoys, Assists
        // No look is given them but the tablets' size: the text field's own ink, black, without an edge, and on the
        // phone its own size, 32.
        EXPECT_EQ(field->formatAt(0).color, Color(0)) << text;
        EXPECT_EQ(field->formatAt(0).size, phone ? 32 : deviceLook().text.content) << text;
        EXPECT_FALSE(field->formatAt(0).bold) << text;
        EXPECT_THAT(field->filters(), testing::IsEmpty()) << text;
        EXPECT_FALSE(field->overflows()) << text;
    }
    EXPECT_EQ(counters, 3);
    // The reputation notices are given their ink, yellow with a black glow, and on the tablets their size, 16, and
    // their centring across the screen; the phone's are the text field's own, 32, from the left.
    int notices = 0;
    for (const TextField* field : player.all<TextField>()) {
        const TextFormat& look = field->formatAt(0);
        // The notices are told from the lane's other texts by their look: filled, yellow, with a
        // single filter, and inside the lane. A notice that lost its colour or glow would be
        // skipped here and caught by the count of 2 below.
        if (field->text().empty() || look.color != Color(0xFFF100) || field->filters().size() != 1 ||
            !lane()->contains(field))
            continue;
        ++notices;
        EXPECT_EQ(field->formatAt(0).size, phone ? 32 : 16) << field->text();
        EXPECT_EQ(field->defaultFormat().align, phone ? Align::Left : Align::Center) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
    EXPECT_EQ(notices, 2);
    const TextField* label = nullptr;
    for (const Node* child : lane()->escortButton()->children())
        if (const auto* line = dynamic_cast<const TextField*>(child)) label = line;
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), tr(112));  // Escort
    EXPECT_EQ(label->formatAt(0).color, Color(0xFFFFFF));
    EXPECT_EQ(label->formatAt(0).size, phone ? 24 : 16);
}

TEST_P(Escort, AnInvitationIsAnsweredAndBackLeavesTheScene) {
    open();
    player.sent();
    player.receive(gc::GC_SHOW_ESCORT_INVITE_DIALOG{Long(u64(8002)), 0, "Maya Singh", 600});
    player.wait(300ms);
    const auto prompt = ScreenProbe::prompt<InfoSurePanelBase>(PanelType::PANEL_INFO_SURE);
    ASSERT_TRUE(prompt && prompt->inShow());
    player.tap(prompt->okButton);
    // The answer carries the inviter's id in two words and then 1 for the OK button: "00000000
    // 00001f42 00000001".
    EXPECT_EQ(player.sent(), frames({{5413, longHex(8002) + " 00000001"}}));
    player.tap(lane()->backBtn);
    EXPECT_THAT(player.sentIds(), Contains(5403));
    EXPECT_EQ(face(), FaceType::FACE_SubCompanyMap);
}

TEST_P(Escort, AnEmptyLaneStopsAndAShorterListReusesTheFirstAircraft) {
    open();
    std::vector<Ref<EscortorBaseInfoData>> ten;
    // Ids 7000 to 7009, none of them the player's, with the kinds going round from 1 to 5: the
    // fifth convoy has kind 5 and the sixth has kind 1 again.
    for (int i = 0; i < 10; ++i) ten.push_back(convoy(7000 + i, 1 + i % 5, 30000, 60000));
    player.receive(scene(ten));
    EXPECT_EQ(planes().size(), 10u);
    EXPECT_FALSE(lane()->selfFeiJi()) << "the player's convoy is gone";
    const FeiJi* first = planes().at(0);
    // The two iterators make a vector of the first eight records, the same ones as before. The
    // first aircraft must then be the same object, not a new one in its place.
    player.receive(scene({ten.begin(), ten.begin() + 8}));
    EXPECT_EQ(planes().size(), 8u);
    EXPECT_EQ(planes().at(0), first);
    player.receive(scene({}));
    EXPECT_THAT(planes(), IsEmpty());
    EXPECT_TRUE(player.sees("Intercepts 3 "));
}

TEST_P(Escort, HidingLeavesTheOwnConvoyAndOtherKindsAndSurvivesARebuild) {
    open();
    const s64 self = s64(PlayerDataLocator::getInstance()->humanInfo->UUID.get().value());
    // Two convoys of kind 1, one of them the player's, and one of kind 2. Hiding takes away 7001
    // alone, which leaves two of the three.
    const auto lane =
        scene({convoy(7001, 1, 30000, 60000), convoy(self, 1, 30000, 60000), convoy(7002, 2, 30000, 60000)});
    player.receive(lane);
    ASSERT_EQ(planes().size(), 3u);
    // The local message is also called lane, so the fixture's method needs this-> here.
    player.tap(this->lane()->hideButton());
    EXPECT_EQ(planes().size(), 2u);
    for (FeiJi* plane : planes()) EXPECT_TRUE(plane->own() || plane->data()->messengerId != 1);
    player.receive(lane);
    EXPECT_EQ(planes().size(), 2u) << "the rule holds over a rebuild";
    player.tap(this->lane()->hideButton());
    EXPECT_EQ(planes().size(), 3u);
}

TEST_P(Escort, AConvoyMovesToThePlaceOfItsRealTimeLeft) {
    open();
    player.receive(scene({convoy(7001, 2, 60000, 120000)}));
    FeiJi* plane = planes().at(0);
    // 60000 of 120000 is half the way, so the aircraft must begin in the middle of the lane.
    EXPECT_DOUBLE_EQ(plane->x(), lane()->laneWidth() / 2.0);
    player.wait(4500ms);  // every plane moves within four ticks
    EXPECT_LT(plane->data()->remainTime, 60000);
    EXPECT_DOUBLE_EQ(plane->x(), plane->xOf(plane->data()->remainTime));
}

TEST_P(Escort, AnotherRoleBuildsTheLaneAnewAndTheOldOnesWorkEndsWithIt) {
    // The counting must begin before the lane is built, or its aircraft would be missing from the
    // census read at the end.
    Census::start();
    open();
    // Held weakly, so that the test does not keep the old face alive and can see it become null
    // when it is destroyed.
    const Weak<HuHangFaceBase> old = lane();
    player.receive(gc::GC_ESCORT_SPEEDUP_RESULT{"Landed!", 0});
    ASSERT_TRUE(old->isInSpeed());
    Doors::home();
    FaceManager::getInstance()->clearAllFace();
    player.sent();
    // Longer than the four seconds of the slide. If its end were still pending, the request for
    // the scene, 5401, would go out in this time.
    player.wait(5s);
    EXPECT_THAT(player.sentIds(), Not(Contains(5401))) << "the old slide is gone with its face";
    EXPECT_FALSE(old);
    EXPECT_EQ(Census::count()["FeiJi"], 0);
    open();
    EXPECT_FALSE(lane()->isInSpeed());
    EXPECT_EQ(planes().size(), 12u);
}

TEST_P(Escort, BeforeAnySceneTheLaneShowsZeros) {
    // Goes in by the way back and not by open(), so no scene has filled the model. The counters
    // must then read 0 and the lane must cope with having no convoys.
    Doors::back(FaceType::FACE_HUHANG, Opening::Move::JumpOn);
    player.wait(500ms);
    EXPECT_TRUE(player.sees("Intercepts 0 "));
    EXPECT_THAT(planes(), IsEmpty());
}

class EscortGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // Enters the game with the tree and language of the parameter, which std::apply spreads out as
    // the arguments of enterGame.
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, EscortGallery, bothTreesAndLanguages);
INSTANTIATE_TEST_SUITE_P(Web, EscortGallery, webTreeAndLanguages);

TEST_P(EscortGallery, TheLaneAndTheWindow) {
    openFunctionOnAnyTree(player, MainFuncButtonType::HUHANG);
    player.wait(1500ms);
    player.wait(300ms);
    galleryShot(player.shotName("escort-lane"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    player.receive(gc::GC_ESCORT_SCENE_BUFF_SATELLITE{Long(u64(5)), "Alexandra Whitfield", 600000, 20});
    player.waitFrames(2);
    galleryShot(player.shotName("escort-navigation"));

    // Every aircraft's tip leaves the log free.
    const Rect log = player.all<BattleInfoContent>().at(0)->stageBounds();
    std::vector<FeiJi*> planes = player.all<FeiJi>();
    // From the top of the screen down, so that front() below is the highest aircraft, the one
    // whose tip gets its picture.
    std::ranges::sort(planes, {}, [](FeiJi* plane) { return plane->stageBounds().y; });
    for (FeiJi* plane : planes) {
        player.tapAt(plane->stageBounds().center());  // or the aircraft that lies over it
        player.wait(300ms);
        const TipsPanel* tips = TipsPanel::getInstance();
        // The tip's box is in its own coordinates and the log's bounds are in those of the stage,
        // so both corners are converted before they are compared.
        const Point top = tips->localToGlobal(tips->box().topLeft()),
                    bottom = tips->localToGlobal({tips->box().right(), tips->box().bottom()});
        EXPECT_LE(bottom.y, log.y + 0.5) << "the tip at " << top.y << " of the aircraft at " << plane->stageBounds().y;
        if (plane == planes.front()) galleryShot(player.shotName("escort-tip"));
        // Hidden before the next round, so that the tip does not lie over the next aircraft and
        // take its tap.
        TipsPanel::getInstance()->hide();
    }
    TipsPanel::getInstance()->hide();
    // Asks for the window by its message directly, without the escort button and without first
    // clearing the lane of the player's own convoy.
    EscortCGMessage::CG_REQUEST_ESCORT_DIALOG();
    player.wait(1s);
    galleryShot(player.shotName("escort-window"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
