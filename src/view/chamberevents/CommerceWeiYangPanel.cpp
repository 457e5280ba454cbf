/*
 * Shows the wealth cat's window: its level and spirit, a scrolling list of foods with a Feed
 * button each and, on the tablet, the cat's picture and a list of records with links. One base
 * class serves both layouts, and showsCat decides which children exist, so later code must ask for
 * it or test the pointer. setData copies the foods and records into members before it sets the row
 * counts, because the lists fill their rows from those members by index. A Feed button sends the
 * type of the food its row holds, and a record's link opens the menu of a player.
 */
#include "view/chamberevents/CommerceWeiYangPanel.h"

#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/TipsHost.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "net/message/c2s/FeedcatCGMessage.h"
#include "net/message/s2c/FeedcatGCMessage.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"

namespace {

// The phone shows neither cat nor records, so its record box stays empty and is not read.
const CommerceWeiYangPanelBase::Look phoneLook{
    .background = "panel520_540Bg",
    .textSize = 32,  // the plain field's, which the window's lines hold
    .showsCat = false,
    .level = {40, 80},
    .spirit = {40, 116},
    .food = {.ground = "blackRectBg",
             .size = {440, 118},
             .feedSkin = "huhangbtnBg",
             .textSize = 20,
             .blessText = "get_zhu_fu",
             .honorText = "get_sheng_wang",
             .costText = "feed_cost"},
    .foods = {.step = {0, 125}, .view = {440, 3 * 125}},
    .foodsPlace = {40, 156},
    .recordBox = {},
};
const CommerceWeiYangPanelBase::Look tabletLook{
    .background = "web569_417PanelBg",
    .textSize = 14,
    .showsCat = true,
    .level = {20, 150},
    .spirit = {20, 176},
    .food = {.ground = "webBlackRectBg",
             .size = {174, 188},
             .feedSkin = "webSecretaryLittleBtn",
             .textSize = 13,
             .blessText = "web_get_zhu_fu",
             .honorText = "web_get_sheng_wang",
             .costText = "web_feed_cost"},
    .foods = {.step = {181, 0}, .view = {3 * 181, 188}},
    .foodsPlace = {20, 212},
    .recordBox = {200, 46, 350, 156},
};

constexpr int catTip = 7504;
constexpr int feedTips[] = {7505, 7506, 7507};  // of the first three foods
constexpr Color nameInks[] = {0xFFFFFF, 0x00B6FE, 0xFFF100}, costInks[] = {0xFFFFFF, 0xFF6500, 0xFF6500};
// Of the foods after the third, on the same dark box as the others: given so, though they hardly read on it.
constexpr Color laterInk = 0x000000;
constexpr Color levelInk = 0xFFFFFF;  // on its black patch
constexpr double levelPatchMargin = 4;
constexpr int wholeLine = 1 << 20;  // a range's end past any text
constexpr double captionGap = 10;   // between the phone's level and the caption after it
constexpr int lighted = 1;
constexpr double recordStep = 23, recordInset = 6;

}  // namespace

void CatFoodRow::build() {
    const Look& look = look_;
    ground_ = addFrame(this, look.ground, {0, 0, look.size.width, look.size.height});
    // The food's own size picks the layout: 440 by 118 stacks rows with the text beside the
    // picture, 174 by 188 puts the text below it.
    const bool inRow = look.size.width > look.size.height;  // the phone's rows stack, the tablet's stand side by side
    picture_ = add(make<GameImage>(GameImageType::GAME_COMMON, true), inRow ? Point{8, 14} : Point{57, 6});
    // The phone's lines run from beside the picture to the Feed button, so that ten-digit amounts fit.
    const double textX = inRow ? 80 : 6, width = inRow ? 212 : look.size.width - 12;
    // Four lines must fit the box. The phone's start at 8 with a step of 26 and end at 112 of 118.
    // The tablet's start at 70 with a step of 19, which puts the button at 148 of 188.
    const double top = inRow ? 8 : 70, line = look.textSize + 6;
    const Label text{.size = look.textSize};
    name_ = addLabel(this, "", {textX, top, width, line}, text);
    bless_ = addLabel(this, "", {textX, top + line, width, line}, text);
    honor_ = addLabel(this, "", {textX, top + 2 * line, width, line}, text);
    cost_ = addLabel(this, "", {textX, top + 3 * line, width, line}, text);
    // The callback reads foodType_ when pressed, not when built, so a row that was refilled while
    // scrolling feeds the food it shows now.
    feedBtn = add(Button::create<ButtonWithTips>(tr("feed"),  // Feed
                                                 {this, [this] { FeedcatCGMessage::CG_FEED_ACTION(foodType_); }},
                                                 {.skin = look.feedSkin}),
                  inRow ? Point{300, 34} : Point{49, top + 4 * line + 2});
}

/// The place in the list, which a row changes as the list scrolls, gives its inks and its tooltip.
void CatFoodRow::setData(int position, const CatFoodInfoData& food) {
    const std::size_t at = std::size_t(position);
    // The inks cover the first three places. Place 1 gets the second of each table and tip 7506;
    // place 3 and later get laterInk and no tip.
    const bool early = at < std::size(nameInks);
    for (TextField* line : {name_.get(), bless_.get(), honor_.get()})
        line->setTextColor(early ? nameInks[at] : laterInk);
    cost_->setTextColor(early ? costInks[at] : laterInk);
    // The tooltip is also withheld when showVip is 0. The id is written on each fill, so that a
    // reused row does not keep the tip of its former place.
    feedBtn->tipsId = at < std::size(feedTips) && GameConfig::showVip != 0 ? feedTips[at] : 0;
    showName(name_.get(), food.name);
    bless_->setText(StringUtil::format(tr(look_.blessText), food.bless));
    honor_->setText(StringUtil::format(tr(look_.honorText), food.honor));
    cost_->setText(StringUtil::format(tr(look_.costText), food.cost, StringUtil::getMoneyTypeName(food.moneyType)));
    foodType_ = food.foodType;
    picture_->setImagePath(PathProxy::getCommerceActiveIconPath(food.picId));
    // A food that is not lighted stays in the list with its button disabled.
    feedBtn->setEnable(food.isLighted == lighted);
}

void CatImage::build() { picture_ = add(make<GameImage>(GameImageType::GAME_COMMON, true)); }

void CatImage::setImagePath(const std::string& path) { picture_->setImagePath(path); }

void CatImage::showTips(Event& event) { TipsHost::showDicTips(catTip, event.stagePoint); }

CommerceWeiYangPanel::CommerceWeiYangPanel() : CommerceWeiYangPanelBase(phoneLook) {}
WebCommerceWeiYangPanel::WebCommerceWeiYangPanel() : CommerceWeiYangPanelBase(tabletLook) {}

// Creates the children for one of the two layouts. On the phone cat_, levelPatch and recordRows
// are not created, on the tablet catCaption_ is not, and setData relies on that.
void CommerceWeiYangPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr("feed_wealth_cat"));  // Feed Cat
    showCloseBtn();
    const Label text{.size = look.textSize};  // in the plain field's ink
    const auto tipsText = [&](Point at) {
        const auto field = TextUtils::createTipsTextField(catTip, "", text);
        return add(field, at);
    };
    if (look.showsCat) {
        cat_ = add(make<CatImage>(), {60, 46});
        const auto caption = addLabel(this, tr("wealth_cat") + ":", {look.level.x, look.level.y}, text);  // Fortune Cat
        // The patch begins 6 after the caption and the letters 4 further in. With a caption 40
        // wide the patch starts at 66 and the text at 70.
        const Point at{look.level.x + caption->width() + 6 + levelPatchMargin, look.level.y};
        // Starts with no width, as the level is not known yet; setData stretches it to the
        // letters.
        levelPatch = addFrame(this, "webCatLevelBg", {at.x - levelPatchMargin, at.y, 0, caption->height()});
        // Its letters end before the record box, shrinking where the level is long.
        levelTxt = add(TextUtils::createTipsTextField(catTip, "",
                                                      {.size = look.textSize,
                                                       .color = levelInk,
                                                       .width = look.recordBox.x - 6 - levelPatchMargin - at.x,
                                                       .height = caption->height()}),
                       at);
    } else {
        levelTxt = tipsText(look.level);
    }
    const auto spirit = addLabel(this, tr("ling_qi") + ":", {look.spirit.x, look.spirit.y}, text);  // Spirit
    const Point spiritAt{look.spirit.x + spirit->width() + 6, look.spirit.y};
    if (look.showsCat) {
        // Its numbers end before the record box, their letters shrinking where they are long.
        Label fitted = text;
        // Leaves a gap of 6 before the record box, so the numbers end at 194 at the latest.
        fitted.width = look.recordBox.x - 6 - spiritAt.x;
        fitted.height = spirit->height();
        spiritTxt_ = add(TextUtils::createTipsTextField(catTip, "", fitted), spiritAt);
    } else {
        spiritTxt_ = tipsText(spiritAt);
        // Its x here is only a starting place: setData moves it behind the level once that has its
        // text.
        catCaption_ = addLabel(this, tr("wealth_cat"), {look.level.x, look.level.y}, text);  // after the level
    }
    // A row is bound to no food of its own: fill looks the food up in foods_ by place, and at()
    // throws if the count and the vector ever disagree.
    foodRows =
        add(RowList<CatFoodRow>::create(
                look.foods, {.make = {this, [this] { return make<CatFoodRow>(look_.food); }},
                             .fill = {this, [this](CatFoodRow& row,
                                                   int index) { row.setData(index, foods_.at(std::size_t(index))); }}}),
            look.foodsPlace);
    if (!look.showsCat) return;
    addFrame(this, "webBlackRectBg", look.recordBox);
    // The records scroll inside their box, so that a long list neither runs past the window nor makes a line for
    // every record at once.
    recordRows = add(RowList<TextField>::create(
                         {.step = {0, recordStep},
                          .view = {look.recordBox.width - 2 * recordInset, look.recordBox.height - 2 * recordInset}},
                         {.make = {this,
                                   [this] {
                                       const auto line = TextUtils::getTextField("", {.size = 12});
                                       line->setWidth(look_.recordBox.width - 2 * recordInset);
                                       line->linkActivated.connect(this, &CommerceWeiYangPanelBase::recordLinked);
                                       return line;
                                   }},
                          .fill = {this,
                                   [this](TextField& line, int index) {
                                       // The record goes in as markup, so that its links stay
                                       // links and reach recordLinked.
                                       line.setMarkup(colored(records_.at(std::size_t(index)), 0xFFFFFF, {.size = 12}));
                                   }}}),
                     {look.recordBox.x + recordInset, look.recordBox.y + recordInset});
}

// Can be called again for each new content: every text is replaced. The level comes first because
// the patch and the phone's caption are measured from it.
void CommerceWeiYangPanelBase::setData(const gc::GC_FEED_CAT_PANNEL_CONTENT& content) {
    levelTxt->setText(StringUtil::format(tr(8), content.level));  // Lv{0}
    // The patch lies under the letters as they are drawn, shrunk or not.
    if (levelPatch) levelPatch->setWidth(levelTxt->rangeBounds(0, wholeLine).right() + 2 * levelPatchMargin);
    // Moved on each call, since a level with more digits is wider.
    if (catCaption_) catCaption_->setX(levelTxt->x() + levelTxt->width() + captionGap);
    spiritTxt_->setText(std::to_string(content.exp) + "/" + std::to_string(content.expMax));
    if (look_.showsCat) {
        cat_->setImagePath(PathProxy::getCommerceActiveIconPath(content.iconId));
        records_ = content.records;
        recordRows->setCount(int(records_.size()));
    }
    // Replaced before the count is set, because the fill callback reads this vector.
    foods_ = content.foods;
    foodRows->setCount(int(foods_.size()));
}

// The link's parts are divided by dashes: the second is the player's id and all after it the name.
void CommerceWeiYangPanelBase::recordLinked(const std::string& link) {
    const std::vector<std::string> parts = StringUtil::split(link, '-');
    const std::string id = parts.size() > 1 ? parts[1] : "";
    // The name is cut from the whole link and not taken from parts[2], so dashes in it survive:
    // for "x-42-ab-cd" it starts at 1 + 2 + 2 = 5 and gives "ab-cd". With fewer than three parts
    // the start is the link's end, where substr gives an empty name.
    const std::size_t nameStart = parts.size() > 2 ? parts[0].size() + parts[1].size() + 2 : link.size();
    OperateManager::getInstance()->showChatOperate(
        {id, link.substr(nameStart)},
        {.at = Stage::instance()->pointerPosition(),
         .wayBack = PlayerDetails::backTo(this, PanelType::PANEL_COMMERCE_ACTIVITY_SHANG_XIANG)});
}
