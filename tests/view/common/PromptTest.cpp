/*
 * Checks the prompts that interrupt the player: cost questions, notices, quantity and invitation
 * questions, the alert, and the passing lines of text. PromptBench shows a prompt and fills it
 * with data, a test taps or types, and the result is read from the frames sent, from answers or
 * from the texts on the stage. The Prompts tests run once for each platform, and the gallery takes
 * pictures for each platform and language. Passing lines leave with time, so tests that need an
 * empty stage wait for the earlier ones to go.
 */
#include "components/Button.h"
#include "components/CheckBox.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/HudData.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "platform/text/InputField.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "support/ScreenProbe.h"
#include "utils/TextStyle.h"
#include "view/common/FrameBench.h"
#include "view/common/prompts/Alert.h"
#include "view/common/prompts/CommonCostMoneyShowPanel.h"
#include "view/common/prompts/CutTip.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/prompts/SmallMessagePanel.h"
#include "view/common/prompts/TipPanels.h"
#include "view/contracts/INoticeTicker.h"
#include "view/escort/EscortInvitation.h"

using testing::IsEmpty;

namespace {

// Not a test fixture itself, so Prompts can inherit it while the gallery builds one in its test
// body with a language as well.
struct PromptBench : FrameBench {
    using FrameBench::FrameBench;

    Ref<CostPanelBase> showCost(const gc::GC_SHOW_OPTION_DLG& dialog) {
        return show<CostPanelBase>(PanelType::PANEL_COMMON_COST_MONEY_SHOW, dialog);
    }
    Ref<SmallMessagePanelBase> showNotice(const std::string& content, int type, int animation = 0) {
        NoticeTipsInfoData notice;
        notice.content = content;
        notice.tag = "t";
        notice.type = type;
        notice.showAnimation = animation;
        return show<SmallMessagePanelBase>(PanelType::PANEL_SMALL_MESSAGE_SHOW, notice);
    }
    // Asks how many of a stack of count items to sell at 40 each; the quantity confirmed is
    // appended to answers. The returned panel is the one that also shows invitations.
    Ref<InfoSurePanelBase> sell(int count) {
        CommonItem item;
        item.bagId = 1;
        item.index = 3;
        item.count = count;
        item.singlePrice = 40;
        InfoSurePanelBase::open()->askSellProp(item, {forever, [this](int quantity) { answers.push_back(quantity); }});
        return ScreenProbe::prompt<InfoSurePanelBase>(PanelType::PANEL_INFO_SURE);
    }

    std::vector<int> answers;  // what the prompt handed to its asker

    template <class Panel>
    Ref<Panel> show(PanelType key, const auto& data) {
        // The panel is shown before it gets its data, and it is returned so that a test can reach
        // its buttons.
        const auto panel = ScreenProbe::showPrompt<Panel>(key);
        panel->setData(data);
        return panel;
    }
};

struct Prompts : testing::TestWithParam<std::string>, PromptBench {
    // GetParam is static and gtest sets the parameter before it builds the fixture, so it can be
    // read while the bases are constructed.
    Prompts() : PromptBench(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(, Prompts, testing::Values("android", "ipad"), [](const auto& info) { return info.param; });

TEST_P(Prompts, TheCostPanelAnswersOnceAndCarriesTheTickOnlyWithOk) {
    const auto panel = showCost({"Title", "Spend?", "t", "yes"});
    // Tapping the caption sets the tick, which the frame carries as 00000001. Closing the panel
    // after ok must add no second answer, so a single frame is expected.
    tap("No such tips any more");
    tap(panel->okButton);
    panels->closePromptPanel();
    EXPECT_EQ(sent(), frames({{1414, "0001 74 00000001 0002 6F6B"}}));

    // The last field "no" leaves out the check box, and the tick is set from code instead. Closing
    // without ok counts as a cancel and sends 00000000 in spite of the tick.
    showCost({"Title", "Spend?", "t", "no"})->setCheckBoxSelected(true);
    EXPECT_THAT(all<CheckBox>(), IsEmpty());
    panels->closePromptPanel();
    EXPECT_EQ(sent(), frames({{1414, "0001 74 00000000 0006 63616E63656C"}}));

    // Closed for another role, the question was the old role's: the new one answers nothing.
    showCost({"Title", "Spend?", "t", "no"});
    // Unlike closePromptPanel, this drops the open question without sending the cancel.
    panels->clearAllPanel();
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_P(Prompts, ANoticeEndsInOneAnswerAndItsLinkFollowsTheCancel) {
    std::string link;
    SmallMessagePanelBase::linkTapped.connect(forever, [&](const std::string& code) { link = code; });
    const auto panel = showNotice("Hello", 1, 101);
    EXPECT_FALSE(panel->cancelButton->visible());
    tap(panel->okButton);
    // The tapped link does two things: linkTapped receives the text after "event:", and the panel
    // answers the server with the same frame id as ok but another word. With the first notice's
    // ok, that makes exactly two frames.
    showNotice("See <a href='event:nowhere'>this</a>", 9);
    EXPECT_FALSE(panel->cancelButton->visible());
    tap("this");
    EXPECT_EQ(link, "nowhere");
    EXPECT_EQ(sent(), frames({{1417, "0001 74 0002 6F6B"}, {1417, "0001 74 0006 63616E63656C"}}));
}

TEST_P(Prompts, ATypedQuantityStaysWithinTheStack) {
    const auto panel = sell(5);
    const auto input = all<InputField>().at(0);
    tap(input);
    // With the caret behind the only digit, backspace empties the field, which then falls back to
    // 1, the smallest quantity.
    input->setSelection(1, 1);
    type("\b");
    EXPECT_EQ(input->text(), "1");
    input->setSelection(0, 1);
    // Replaces the digit with 9, which is brought down to the stack's 5.
    type("9");
    EXPECT_EQ(input->text(), "5");
    input->setSelection(0, 1);
    // The letter is dropped and 3 stays, so the price shown is 3 * 40 = 120, and ok hands 3 to the
    // asker.
    type("x3");
    EXPECT_TRUE(sees("120"));
    tap(panel->okButton);
    EXPECT_EQ(answers, std::vector{3});
}

TEST_P(Prompts, AnInvitationIsDeclinedByCancelButNotByATapAndItsNameIsNoMarkup) {
    const auto invite = [] {
        EscortInvitation::ask({Long(u64(7)), 0, "<b>Al", 30});
        return ScreenProbe::prompt<InfoSurePanelBase>(PanelType::PANEL_INFO_SURE);
    };
    const auto panel = invite();
    EXPECT_TRUE(sees("<b>Al"));
    // A tap on the panel itself closes the question but leaves the invitation unanswered.
    tapAt(panel->localToGlobal({20, 20}));
    EXPECT_FALSE(panel->inShow());
    EXPECT_THAT(sent(), IsEmpty());
    tap(invite()->cancelButton);
    // The sale uses the same panel as the invitation, so cancelling it must not decline the
    // earlier invitation again. Of the steps here just the two invitation buttons send a frame: 0
    // at the end for cancel and 1 for ok.
    tap(sell(1)->cancelButton);
    tap(invite()->okButton);
    EXPECT_EQ(sent(), frames({{5413, "00000000 00000007 00000000"}, {5413, "00000000 00000007 00000001"}}));
}

TEST_P(Prompts, TheAlertOutlastsThePanelManagerAndCallsItsHandlerWhileShown) {
    bool shownInHandler = false;
    Alert* alert = Alert::instance();
    // The handler records whether the alert is still up when it runs. The alert has to call it
    // first and hide afterwards, which the two checks at the end tell apart.
    alert->display("Passed", Alert::OK, {forever, [&] { shownInHandler = alert->inShow(); }});
    panels->clearAllPanel();
    tap(alert->okButton);
    EXPECT_TRUE(shownInHandler);
    EXPECT_FALSE(alert->inShow());
}

TEST_P(Prompts, SixLinesStandAndTheRestWaitAndALongOneStaysOnTheStage) {
    // Seven lines are asked for, one more than may stand at once. The first has 200 letters
    // without a space, so it offers no place between words to break and must still keep within the
    // stage's width.
    for (int i = 1; i <= 7; ++i) PromptInfo::showContent(i == 1 ? std::string(200, 'w') : "line " + std::to_string(i));
    MessageTipPanel::getInstance()->alert("find");
    EXPECT_LE(all<TextField>().at(1)->width(), StageManager::stageWidth());
    wait(1200ms);
    EXPECT_EQ(texts().size(), 6u);
    wait(1s);
    EXPECT_TRUE(sees("line 7"));
    wait(4s);
    EXPECT_THAT(texts(), IsEmpty());
}

// A notice from the server longer than the screen holds keeps the lines that fit between where it stands, below
// those that stand already, and a line's height above the stage's bottom, and ends them with an ellipsis; one that
// fits shows whole.
TEST_P(Prompts, ALongNoticeKeepsTheLinesThatFitOnTheStageAndSaysItGoesOn) {
    // Finds the first text field that starts with the given words; the result is null if there is
    // none or if the field is no CutTip.
    const auto field = [&](const std::string& start) -> CutTip* {
        for (TextField* one : all<TextField>()) {
            if (one->text().starts_with(start)) return dynamic_cast<CutTip*>(one);
        }
        return nullptr;
    };
    // The height of one line, kept free above the stage's bottom: on the phone 32 times the layout
    // scale, made a whole number, and otherwise 16.
    const double lineHeight = GameConfig::isPhone() ? toInt(32 * GameConfig::layoutScale()) : 16;
    // One notice has no spaces and the other has one after each word, so both ways of breaking
    // lines are covered.
    for (const auto& [word, blank] : {std::pair{"商会", ""}, std::pair{"Harbour", " "}}) {
        wait(5s);  // the notices before have gone
        PromptInfo::showContent("first", 2, StageManager::stageWidth());
        std::string notice;
        for (int i = 0; i < 1000; ++i) notice += std::string(word) + blank;
        PromptInfo::showContent(notice, 2, StageManager::stageWidth());
        CutTip* cut = field(word);
        // Asserts instead of expecting, because the checks below dereference both pointers.
        ASSERT_TRUE(cut && field("first")) << word;
        const Rect box = cut->stageBounds();
        EXPECT_GE(box.y, field("first")->stageBounds().bottom()) << word;
        EXPECT_LE(box.bottom(), StageManager::stageHeight() - lineHeight) << word;
        // Guards against cutting too much: the notice still has to fill more than a fifth of the
        // stage's height.
        EXPECT_GT(box.height, StageManager::stageHeight() / 5) << word;
        EXPECT_TRUE(cut->cut()) << word;
        EXPECT_FALSE(cut->overflows()) << "the lines it keeps show whole, with their ellipsis";
        const std::string shown = cut->shownPlainText();
        EXPECT_TRUE(shown.ends_with("\u2026")) << shown.substr(shown.size() - 20);
        // The notice itself stays whole in text(); just the shown text is shorter, even with the
        // ellipsis added.
        EXPECT_LT(shown.size(), notice.size());
        EXPECT_FALSE(field("first")->cut());
        EXPECT_EQ(field("first")->shownPlainText(), "first");
    }
}

// A long notice is cut where a line may end, wherever its room ends: no opening quotation mark is left before the
// ellipsis.
TEST_P(Prompts, ALongNoticeIsCutWhereALineMayEnd) {
    std::string notice;
    for (int i = 0; i < 1000; ++i) notice += "“商会”";
    // Twelve widths, from the full stage down to 33 less in steps of 3, move the place where the
    // room ends, so the cut is tried at different characters of the repeated word and its
    // quotation marks.
    for (int narrower = 0; narrower < 12; ++narrower) {
        wait(5s);  // the notices before have gone
        PromptInfo::showContent(notice, 2, StageManager::stageWidth() - 3 * narrower);
        CutTip* cut = nullptr;
        // Compares with the full notice, since text() keeps it even when fewer lines are shown.
        for (TextField* one : all<TextField>()) cut = one->text() == notice ? dynamic_cast<CutTip*>(one) : cut;
        ASSERT_TRUE(cut && cut->cut()) << narrower;
        const std::string shown = cut->shownPlainText();
        ASSERT_TRUE(shown.ends_with("\u2026")) << narrower;
        EXPECT_FALSE(shown.ends_with("“\u2026")) << narrower;
    }
}

TEST_P(Prompts, ANoticeDuringATutorialIsLost) {
    static std::string heard;
    struct Ticker : INoticeTicker {
        void addInfo(const std::string& markup, int) override { heard += markup; }
        void close() override {}
        void reshow() override {}
    };
    PromptInfo::makeTicker = {forever, [] { return make<Ticker>(); }};
    for (const bool tutorial : {true, false}) {
        // The message sent while this answers true must neither reach the ticker nor be kept for
        // later: after the second message the ticker has heard "kept" and nothing else.
        PromptInfo::tutorialRunning = {forever, [=] { return tutorial; }};
        PromptInfo::showSystemMessage(tutorial ? "lost" : "kept");
    }
    EXPECT_EQ(heard, "kept");
}

struct PromptGallery : testing::TestWithParam<std::tuple<std::string, std::string>> {};
INSTANTIATE_TEST_SUITE_P(, PromptGallery,
                         testing::Combine(testing::Values("android", "ipad"), testing::Values("EN", "CN")));

TEST_P(PromptGallery, EveryPrompt) {
    const auto& [platform, language] = GetParam();
    const std::string suffix = "-" + platform + "-" + language;
    const bool english = language == "EN";
    PromptBench bench(platform, language);
    // Lets the prompt settle, checks that no text is clipped, takes the picture and closes the
    // prompt, so the next one starts without it.
    const auto shoot = [&](const std::string& name) {
        bench.wait(300ms);
        EXPECT_THAT(bench.clippedTexts(), IsEmpty()) << name;
        galleryShot("prompt-" + name + suffix);
        bench.panels->closePromptPanel();
    };
    const std::string question = english ? "Spend <font color='#70fe3e'>20 diamonds</font> to end the cool-down now?"
                                         : "是否花费<font color='#70fe3e'>20钻石</font>立即结束冷却？";
    bench.showCost({english ? "Speed up" : "加速", question, "t", "yes"});
    shoot("cost");
    bench.showNotice(english ? "Lin sent you 99 flowers. <a href='event:1'><u>Thank her</u></a>"
                             : "小林送给你99朵鲜花。<a href='event:1'><u>答谢</u></a>",
                     2, 101);
    shoot("notice");
    bench.sell(5);
    shoot("sell");
    EscortInvitation::ask({Long(u64(7)), 0, english ? "Lin" : "小林", 30});
    shoot("invitation");
    Alert::instance()->display(question);
    shoot("alert");
    // The alert is not closed by the panel manager, so shoot leaves it standing and it has to be
    // hidden before the next picture.
    Alert::instance()->hide();
    for (int id : {337, 380}) PromptInfo::showContent(*LocalManager::getString(id));
    shoot("lines");
    // A notice longer than the screen holds, cut to the lines that fit: those lines stand whole.
    bench.wait(5s);
    std::string notice;
    for (int i = 0; i < 1000; ++i) notice += english ? "Harbour " : "商会";
    PromptInfo::showContent(notice, 2, StageManager::stageWidth());
    // Waits and takes the picture directly, without shoot and its check for clipped texts.
    bench.wait(300ms);
    galleryShot("prompt-long-notice" + suffix);
}

}  // namespace
