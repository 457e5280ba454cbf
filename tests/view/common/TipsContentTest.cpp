/*
 * Checks the markup that the TipsContent functions build by parsing it and reading back its plain
 * text, colours and font sizes. The fixture starts on Android in English and offers one sample
 * item, which a test changes step by step, so later expectations rest on earlier assignments.
 * Texts on morale and on the company also read the model locators, which the tests fill through
 * ModelWriter first. The last test switches the platform itself and compares sizes, dividers and
 * widths on four of them.
 */
#include <regex>

#include "PieceBench.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "model/battle/BattleReport.h"
#include "net/message/data/ForgeData.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/MissionEnemyData.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "platform/Utf.h"
#include "shell/Tree.h"
#include "utils/StringUtil.h"
#include "view/common/tips/TipsContent.h"

namespace {

using namespace TipsContent;
using testing::EndsWith, testing::HasSubstr, testing::Not, testing::StartsWith;

// Attribute keys as the items' data hold them. In the English texts below 403 prints as HP and 405
// as EVA, while a value under 423 gets a percent sign.
constexpr int hp = 403, evasion = 405, percentage = 423;

/// What the player reads, with "|" for a line break and "--" for a divider.
std::string read(const std::string& markup) {
    std::string text = Utf::toUtf8(parseMarkup(markup, {}).text());
    std::ranges::replace(text, '\n', '|');
    // The longer divider has to go first: a run of 13 dashes contains a run of 8, so the other
    // order would leave "--" followed by five stray dashes.
    for (const int dashes : {13, 8}) {
        const std::string divider = StringUtil::repeat("—", dashes);
        while (text.find(divider) != text.npos) text.replace(text.find(divider), divider.size(), "--");
    }
    return text;
}

// Gives the colour at the first character of the piece's first occurrence. The piece is converted
// to UTF-16 so that the index counts in the units of the parsed text. It must occur there, since
// the result of find goes straight into formatAt and is dereferenced.
Color colorOf(const std::string& piece, const std::string& markup) {
    const StyledText text = parseMarkup(markup, {});
    return text.formatAt(int(text.text().find(Utf::toUtf16(piece))))->color;
}

// Platform and language are global and some tests change them, so the constructor sets both again
// before each test.
struct TipTexts : testing::Test {
    TipTexts() {
        GameConfig::platform = GameType::ANDROID;
        LocalManager::chooseLanguage("EN");
    }
    // Initialised before the constructor's body runs, so the sample is built before the platform
    // and the language are chosen.
    const Ref<CommonItem> item = sampleItem("Ring");
};

TEST_F(TipTexts, EquipmentShowsItsBlocksBetweenDividers) {
    item->desc = "Shiny";
    item->level = 20;
    item->price = 90;
    item->baseAttrs = {{hp, "+10"}};
    EXPECT_THAT(read(getEquipTipsHtmlString(item, -1, true)),
                AllOf(StartsWith("Current|Ring|Shiny| |Lv 10 Star|"), EndsWith("||HP+10 |Req.: Lv20| |Price 90")));
    // The second argument is measured against the item's level of 20: 19 falls short and turns the
    // requirement red, 20 meets it and stays white. Without the argument nothing is compared and
    // the line is white too.
    EXPECT_EQ(colorOf("Req.", getEquipTipsHtmlString(item, 19)), 0xFF0000u);
    EXPECT_EQ(colorOf("Req.", getEquipTipsHtmlString(item, 20)), 0xFFFFFFu);
    EXPECT_EQ(colorOf("Req.", getEquipTipsHtmlString(item)), 0xFFFFFFu);

    // The parts before the colons add up by attribute: 5 and 7 make "HP +12" in the place of the
    // first HP entry, and EVA keeps the fraction of its 1.5. The numbers after the colons do not
    // show in these lines.
    item->addonAttrs = {{hp, "5:2"}, {evasion, "1.5:1"}, {hp, "7:3"}};
    // The key decides how the text is read: 15 is a count of stars, 13 a JSON list of chip
    // attributes and 12 a JSON object with the bonuses of a set. The set's entries mix number and
    // string, 1 and false, because both spellings must be understood.
    item->specAttrs = {
        {15, "2"}, {13, R"([{"key": 405, "value": 4}])"}, {12, R"({"name": "Gala", "count": 2, "total": 4, "props": [
                           {"propnum": 2, "proptype": 403, "propvalue": 30, "propactive": 1},
                           {"propnum": 4, "proptype": "423", "propvalue": 5, "propactive": false}]})"}};
    const std::string markup = getEquipTipsHtmlString(item);
    EXPECT_THAT(read(markup), StartsWith("Ring|★★|Shiny"));
    EXPECT_THAT(
        read(markup),
        HasSubstr("HP+10 |--|Extra Attr:|HP +12|EVA +1.5|--|Chip Extra Attr:|EVA+4|--|Gala（2/4）|[2]HP+30|[4]"));
    // The name of attribute 423 stands between "[4]" and "+5%" and is left out of both checks, so
    // the line is matched in two halves.
    EXPECT_THAT(read(markup), HasSubstr("+5%|--|Req."));
    // With 2 of 4 pieces worn, the bonus for two is active and blue, the one for four inactive and
    // grey.
    EXPECT_EQ(colorOf("[2]", markup), 0x00B6FEu);
    EXPECT_EQ(colorOf("[4]", markup), 0x808080u);
    LocalManager::chooseLanguage("CN");
    EXPECT_THAT(read(getEquipTipsHtmlString(item)), HasSubstr("|--|芯片附加属性:|闪避+4|--|"));
}

// Damaged attributes may spoil only their own block; each case expects the tip to go on to the
// requirement. "many" gives no stars even though a good "3" follows. An empty chip list drops its
// heading, while unreadable JSON leaves the heading without lines. List elements that are no
// objects shrink to a bare "+", and a set with values of the wrong type to empty brackets.
TEST_F(TipTexts, OddSpecialAttributesDoNoHarm) {
    const std::pair<std::vector<AttrDescSpecData>, const char*> cases[] = {
        {{{15, "many"}, {15, "3"}}, "||--|--|Req."},
        {{{12, "{broken"}, {13, "[]"}}, "||--|--|Req."},
        {{{13, "{broken"}}, "||--|Chip Extra Attr:|--|Req."},
        {{{13, "[1, null, []]"}, {12, R"({"name": [], "props": 7})"}}, "|+|--|（/）|--|Req."},
    };
    for (const auto& [attributes, expected] : cases) {
        item->specAttrs = attributes;
        EXPECT_THAT(read(getEquipTipsHtmlString(item)), AllOf(HasSubstr(expected), Not(HasSubstr("★"))));
    }
    // The count is taken from text, so it must be limited before stars are written: two billion
    // stars at three bytes each would need about 6 GB.
    item->specAttrs = {{15, "2000000000"}};
    EXPECT_LT(getEquipTipsHtmlString(item).size(), 2000u);
}

TEST_F(TipTexts, TheKindOfAnItemChoosesItsText) {
    item->desc = "Shiny";
    item->level = 4;
    // Each text is name, number held and number needed: "Silk:9:10" prints as "Silk ( 9 / 10 )".
    item->specAttrs = {{0, "Ore:3:3"}, {0, "Silk:9:10"}};
    // The catalogue number alone picks the layout, as the item stays the same throughout. 99
    // belongs to no layout and gives an empty text instead of a fallback.
    const std::pair<s16, const char*> cases[] = {
        {10, "Ring| |Shiny"},
        {14, "Ring| |Req.Material|Ore ( 3 / 3 )|Silk ( 9 / 10 )| |Price 0"},
        {3, "RingLv.4|Shiny|Price: 0"},
        {99, ""},
    };
    for (const auto& [catalogue, expected] : cases) {
        item->itemCatalogue = catalogue;
        EXPECT_EQ(read(getItemHtmlString(item)), expected);
    }
    // Enough material, 3 of 3, is green; 9 of 10 is one short and orange.
    EXPECT_EQ(colorOf("Ore", getCommonJuanzhouTipsHtmlString(item)), 0x33FF00u);
    EXPECT_EQ(colorOf("Silk", getCommonJuanzhouTipsHtmlString(item)), 0xFF6500u);
    // The first entry is the plan and gives title and price; the entries after it are its
    // materials. A material without a count held shows 0.
    EXPECT_EQ(read(getJuanzhouTipsHtmlString({{.name = "Plan", .price = 5}, {.name = "Ore", .needItemNum = 2}})),
              "Plan| |Req.Material|Ore ( 0 / 2 )| |Price 5");
    // With true as second argument the price shown is singlePrice, here 7, and not the item's
    // price, which is still 0.
    item->singlePrice = 7;
    EXPECT_EQ(read(getChipHtmlString(item, true)), "Ring| |Shiny| |Price 7");
    EXPECT_EQ(getItemHtmlString(nullptr) + getEquipTipsHtmlString(nullptr) + getJuanzhouTipsHtmlString({}), "");
}

TEST_F(TipTexts, ASoulIsReadByPosition) {
    item->enhanceLevel = 2;
    item->baseAttrs = {{hp, "+10"}, {evasion, "+3"}};
    // Without special attributes the experience line keeps its slash with nothing on either side.
    EXPECT_EQ(read(getSoulHtmlString(item)), "RingLv.2| Soul Exp:|/|HP+10  |EVA+3  ");
    item->itemType = 37;
    // Every key is 0, so only the position tells the values apart: 1 and 2 are the experience, 4
    // goes beside the second attribute and 5 behind the name. The empty entries keep the others in
    // their places.
    item->specAttrs = {{}, {0, "40"}, {0, "100"}, {}, {0, "locked"}, {0, "bound"}};
    const std::string markup = getSoulHtmlString(item);
    EXPECT_EQ(read(markup), "RingLv.2    bound| Soul Exp:|40/100|HP+10  |EVA+3  locked");
    EXPECT_EQ(colorOf("HP", markup), 0x33FF00u);
    EXPECT_EQ(colorOf("EVA", markup), 0xFE0000u);
}

TEST_F(TipTexts, MoraleListsTheWornSouls) {
    const Long secretary(7);
    // A secretary unknown to the models still gets the heading, and withoutSouls tells the caller
    // that there is nothing to list.
    EXPECT_EQ(read(getSecPoliTipsInfo(secretary).markup), "Morale|");
    EXPECT_TRUE(getSecPoliTipsInfo(secretary).withoutSouls);
    item->index = 1;
    item->baseAttrs = {{hp, "+10"}};
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryPoLi(secretary, 55);
    // Morale and worn souls lie in two models, tied together only by the secretary's id, so both
    // calls must use the same one. The attribute's "+10" then reads "IncreaseHP10", with a word in
    // place of the sign.
    ShangHunModelLocator::edit(ModelWriter())->setShanghunSecretaryDictionary(secretary, 5, 3, {item});
    EXPECT_EQ(read(getSecPoliTipsInfo(secretary).markup), "Morale55||Ring LV0 |IncreaseHP10  |");
    EXPECT_FALSE(getSecPoliTipsInfo(secretary).withoutSouls);
}

TEST_F(TipTexts, FirstStrikeIsCutOnlyInChinese) {
    // Holds only while the model has no player, so it must come before the assignment below.
    EXPECT_EQ(getCompanyInfo(), "");
    const Ref<HumanInfoData> player = PlayerDataLocator::edit(ModelWriter())->humanInfo = make<HumanInfoData>();
    player->name.set("<b>Al");
    player->xianGong.set(12);
    CompanyModelLocator::edit(ModelWriter())->setCompanyModel(make<CompanyModel>());
    EXPECT_THAT(read(getCompanyInfo()), AllOf(StartsWith("<b>Al|"), EndsWith("|1st Strike 12")));
    LocalManager::chooseLanguage("CN");
    // The Chinese label is expected in two characters, whereas the English one must keep its full
    // length.
    EXPECT_THAT(read(getCompanyInfo()), EndsWith("|先攻 12"));
}

TEST_F(TipTexts, AConvoyShowsNamesAsTheyAreTyped) {
    EXPECT_THAT(read(getHuHangPlayerInfo({})),
                AllOf(HasSubstr("Chamber: None"), HasSubstr("Time left: 0|"), HasSubstr("Convoyed: None")));
    // Names must come out as typed, so "<br>" may not break the line and "&lt;" has to keep its
    // four characters, which needs the ampersand escaped too. Of the 61999 milliseconds only whole
    // seconds count: 61 of them read 00:01:01.
    EXPECT_THAT(read(getHuHangPlayerInfo(
                    {.ownerName = "<br>", .chamberName = "<u>", .remainTime = 61999, .guardName = "&lt;"})),
                AllOf(StartsWith("<br>    Lv.0"), HasSubstr(": <u>|"), HasSubstr("00:01:01"), HasSubstr(": &lt;|")));
}

TEST_F(TipTexts, AStageListsItsDrops) {
    const MissionEnemyInfoData boss{.enemyName = "Boss", .exp = 8, .money = 9, .costPower = 5};
    // Without drops their whole line is missing, not just its contents.
    EXPECT_EQ(read(getGuanQiaInfo(boss, {})), "Boss|Strength:5| Stage Rw:|Practice 8| Gold 9");
    EXPECT_THAT(read(getGuanQiaInfo(boss, {{"Ore"}, {"Silk"}})), HasSubstr("|Possible Drops Ore、Silk|Practice"));
}

TEST_F(TipTexts, ACarIsPutTogetherFromItsParts) {
    // A later part overrides only what it sets: Coupe replaces the name Old, but leaves level 2
    // and 3 stars alone. The skill's entries stand two to a line, so C starts a new one.
    std::vector<BattleRideRecord> parts{
        {.name = "Old", .stage = 2, .star = 3, .properties = {{{hp, 50, 5}}}},
        {.name = "Coupe", .skill = {{"Boost", {{1, "A", 1}, {2, "B", 2}, {3, "C", 3}}}}}};
    EXPECT_EQ(read(getBattleRideTip(parts)), "Coupe Lv2 3 Star|HP: 50 （+5）|--|Boost:|A Lv1  B Lv2  |C Lv3  ");
    // The nameless third part keeps the name Coupe, yet its property list replaces the earlier one
    // whole, so HP disappears. An addition of 0 prints no brackets, and false leaves out level and
    // stars.
    parts.push_back({.properties = {{{percentage, 4, 0}}}, .modification = {{"Tuned", 6}}});
    EXPECT_THAT(read(getBattleRideTip(parts, false)),
                AllOf(StartsWith("Coupe|"), HasSubstr(": 4%|--|Tuned: Lv6|--|Boost"), Not(HasSubstr("HP"))));

    // The fourth value picks the text: 1 gives level and stars alone, 2 the name and its
    // properties.
    EXPECT_EQ(getRideClothtTip({"Coupe", 2, 3, 1}).tipsContent, "Lv2 3 Star");
    EXPECT_EQ(read(getRideClothtTip({"Coupe", 2, 3, 2, 0, {{hp, 50, 0}}}).tipsContent), "Coupe|HP: 50|");
    LocalManager::chooseLanguage("CN");
    EXPECT_EQ(getRideClothtTip({"Coupe", 2, 3, 1}).tipsContent, "等级2 3星级") << "level 2 with 3 stars, not level 23";
}

/// The sizes of a markup's runs, in order.
std::vector<int> sizesIn(const std::string& markup) {
    std::vector<int> sizes;
    const std::regex size("size ?= ?'(\\d+)'");
    // The iterator keeps a pointer to the expression, so that must be a named object that outlives
    // the loop.
    for (auto run = std::sregex_iterator(markup.begin(), markup.end(), size); run != std::sregex_iterator(); ++run)
        sizes.push_back(std::stoi((*run)[1]));
    return sizes;
}

/// The most dashes of a divider in the markup.
int dividerLength(const std::string& markup) {
    const std::string dash = "—";
    int longest = 0;
    for (std::size_t at = markup.find(dash); at != markup.npos; at = markup.find(dash, at)) {
        int length = 0;
        // Moves past the whole run, so the outer search resumes behind it and measures each run
        // once. Steps are as wide as the dash, three bytes in UTF-8, so 8 dashes count as 8 and
        // not as 24.
        for (; markup.compare(at, dash.size(), dash) == 0; at += dash.size()) ++length;
        longest = std::max(longest, length);
    }
    return longest;
}

TEST_F(TipTexts, EachTreeWritesInItsOwnSizes) {
    struct Tree {
        std::string_view platform;
        std::vector<int> item, soul;  // the sizes of an item's name and text, of a soul's name, note, exp and attribute
        int current, formation;       // of "Current" and of a formation's name
        int dashes, carDashes;
        bool soulExpOnItsOwnLine;
        int stageWidth, convoyWidth, levelWidth, lookWidth;
    };
    // Both phones share one set of values. The iPad and the web agree on souls, formation and car,
    // but differ in item sizes, in the item's divider and in the widths of stage and convoy tips.
    const Tree trees[] = {
        {GameType::ANDROID, {24, 22}, {24, 24, 24, 24}, 20, 24, 8, 13, true, 250, 150, 100, 180},
        {GameType::IPHONE, {24, 22}, {24, 24, 24, 24}, 20, 24, 8, 13, true, 250, 150, 100, 180},
        {GameType::IPAD, {20, 16}, {16, 14, 12, 12}, 13, 16, 11, 12, false, 230, 200, 90, 160},
        {GameType::WEB, {24, 22}, {16, 14, 12, 12}, 13, 16, 14, 12, false, 250, 150, 90, 160},
    };
    const Ref<CommonItem> soul = sampleItem("Soul");
    soul->itemType = 37;
    soul->baseAttrs = {{hp, "+10"}};
    // One attribute and an empty position 4 leave exactly four runs of text, in the order of the
    // table's soul sizes.
    soul->specAttrs = {{}, {0, "40"}, {0, "100"}, {}, {}, {0, "bound"}};
    for (const Tree& tree : trees) {
        GameConfig::platform = tree.platform;
        SCOPED_TRACE(GameConfig::platform);
        EXPECT_EQ(sizesIn(getPropTipsHtmlString(item)), tree.item);
        EXPECT_EQ(sizesIn(getEquipTipsHtmlString(item, -1, true)).front(), tree.current);
        EXPECT_EQ(sizesIn(getSoulHtmlString(soul)), tree.soul);
        EXPECT_EQ(getSoulHtmlString(soul).find(tr(442) + "<br/>") != std::string::npos, tree.soulExpOnItsOwnLine);
        EXPECT_EQ(sizesIn(getZhenXingHtmlString({})).front(), tree.formation);

        item->addonAttrs = {{hp, "5:2"}};
        EXPECT_EQ(dividerLength(getEquipTipsHtmlString(item)), tree.dashes);
        // The item is shared by all turns of the loop, so it must be plain again before the next
        // platform.
        item->addonAttrs.clear();
        EXPECT_EQ(dividerLength(getBattleRideTip({{.name = "Coupe", .modification = {{"Tuned", 6}}}})), tree.carDashes);

        EXPECT_EQ(guanQiaTipsWidth(), tree.stageWidth);
        EXPECT_EQ(escortTipsWidth(), tree.convoyWidth);
        EXPECT_EQ(getRideClothtTip({"Coupe", 2, 3, 1}).width, tree.levelWidth);
        EXPECT_EQ(getRideClothtTip({"Coupe", 2, 3, 2}).width, tree.lookWidth);
    }
}

}  // namespace
