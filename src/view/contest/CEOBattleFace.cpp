/*
 * Draws the contest's main screen: the bracket in two halves, the champion's place, the strip of
 * rounds, the buttons and the list of servers. initFace builds every part once from a Look, and
 * setFaceData redraws them from the data in CEOBattleModel. Each redraw starts at resetView, which
 * hides whatever belongs to a single stage, and drawStage then shows what the current stage needs.
 * The server list arrives by its own message and outlasts redraws until didLeave. Parts that a
 * Look leaves out stay null, which is why many steps test for them.
 */
#include "view/contest/CEOBattleFace.h"

#include <regex>

#include "components/Button.h"
#include "components/Names.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/LocalManager.h"
#include "lang/Texts.h"
#include "model/CEOBattleModel.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "net/message/s2c/CeowarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/ContestEvents.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/contest/CEOBattleLine.h"
#include "view/contest/CEOBattleName.h"
#include "view/contest/CEOBattleNameWithTips.h"
#include "view/contest/CEOBattlePromotionInfo.h"
#include "view/contest/ContestRequests.h"
#include "view/contest/ContestTexts.h"
#include "view/contest/WebCEOBattleAvatar.h"

namespace {

using namespace CEOBattleModel;
using namespace ContestTexts;

constexpr const char* glowSheet = "ceoBattleGuanjunEffect";
constexpr int glowFrameTime = 100;
constexpr Color white = 0xFFFFFF, summaryYellow = 0xFFFF00, reportLinkColor = 0xFFC573;
constexpr double separatorAlpha = 0.3;
constexpr double serverListMargin = 6;

std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again without end. The searched text must not be empty.
    for (auto at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

/// Every colour of the server's list gives way to the ink of the phone's strip, which the field has.
bool chinese() { return LocalManager::languageType() == LocalManager::chinese; }

/// Each server's name stays on one line, and the names stand apart by the server's "," as the language writes a
/// list: a comma and a blank in English, `comma` in Chinese.
std::string serversApart(std::string_view markup, std::string_view comma) {
    std::string text;
    bool inTag = false;
    for (const char c : markup) {
        // Blanks and commas inside a tag are copied as they are, since there they separate
        // attributes and not servers. The flag is turned before the copy, and both angle brackets
        // pass the test below, so a tag comes through whole.
        if (c == '<') inTag = true;
        if (c == '>') inTag = false;
        if (inTag || (c != ' ' && c != ',')) {
            text += c;
        } else {
            // A blank in a name turns into a no-break space, and only a comma becomes a separator.
            // On the tablet in Chinese, "North 1,South" becomes "North 1、South" with the blank in
            // "North 1" unbreakable.
            text += c == ' ' ? "\u00A0" : chinese() ? std::string(comma) : Joins::lineJoin();
        }
    }
    return text;
}

std::string phoneWorldInfo(std::string_view markup) {
    // Takes the attribute out together with the blanks before it: "<font
    // color='#FF0000'>S1</font>" becomes "<font>S1</font>". The quotes may be missing, but the #
    // and six letters or digits must be there. Static, so that the pattern is compiled once.
    static const std::regex colour(R"(\s*color\s*=\s*['"]?#[0-9A-Za-z]{6}['"]?)");
    return serversApart(std::regex_replace(std::string(markup), colour, ""), ",");
}

// The tablet keeps the colours that the server's markup carries.
std::string tabletWorldInfo(std::string_view markup) { return serversApart(markup, "、"); }

// Empty fields switch parts off. No back button here means the frame's own one is shown, a null
// picture is not added, a label of width 0 is not made, and text id 0 gives a button without
// words.
const CEOBattleFaceBase::Look phoneLook{
    .rules = {.textId = 10001, .at = {53, 148}},                                       // Rules
    .myBet = {.textId = 10002, .at = {190, 148}},                                      // My Bet
    .matchRecord = {.textId = 10003, .at = {328, 148}},                                // Match Record
    .priceRank = {.textId = 10004, .at = {465, 148}},                                  // Price Rank
    .championBet = {.textId = 10005, .at = {266, 645}},                                // Champion Bet
    .finalReport = CEOBattleFaceBase::ButtonPlace{.textId = 10007, .at = {261, 645}},  // Final Report
    .back = std::nullopt,
    .heavenTab = {.textId = 0, .at = {41, 187}},
    .earthTab = {.textId = 0, .at = {450, 187}},
    .buttonSkin = "huhangstartbtn",
    .championBetSkin = "ceoBattleChampionBetBtn",  // wide enough for its label at a name's letters
    .heavenSkin = "ceoBattleTianBangBtnBg",
    .earthSkin = "ceoBattleDiBangBtnBg",
    .buttonSize = 24,
    .championBetSize = 24,
    .buttonStretch = {126, 38},
    .championBetStretch = {150, 38},
    .background = {"ceoBattleBg", "ceoBattleKuaFuBg", {14, 128}},
    .strip = {"ceoBattleSmallBg", "ceoBattleKuaFuSmallBg", {14, 732}},
    .title = {"ceoBattleTitle", "ceoBattleKuaFuTitle", {220, 272}},
    .bang = {nullptr, nullptr, {}},
    .championMark = {"ceoBattleTianBangGuanjun", "ceoBattleDiBangGuanjun", {242, 536}},
    .titleNamesList = true,
    .leftHalf = {34, 270},
    .rightHalf = {495, 270},
    .cup = "ceoBattleGuanJun",
    .cupAt = {270, 356},
    .glow = false,
    .glowAt = {},
    .championName = {0, 38, 155, 30},
    .championNameSize = 24,
    .avatars = false,
    .championAvatar = {},
    .finalReportLink = {},
    .finalReportSize = 0,
    .betSummary = {226, 620, 186, 78},  // between the lowest pairings' lines, below their buttons and clear of the edge
    .betSummarySize = 20,
    .rounds = {95, 736},
    .roundWidth = 90,
    .roundStep = 92,
    .roundSize = 24,
    .separatorLength = 69,
    .roundsOnTwoLines = true,
    .description = {134, 800, 372, 52},  // two lines of a name's letters on the strip
    .notice = {108, 736, 424, 0},
    .textSize = 24,
    .serverList = {100, 860, 511, 0},  // inside the strip's right edge, clear of the back button
    .serverListSize = 20,
    .serverListColor = 0x351300,
    .serverListPlate = nullptr,
    .serverListAlign = Align::Right,
    .worldInfo = &phoneWorldInfo,
    .buttonBar = nullptr,
    .buttonBarAt = {},
    .chatAt = {},
    .fitted = true,
    .stretchX = 1,
    .stretchY = 1};

// Laid out for a stage of 1000 by 600: the buttons' bar, for one, starts at 514 and with its
// height of 86 ends at 600. Avatars stand in for the phone's name field under the cup, so
// championName stays empty.
const CEOBattleFaceBase::Look webLook{
    .rules = {.textId = 10001, .at = {615, 524}},        // Rules
    .myBet = {.textId = 10002, .at = {710, 524}},        // My Bet
    .matchRecord = {.textId = 10003, .at = {805, 524}},  // Match Record
    .priceRank = {.textId = 10004, .at = {900, 524}},    // Price Rank
    .championBet = {.textId = 10005, .at = {471, 363}},  // Champion Bet
    .finalReport = std::nullopt,
    .back = CEOBattleFaceBase::ButtonPlace{.textId = 10006, .at = {900, 565}},  // Back
    .heavenTab = {.textId = 0, .at = {383, 98}},
    .earthTab = {.textId = 0, .at = {505, 98}},
    .buttonSkin = "webButtonRed",
    .championBetSkin = "webCommerceLittleBtnBg",
    .heavenSkin = "webCeoBattleTianBangBtnBg",
    .earthSkin = "webCeoBattleDiBangBtnBg",
    .buttonSize = 16,
    .championBetSize = 13,
    .buttonStretch = {92, 30},  // as wide as their places leave room for, so that "Match Record" keeps near its size
    .championBetStretch = {112, 26},
    .background = {"webCeoBattleNewFaceBg", "webCeoBattleKuaFuFaceBg", {0, 0}},
    .strip = {nullptr, nullptr, {}},
    .title = {"webCeoBattleTitle", "webCeoBattleKuaFuTitle", {380, 6}},
    .bang = {"webCeoBattleTianBangBg", "webCeoBattleDiBang", {440, 62}},
    .championMark = {"webCeoBattleTianBangGuanjun", "webCeoBattleDiBangGuanjun", {445, 376}},
    .titleNamesList = false,
    .leftHalf = {57, 154},
    .rightHalf = {842, 154},
    .cup = "webCeoBattleGuanJun",
    .cupAt = {475, 288},
    .glow = true,
    .glowAt = {505, 318},
    .championName = {},
    .championNameSize = 0,
    .avatars = true,
    .championAvatar = {470, 270},
    .finalReportLink = {470, 440, 60, 20},
    .finalReportSize = 13,
    .betSummary = {417, 404, 166, 32},
    .betSummarySize = 13,
    .rounds = {20, 518},
    .roundWidth = 60,
    .roundStep = 62,
    .roundSize = 13,
    .separatorLength = 56,
    .roundsOnTwoLines = false,
    .description = {335, 522, 268, 0},
    .notice = {335, 518, 188, 0},
    .textSize = 13,
    .serverList = {20, 8, 338, 0},
    .serverListSize = 16,
    .serverListColor = white,
    .serverListPlate = "webCeoBattleServerListBg",
    .serverListAlign = Align::Left,
    .worldInfo = &tabletWorldInfo,
    .buttonBar = "webCeoBattleFaceDownBtnBg",
    .buttonBarAt = {0, 514, 1000, 86},  // its top clear of the iPad's chat, which stands on the stage's scale
    .chatAt = {6, 153},
    .fitted = false,
    .stretchX = 1,
    .stretchY = 1};

// The web layout with a stretch: 1024 / 1000 is 1.024 across and 768 / 600 is 1.28 down. It copies
// webLook and must stay below it, since constants of one source file are initialised in the order
// they are written.
const CEOBattleFaceBase::Look ipadLook = [] {
    CEOBattleFaceBase::Look look = webLook;
    look.chatAt = {12, 153};
    look.stretchX = 1024.0 / 1000;
    look.stretchY = 768.0 / 600;
    return look;
}();

void pick(Bitmap* picture, const CEOBattleFaceBase::Pictures& pictures, bool second) {
    // A null picture is passed over, so callers need not ask whether their look has a strip or a
    // list's picture.
    if (picture) picture->setImage(EmbedResource::getEmbedResource(second ? pictures.second : pictures.first).get());
}

}  // namespace

CEOBattleFace::CEOBattleFace() : CEOBattleFaceBase(phoneLook) {}
WebCEOBattleFace::WebCEOBattleFace() : CEOBattleFaceBase(pickByTablet(ipadLook, webLook)) {}

void CEOBattleFaceBase::initFace() {
    const Look& look = look_;
    if (look.fitted) initBg();
    background_ = addPicture(this, look.background.first, look.background.at);
    if (look.strip.first) strip_ = addPicture(this, look.strip.first, look.strip.at);
    if (look.buttonBar) buttonBar_ = addFrame(this, look.buttonBar, look.buttonBarAt);
    title_ = addPicture(this, look.title.first, look.title.at);
    if (look.bang.first) bang_ = addPicture(this, look.bang.first, look.bang.at);
    if (look.titleNamesList) setTitle(tr(10126));  // Heaven

    left_ = add(make<CEOBattlePromotionInfo>(true), look.leftHalf);
    right_ = add(make<CEOBattlePromotionInfo>(false), look.rightHalf);
    // The entries and lines of both halves are gathered under their numbers, so that setFaceData
    // can reach each by number without knowing which half it is in. The maps hold plain pointers;
    // the halves must live as long as they are used.
    for (const CEOBattlePromotionInfo* half : {left_.get(), right_.get()}) {
        for (const auto& [k, entry] : half->opTree()) nodes_[k] = entry.ui;
        for (const auto& [k, entry] : half->lineTree()) lines_[k] = entry.ui;
    }

    cup_ = addPicture(this, look.cup, look.cupAt);
    glow_ = make<Effect>(this);  // over the face, from the middle of the cup
    glow_->setOffsetPostion(look.glowAt.x, look.glowAt.y);
    // Picture and name share one sprite, so showing or hiding the champion is a single call.
    championMark_ = add(make<Sprite>(), look.championMark.at);
    championPicture_ = addPicture(championMark_, look.championMark.first);
    if (look.championName.width > 0) {
        championName_ = championMark_->add(
            make<CEOBattleNameWithTips>(CEOBattleNameWithTips::Options{
                .size = look.championNameSize, .align = Align::Center, .width = look.championName.width}),
            look.championName.topLeft());
    }
    championMark_->setVisible(false);
    if (look.avatars) {
        championAvatar_ = add(make<WebCEOBattleAvatar>(true), look.championAvatar);
        championAvatar_->setIdx({GAME_TYPE_1, 1});
        // Entered after the halves' nodes, so on the tablet number 1 is the champion's avatar
        // whatever they brought. setFaceData then feeds it like any other node.
        nodes_[1] = championAvatar_.get();
    }
    if (look.finalReportLink.width > 0) {
        finalReportLink_ = addLabel(this, "", look.finalReportLink,
                                    {.size = look.finalReportSize, .color = reportLinkColor, .markup = true});
        finalReportLink_->setMarkup(createLinkTxt(tr(394), TEXT_LINK_LOOK_REPROT, {"1", "0"}));  // Report
        // Without this the link in the label could not be tapped.
        finalReportLink_->setTouchable(true);
        ContestRequests::followLinks(finalReportLink_, {this, &ContestRequests::backToMainScreen});
        finalReportLink_->setVisible(false);
    }
    betSummary_ = addLabel(
        this, "", look.betSummary,
        {.size = look.betSummarySize, .color = summaryYellow, .align = Align::Center, .multiline = true, .bold = true});
    betSummary_->setVisible(false);

    for (std::size_t i = 0; i < rounds_.size(); ++i) {
        // On the phone the columns start at 95, 187, 279 and so on, each 90 wide with a gap of 2.
        const double x = look.rounds.x + look.roundStep * double(i);
        rounds_[i] = addLabel(this, "", {x, look.rounds.y, look.roundWidth},
                              {.size = look.roundSize,
                               .color = white,
                               .align = Align::Center,
                               .multiline = true,
                               .touchable = true,
                               .markup = true});
        ContestRequests::followLinks(rounds_[i], {this, &ContestRequests::backToMainScreen});
        // The last round has nothing to its right to be parted from, so its separator is never
        // made and later loops test for null.
        if (i + 1 == rounds_.size()) break;
        // The line stands in the middle of the gap: for the phone's first round 95 + 90 + 1 = 186,
        // for the tablet's 20 + 60 + 1 = 81.
        separators_[i] =
            add(make<Shape>(), {x + look.roundWidth + (look.roundStep - look.roundWidth) / 2, look.rounds.y});
        separators_[i]->graphics().lineStyle(1, white, separatorAlpha).moveTo(0, 0).lineTo(0, look.separatorLength);
    }
    description_ =
        addLabel(this, "", look.description,
                 {.size = look.textSize, .color = white, .align = Align::Center, .multiline = true, .bold = true});
    description_->setSmallestLetterScale(readableScale);  // the server's words, whole, at a name's letters at least
    notice_ = addLabel(this, "", look.notice,
                       {.size = look.textSize,
                        .color = white,
                        .align = Align::Center,
                        .multiline = true,
                        .bold = true,
                        .markup = true});
    notice_->setVisible(false);
    if (look.serverListPlate) {
        serverListPlate_ = addFrame(this, look.serverListPlate, look.serverList);
        serverListPlate_->setVisible(false);
    }
    serverList_ = addLabel(this, "", look.serverList,
                           {.size = look.serverListSize,
                            .color = look.serverListColor,
                            .align = look.serverListAlign,
                            .multiline = true,
                            .bold = true,
                            .markup = true});
    addButtons();
    // A look without a back button of its own still needs a way out; both lead to goBack.
    if (!look.back) showBackBtn({this, &CEOBattleFaceBase::goBack});

    // The whole face is scaled, and the names under the avatars are scaled back so their letters
    // keep their shape: 1.28 times 1 / 1.28 is 1. The avatars are used here without a test for
    // null, so a look that stretches must also have avatars. Only the width is asked, so it must
    // differ from 1 in such a look.
    if (look.stretchX != 1) {
        setScaleX(look.stretchX);
        setScaleY(look.stretchY);
        for (WebCEOBattleAvatar* avatar : {championAvatar_.get(), left_->battleAvatar(), right_->battleAvatar()}) {
            CEOBattleNameWithTips* const name = avatar->getName()->label();
            name->setScaleX(1 / look.stretchX);
            name->setScaleY(1 / look.stretchY);
        }
    }
    if (look.fitted) {
        GameConfig::resetRect(this);
        showFaceUpDown();
    }
    // The server list comes in a message of its own, apart from the data that setFaceData draws.
    NResponder::add(ApplicationCMD::CEO_BATTLE_SERVER_LIST, this, &CEOBattleFaceBase::serverListArrived);
}

void CEOBattleFaceBase::addButtons() {
    const Look& look = look_;
    using Ask = CeowarCGMessage;
    const auto normal = [&](const ButtonPlace& place, Button::Click tap) {
        return addButton(place, std::move(tap), look.buttonSkin, look.buttonSize, look.buttonStretch);
    };
    buttons_.rules = normal(look.rules, {this, &Ask::CG_CEOWAR_RULE_DETAIL});
    buttons_.myBet = normal(look.myBet, {this, &Ask::CG_CEOWAR_MY_BET});
    buttons_.matchRecord = normal(look.matchRecord, {this, &Ask::CG_CEOWAR_MY_REPORT_STAGE2});
    buttons_.priceRank = normal(look.priceRank, {this, &Ask::CG_CEOWAR_PRICE_RANK});
    buttons_.championBet = addButton(look.championBet, {this, &CEOBattleFaceBase::askBet}, look.championBetSkin,
                                     look.championBetSize, look.championBetStretch);
    // Made hidden, like the final report below; drawStage decides when either is shown.
    buttons_.championBet->setVisible(false);
    if (look.finalReport) {
        buttons_.finalReport = normal(*look.finalReport, {this, [] { ContestRequests::askFinal(0); }});
        buttons_.finalReport->setVisible(false);
    }
    if (look.back) buttons_.back = normal(*look.back, {this, &CEOBattleFaceBase::goBack});
    // A tab only asks the server for its list and changes nothing on the face. Which list is shown
    // follows from warType in the data, read by setFaceData.
    buttons_.heavenTab = addButton(look.heavenTab, {this, [] { Ask::CG_OPEN_CEOWAR_PANEL(TIAN_BANG); }},
                                   look.heavenSkin, look.buttonSize, {});
    buttons_.earthTab = addButton(look.earthTab, {this, [] { Ask::CG_OPEN_CEOWAR_PANEL(DI_BANG); }}, look.earthSkin,
                                  look.buttonSize, {});
}

Ref<Button> CEOBattleFaceBase::addButton(const ButtonPlace& place, Button::Click tap, const char* skin, int size,
                                         Size stretch) {
    // Text id 0, as both tabs have, gives an empty label instead of a lookup.
    return add(Button::create(place.textId == 0 ? "" : tr(place.textId), std::move(tap),
                              {.skin = skin, .size = size, .color = white, .stretch = stretch}),
               place.at);
}

void CEOBattleFaceBase::askBet() {
    // Asks for the contest and stage on display, so the model must hold the face's data by the
    // time the button can be tapped.
    CeowarCGMessage::CG_CEOWAR_GET_BET_PANEL(mainPanelData.warType, mainPanelData.stageStep, 0);
}

INode* CEOBattleFaceBase::node(int k) const {
    const auto found = nodes_.find(k);
    // Null for a number that the bracket does not have.
    return found == nodes_.end() ? nullptr : found->second;
}

CEOBattleLine* CEOBattleFaceBase::line(int k) const {
    const auto found = lines_.find(k);
    return found == lines_.end() ? nullptr : found->second;
}

void CEOBattleFaceBase::setFaceData() {
    const Look& look = look_;
    // Has to come first: the steps below and drawStage show parts but count on the rest being
    // hidden already.
    resetView();
    for (const auto& [k, color] : lineData) {
        // The model may name a line that this face does not draw; it is skipped.
        if (CEOBattleLine* const shown = line(k)) shown->setLineColorType(color);
    }
    for (const auto& [k, shown] : nodes_) {
        NodeRecord record;
        // The numbers from firstEntrantNode on are the entrants, counted from 0 in their list; the
        // lower ones are pairings, counted from 1. Node 1 thus reads nodeData's element 0, and
        // firstEntrantNode the first entrant. Both lists must reach as far as the bracket's
        // numbers do.
        if (k >= firstEntrantNode) {
            record.entrant = mainPanelData.userListStage2.at(std::size_t(k - firstEntrantNode));
        } else {
            record.pairing = nodeData.at(std::size_t(k - 1));
        }
        // The record lives only for this pass of the loop, so a node must take what it needs
        // during the call and not keep the pointer.
        shown->setData(&record);
    }
    const std::vector<RoundText> strip = getRoundInfo();
    for (std::size_t i = 0; i < rounds_.size(); ++i) {
        // Labels beyond the rounds that the model gives are hidden, and rounds beyond the labels
        // are not drawn.
        rounds_[i]->setVisible(i < strip.size());
        if (i >= strip.size()) continue;
        std::string markup = strip[i].markup;
        if (look.roundsOnTwoLines) {
            // Only the first line break goes, before the others become tags: "A\nB\nC" turns into
            // "AB\nC" and then "AB<br>C".
            if (const auto cut = markup.find('\n'); cut != std::string::npos) markup.erase(cut, 1);
        }
        rounds_[i]->setMarkup(colored(replaced(markup, "\n", "<br>"), strip[i].color));
    }
    description_->setText(mainPanelData.descStr);
    // Runs after the nodes and the description are set, because an ended final replaces both the
    // champion's node and the description.
    drawStage();
    // Every type other than TIAN_BANG counts as the second list.
    earth_ = mainPanelData.warType != TIAN_BANG;
    if (look.titleNamesList) resetTitle(tr(earth_ ? 10127 : 10126));  // Earth, Heaven
    pick(bang_, look.bang, earth_);
    pick(championPicture_, look.championMark, earth_);
    showPictures();
}

void CEOBattleFaceBase::drawStage() {
    const Look& look = look_;
    Button* const championBet = buttons_.championBet;
    Button* const finalReport = buttons_.finalReport;
    const bool ended = getBattleIsEnd();
    // True only for a final that is over and had players to fight it; this is what stops the glow
    // over the cup.
    const bool finalEnded = mainPanelData.stageStep == GAME_TYPE_1 && ended && hasUser2Battle;
    if (mainPanelData.stageStep == GAME_TYPE_1) {
        championBet->setVisible(false);
        betSummary_->setVisible(false);
        if (finalReport) finalReport->setVisible(hasUser2Battle);
        if (finalReportLink_) finalReportLink_->setVisible(hasUser2Battle);
        // Before drawFinal, which empties the finalists' avatars again once the champion has his
        // own place. In the other order they would come back.
        showFinalists();
        if (ended) drawFinal();
    } else if (mainPanelData.stageStep == GAME_TYPE_2 && ended) {
        showFinalists();
        // No player id means no bet yet, so the button is offered; after a bet its summary takes
        // over. Both stay hidden when the contest had no players.
        if (!getUUIDOk(mainPanelData.betUUId)) {
            championBet->setVisible(hasUser2Battle);
        } else {
            championBet->setVisible(false);
            betSummary_->setVisible(hasUser2Battle && getBetedInfoVisible());
            // The name gives way in its middle rather than the line's letters shrink past reading.
            showName(betSummary_, mainPanelData.betUserName,
                     [](const std::string& name) { return escapeMarkup(betInfoNaming(name)); });
        }
    }
    // Only looks with a glow touch it. It plays until the final is decided, and goes on over the
    // cup when the contest had no players.
    if (look.glow) finalEnded ? stopGlow() : startGlow();
}

/// The champion of an ended final, and the notice of the next contest in place of the rounds.
void CEOBattleFaceBase::drawFinal() {
    const auto& final = mainPanelData.userListStageStep1;
    // A final that is missing or null gives no champion, and the steps below then leave his place
    // empty.
    const auto champion = final.empty() || !final[0] ? std::nullopt : searchPlayerInfo(final[0]->winnerUUId);
    if (championAvatar_) {
        // The finalists give up their avatars, so that the champion stands alone.
        for (const CEOBattlePromotionInfo* half : {left_.get(), right_.get()}) half->battleAvatar()->setData(nullptr);
        const NodeRecord record{.entrant = champion};
        championAvatar_->setData(&record);
        championAvatar_->setVisible(hasUser2Battle && champion);
        // The cup and the champion's mark change places: exactly one of them is shown.
        cup_->setVisible(!hasUser2Battle);
        championMark_->setVisible(hasUser2Battle);
    } else {
        // The phone has the name inside the mark, so the mark waits for a known champion. A look
        // without avatars must have a championName, which is used here untested.
        championMark_->setVisible(hasUser2Battle && champion);
        if (champion) championName_->setData(champion->winnerUUId, champion->userName);
    }
    // The same server text that setFaceData gave the description now stands in the notice, read as
    // markup this time, and the description is emptied so it does not appear twice.
    notice_->setMarkup(mainPanelData.descStr);
    notice_->setVisible(true);
    description_->setText("");
    description_->setVisible(championAvatar_ != nullptr);
    for (const auto& round : rounds_) round->setVisible(false);
    for (const auto& separator : separators_) {
        if (separator) separator->setVisible(false);
    }
}

/// The tablet's avatars of the two semi-finals' winners.
void CEOBattleFaceBase::showFinalists() {
    // The phone's halves have no avatars. One half is asked for both, as both are built alike.
    if (!left_->battleAvatar()) return;
    const auto& semis = mainPanelData.userListStageStep2;
    for (std::size_t i = 0; i < 2; ++i) {
        // A semi-final that is missing, null or without a known winner gives a record without an
        // entrant, which still goes to the avatar so that no earlier face stays there.
        const NodeRecord record{.entrant = i < semis.size() && semis[i] ? searchPlayerInfo(semis[i]->winnerUUId)
                                                                        : std::nullopt};
        half(i == 0)->battleAvatar()->setData(&record);
    }
}

void CEOBattleFaceBase::showPictures() {
    // Asked anew at each redraw, since the same face serves both kinds of contest. The second
    // picture of each pair is for the cross-server one.
    crossServer_ = getIsKuaFuBattle();
    pick(background_, look_.background, crossServer_);
    pick(strip_, look_.strip, crossServer_);
    pick(title_, look_.title, crossServer_);
}

/// What a close leaves, and what each drawing starts from; the server list stays until the face closes.
void CEOBattleFaceBase::resetView() {
    left_->reset();
    right_->reset();
    // drawFinal hides the rounds, their separators and perhaps the description. They are brought
    // back here, or a later stage would be drawn without them.
    for (const auto& round : rounds_) round->setVisible(true);
    for (const auto& separator : separators_) {
        if (separator) separator->setVisible(true);
    }
    description_->setText("");
    description_->setVisible(true);
    if (championName_) championName_->setData(Long(), "");
    championMark_->setVisible(false);
    if (championAvatar_) championAvatar_->setData(nullptr);
    cup_->setVisible(true);
    if (buttons_.finalReport) buttons_.finalReport->setVisible(false);
    if (finalReportLink_) finalReportLink_->setVisible(false);
    betSummary_->setVisible(false);
    notice_->setVisible(false);
    buttons_.championBet->setVisible(false);
}

void CEOBattleFaceBase::didLeave() {
    // Stopped first and by flag, so frames still loading do not start the glow on a face that has
    // been left.
    stopGlow();
    resetView();
    serverList_->setText("");
    // Called after the text is emptied, because the plate's visibility goes by the text's length.
    fitServerListPlate();
}

void CEOBattleFaceBase::setWorldInfo(std::string_view markup) {
    // Each look brings its own function for the markup: the phone's drops the colours, the
    // tablet's keeps them.
    serverList_->setMarkup(look_.worldInfo(markup));
    fitServerListPlate();
}

/// The plate reaches a margin beyond the list's lines, and goes with them.
void CEOBattleFaceBase::fitServerListPlate() {
    if (!serverListPlate_) return;
    const Rect& list = look_.serverList;
    serverListPlate_->setVisible(serverList_->length() > 0);
    serverListPlate_->setPosition(list.x - serverListMargin, list.y - serverListMargin);
    // The width follows the text but is capped at the list's own before the margins are added. On
    // the tablet the plate starts at 14, 2 and is at most 338 + 12 = 350 wide.
    serverListPlate_->setSize(
        std::min(list.width, serverList_->textWidth() + 2 * TextField::gutter) + 2 * serverListMargin,
        serverList_->height() + 2 * serverListMargin);
}

void CEOBattleFaceBase::serverListArrived(const gc::GC_CEOWAR_SERVER_LIST_STR& message) {
    // The message can come while another face is up. didLeave has emptied the list by then, so
    // filling it would leave old text for the next visit.
    if (FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_CEO_BATTLE && isShow())
        setWorldInfo(message.text);
}

void CEOBattleFaceBase::startGlow() {
    // Set before the frames are looked up, since glowArrived checks it whether it is called here
    // or by the loader.
    glowWanted_ = true;
    if (CommonEffectPngResource::getEffect(glowSheet)) return glowArrived();
    CommonEffectPngResource::loadEffectResource(glowSheet, {this, &CEOBattleFaceBase::glowArrived});
}

void CEOBattleFaceBase::glowArrived() {
    // The glow may have been stopped while its frames were loading.
    if (!glowWanted_) return;
    const auto frames = CommonEffectPngResource::getEffect(glowSheet);
    if (!frames) return;
    glow_->setSource(frames.get());
    glow_->show(Effect::forEver, Effect::onTop, glowFrameTime, {}, false);
}

void CEOBattleFaceBase::stopGlow() {
    // Cleared along with the effect, so that a load still under way ends without showing anything.
    glowWanted_ = false;
    glow_->dispose();
}

void CEOBattleFaceBase::afterShow() {
    BaseFace::afterShow();
    if (look_.fitted) initBg();
    // A look without a place for the chat leaves it at 0 and does not take the chat; the phone's
    // is such a look.
    if (look_.chatAt.x > 0) takeChat();
}

void CEOBattleFaceBase::takeChat() {
    const auto chat = ChatManager::getInstance()->chatPanel;
    // The chat box is shared through its manager, and container names the face that has it. With
    // no box, or with one that is already here, nothing is to be done.
    if (!chat || chat->container == this) return;
    chat->container = this;
    // The box keeps the stage's scale, between the bracket's lowest entrants and the buttons' bar.
    if (look_.stretchX != 1) return chat->showAt(look_.chatAt, {1 / look_.stretchX, 1 / look_.stretchY});
    chat->show(look_.chatAt.x, look_.chatAt.y);
}

void CEOBattleFaceBase::goBack() {
    Doors::home();
    // Only fitted looks call initBg, so only they have this background to give up.
    if (look_.fitted) disposePanelCenterBg();
}
