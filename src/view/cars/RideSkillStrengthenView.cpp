/*
 * Shows one car skill in two tabs, one to raise its experience and one to reset its grade, each
 * with rows of items to use. setSkillId and the tab switch ask the server for data; the registered
 * handlers put the answers into the labels and item rows. A press on Use goes from the row through
 * its callback to useForUpgrade or useForReset, which send the item with the skill id of the
 * answer that filled that tab. Those ids are kept apart from skillId_, the skill that the next
 * request asks about.
 */
#include "view/cars/RideSkillStrengthenView.h"

#include <fmt/format.h>

#include <algorithm>

#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/ProgressBar.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "platform/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/events/CarEvents.h"
#include "utils/StringUtil.h"
#include "view/cars/RideSkillIcon.h"
#include "view/common/Labels.h"

struct RideSkillStrengthenView::Look {
    // A null selectedTab leaves the tab bar its own skin, and unselectedTab is then not read.
    const char *area, *selectedTab, *unselectedTab;
    const RideSkillUsePropItem::Look* item;
    TabOptions tabOptions;
    Point tabsAt;
    Rect areaBox, upgradeName, upgradeLevel, expCaption, upgradeHint, resetName, resetHint;
    Point expBar, upgradeFirstItem, resetFirstItem, resetIcon;
    Size expSize;
    // itemStep is the distance from the top of one item row to the next; dividerY is the height of
    // the line between skill and items in the Reset tab.
    double itemStep, dividerY;
    int nameSize, textSize, hintSize;
    int levelText, expText, upgradeHintText, resetHintText;
    Align resetHintAlign;
    const char* resetEffect;  // played over the tab at a reset; null plays nothing
    double effectScale;
    Point effectAt;
};

namespace {

// The looks hold a plain function pointer for the picture's path, because the trees take item
// pictures from different places. This one uses the icon text as it comes.
std::string phoneItemPicture(const std::string& icon) { return PathProxy::getItemIcon(icon); }
// Here the icon text is turned into a number first, as the path is asked for by number.
std::string tabletItemPicture(const std::string& icon) { return PathProxy::getRideSkillOpIcon(toInt(icon)); }

// A dark bar: the quality colours of the names were lost on a blue one.
const RideSkillUsePropItem::Look phoneUseItemLook{.ground = "blackRectBg",
                                                  .useSkin = "huhangstartbtn",
                                                  .size = {540, 112},
                                                  .icon = {16, 16},
                                                  .use = {398, 30},
                                                  .name = {112, 36, 280, 36},
                                                  .iconSide = 80,
                                                  .textSize = 24,
                                                  .useText = 20320,      // Use
                                                  .placeholder = 20326,  // Jr. Item
                                                  .picture = &phoneItemPicture};
// Rows 46 high at a step of 48 stand 2 apart and have no ground. In the Reset tab they start at
// 164, so the third ends at 164 + 2 * 48 + 46 = 306, just where the hint begins.
const RideSkillUsePropItem::Look tabletUseItemLook{.ground = nullptr,
                                                   .useSkin = "webButtonRed",
                                                   .size = {280, 46},
                                                   .icon = {4, 2},
                                                   .use = {196, 8},
                                                   .name = {50, 12, 144, 22},
                                                   .iconSide = 42,
                                                   .textSize = 13,
                                                   .useText = 10317,      // Use
                                                   .placeholder = 10316,  // Jr. Item
                                                   .picture = &tabletItemPicture};

// The third item row ends at 316 + 2 * 124 + 112 = 676, which leaves 14 above the hints at 690.
// nameSize serves the Upgrade tab's name alone; the name in the Reset tab takes textSize.
const RideSkillStrengthenView::Look phoneStrengthenLook{
    .area = "blackRectBg",
    .selectedTab = nullptr,  // the tab bar's own
    .unselectedTab = nullptr,
    .item = &phoneUseItemLook,
    .tabOptions = {174, 49},
    .tabsAt = {40, 100},
    .areaBox = {30, 150, 580, 690},
    .upgradeName = {50, 166, 540, 44},
    .upgradeLevel = {50, 214, 540, 34},
    .expCaption = {60, 262, 170, 34},
    .upgradeHint = {50, 690, 540, 90},
    .resetName = {50, 266, 540, 34},
    .resetHint = {50, 690, 540, 120},
    .expBar = {236, 270},
    .upgradeFirstItem = {50, 316},
    .resetFirstItem = {50, 316},
    .resetIcon = {272, 164},
    .expSize = {322, 16},
    .itemStep = 124,
    .dividerY = 308,
    .nameSize = 32,
    .textSize = 24,
    .hintSize = 22,
    .levelText = 20325,        // Current Lv:
    .expText = 20323,          // Skill EXP:
    .upgradeHintText = 20324,  // EXP items come from the Shop and negotiation.
    .resetHintText = 20318,    // Use an item to reset the skill...
    .resetHintAlign = Align::Center,
    .resetEffect = nullptr,
    .effectScale = 1,
    .effectAt = {},
};
// The effect's scale is written 32.0 / 60 because 32 / 60 in whole numbers would be 0 and the
// effect would vanish. Its name here also decides whether the effect's objects are built at all.
const RideSkillStrengthenView::Look tabletStrengthenLook{
    .area = "webBlackRectBg",
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .item = &tabletUseItemLook,
    .tabOptions = {120, 34},
    .tabsAt = {14, 40},
    .areaBox = {10, 74, 288, 272},
    .upgradeName = {14, 80, 280, 20},
    .upgradeLevel = {14, 100, 280, 20},
    .expCaption = {14, 122, 52, 20},
    .upgradeHint = {14, 296, 280, 46},
    .resetName = {14, 138, 280, 20},
    .resetHint = {14, 306, 280, 40},
    .expBar = {68, 124},
    .upgradeFirstItem = {14, 146},
    .resetFirstItem = {14, 164},
    .resetIcon = {126, 80},
    .expSize = {150, 16},
    .itemStep = 48,
    .dividerY = 160,
    .nameSize = 13,
    .textSize = 13,
    .hintSize = 12,
    .levelText = 10237,        // Skill Lv:
    .expText = 10233,          // EXP:
    .upgradeHintText = 10236,  // EXP items come from the Shop and negotiation.
    .resetHintText = 10315,    // Use an item to reset the skill...
    .resetHintAlign = Align::Left,
    .resetEffect = "EquipUpgradeEffect",
    .effectScale = 32.0 / 60,
    .effectAt = {280, 200},
};

constexpr Color white = 0xFFFFFF;
constexpr int useTipWidth = 150;
// The maximum given to the bar, with the value 0, while no skill's numbers are known: at build and
// after clear.
constexpr int placeholderExpMax = 10000;
constexpr int effectFrameTime = 70;

}  // namespace

void RideSkillUsePropItem::build() {
    if (look_.ground) addFrame(this, look_.ground, {0, 0, look_.size.width, look_.size.height});
    // The picture is held to a square of iconSide whatever the size of the image loaded into it.
    picture_ = add(make<GameImage>(), look_.icon);
    picture_->setSize(look_.iconSide, look_.iconSide);
    name_ = addLabel(this, tr(look_.placeholder), look_.name,  // Jr. Item
                     {.size = look_.textSize, .color = white, .markup = true});
    use = add(Button::create<ButtonWithTips>(tr(look_.useText), {this, &RideSkillUsePropItem::used},  // Use
                                             {.skin = look_.useSkin}),
              look_.use);
    use->tipsWidth = useTipWidth;
}

// The item is copied, so the pointer, which here leads into a server message, need not last beyond
// the call.
void RideSkillUsePropItem::setData(const CarSkillLevelInfo* item) {
    if (!item) {
        // With the item gone getItemId gives 0, which setSuccinctItemTips takes as an empty row,
        // and used hands on nothing.
        item_.reset();
        picture_->dispose();
        name_->setText("");
        use->setEnable(false);
        return;
    }
    item_ = *item;
    picture_->setImagePath(look_.picture(item->icon));
    // Name and count are joined before escaping: a name "Oil" with 3 left reads "Oil*3". Escaping
    // comes before the quality markup, which would otherwise be escaped too.
    name_->setMarkup(StringUtil::getMingGeQualityName(
        item->rarity, escapeMarkup(fmt::format("{}*{}", item->name, item->num)), look_.textSize));
    // An item with none left keeps its picture and name, but its button is off.
    use->setEnable(item->num > 0);
}

void RideSkillUsePropItem::setTips(const std::string& markup) { use->tipsMsgInfo = markup; }

// The id is read at the press, so the callback gets the item that the row holds now, not the one
// it was built with.
void RideSkillUsePropItem::used() {
    if (item_) onUse_(item_->itemId);
}

const RideSkillStrengthenView::Look& RideSkillStrengthenView::look() {
    return pickByTree(phoneStrengthenLook, tabletStrengthenLook);
}

// The order matters: both tab sprites must exist before showTabIndex runs, and all labels and rows
// before the handlers are registered, since both write to them.
void RideSkillStrengthenView::build() {
    const Look& l = look();
    addFrame(this, l.area, l.areaBox);
    tabs = add(TapBar::create({this, &RideSkillStrengthenView::showTabIndex}, l.tabOptions), l.tabsAt);
    if (l.selectedTab) tabs->setTapItemSkin(l.selectedTab, l.unselectedTab);
    upgrade_ = add(make<Sprite>());
    reset_ = add(make<Sprite>());
    buildUpgrade();
    buildReset();
    tabs->setBarData({tr(20315), tr(20316)});  // Upgrade, Reset
    // tab_ already is UPGRADE here, yet the call is needed: two fresh sprites are equally visible,
    // so showTabIndex does not return early and hides the Reset tab.
    showTabIndex(UPGRADE);
    if (l.resetEffect) {
        effectHolder_ = add(make<Sprite>(), l.effectAt);
        // The holder lies over the tab and must not take the presses meant for the buttons under
        // it.
        effectHolder_->setTouchable(false);
        effectHolder_->setScale(l.effectScale);
        effect_ = make<Effect>(effectHolder_);
    }
    // Three messages feed the view: the first fills the Upgrade tab, the second the Reset tab, and
    // the third adds tooltips to the Reset tab's items.
    NResponder::add(ApplicationCMD::CAR_SKILL_UPGRADE, this, &RideSkillStrengthenView::setUpgradeData);
    NResponder::add(ApplicationCMD::CAR_SKILL_RESET, this, &RideSkillStrengthenView::setSuccinctData);
    NResponder::add(ApplicationCMD::CAR_SKILL_RESET_TIPS, this, &RideSkillStrengthenView::setSuccinctItemTips);
}

void RideSkillStrengthenView::buildUpgrade() {
    const Look& l = look();
    // The level line, which has no look of its own, takes the outline of a white line on a dark ground.
    upgradeName_ = addLabel(upgrade_, "", l.upgradeName,
                            {.size = l.nameSize, .color = white, .align = Align::Center, .markup = true});
    // This text stands until setUpgradeData writes the real level.
    upgradeLevel_ = addLabel(upgrade_, tr(20322), l.upgradeLevel,  // Cur. Lv:8
                             {.size = l.textSize, .color = white, .align = Align::Center, .outline = 0x000000});
    addLabel(upgrade_, tr(l.expText), l.expCaption, {.size = l.textSize, .color = white});  // Skill EXP:
    exp_ = upgrade_->add(make<ProgressBar>(l.expSize), l.expBar);
    exp_->setValue(0, placeholderExpMax);
    for (std::size_t i = 0; i < upgradeItems.size(); ++i) {
        // Each row starts itemStep below the last: 316, 440 and 564 on the phone. The rows refer
        // to the look's item constant, not to a copy.
        upgradeItems[i] = upgrade_->add(
            make<RideSkillUsePropItem>(*l.item, Callback<void(int)>{this, &RideSkillStrengthenView::useForUpgrade}),
            l.upgradeFirstItem + Point{0, l.itemStep * double(i)});
    }
    addLabel(upgrade_, tr(l.upgradeHintText), l.upgradeHint,  // EXP items come from the Shop and negotiation.
             {.size = l.hintSize, .color = white, .width = l.upgradeHint.width, .multiline = true, .markup = true});
}

void RideSkillStrengthenView::buildReset() {
    const Look& l = look();
    resetIcon = reset_->add(make<RideSkillIcon>(), l.resetIcon);
    resetName_ = addLabel(reset_, tr(20317), l.resetName,  // Jr. Rapid
                          {.size = l.textSize, .color = white, .align = Align::Center, .markup = true});
    // The reference outlives the temporary handle because reset_ keeps the shape as its child.
    auto& pen = reset_->add(make<Shape>())->graphics();
    // The line stops 8 short of the area on both sides: from 38 to 602 on the phone.
    pen.lineStyle(1, white, 0.7)
        .moveTo(l.areaBox.x + 8, l.dividerY)
        .lineTo(l.areaBox.x + l.areaBox.width - 8, l.dividerY);
    for (std::size_t i = 0; i < resetItems.size(); ++i) {
        // The same kind of row as in the Upgrade tab; the callback alone makes its Use a reset.
        resetItems[i] = reset_->add(
            make<RideSkillUsePropItem>(*l.item, Callback<void(int)>{this, &RideSkillStrengthenView::useForReset}),
            l.resetFirstItem + Point{0, l.itemStep * double(i)});
    }
    addLabel(reset_, tr(l.resetHintText), l.resetHint,  // Use an item to reset the skill...
             {.size = l.hintSize,
              .color = white,
              .align = l.resetHintAlign,
              .width = l.resetHint.width,
              .multiline = true,
              .markup = true});
}

// Brings the view back to holding no skill. All three ids go to 0 together, so that neither a tab
// switch nor a later use refers to the skill shown before.
void RideSkillStrengthenView::clear() {
    skillId_ = upgradeSkillId_ = resetSkillId_ = 0;
    upgradeName_->setText("");
    upgradeLevel_->setText("");
    resetName_->setText("");
    resetIcon->setData({});
    exp_->setValue(0, placeholderExpMax);
    for (const Ref<RideSkillUsePropItem>& item : upgradeItems) item->setData(nullptr);
    // The reset rows also lose their tooltips, which setData leaves as they are.
    for (const Ref<RideSkillUsePropItem>& item : resetItems) {
        item->setData(nullptr);
        item->setTips("");
    }
}

void RideSkillStrengthenView::setSkillId(int skillId) {
    skillId_ = skillId;
    // It asks for the Upgrade tab's data whichever tab is up; the Reset tab's data is asked for
    // when showTabIndex switches to it.
    if (skillId_ != 0) MycarCGMessage::CG_CAR_SKILL_LEVEL_PANAL(skillId_);
}

// Goes through the tab bar rather than showTabIndex, so that the bar's marked tab and the content
// agree.
void RideSkillStrengthenView::arrive() { tabs->selectIndex(UPGRADE); }

/// Each switch asks for the fresh data of the tab that comes up; the tab shows its last until the answer.
void RideSkillStrengthenView::showTabIndex(int index) {
    // Exactly one visible sprite means that a tab has already been set up, so choosing it again
    // sends no second request. Equal visibility means that the first set-up is still to be done.
    if (index == tab_ && upgrade_->visible() != reset_->visible()) return;
    tab_ = index;
    // Without a skill the tabs still switch, but nothing is asked.
    if (skillId_ != 0)
        index == UPGRADE ? MycarCGMessage::CG_CAR_SKILL_LEVEL_PANAL(skillId_)
                         : MycarCGMessage::CG_CAR_SKILL_RARITY_PANAL(skillId_);
    upgrade_->setVisible(index == UPGRADE);
    reset_->setVisible(index == RESET);
}

void RideSkillStrengthenView::setUpgradeData(const gc::GC_CAR_SKILL_LEVEL_PANAL& skill) {
    const Look& l = look();
    // A use must name the skill whose items are on show. skillId_ may already have moved on to
    // another skill while its answer is awaited.
    upgradeSkillId_ = skill.skillId;
    upgradeLevel_->setText(tr(l.levelText) + std::to_string(skill.level));  // Current Lv:
    upgradeName_->setMarkup(StringUtil::getMingGeQualityName(skill.rarity, escapeMarkup(skill.name), l.nameSize));
    // Without progress, or without a need for any, the bar is empty, and a negative maximum is
    // raised to 0.
    if (skill.exp <= 0 || skill.needExp <= 0) {
        exp_->setValue(0, std::max(skill.needExp, 0));
    } else {
        // Experience beyond the need is held at a full bar: 120 of 100 shows as 100 of 100.
        exp_->setValue(std::min(skill.exp, skill.needExp), skill.needExp);
    }
    // Rows past the end of a shorter list are blanked: a use from them would name an item no longer offered.
    for (std::size_t i = 0; i < upgradeItems.size(); ++i)
        upgradeItems[i]->setData(i < skill.items.size() ? &skill.items[i] : nullptr);
}

void RideSkillStrengthenView::setSuccinctData(const gc::GC_CAR_SKILL_RARITY_PANAL& skill) {
    const Look& l = look();
    resetSkillId_ = skill.skillId;
    // The fields are filled by position: id, picture, grade. RideSkill::of has no form for this
    // message.
    resetIcon->setData(RideSkill{skill.skillId, skill.icon, skill.rarity});
    resetName_->setMarkup(StringUtil::getMingGeQualityName(skill.rarity, escapeMarkup(skill.name), l.textSize));
    for (std::size_t i = 0; i < resetItems.size(); ++i)
        resetItems[i]->setData(i < skill.items.size() ? &skill.items[i] : nullptr);
    // From here on a tab switch asks about the skill of this answer.
    skillId_ = skill.skillId;
}

// Tips are matched to the rows by item id and not by position, so the rows must already hold their
// items: setSuccinctData has to run first. A row without a matching tip loses its old one.
void RideSkillStrengthenView::setSuccinctItemTips(const gc::GC_CAR_SKILL_RARITY_TIPS& message) {
    for (const Ref<RideSkillUsePropItem>& item : resetItems) {
        const int itemId = item->getItemId();
        const auto tip =
            std::ranges::find_if(message.tips, [itemId](const auto& entry) { return entry.itemId == itemId; });
        // An empty row has the id 0 and gets no tip, even if an entry carries that id.
        item->setTips(itemId != 0 && tip != message.tips.end() ? tip->tips : "");
    }
}

// Nothing changes on screen here; the new level and counts show when setUpgradeData next runs.
void RideSkillStrengthenView::useForUpgrade(int itemId) { MycarCGMessage::CG_CAR_SKILL_LEVEL(upgradeSkillId_, itemId); }

// The effect follows the press and does not wait for the server's answer. A look without an effect
// stops after the request, and it has no effect_ to play on.
void RideSkillStrengthenView::useForReset(int itemId) {
    MycarCGMessage::CG_CAR_SKILL_RARITY(resetSkillId_, itemId);
    const char* name = look().resetEffect;
    if (!name) return;
    // The name is captured as a pointer, which still holds when loading ends later, because it
    // leads to a string literal in a constant look.
    CommonEffectPngResource::loadEffectResource(name, {this, [this, name] {
                                                           effect_->setSource(CommonEffectPngResource::getEffect(name));
                                                           effect_->show(1, Effect::onTop, effectFrameTime);
                                                       }});
}
