/*
 * Puts the tooltips, item cells, buttons and player menus on sheets and saves these as gallery
 * pictures, for two platforms and two languages. Each look is shown, checked for clipped text,
 * copied into the scene as an image and taken away again before the next one appears. pin()
 * carries this cycle: it stacks the copies in columns and saves a full sheet before starting a new
 * one, and TearDown saves the last. The only expectation written here is that no text is clipped.
 */
#include "PieceBench.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "model/battle/BattleReport.h"
#include "net/message/data/CeoContestData.h"
#include "net/message/data/GemData.h"
#include "net/message/data/HudData.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/MissionEnemyData.h"
#include "net/message/s2c/EscortGCMessage.h"
#include "net/message/s2c/MycarGCMessage.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "view/common/items/CDButton.h"
#include "view/common/items/ItemGrid.h"
#include "view/common/items/ItemPage.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/tips/TipsContent.h"
#include "view/contest/ContestTexts.h"

namespace {

using namespace TipsContent;

/// There is only one tooltip and one menu, so each look is copied into the scene, in columns.
struct TipsGallery : PieceBench, testing::WithParamInterface<std::tuple<std::string, std::string>> {
    // The bench is started here and not by a base class, because platform and size come from the
    // test's parameter. The first clearSheet() paints the ground, so that it is there before
    // anything is pinned.
    TipsGallery() {
        const auto& [platform, language] = GetParam();
        start(platform, platform == "android" ? Size{640, 1400} : Size{1024, 768});
        LocalManager::chooseLanguage(language);
        clearSheet();
    }

    std::string say(const char* english, const char* chinese) const {
        return std::get<1>(GetParam()) == "EN" ? english : chinese;
    }
    // The tablet's width is 210 unless the caller names another, so most calls give the phone's
    // width only.
    static int width(int phone, int tablet = 210) { return GameConfig::isPhone() ? phone : tablet; }

    // Copies a node that is on show into the sheet and takes it away. The text check comes first,
    // while the node still stands on the stage.
    void pin(Node* shown) {
        EXPECT_THAT(driver.clippedTexts(), testing::IsEmpty());
        const Rect area = shown->localBounds();
        // A copy that would pass the bottom starts a new column, 4 to the right of the widest copy
        // so far: with columnEnd_ at 304 it goes to 308, 4.
        if (next_.y + area.height > StageManager::stageHeight()) next_ = {columnEnd_ + 4, 4};
        // With no room to the right either, the sheet is full. The node is hidden while the
        // picture is taken, since it still stands on the stage and would cover the copies;
        // saveSheet() then puts next_ back to the top left corner.
        if (next_.x + area.width > StageManager::stageWidth()) {
            shown->setVisible(false);
            saveSheet();
            shown->setVisible(true);
        }
        // The image is 2 larger each way and the drawing is shifted by 1, which leaves a rim of
        // one pixel. Taking off area.x and area.y matters because a node's bounds need not begin
        // at its origin.
        const auto copy = make<Image>(toInt(area.width) + 2, toInt(area.height) + 2);
        copy->draw(*shown, Matrix::translation(1 - area.x, 1 - area.y));
        scene->add(make<Bitmap>(copy), next_);
        columnEnd_ = std::max(columnEnd_, next_.x + area.width);
        next_.y += area.height + 6;
        // Needed even when another node was pinned: hiding ends the tooltip's state, and removing
        // the node clears the stage for the next look.
        tips()->hide();
        shown->removeFromParent();
    }
    void pin(const std::string& markup, const TipsOptions& options) {
        tips()->show(markup, {}, options);
        pin(tips());
    }
    void saveSheet() {
        const auto& [platform, language] = GetParam();
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test is named like "Items/0", and the slash would split the file name,
        // so the part from there on is cut. The first sheet becomes "tips-Items-android-EN-1".
        galleryShot(fmt::format("tips-{}-{}-{}-{}", test.substr(0, test.find('/')), platform, language, ++sheets_));
        clearSheet();
    }
    // Saves the sheet that is still being filled, which no call of pin() would write out.
    void TearDown() override { saveSheet(); }

    // A button shows only when its click is set, so this click that does nothing is there to make
    // one appear.
    const Button::Click tap{this, [] {}};

private:
    void clearSheet() {
        scene->removeChildren();
        // As wide as the iPad's stage and as tall as Android's, so one rectangle covers both.
        scene->graphics().clear().beginFill(0xF3E2BC).drawRect(0, 0, 1024, 1400);
        next_ = {4, 4};
        columnEnd_ = 0;
    }

    // Top left corner for the next copy.
    Point next_;
    // Right edge of the widest copy on the current sheet; the next column starts from it.
    double columnEnd_ = 0;
    // Counts on through the whole test, so that a second sheet does not overwrite the first.
    int sheets_ = 0;
};

TEST_P(TipsGallery, Items) {
    const auto item = sampleItem(say("Platinum Watch", "白金手表"));
    item->desc = say("Always on time for a deal.", "谈判时从不迟到。");
    item->level = item->enhanceLevel = 12;
    item->price = item->count = 40;
    item->baseAttrs = {{403, "+120"}, {405, "+8"}};
    // The side box is set before the tip it belongs to and shows beside it, so both land in one
    // picture. Its text is built now, before the item gets its extra attributes, and so stays the
    // shorter of the two.
    tips()->setOtherTips(getEquipTipsHtmlString(item, -1, true), {.width = width(300)});
    item->addonAttrs = {{401, "15:4"}};
    item->specAttrs = {
        {15, "3"}, {13, R"([{"key":406,"value":4}])"}, {12, R"({"name":"VIP","count":2,"total":4,"props":[
        {"propnum":2,"proptype":403,"propvalue":30,"propactive":true},{"propnum":4,"proptype":423,"propvalue":5}]})"}};
    // Level 5 is below the item's 12, which shows the requirement in red.
    tips()->showXuanYaoTips(getEquipTipsHtmlString(item, 5), {}, {.width = width(300), .left = tap, .right = tap});
    pin(tips());
    pin(getPropTipsHtmlString(item), {.width = width(260), .right = tap});
    tips()->showXuanYaoTips(getLiBaoHtmlString(item), {}, {.width = width(300), .left = tap, .right = {}},
                            {this, [] {}});
    pin(tips());
    pin(getChipHtmlString(item), {.width = width(260)});
    pin(getHuntBagHtmlString(item), {.width = width(300)});
    pin(getGemTipsInfo(item), {.width = width(260)});
    pin(getEmbedGemTipsInfo({item->name, 0, 50, 4, "", {{403, 20, 2}}}), {.width = width(260)});
    // Replaces the earlier attributes, since this tip reads the list as materials: steel with 3 of
    // 3 is enough, glass with 1 of 4 is short, so both colours appear.
    item->specAttrs = {{0, say("Steel:3:3", "精钢:3:3")}, {0, say("Glass:1:4", "玻璃:1:4")}};
    pin(getCommonJuanzhouTipsHtmlString(item), {.width = width(260)});
    // Now the list is laid out by position, as for a soul: 40 and 100 in positions 1 and 2, a note
    // in position 4.
    item->specAttrs = {{}, {0, "40"}, {0, "100"}, {}, {0, say("(Lv.20)", "(20级)")}};
    pin(getShanghunBagHtmlString(item), {.width = width(300)});
    pin(getTianMingGeTips(item), {.width = width(300)});
}

TEST_P(TipsGallery, Objects) {
    const std::string name = say("Victoria", "林晓雯"), words = say("Raises the attack of all", "提升全体攻击");
    const auto secretary = make<SecretaryData>();
    secretary->name = name;
    secretary->nature = 4;
    secretary->skillName = say("Charm", "魅力");
    // The tips on company and morale take their data from the models and not from arguments, so
    // these are filled before the first pin. The id 1 used for morale and soul must be the one
    // asked for below.
    PlayerDataLocator::edit(ModelWriter())->humanInfo = make<HumanInfoData>();
    PlayerDataLocator::edit(ModelWriter())->humanInfo->name.set(name);
    CompanyModelLocator::edit(ModelWriter())->setCompanyModel(make<CompanyModel>());
    SecretaryModelLocator::edit(ModelWriter())->setSecretaryPoLi(Long(1), 320);
    const auto soul = sampleItem(say("Vision", "远见"));
    soul->baseAttrs = {{403, "+50"}};
    ShangHunModelLocator::edit(ModelWriter())->setShanghunSecretaryDictionary(Long(1), 5, 1, {soul});
    const auto notice = make<NoticeTipsInfoData>();
    notice->content = words;

    const TipsOptions usual{.width = width(280)};
    pin(getBuzhenSecretaryHtmlString(secretary), usual);
    pin(getZhenXingHtmlString({{1, name, 2, words, words}}), usual);
    pin(getSmallMessageHtmlString(notice), usual);
    pin(getHuHangPlayerInfo({{}, name, 30, "", 1, 3, 600000, name, 5200, 40, 0, 0, name}),
        {.width = width(300, 235), .left = tap, .leftLabel = tr(172)});  // Intercept
    pin(getHuHangJiXingString({1, name, 5200, 40}), usual);
    pin(getCompanyInfo(), usual);
    tips()->showTiaoZhanGuiguTips(getGuanQiaInfo({.enemyName = name}, {{name, 1, 2}, {name, 1, 4}}), {}, usual,
                                  {this, [] {}});
    pin(tips());
    pin(getSecPoliTipsInfo(Long(1)).markup, {.width = 200});
    pin(ContestTexts::playerTip(40, Long(1234567), {{{}, name, 1, 3}, {{}, name, 1, 5}}), usual);
    pin(getRideSkillTip({name, words, 3, 12, words, 2}), {.width = 220});
    pin(getBattleRideTip({{"", name, 2, 3, {{{403, 50, 5}}}, {{name, 4}}, {{name, {{2, name, 1}, {4, name, 2}}}}}}),
        {.width = width(315, 250), .extraHeight = 20, .leading = 5});
    pin(getRideClothtTip({name, 2, 3, 2, 90000, {{403, 50, 5}}}).tipsContent, usual);
    // The tip has to be stored under its id first, because showDicTips() is given only the number.
    saveConstantTipsInfo({{1, words, 0}});
    tips()->showDicTips(1, {});
    pin(tips());
    // This text is put together here and not by a TipsContent function; only the size of its first
    // line depends on the platform.
    const std::string figure =
        fmt::format("<font size='{}'>{} Lv.12</font><br/>{} <br/>{} <br/>{} {}", width(20, 18), name, tr(5741), tr(224),
                    tr(5751), secretary->skillName);  // HP, Manner, Skill
    tips()->showBattleTips(figure, {840, 1200}, {150, 100}, {}, {width(210, 180), 10, 20, 3});
    pin(tips());
}

TEST_P(TipsGallery, CellsAndMenus) {
    const auto page = make<ItemPage>(540, 410);
    std::vector<Ref<ItemGrid>> slots;
    for (int i = 0; i < 24; ++i) {
        // Runs through types 1 to 12 twice, so slots 0 and 12 share type 1: the first time with an
        // item, the second time empty and disabled.
        const auto slot = slots.emplace_back(make<ItemGrid>(ItemGridType(i % 12 + 1)));
        const auto cell = make<Item>();
        cell->setData(sampleItem("", 501 + i), slot->type());
        i < 12 ? slot->setItem(cell) : slot->setEnable(false);
    }
    // Six slots 90 apart fill the page's width of 540, and four rows of 92 take 368 of its 410.
    DisplayUtils::matrixLayout(slots, 6, 90, 92);
    page->setListData(slots);
    const auto pager = scene->add(ArrowViewScrollHolder::create({{0, 160}, {590, 160}, 540, true}));
    // The two empty pages give the pager something to turn to.
    pager->resetList(std::vector{page, make<ItemPage>(), make<ItemPage>()});
    pager->setViewScrollHolderLocation({48, 0});
    pager->holder()->setClipRect(Rect{0, 0, 540, 410});
    // pin() copies what is drawn at that moment, so the pager gets time to settle first.
    driver.wait(300ms);
    pin(pager);

    const auto buttons = scene->add(make<Sprite>());
    // Three states side by side: plain, with a waiting time left, and disabled.
    for (int i = 0; i < 3; ++i) {
        const auto button = buttons->add(make<CDButton>(tr(272), nullptr, nullptr), {i * 140.0, 0});  // Upgrade
        if (i == 1) button->setCDLeftTime(3725);
        button->setEnable(i != 2);
    }
    pin(buttons);

    OperateManager* menu = OperateManager::getInstance();
    // The menus share one container, so each must be pinned before the next is opened.
    menu->showChatOperate({}, {.report = OperateManager::ReportedLine{}});
    pin(OperateContiner::getInstance());
    menu->showFriendOperate({}, false, {});
    pin(OperateContiner::getInstance());
    menu->showRankOperate({}, {});
    pin(OperateContiner::getInstance());
}

// Two platforms times two languages give four runs of each test.
INSTANTIATE_TEST_SUITE_P(, TipsGallery,
                         testing::Combine(testing::Values("android", "ipad"), testing::Values("EN", "CN")));

}  // namespace
