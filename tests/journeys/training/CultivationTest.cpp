/*
 * Journeys through a secretary's cultivation screen, run on the phone and the tablet tree.
 * Cultivator walks there by taps as a player would and can push a proposal straight from the
 * server side, while the tests read back the texts on view and the frames sent. settle() drops the
 * frames sent so far, so a check of player.sent() covers just what happened after the last settle
 * or read. Bytes in the expected frames are hex: 1f5 is secretary 501.
 */
#include "Staff.h"
#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/SecretaryCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/secretary/SecretaryInfoBar.h"
#include "view/secretary/SecretarySheet.h"

namespace {

using testing::Contains;
using testing::IsEmpty;

/// At the cultivation of the stand-in's first secretary, number 501.
struct Cultivator : Staff {
    using Staff::Staff;

    void openDetails() {
        tapFunction(player, MainFuncButtonType::SECRETARY);
        settle();
        for (SecretaryBarBase* row : player.all<SecretaryBarBase>()) {
            if (row->index == 0) player.tap(row);
        }
        settle();
    }
    /// The details on view, of whomever they show.
    SecretarySheet* details() {
        // Several sheets can be in the tree at once, so one counts only if it is on stage and
        // shown. Null means that no details are on view, which open() takes as its cue to go there
        // first.
        for (SecretarySheet* sheet : player.all<SecretarySheet>()) {
            if (sheet->onStage() && sheet->shown()) return sheet;
        }
        return nullptr;
    }
    /// Cultivate on her details, which open first unless they are on view.
    void open() {
        if (!details()) openDetails();
        // The sheet is looked up again because openDetails() may just have brought it up; it must
        // be there by now.
        player.tap(details()->trainBtn.get());
        settle();
    }
    // Pushes gains of 25, -2 and 90 for her three abilities without any request before it. It does
    // not settle, so frames sent afterwards stay readable.
    void propose() { player.receive(gc::GC_SECRETARY_DEVELOP_TEMP{secretary(0).id, 25, -2, 90, 0, 0, 1}); }
};

struct Cultivation : testing::TestWithParam<std::string>, Cultivator {
    Cultivation() : Cultivator(GetParam()) {}

    bool phone() const { return GetParam() == "android"; }
    void leave() {
        // The way out differs by tree: the last face's back button on the phone, the last panel's
        // close button on the tablet.
        player.tap((phone() ? player.all<BaseFace>().back()->backBtn : player.all<BasePanel>().back()->closeBtn).get());
    }
};

TEST_P(Cultivation, AProposalIsAskedForByTheModesPlaceAndSaved) {
    openDetails();
    player.tap("Cultivate");
    settle();
    player.tap("Advanced");
    player.tap("Cultivate");
    // The request holds her id and then 2, the place of Advanced among the modes, not a mode id.
    EXPECT_EQ(player.sent(), frames({{2410, "00000000000001f5 00000002"}}));
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_TRUE(player.sees("80+8↑"));

    player.tap("Save");
    // Contains lets other frames go out along with the save, unlike the exact comparison above.
    EXPECT_THAT(player.sent(), Contains(frames({{2412, "00000000000001f5"}}).at(0)));
    EXPECT_TRUE(player.sees("80+8"));
    EXPECT_TRUE(player.sees("Affects ATK"));
    // Saving must also leave no pending proposal for her in the model.
    EXPECT_FALSE(model().getSecretaryProportion(secretary(0).id));
}

TEST_P(Cultivation, AProposalOutlastsTheScreenUntilItIsCancelled) {
    open();
    propose();
    leave();
    // Leaving itself sends 9801. This has to be read before the next open(), whose settle() would
    // drop it.
    EXPECT_THAT(player.sentIds(), Contains(9801));
    EXPECT_TRUE(phone() ? FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_SECRETARY_INFO
                        : PanelManager::getInstance()->currentShowPanelType() == PanelType::PANEL_SECRETARY);

    // The details are on view again after leave(), so open() only taps their train button. No new
    // proposal is pushed: what shows now was kept from before.
    open();
    // Each line is the present value plus the proposed change: a gain of 25 points up, -2 keeps
    // its sign behind the plus and points down, and 90 reaches the limit, so it reads Full and has
    // no arrow.
    for (const char* line : {"80+25↑", "68+-2↓", "92+90(Full)"}) EXPECT_TRUE(player.sees(line)) << line;
    EXPECT_FALSE(player.sees("(Full)↑"));
    player.tap("Cancel");
    // Cancelling is settled on the client: open() emptied the list, and the tap adds nothing to
    // it.
    EXPECT_THAT(player.sent(), IsEmpty());
    leave();
    open();
    EXPECT_FALSE(player.sees("Save"));
}

TEST_P(Cultivation, ShowsTheFirstFourModesAndAsksNothingWithoutASecretary) {
    // Goes to the screen directly, so no secretary is handed to it. The cast to void lets both
    // arms of the conditional have the same type.
    phone() ? Doors::open(FaceType::FACE_SECRETARY_TRAIN, {.move = Opening::Move::SlideOn})
            : void(Doors::open(PanelType::PANEL_SECRETARY_TRAIN));
    settle();
    player.tap("Cultivate");
    EXPECT_THAT(player.sent(), IsEmpty());

    phone() ? Doors::home(Opening::Move::SlideBack) : leave();
    settle();
    open();
    // Five modes arrive but only four are shown; the fifth is left out without harm to the others.
    player.receive(gc::GC_SECRETARY_CAN_DEVELOP{
        secretary(0).id, {{1, "Mode1"}, {2, "Mode2"}, {3, "Mode3"}, {4, "Mode4"}, {5, "Mode5"}}});
    EXPECT_TRUE(player.sees("Mode4"));
    EXPECT_FALSE(player.sees("Mode5"));
    // A second list replaces the first entirely, so Mode2 must vanish. Its one mode costs 500,
    // read out as gold.
    player.receive(gc::GC_SECRETARY_CAN_DEVELOP{secretary(0).id, {{1, "Only", 2, 500}}});
    EXPECT_THAT(player.texts(), testing::Contains("Cost 500 Gold"));
    EXPECT_FALSE(player.sees("Mode2"));
}

TEST_P(Cultivation, TheDetailsAlsoLeadToTheExam) {
    openDetails();
    phone() ? player.tap("Exam") : player.tap(player.named("nextTitle"));
    settle();
    player.tap("Exam");
    // Examinee 501, assistant 502 (1f6) and order 1, which is what the exam window offers before
    // anything is changed.
    EXPECT_EQ(player.sent(), frames({{2413, "00000000000001f5 00000000000001f6 00000001"}}));
}

TEST_P(Cultivation, TheNameStandsBoldInItsQualitysColourWithNoGlow) {
    open();
    const SecretaryData& shown = secretary(0);
    const TextField* name = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        // Her name can stand in several fields; of those on stage the last one found is checked.
        if (field->text() == shown.name && field->onStage()) name = field;
    }
    ASSERT_TRUE(name) << shown.name;
    EXPECT_TRUE(name->formatAt(0).bold);
    EXPECT_TRUE(name->filters().empty());
    // Nature counts from 1 and levelColor from 0, so a nature of 3 takes levelColor(2).
    EXPECT_EQ(name->formatAt(0).color, ColorUtil::levelColor(shown.nature - 1));
}

/// Cultivate, Save and Cancel are the usual button with its own label: the tablet's is 76 wide.
TEST_P(Cultivation, TheButtonsAreTheUsualButton) {
    // A failed ASSERT_TRUE leaves only this lambda, so the labels after it are still checked.
    const auto expectUsual = [&](const std::string& label) {
        const Button* button = nullptr;
        for (const Button* one : player.all<Button>()) {
            if (one->onStage() && one->visible() && one->label() == label) button = one;
        }
        ASSERT_TRUE(button && button->getLabel()) << label;
        EXPECT_EQ(button->skinKey(), phone() ? "button" : "") << label;
        if (!phone()) EXPECT_EQ(button->skin()->width(), 76) << label;
        const TextFormat& format = button->getLabel()->formatAt(0);
        EXPECT_EQ(format.color, ColorUtil::DefaultButtonTextColor) << label;
        EXPECT_EQ(format.size, phone() ? 24 : 16) << label;
        // Letters may be shrunk to fit the button, but to no less than 0.82 of their size.
        EXPECT_GE(button->getLabel()->letterScale(), 0.82) << label;
    };
    open();
    expectUsual(tr(215));  // Cultivate
    // Save and Cancel are looked for only once a proposal is there to decide on.
    propose();
    expectUsual(tr(16));  // Save
    expectUsual(tr("qu_xiao"));
}

INSTANTIATE_TEST_SUITE_P(, Cultivation, bothTrees);

// Takes a platform and a language together, so the shots are made for each pairing in
// bothTreesAndLanguages.
struct CultivationGallery : testing::TestWithParam<TreeAndLanguage>, Cultivator {
    CultivationGallery() : Cultivator(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(CultivationGallery, Screen) {
    open();
    shoot("secretary-cultivation");
    propose();
    shoot("secretary-cultivation-proposal");
}

INSTANTIATE_TEST_SUITE_P(, CultivationGallery, bothTreesAndLanguages);

}  // namespace
