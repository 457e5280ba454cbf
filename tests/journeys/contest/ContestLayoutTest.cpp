#include <algorithm>
#include <optional>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/FitLine.h"
#include "components/Names.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/FrameList.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/StandInServer.h"
#include "support/game/Glows.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/links/ChatManager.h"
#include "view/contest/CEOBattleAssetsRankPanel.h"
#include "view/contest/CEOBattleDoBetPanel.h"
#include "view/contest/CEOBattleFace.h"
#include "view/contest/CEOBattleHaiXuanMyRecordPanel.h"
#include "view/contest/CEOBattleLine.h"
#include "view/contest/CEOBattleMyBetPanel.h"
#include "view/contest/CEOBattleName.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/CEOBattleOperation.h"
#include "view/contest/CEOBattlePromotionInfo.h"
#include "view/contest/CEOBattleRecordPanel.h"
#include "view/contest/CEOBattleRigistrationPanel.h"
#include "view/contest/ContestTexts.h"
#include "view/contest/WebCEOBattleAvatar.h"

namespace {

using namespace CEOBattleModel;
using testing::IsEmpty;

constexpr auto phase = 61s;  // of the stand-in's contest, after registering

/// Which of a text's UTF-16 units are blanks, whose boxes may reach past the glyphs to the end of a line.
std::vector<bool> blanks(const TextField* field) {
    std::vector<bool> found;
    const std::string text = field->text();
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view one = std::string_view(text).substr(at, bytes);
        const bool blank = one == " " || one == "\n" || one == "\u3000";
        found.insert(found.end(), bytes == 4 ? 2 : 1, blank);
        at += bytes;
    }
    return found;
}

/// Where a stretch of a text's glyphs lies on the stage, on every line, without the blank of its box.
Rect glyphs(const TextField* field, int from, int to) {
    const std::vector<bool> blank = blanks(field);
    Rect found;
    for (int i = from; i < to; ++i) {
        if (std::size_t(i) < blank.size() && blank[std::size_t(i)]) continue;
        found = found.united(field->worldMatrix().mapRect(field->rangeBounds(i, i + 1)));
    }
    return found;
}
Rect glyphs(const TextField* field) { return glyphs(field, 0, field->length()); }

/// The visible texts of a screen that one of its effects overlaps, in front or behind, on any of their lines.
std::vector<std::string> textsUnderEffects(const Player& player, const Sprite* screen) {
    std::vector<std::string> found;
    for (const Effect* effect : player.all<Effect>()) {
        if (!screen->contains(effect)) continue;
        for (const TextField* field : player.all<TextField>()) {
            if (screen->contains(field) && field->length() > 0 && glyphs(field).intersects(effect->stageBounds()))
                found.push_back(field->text());
        }
    }
    return found;
}

/// Those of the visible texts whose glyphs come nearer than `margin` to an edge of the box, all on the stage.
std::vector<std::string> textsNearTheEdge(const std::vector<const TextField*>& fields, Rect box, Size margin) {
    std::vector<std::string> found;
    const Rect inside = box.inflated(-margin.width, -margin.height);
    for (const TextField* field : fields) {
        if (!field->shown() || field->length() == 0) continue;
        const Rect shown = glyphs(field);
        if (shown.x < inside.x || shown.y < inside.y || shown.right() > inside.right() ||
            shown.bottom() > inside.bottom())
            found.push_back(field->text());
    }
    return found;
}

/// The bracket lines that are drawn within `margin` of a glyph of the text: their strokes, not their boxes.
std::vector<int> linesTouching(const CEOBattleFaceBase& face, const TextField* field, double margin) {
    std::vector<int> found;
    for (int k = 2; k <= 31; ++k) {
        CEOBattleLine* line = face.line(k);
        if (!line->shown() || (!GameConfig::isPhone() && ContestTexts::getLineAlpha(line->colorType()) == 0)) continue;
        const Rect reach = line->stageBounds().inflated(margin, margin);
        bool touches = false;
        for (int i = 0; i < field->length() && !touches; ++i) {
            const Rect glyph = glyphs(field, i, i + 1).inflated(margin, margin);
            if (glyph.empty() || !glyph.intersects(reach)) continue;
            for (double x = glyph.x; x <= glyph.right() && !touches; x += 0.5) {
                for (double y = glyph.y; y <= glyph.bottom() && !touches; y += 0.5)
                    touches = line->graphics().hits(line->globalToLocal({x, y}));
            }
        }
        if (touches) found.push_back(k);
    }
    return found;
}

/// The amounts of a text whose unit a wrapping line has put on another line than the amount's figures.
std::vector<std::string> unitsApart(const TextField* field) {
    const std::string unit = tr(10136), text = field->text();  // Gold
    const auto units = [&](std::size_t end) {
        int count = 0;
        for (std::size_t at = 0; at < end; ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if ((byte & 0xC0) != 0x80) count += byte >= 0xF0 ? 2 : 1;
        }
        return count;
    };
    std::vector<std::string> found;
    for (std::size_t at = text.find(unit); at != std::string::npos; at = text.find(unit, at + unit.size())) {
        std::size_t figure = at;  // the amount's last sign, before any blank or joiner
        do {
            do --figure;
            while (figure > 0 && (static_cast<unsigned char>(text[figure]) & 0xC0) == 0x80);
        } while (figure > 0 && (text[figure] == ' ' || text.compare(figure, 2, "\u00A0") == 0 ||
                                text.compare(figure, 3, "\u2060") == 0));
        const Rect last = glyphs(field, units(figure), units(figure) + 1),
                   first = glyphs(field, units(at), units(at) + 1);
        if (std::abs(last.center().y - first.center().y) > first.height / 2)
            found.push_back(text.substr(figure, at + unit.size() - figure));
    }
    return found;
}

/// Whether `lower` is drawn before `upper`, from the bottom of the tree to its top.
bool drawnBelow(const Player& player, const Node* lower, const Node* upper) {
    const auto nodes = player.all<Node>();
    const auto at = [&](const Node* node) { return std::ranges::find(nodes, node) - nodes.begin(); };
    return at(lower) < at(upper);
}

/// The contest's screens with the stand-in's long names, and with amounts as long as the wire holds.
class ContestLayout : public testing::TestWithParam<TreeAndLanguage> {
protected:
    /// Registers, and waits for the phase: 2 the quarter-finals, 3 the semi-finals ended; then opens the main screen
    /// by the HUD's button.
    void reach(int phases) {
        tapFunction(player, MainFuncButtonType::CEO_BATTLE);
        player.wait(500ms);
        player.tap(window<CEOBattleRigistrationPanelBase>()->regBtn.get());
        player.wait(300ms);
        closeWindow();
        player.wait(phase * (phases - 1));
        tapFunction(player, MainFuncButtonType::CEO_BATTLE);
        player.wait(500ms);
    }
    void closeWindow() {
        const auto shown = player.all<BasePanel>();
        ASSERT_FALSE(shown.empty());
        player.tap(shown.back()->closeBtn.get());
        player.wait(200ms);
    }
    CEOBattleFaceBase& face() { return *player.all<CEOBattleFaceBase>().at(0); }
    template <class Window>
    Window* window() {
        const auto shown = player.all<Window>();
        return shown.empty() ? nullptr : shown.back();
    }
    /// The glow around the tablet's cup.
    const Effect* glow() {
        for (const Effect* effect : player.all<Effect>()) {
            if (face().contains(effect)) return effect;
        }
        return nullptr;
    }

    Player player = [] {
        Player entered = std::apply(enterGame, GetParam());
        openFunction(entered, MainFuncButtonType::CEO_BATTLE);
        return entered;
    }();
};
INSTANTIATE_TEST_SUITE_P(, ContestLayout, bothTreesAndLanguages);

/// The rays play over the face, at their frames' own size, from the point (505, 318) in the middle of the trophy: over
/// the trophy, the finalists and Champion Bet. Frame after frame they leave the trophy's picture and the letters of
/// every text of the face clear, the finalists' long names and the bet summary among them.
TEST_P(ContestLayout, TheCupsGlowPlaysOverTheFaceAndHidesNothing) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone's cup does not glow";
    reach(3);
    ASSERT_TRUE(face().buttons().championBet->visible());
    const Effect* rays = glow();
    ASSERT_TRUE(rays);
    const auto frames = CommonEffectPngResource::getEffect("ceoBattleGuanjunEffect");
    ASSERT_TRUE(frames);
    EXPECT_EQ(rays->parent(), &face()) << "over the face";
    const SourceData& shown = frames->frames.at(std::size_t(rays->frame()));
    EXPECT_EQ(rays->position(), (Point{505 + shown.x, 318 + shown.y}));
    EXPECT_EQ(rays->scaleX(), 1);
    EXPECT_EQ(rays->scaleY(), 1);
    EXPECT_TRUE(drawnBelow(player, face().cup(), rays)) << "over the trophy";
    for (const bool left : {true, false}) {
        const WebCEOBattleAvatar* finalist = face().half(left)->battleAvatar();
        ASSERT_TRUE(finalist->shown());
        EXPECT_TRUE(drawnBelow(player, finalist, rays)) << (left ? "left" : "right");
    }
    EXPECT_TRUE(drawnBelow(player, face().buttons().championBet, rays));
    const auto nothingHidden = [&] {
        EXPECT_EQ(pictureUnderFrames(*rays, *frames, *face().cup()), 0) << "the trophy";
        for (const TextField* field : player.all<TextField>()) {
            if (face().contains(field) && field->shown() && field->length() > 0)
                EXPECT_EQ(pointsUnderFrames(*rays, *frames, glyphs(field)), 0) << field->text();
        }
    };
    nothingHidden();

    const std::string name = "Bartholomew Kingsley";
    for (auto& entrant : edit(ModelWriter()).mainPanelData.userListStage2) {
        if (entrant.winnerUUId == nodeData.at(1).winnerUUId || entrant.winnerUUId == nodeData.at(2).winnerUUId)
            entrant.userName = name;  // the finalists
    }
    face().setFaceData();
    player.tap(face().buttons().championBet);
    player.wait(300ms);
    player.tap(window<CEOBattleDoBetPanelBase>()->submit());
    player.wait(500ms);
    ASSERT_TRUE(face().betSummary()->visible());
    rays = glow();
    ASSERT_TRUE(rays);
    nothingHidden();
}

/// An entrant's name stands in its place at no less than `readableScale` of its size, clear of the bracket's lines: on
/// the phone a server's prefix stands over the rest of the name, which begins with its "." on the line under it, the
/// label raised to y = -9; a long name, with a prefix or without, wraps between its words; the tablet writes every
/// name on one line.
TEST_P(ContestLayout, ABracketsNamesHoldTheirPlaceWithTheServersPrefixOverThem) {
    reach(2);
    const bool phone = GameConfig::isPhone();
    const std::string longName = player.server().text("Bartholomew Kingsley", "巴塞洛缪金斯利先生");
    for (const std::string& name : {std::string("S2.Ember"), "S2." + longName, longName, "S12." + longName}) {
        for (auto& entrant : edit(ModelWriter()).mainPanelData.userListStage2)
            if (entrant.winnerUUId == nodeData.at(16).winnerUUId) entrant.userName = name;  // node 17
        face().setFaceData();
        const auto* place = dynamic_cast<CEOBattleName*>(face().node(17));
        ASSERT_TRUE(place && place->shown()) << name;
        const TextField* field = place->label()->field();
        EXPECT_FALSE(field->overflows()) << name;
        EXPECT_GE(field->letterScale() * field->scaleX(), readableScale - 0.001) << name;
        const Rect box = field->stageBounds().inflated(1, 1), ink = glyphs(field);
        EXPECT_TRUE(ink.x >= box.x && ink.right() <= box.right()) << name;
        EXPECT_THAT(linesTouching(face(), field, 1), IsEmpty()) << name;
        const auto dot = name.find('.');
        if (!phone) {
            EXPECT_EQ(field->numLines(), 1) << name;
            continue;
        }
        EXPECT_EQ(place->label()->y(), dot == std::string::npos ? 2 : -9) << name;
        if (dot == std::string::npos) continue;
        const std::string shown = field->text();
        EXPECT_EQ(shown.substr(0, shown.find('\n')), name.substr(0, dot)) << "the prefix alone on the first line";
        EXPECT_EQ(shown.substr(shown.find('\n') + 1, 1), ".") << name;
    }
}

/// The summary of a champion bet stands between the bracket's lines and buttons, on both trees.
TEST_P(ContestLayout, TheBetSummaryTouchesNoLineNorButton) {
    reach(3);
    player.tap(face().buttons().championBet);
    player.wait(300ms);
    player.tap(window<CEOBattleDoBetPanelBase>()->submit());
    player.wait(500ms);
    ASSERT_TRUE(face().betSummary()->visible());
    EXPECT_THAT(linesTouching(face(), face().betSummary(), 2), IsEmpty()) << face().betSummary()->text();
    for (int k = 2; k < 16; ++k) {
        const auto* node = dynamic_cast<const Node*>(face().node(k));
        if (node->shown()) EXPECT_FALSE(node->stageBounds().intersects(glyphs(face().betSummary()))) << "node " << k;
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The summary of a champion bet reads as a name does: its letters no smaller than `readableScale` of their size and
/// never narrowed, inside its box; a name too long for it gives way in its middle, never the sentence's own words.
TEST_P(ContestLayout, TheBetSummaryCutsALongNameRatherThanItsLetters) {
    reach(3);
    player.tap(face().buttons().championBet);
    player.wait(300ms);
    player.tap(window<CEOBattleDoBetPanelBase>()->submit());
    player.wait(500ms);
    const struct {
        std::string name, start, end;  // of a long one, as it shows
    } bets[] = {
        {"Ann"},
        {"Abcdefghijklmnopqrst", "Abc", "rst"},
        {"欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙", "欧", "孙"},
        {"👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿", "👍🏻", "👍🏿"},
        {"Zoe\u0308 Rene\u0301e He\u0301le\u0300ne No\u0308el", "Zoe\u0308", "l"},
    };
    for (const auto& bet : bets) {
        gc::GC_OPEN_CEOWAR_PANEL state = mainPanelData;  // the state again, as the server tells it
        state.betUserName = bet.name;
        player.receive(state);
        player.wait(300ms);
        const TextField* summary = face().betSummary();
        ASSERT_TRUE(summary->visible());
        const std::string shown = summary->text(), whole = ContestTexts::getBetInfoStr();
        ASSERT_THAT(whole, testing::HasSubstr(bet.name));
        EXPECT_FALSE(summary->overflows()) << shown;
        EXPECT_GE(summary->letterScale() * summary->scaleX(), readableScale) << shown;
        const Rect box = summary->stageBounds().inflated(0.5, 0.5), ink = glyphs(summary);
        EXPECT_TRUE(ink.x >= box.x && ink.y >= box.y && ink.right() <= box.right() && ink.bottom() <= box.bottom())
            << shown;
        const std::string lead = tr(10148) + "【", stake = whole.substr(whole.find("】"));  // Bet successfully on
        if (bet.start.empty()) {
            EXPECT_EQ(shown, whole);
        } else if (shown != whole) {  // the phone's box holds some whole
            EXPECT_THAT(shown, testing::AllOf(testing::StartsWith(lead + bet.start), testing::HasSubstr("…"),
                                              testing::EndsWith(bet.end + stake)));
        }
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The chosen card's sparkle circles its head, and every card keeps its texts off its edge.
TEST_P(ContestLayout, TheBetCardsShowTheirTextsWhole) {
    reach(2);
    player.tap(dynamic_cast<CEOBattleOperation*>(face().node(4))->button());
    player.wait(300ms);
    auto* bet = window<CEOBattleDoBetPanelBase>();
    ASSERT_TRUE(bet);
    ASSERT_TRUE(bet->card(0)->getSelected());
    player.wait(300ms);  // the sparkle's frames
    EXPECT_THAT(textsUnderEffects(player, bet), IsEmpty());
    for (int i = 0; i < 2; ++i) {
        const auto* card = bet->card(i);
        std::vector<const TextField*> texts;
        for (const TextField* field : player.all<TextField>()) {
            if (card->contains(field)) texts.push_back(field);
        }
        const Rect ground = card->childAt(0)->stageBounds();  // its first child
        const double margin = GameConfig::isPhone() ? 8 : 4;
        EXPECT_THAT(textsNearTheEdge(texts, ground, {margin, margin}), IsEmpty()) << "card " << i;
    }
}

/// A wrapping line keeps every amount with its unit: the rows and the summary of bets of ten digits on a name of
/// twenty letters, and the summary of such a champion bet.
TEST_P(ContestLayout, EveryAmountKeepsItsUnitOnItsLine) {
    reach(3);
    player.tap(face().buttons().championBet);
    player.wait(300ms);
    player.tap(window<CEOBattleDoBetPanelBase>()->submit());
    player.wait(500ms);
    const Long most(u64(9'999'999'999));
    const std::string name = "Bartholomew Kingsley";
    edit(ModelWriter()).mainPanelData.betUserName = name;
    edit(ModelWriter()).mainPanelData.betPriceNum = most;
    face().setFaceData();
    player.wait(300ms);
    ASSERT_TRUE(face().betSummary()->visible());
    ASSERT_THAT(face().betSummary()->text(), testing::HasSubstr("【" + name.substr(0, 3))) << "a long name is cut";
    EXPECT_THAT(unitsApart(face().betSummary()), IsEmpty()) << face().betSummary()->text();
    // Its last line stands clear of the bracket's lower edge, and of the lines and buttons around it.
    const double clearance = 8 * GameConfig::layoutScale();
    EXPECT_LT(glyphs(face().betSummary()).bottom() + clearance, face().bracketGround()->stageBounds().bottom());
    EXPECT_THAT(linesTouching(face(), face().betSummary(), 2), IsEmpty()) << face().betSummary()->text();
    for (int k = 2; k < 16; ++k) {
        const auto* node = dynamic_cast<const Node*>(face().node(k));
        if (node->shown()) EXPECT_FALSE(node->stageBounds().intersects(glyphs(face().betSummary()))) << "node " << k;
    }

    gc::GC_CEOWAR_MY_BET bets{.betCount = 4, .totalBet = most, .totalResult = most, .resultStatus = 1};
    for (int bet = 0; bet < 4; ++bet)
        bets.bets.push_back({1 + bet % 2, 8 >> bet, Long(u64(2003)), name, most, most, bet % 2});
    player.server().replace(MessageType::CG_CEOWAR_MY_BET, [&](Request&) { player.server().push(bets); });
    player.tap(face().buttons().myBet);
    player.wait(300ms);
    const auto* myBets = window<CEOBattleMyBetPanelBase>();
    ASSERT_TRUE(myBets);
    ASSERT_EQ(myBets->itemList()->count(), 4);
    for (const int row : {0, 1, 2, 3})
        EXPECT_THAT(unitsApart(myBets->itemList()->row(row)->detail()), IsEmpty()) << "row " << row;
    EXPECT_THAT(unitsApart(myBets->infoTxt()), IsEmpty()) << myBets->infoTxt()->text();
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// My Bet stands as its table gives it on each tree: the letters of the rows and of the summary, the rows' step, the
/// details' place and width, the separators, the summary's width and the two boxes.
TEST_P(ContestLayout, MyBetsStandAsTheirTableGives) {
    struct Table {
        double size, step, detailX, detailWidth, ruleLength, summaryWidth;
        std::optional<double> ruleY;  // under each row; the tablet's lie between the rows
        Size listBox, summaryBox;
    };
    const Table phone{24, 65, 140, 320, 460, 480, 58, {480, 246}, {480, 96}};
    const Table tablet{13, 46, 84, 200, 288, 292, std::nullopt, {300, 198}, {300, 58}};
    const Table& table = GameConfig::isPhone() ? phone : tablet;
    reach(2);
    gc::GC_CEOWAR_MY_BET bets{.betCount = 4, .totalBet = Long(4000), .totalResult = Long(500), .resultStatus = 1};
    for (int bet = 0; bet < 4; ++bet)
        bets.bets.push_back({1, 8 >> bet, Long(u64(2003)), "Alex", Long(1000), Long(500), 1});
    player.server().replace(MessageType::CG_CEOWAR_MY_BET, [&](Request&) { player.server().push(bets); });
    player.tap(face().buttons().myBet);
    player.wait(300ms);
    const auto* myBets = window<CEOBattleMyBetPanelBase>();
    ASSERT_TRUE(myBets);
    const auto& rows = *myBets->itemList();
    ASSERT_EQ(rows.count(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto* row = rows.row(i);
        ASSERT_TRUE(row) << "row " << i;
        EXPECT_EQ(row->detail()->defaultFormat().size, table.size) << "row " << i;
        EXPECT_EQ(row->detail()->defaultFormat().leading, 4);
        EXPECT_EQ(row->detail()->x(), table.detailX);
        EXPECT_EQ(row->detail()->width(), table.detailWidth);
        if (i > 0) EXPECT_EQ(row->y() - rows.row(i - 1)->y(), table.step) << "row " << i;
        if (!row->rule()->visible()) continue;
        EXPECT_NEAR(row->rule()->localBounds().width, table.ruleLength, 1) << "row " << i;  // and its pixel's width
        if (table.ruleY) EXPECT_EQ(row->rule()->y(), *table.ruleY) << "row " << i;
        EXPECT_LT(row->rule()->y(), table.step) << "between the rows";
    }
    EXPECT_EQ(myBets->infoTxt()->defaultFormat().size, GameConfig::isPhone() ? 24 : 13);
    EXPECT_EQ(myBets->infoTxt()->width(), table.summaryWidth);
    EXPECT_EQ(myBets->listBox()->width(), table.listBox.width);
    EXPECT_EQ(myBets->listBox()->height(), table.listBox.height);
    EXPECT_EQ(myBets->summaryBox()->width(), table.summaryBox.width);
    EXPECT_EQ(myBets->summaryBox()->height(), table.summaryBox.height);
}

/// Four bets on a name of twenty letters with amounts of ten digits: each row keeps within its separators and the
/// summary keeps a margin inside its box.
TEST_P(ContestLayout, MyBetsRowsAndSummaryKeepToTheirPlaces) {
    reach(2);
    const Long most(u64(9'999'999'999));
    gc::GC_CEOWAR_MY_BET bets{.betCount = 4, .totalBet = most, .totalResult = most, .resultStatus = 1};
    for (int bet = 0; bet < 4; ++bet)
        bets.bets.push_back({1 + bet % 2, 8 >> bet, Long(u64(2003)), "Bartholomew Kingsley", most, most, bet % 2});
    bets.bets.back().result = {};  // waiting for its result
    player.server().replace(MessageType::CG_CEOWAR_MY_BET, [&](Request&) { player.server().push(bets); });
    player.tap(face().buttons().myBet);
    player.wait(300ms);
    auto* myBets = window<CEOBattleMyBetPanelBase>();
    ASSERT_TRUE(myBets);
    ASSERT_EQ(myBets->itemList()->count(), 4);
    constexpr double clearance = 2;
    for (int i = 0; i < 4; ++i) {
        const auto* row = myBets->itemList()->row(i);
        const Rect detail = glyphs(row->detail());
        if (row->rule()->visible()) {
            EXPECT_LT(detail.bottom() + clearance, row->rule()->stageBounds().y) << "row " << i;
        }
        if (i > 0) {
            EXPECT_GT(detail.y, myBets->itemList()->row(i - 1)->rule()->stageBounds().bottom() + clearance)
                << "row " << i;
        }
    }
    const Size margin{GameConfig::isPhone() ? 12.0 : 8.0, 2};  // three lines in the box that holds them
    EXPECT_THAT(textsNearTheEdge({myBets->infoTxt()}, myBets->summaryBox()->stageBounds(), margin), IsEmpty());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// A list of bets that runs longer than its view marks that more lie below it until it is dragged to its last: the
/// phone's, which shows about three, with four bets; the tablet's, which holds four bets of short names whole, with
/// four whose details take three lines. Two bets show no mark.
TEST_P(ContestLayout, MyBetsMarkThatMoreLieBelow) {
    reach(2);
    const auto open = [&](int count, const std::string& name) {
        gc::GC_CEOWAR_MY_BET bets{.betCount = count, .totalBet = Long(10), .totalResult = Long(10), .resultStatus = 1};
        for (int bet = 0; bet < count; ++bet)
            bets.bets.push_back({1, 8 >> bet, Long(u64(2003)), name, Long(10), Long(10), 1});
        player.server().replace(MessageType::CG_CEOWAR_MY_BET,
                                [&player = player, bets](Request&) { player.server().push(bets); });
        player.tap(face().buttons().myBet);
        player.wait(300ms);
        return window<CEOBattleMyBetPanelBase>();
    };
    const std::string longName = "Bartholomew Kingsley";
    auto* myBets = open(2, longName);
    ASSERT_TRUE(myBets);
    ASSERT_TRUE(myBets->moreMark());
    EXPECT_FALSE(myBets->moreMark()->visible()) << "two bets";
    if (!GameConfig::isPhone()) {
        closeWindow();
        myBets = open(4, "Alex");
        EXPECT_FALSE(myBets->moreMark()->visible()) << "four bets of a short name";
        const Rect box = myBets->itemList()->stageBounds();
        EXPECT_LE(glyphs(myBets->itemList()->row(3)->detail()).bottom(), box.bottom()) << "the fourth shows whole";
    }
    closeWindow();
    myBets = open(4, longName);
    EXPECT_TRUE(myBets->moreMark()->shown()) << "four bets";
    const Rect view = myBets->itemList()->scroller()->stageBounds();
    EXPECT_THAT(textsNearTheEdge({myBets->itemList()->row(0)->detail()}, view, {0, 0}), IsEmpty());
    EXPECT_FALSE(myBets->moreMark()->stageBounds().intersects(view)) << "under the rows, not over them";
    for (int drag = 0; drag < 2; ++drag) {
        player.swipe(view.center() + Point{0, view.height / 3}, view.center() - Point{0, view.height / 3}, 600ms);
        player.wait(3s);
    }
    EXPECT_FALSE(myBets->moreMark()->visible()) << "dragged to the last";
    const Rect last = glyphs(myBets->itemList()->row(3)->detail());
    EXPECT_LE(last.bottom(), view.bottom()) << "the fourth bet shows whole";
}

/// The main screen, as the HUD's button opens it in the quarter-finals, stands as its table gives on each tree: the two
/// halves of the bracket and the description's letters, width and look, which holds the server's sentence on whole
/// words at no less than a name's letters; the lowest entrants' names keep on the bracket's ground, the description
/// below it. The iPad's face, stretched over the stage, takes the chat at its place at the stage's scale.
TEST_P(ContestLayout, TheMainScreenStandsAsItsTableGives) {
    struct Table {
        Point left, right;
        double descriptionSize, descriptionWidth;
        std::optional<Point> chat;
    };
    const Table phone{{34, 270}, {495, 270}, 24, 372, {}};
    const Table web{{57, 154}, {842, 154}, 13, 268, {}};
    const Table ipad{{57, 154}, {842, 154}, 13, 268, Point{12, 153}};
    const Table& table = GameConfig::isPhone() ? phone : GameConfig::isIpad() ? ipad : web;
    reach(2);
    EXPECT_EQ(face().half(true)->position(), table.left);
    EXPECT_EQ(face().half(false)->position(), table.right);
    if (table.chat) {
        const auto* chat = dynamic_cast<const Node*>(ChatManager::getInstance()->chatPanel.get());
        ASSERT_TRUE(chat);
        EXPECT_EQ(chat->parent(), &face());
        EXPECT_EQ(chat->position(), *table.chat);
    }
    const TextField* description = face().description();
    ASSERT_GT(description->length(), 0);
    const TextFormat& look = description->defaultFormat();
    EXPECT_EQ(look.size, table.descriptionSize);
    EXPECT_EQ(look.color, 0xFFFFFFu);
    EXPECT_TRUE(look.bold);
    EXPECT_EQ(look.align, Align::Center);
    EXPECT_EQ(description->width(), table.descriptionWidth);
    EXPECT_FALSE(description->overflows()) << description->text();
    EXPECT_GE(description->letterScale(), readableScale) << description->text();
    const Rect ground = face().bracketGround()->stageBounds();
    for (int k = 16; k <= 31; ++k) {
        const auto* name = dynamic_cast<const CEOBattleName*>(face().node(k));
        ASSERT_TRUE(name) << k;
        const Rect shown = glyphs(name->label()->field());
        EXPECT_TRUE(shown.y >= ground.y && shown.bottom() <= ground.bottom()) << "node " << k << " on the ground";
    }
    if (GameConfig::isPhone()) EXPECT_GE(glyphs(description).y, ground.bottom()) << "under the bracket's ground";
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The buttons of the main screen stand at their places with labels of size 16 (24 on the phone) in white, each whole
/// on its button and no button over the next; their letters are no smaller than a name's may be, but for "Match
/// Record", for which the places leave too little room: the tablet's buttons take all of it.
TEST_P(ContestLayout, TheButtonBarsLabelsReadWholeAtTheirPlaces) {
    struct Place {
        int textId;
        Point phone, tablet;
    };
    const Place places[] = {{10001, {53, 148}, {615, 524}},
                            {10002, {190, 148}, {710, 524}},
                            {10003, {328, 148}, {805, 524}},
                            {10004, {465, 148}, {900, 524}}};
    reach(2);
    std::vector<const Button*> bar;
    for (const Place& place : places) {
        const Button* button = nullptr;
        const Point at = GameConfig::isPhone() ? place.phone : place.tablet;
        for (const Button* shown : player.all<Button>())
            if (shown->parent() == &face() && shown->position() == at) button = shown;
        ASSERT_NE(button, nullptr) << tr(place.textId);
        std::string shownWord = button->label(), word = tr(place.textId);
        std::erase(shownWord, ' ');  // two Chinese characters stand apart
        std::erase(word, ' ');
        EXPECT_EQ(shownWord, word);
        const TextField* label = button->getLabel();
        EXPECT_EQ(label->defaultFormat().size, GameConfig::isPhone() ? 24 : 16) << button->label();
        EXPECT_EQ(label->defaultFormat().color, 0xFFFFFFu) << button->label();
        EXPECT_FALSE(label->overflows()) << button->label();
        const double smallest = place.textId != 10003 ? readableScale : GameConfig::isPhone() ? 0.7 : 0.76;
        EXPECT_GE(label->letterScale() * label->scaleX(), smallest) << button->label();
        const Rect shown = glyphs(label), ground = button->stageBounds();
        EXPECT_TRUE(shown.x >= ground.x && shown.right() <= ground.right()) << button->label() << " on its button";
        for (const Button* other : bar) EXPECT_FALSE(button->hitTestNode(other)) << button->label();
        bar.push_back(button);
    }
}

/// The Price Rank, as its button on the main screen opens it, stands as its table gives on each tree: the rank's,
/// the name's and the price's columns and the rows' letters; a price of ten digits keeps to its column whole, its
/// letters no smaller than a name's may be.
TEST_P(ContestLayout, ThePriceRankStandsAsItsTableGives) {
    struct Table {
        double rankWidth, nameX, nameWidth, priceX, priceWidth, size;
    };
    const Table phone{40, 40, 156, 200, 100, 24};
    const Table tablet{25, 25, 90, 165, 80, 13};
    const Table& table = GameConfig::isPhone() ? phone : tablet;
    player.server().replace(MessageType::CG_CEOWAR_PRICE_RANK, [&](Request&) {
        gc::GC_CEOWAR_PRICE_RANK rank;
        rank.ranking.push_back({Long(u64(3001)), "Bartholomew Kingsley", Long(u64(9'999'999'999))});
        rank.ranking.push_back({Long(u64(3002)), "Ann", Long(u64(1'234'567))});
        player.server().push(rank);
    });
    reach(2);
    player.tap(face().buttons().priceRank);
    player.wait(300ms);
    const auto* rank = window<CEOBattleAssetsRankPanelBase>();
    ASSERT_TRUE(rank);
    ASSERT_EQ(rank->items()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        const auto* row = rank->items()->row(i);
        EXPECT_EQ(row->rank()->x(), 0);
        EXPECT_EQ(row->rank()->width(), table.rankWidth);
        EXPECT_EQ(row->name()->x(), table.nameX);
        EXPECT_EQ(row->name()->field()->width(), table.nameWidth);
        EXPECT_EQ(row->price()->x(), table.priceX);
        EXPECT_EQ(row->price()->width(), table.priceWidth);
        for (const TextField* field : {row->rank(), row->name()->field(), row->price()})
            EXPECT_EQ(field->defaultFormat().size, table.size) << field->text();
        EXPECT_FALSE(row->price()->overflows()) << row->price()->text();
        EXPECT_GE(row->price()->letterScale(), readableScale) << row->price()->text();
        EXPECT_FALSE(glyphs(row->name()->field()).intersects(glyphs(row->price()))) << row->name()->field()->text();
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The preliminary results, as the HUD's contest button opens them once the player has registered, stand as their
/// table gives on each tree: the heading's and the rows' letters and the rows' pitch; each day's round reads whole at
/// no less than a name's letters. The score and the tablet's result word, which no look is given, stand from the left
/// of their places as a text field does.
TEST_P(ContestLayout, ThePreliminaryResultsStandAsTheirTableGives) {
    struct Table {
        double headingSize, rowSize, step;
    };
    const Table phone{24, 24, 55};
    const Table tablet{14, 13, 27};
    const Table& table = GameConfig::isPhone() ? phone : tablet;
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    player.wait(500ms);
    player.tap(window<CEOBattleRigistrationPanelBase>()->regBtn.get());
    player.wait(300ms);
    closeWindow();
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    player.wait(500ms);
    const auto* results = window<CEOBattleHaiXuanMyRecordPanelBase>();
    ASSERT_TRUE(results);
    for (const TextField* field : player.all<TextField>()) {
        if (results->contains(field) && field->text() == tr(10018))  // Opponent
            EXPECT_EQ(field->defaultFormat().size, table.headingSize);
    }
    const auto& rows = *results->rows();
    ASSERT_GT(rows.count(), 2);
    for (int i = 0; i < rows.count(); ++i) {
        const auto* row = rows.row(i);
        if (!row) continue;  // beyond the view
        if (i > 0 && rows.row(i - 1)) EXPECT_EQ(row->y() - rows.row(i - 1)->y(), table.step) << "row " << i;
        for (const TextField* field : {row->label(), row->name()->field(), row->score()})
            EXPECT_EQ(field->defaultFormat().size, table.rowSize) << field->text();
        EXPECT_FALSE(row->label()->overflows()) << row->label()->text();
        EXPECT_GE(row->label()->letterScale(), readableScale) << row->label()->text();
        EXPECT_EQ(row->score()->defaultFormat().align, Align::Left) << row->score()->text();
        if (row->result()) EXPECT_EQ(row->result()->defaultFormat().align, Align::Left) << row->result()->text();
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The registration window, as the HUD's contest button opens it, stands as its table gives on each tree: the rules'
/// letters and width, the reward line's letters and those of the reward's name in its tip, the tip's width, and the
/// registered text's letters and width, on the middle of the dark box.
TEST_P(ContestLayout, TheRegistrationStandsAsItsTableGives) {
    struct Table {
        double rulesSize, rulesWidth, rewardSize, tipNameSize;
        int tipsWidth;
        double registeredSize, registeredWidth;
    };
    const Table phone{24, 457, 24, 24, 180, 24, 500};
    const Table tablet{13, 272, 14, 13, 120, 13, 280};
    const Table& table = GameConfig::isPhone() ? phone : tablet;
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    player.wait(500ms);
    auto* registration = window<CEOBattleRigistrationPanelBase>();
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->rulesTxt->defaultFormat().size, table.rulesSize);
    EXPECT_EQ(registration->rulesTxt->width(), table.rulesWidth);
    const TipsTextField* reward = registration->rewardTxt.get();
    const std::string name = player.server().text("Golden Briefcase", "黄金公文包");
    ASSERT_GT(reward->length(), 0);
    for (const int at : {0, reward->length() - 1})
        EXPECT_EQ(reward->formatAt(at).size, table.rewardSize) << "the reward line at " << at;
    EXPECT_EQ(reward->tipsWidth, table.tipsWidth);
    player.tap(reward);
    player.wait(300ms);
    const TextField* tip = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field != reward && field->text().starts_with(name)) tip = field;
    }
    ASSERT_TRUE(tip) << "the reward's tip";
    EXPECT_EQ(tip->formatAt(0).size, table.tipNameSize) << tip->text();
    // The window's title, long in English, at the title's size: whole on its line and clear of the close button.
    const auto fields = player.all<TextField>();
    const auto title = std::ranges::find_if(fields, [](const TextField* field) { return field->text() == tr(10029); });
    ASSERT_NE(title, fields.end());
    EXPECT_EQ((*title)->defaultFormat().size, GameConfig::isPhone() ? 40 : 22);
    EXPECT_FALSE((*title)->overflows());
    EXPECT_GE((*title)->letterScale(), readableScale);
    const Rect letters = (*title)->worldMatrix().mapRect((*title)->rangeBounds(0, (*title)->length()));
    EXPECT_FALSE(letters.intersects(registration->closeBtn->stageBounds())) << "the title runs under the close button";
    player.tapAt({2, 2});
    player.wait(200ms);

    player.tap(registration->regBtn.get());
    player.wait(300ms);
    const TextField* registered = registration->regOkTxt.get();
    ASSERT_TRUE(registered->visible());
    EXPECT_EQ(registered->defaultFormat().size, table.registeredSize);
    EXPECT_EQ(registered->width(), table.registeredWidth);
    const Rect box = registration->box()->stageBounds(), shown = registered->stageBounds();
    EXPECT_NEAR(shown.center().x, box.center().x, 1) << "on the middle of the box";
    // From the left as a text field stands, on the tablet's box; the phone's field is wider than its box, so its line
    // is centred on it to stay on the dark.
    EXPECT_EQ(registered->defaultFormat().align, GameConfig::isPhone() ? Align::Center : Align::Left);
    if (!GameConfig::isPhone()) {
        const Rect line = registered->worldMatrix().mapRect(registered->rangeBounds(0, registered->length()));
        EXPECT_GE(line.x, box.x) << "the line starts on the box";
        EXPECT_LE(line.right(), box.right()) << "and ends on it";
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace

/// The labels of the row of buttons under the bracket read at the face's size for its buttons, 24 on the phone and 16
/// on the tablet; only a label that is longer than its button in the language is set smaller, and none is cut off.
TEST_P(ContestLayout, TheButtonRowsLabelsReadAtTheButtonsSizeWhereTheyFit) {
    reach(2);
    const double size = GameConfig::isPhone() ? 24 : 16;
    const auto letters = [](const Button* button) {
        const TextField* label = button->getLabel();
        return label->worldMatrix().mapRect(label->rangeBounds(0, 1)).height;
    };
    const CEOBattleFaceBase::Buttons& row = face().buttons();
    EXPECT_EQ(row.rules->getLabel()->defaultFormat().size, size) << "Rules fits its button in both languages";
    for (const Button* button : {row.myBet.get(), row.matchRecord.get(), row.priceRank.get()}) {
        const auto probe = make<TextField>();
        probe->setDefaultFormat({.size = size, .bold = true});
        probe->setText(button->label());
        const bool fits = probe->textWidth() + 2 * TextField::gutter <= fitLineRoom(button->width());
        if (fits)
            EXPECT_NEAR(letters(button), letters(row.rules), 0.5) << button->label() << " fits, at the buttons' size";
        else
            EXPECT_LT(letters(button), letters(row.rules)) << button->label();
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// Champion Bet labels itself as the rest of the face's buttons on the phone, and at the small button's 13 on the
/// tablet, the size of the finalists' prices beside it; its one line reads whole on its button, its letters no smaller
/// than a name's may be.
TEST_P(ContestLayout, ChampionBetReadsAtItsButtonsSize) {
    reach(3);
    const Button* bet = face().buttons().championBet;
    ASSERT_TRUE(bet->visible());
    const TextField* label = bet->getLabel();
    EXPECT_EQ(label->defaultFormat().size, GameConfig::isPhone() ? 24 : 13) << bet->label();
    EXPECT_EQ(label->numLines(), 1) << bet->label();
    EXPECT_FALSE(label->overflows()) << bet->label();
    EXPECT_GE(label->letterScale() * label->scaleX(), readableScale) << bet->label();
    const Rect shown = glyphs(label), ground = bet->stageBounds();
    EXPECT_TRUE(shown.x >= ground.x && shown.right() <= ground.right()) << bet->label() << " on its button";
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The knockout record, as Match Record opens it, writes its stages in bold on the phone's two-line rows alone: the
/// tablet's one-line rows set them plain, as the rest of the row.
TEST_P(ContestLayout, TheKnockoutRecordsStagesAreBoldOnThePhonesRowsAlone) {
    reach(2);
    player.tap(face().buttons().matchRecord);
    player.wait(300ms);
    const auto* record = window<CEOBattleRecordPanelBase>();
    ASSERT_TRUE(record);
    const auto& rows = *record->rows();
    ASSERT_GT(rows.count(), 0);
    for (int i = 0; i < rows.count(); ++i) {
        const auto* row = rows.row(i);
        if (!row) continue;  // beyond the view
        ASSERT_GT(row->stage()->length(), 0) << "row " << i;
        EXPECT_EQ(row->stage()->formatAt(0).bold, GameConfig::isPhone()) << row->stage()->text();
    }
}

/// Register and My Bet's Close, whose labels their windows give white and no size but for the phone's Register, label
/// themselves at the button's own size: 24 on the phone, 16 on the tablet.
TEST_P(ContestLayout, RegisterAndMyBetsCloseAreLabelledAtTheButtonsOwnSize) {
    const std::string look = GameConfig::isPhone() ? "24 0xFFFFFF bold" : "16 0xFFFFFF bold";
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    player.wait(500ms);
    auto* registration = window<CEOBattleRigistrationPanelBase>();
    ASSERT_TRUE(registration);
    EXPECT_EQ(drawnLook(registration->regBtn.get()), look) << "Register";
    player.tap(registration->regBtn.get());
    player.wait(300ms);
    closeWindow();
    player.wait(phase);
    tapFunction(player, MainFuncButtonType::CEO_BATTLE);
    player.wait(500ms);
    player.tap(face().buttons().myBet);
    player.wait(300ms);
    const auto* myBets = window<CEOBattleMyBetPanelBase>();
    ASSERT_TRUE(myBets);
    const Button* close = nullptr;  // the window's one labelled button, under its rows
    for (const Button* button : player.all<Button>()) {
        if (myBets->contains(button) && !button->label().empty()) close = button;
    }
    EXPECT_EQ(drawnLook(close), look) << "Close";
}
