/*
 * Shows one quest in full and turns a tap on its button into the matching request. setData stores
 * the quest and its kind, has the subclass write the story and the rewards through fill, then sets
 * the button and updates the scroll area. The phone writes the rewards below the story in the same
 * scrolled sprite; the tablet puts them in a second scroller. Text is stacked by a running y that
 * each helper moves on, so the order of the calls is the order on the screen.
 */
#include "view/quest/QuestInfo.h"

#include "components/Button.h"
#include "components/MoneyItem.h"
#include "components/Pictures.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/QuestModelLocator.h"
#include "net/message/c2s/QuestCGMessage.h"
#include "shell/constants/ConstantType.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/links/LinkManager.h"
#include "view/quest/RewardItem.h"

namespace {

namespace phone {
constexpr QuestInfoBase::Look look{
    .textSize = 22,
    .headingInk = 0xFFD75E,
    .goalInk = 0xFFF3D6,
    .ink = 0xFFF3D6,
    .story = {10, 50, 444, 320},
    .chances = {10, 386, 300, 36},
    .button = {330, 376},
    .amountOffset = {50, 1},
    .goalGround = nullptr,
};
constexpr Rect title{10, 2, 444, 42};
constexpr double amountHeight = 40;
}  // namespace phone

namespace tablet {
constexpr QuestInfoBase::Look look{
    .textSize = 16,
    // Plain fields on the light ground, the goal alone in its brown.
    .headingInk = 0x000000,
    .goalInk = ColorUtil::TitleLableColor,
    .ink = 0x000000,
    .story = {4, 0, 416, 146},
    .chances = {4, 314, 300, 26},
    .button = {344, 310},
    .amountOffset = {26, -1},
    // The goal's brown and the green of its link both read on white.
    .goalGround = "lightInkStrip",
};
constexpr Rect rewardHeading{4, 148, 200, 26}, rewardFrame{2, 174, 420, 132}, rewards{12, 181, 400, 120};
constexpr double amountWidth = 132, amountHeight = 26;
}  // namespace tablet

// The indent is taken from both sides of a paragraph: the phone's story, 444 wide, leaves 420 for
// the text.
constexpr double indent = 12, paragraphGap = 6;
constexpr int rewardText = 495;  // Reward

std::string heading(int textId) { return Joins::caption(tr(textId)); }

struct Amount {
    int moneyType, value;
};

/// The stamina and the reputation that a quest gives, as far as it does.
std::vector<Amount> extrasOf(const QuestData& quest) {
    // An amount of zero or less gets no entry, so it takes up no place in the layout.
    std::vector<Amount> extras;
    if (quest.prestigeBonus > 0) extras.push_back({ConstantType::MONEY_TYPE_TI_LI, quest.prestigeBonus});
    if (quest.reputationBonus > 0) extras.push_back({ConstantType::MONEY_TYPE_SHENG_WANG, quest.reputationBonus});
    return extras;
}

// The place is a copy, so moving it down by a row height stays in here and the caller's y is
// unchanged.
void addItems(Sprite* parent, const QuestData& quest, Point place, double width) {
    for (const QuestBonusItemData& bonus : quest.itemBonus) {
        parent->add(make<RewardItem>(bonus, width), place);
        place.y += RewardItem::rowHeight;
    }
}

}  // namespace

// look_ is a reference, so the look must outlive the panel; both subclasses pass a namespace
// constant. The story sprite is made here because build hands it to the scroller.
QuestInfoBase::QuestInfoBase(const Look& look) : story_(make<Sprite>()), look_(look) {}

void QuestInfoBase::build() {
    const Look& look = look_;
    storyScroller_ = add(make<Scroller>(look.story.size(), DirectionType::VERTICAL, story_), look.story.topLeft());
    chances_ = addLabel(this, "", look.chances, {.size = look.textSize, .color = look.ink});
    getRewardButton = add(Button::create(tr(187), {this, &QuestInfoBase::clickGetReward}, {.skin = "button"}),
                          look.button);  // Collect
}

// Null may be passed. The old text and the button's look then stay, but quest_ is already null, so
// a tap on the button does nothing.
void QuestInfoBase::setData(const QuestData* quest, QuestKind kind) {
    quest_ = quest;
    kind_ = kind;
    chances_->setVisible(quest && kind == QuestKind::Daily);
    if (!quest) return;
    const QuestModelLocator* model = QuestModelLocator::getInstance();
    // Shows what is left of the daily allowance: a maxCount of 10 and a count of 3 give 7.
    chances_->setText(tr(494) + std::to_string(model->maxCount - model->count) +
                      tr(455));  // Chance, and a counter word
    // fill replaces the story's children, so the scroller is updated after it, once the new
    // content stands.
    fill(*quest);
    setButton(*quest);
    storyScroller_->update();
}

// Removes the old children first, since the helpers only add. On the phone the returned y is where
// the rewards begin.
double QuestInfoBase::writeStory(const QuestData& quest) {
    story_->removeChildren();
    double y = 0;
    addHeading(497, y);  // Details
    const auto goal = addParagraph(quest.desc, y, look_.goalInk);
    if (look_.goalGround) {
        const Rect box = goal->boundsIn(story_.get());
        // Moving the frame to the goal's own index puts it under the text; on top it would cover
        // it. The box is measured from the finished paragraph, so it follows a goal that wraps.
        story_->addChildAt(addFrame(story_.get(), look_.goalGround, box.inflated(4, 2)), story_->childIndex(goal));
    }
    // The goal's markup can hold links; the field takes touches so that the code of a tapped link
    // reaches LinkManager.
    goal->setTouchable(true);
    goal->linkActivated.connect(this, [](const std::string& code) { LinkManager::link(code); });
    addHeading(496, y);  // Tips
    addParagraph(quest.info, y, look_.ink);
    return y;
}

void QuestInfoBase::addHeading(int textId, double& y) {
    const Label look{.size = look_.textSize, .color = look_.headingInk};
    // A heading moves y on by its bare height, so its paragraph follows directly; the gap of 6
    // comes after the paragraph.
    y += addLabel(story_.get(), heading(textId), {0, y}, look)->height();
}

Ref<TextField> QuestInfoBase::addParagraph(const std::string& markup, double& y, Color ink) {
    const auto paragraph = addLabel(story_.get(), markup, {indent, y, look_.story.width - 2 * indent},
                                    {.size = look_.textSize, .color = ink, .multiline = true, .markup = true});
    y += paragraph->height() + paragraphGap;
    return paragraph;
}

void QuestInfoBase::addAmount(Sprite* parent, int moneyType, int amount, Point place) const {
    parent->add(MoneyItem::getMoneyIcon(moneyType), place);
    // The offset counts from the icon's place: on the tablet an icon at {132, 1} has its digits at
    // {158, 0}.
    const Point at = place + look_.amountOffset;
    addLabel(parent, std::to_string(amount), {at.x, at.y}, {.size = look_.textSize, .color = 0xFFFFFF});
}

void QuestInfoBase::setButton(const QuestData& quest) {
    // Sets the action and the label together, so that a tap does what the button says.
    const auto offer = [this](Action action, int labelId) {
        action_ = action;
        getRewardButton->setLabel(tr(labelId));
    };
    // The order decides when several flags are set: handing in comes before giving up, and that
    // before accepting. A main quest takes this branch even when unfinished, and the enabling
    // below then holds the tap off.
    if (kind_ == QuestKind::Main || quest.finishBtnEnable) {
        offer(Action::HandIn, 187);  // Collect
    } else if (quest.cancelBtnEnable) {
        offer(Action::GiveUp, 69);  // Quit
    } else if (quest.acceptBtnEnable) {
        offer(Action::Accept, 138);  // Accept
    } else {
        // Reached only by a daily quest without any of the three flags. The button keeps its last
        // label and stays enabled, but a tap sends nothing.
        action_ = Action::None;
    }
    getRewardButton->setEnable(kind_ == QuestKind::Daily || quest.finishBtnEnable);
}

// Acts on what setButton stored last. Accepting and giving up go by uuid, as these two actions
// arise for daily quests alone.
void QuestInfoBase::clickGetReward() {
    if (!quest_) return;
    switch (action_) {
        case Action::Accept: return QuestCGMessage::CG_ACCEPT_DAILY_QUEST(quest_->uuid);
        case Action::GiveUp: return QuestCGMessage::CG_GIVEUP_DAILY_QUEST(quest_->uuid);
        // The request goes out before the hook runs; on the phone the hook redraws the quest
        // window.
        case Action::HandIn: handIn(*quest_, kind_); return handedIn();
        case Action::None: return;
    }
}

QuestInfoPanel::QuestInfoPanel() : QuestInfoBase(phone::look) { ins = this; }

void QuestInfoPanel::build() {
    QuestInfoBase::build();
    title_ = addLabel(this, tr(253), phone::title, {.color = 0xFFFFFF});  // Subject
}

void QuestInfoPanel::fill(const QuestData& quest) {
    title_->setText(quest.questTitle);
    double y = writeStory(quest);
    // With money, stamina and reputation all given and y at 200 below this heading, the amounts
    // stand at 200, 240 and 280, and the items begin at 320.
    addHeading(rewardText, y);
    if (quest.moneyAmount > 0) addAmount(story_, quest.moneyType, quest.moneyAmount, {indent, y});
    for (const Amount& extra : extrasOf(quest))
        addAmount(story_, extra.moneyType, extra.value, {indent, y += phone::amountHeight});
    addItems(story_, quest, {indent, y + phone::amountHeight}, phone::look.story.width - 2 * indent);

    // A main quest that can be cancelled but not finished still shows its button, which setButton
    // then disables.
    getRewardButton->setVisible(kind_ == QuestKind::Daily || quest.finishBtnEnable || quest.cancelBtnEnable);
}

WebQuestInfo::WebQuestInfo() : QuestInfoBase(tablet::look), rewards_(make<Sprite>()) { ins = this; }

void WebQuestInfo::build() {
    QuestInfoBase::build();
    addLabel(this, heading(rewardText), tablet::rewardHeading,
             {.size = tablet::look.textSize, .color = tablet::look.headingInk});
    addFrame(this, "questFrame", tablet::rewardFrame);
    rewardScroller_ =
        add(make<Scroller>(tablet::rewards.size(), DirectionType::VERTICAL, rewards_), tablet::rewards.topLeft());
}

// quest_ is kept, so it is the disabled button that stops a tap here; the next setData with a
// quest decides again whether it is enabled.
void WebQuestInfo::clear() {
    story_->removeChildren();
    rewards_->removeChildren();
    getRewardButton->setEnable(false);
}

void WebQuestInfo::fill(const QuestData& quest) {
    writeStory(quest);
    rewards_->removeChildren();
    auto amounts = extrasOf(quest);
    // Put in front, so that money stands leftmost. Three amounts take 3 × 132 = 396 of the 400
    // units of width.
    if (quest.moneyAmount > 0) amounts.insert(amounts.begin(), {quest.moneyType, quest.moneyAmount});
    double x = 0;
    for (const Amount& amount : amounts) {
        addAmount(rewards_, amount.moneyType, amount.value, {x, 1});
        x += tablet::amountWidth;
    }
    // Items start at 26, below the row of amounts, or at the top when there are none.
    addItems(rewards_, quest, {0, amounts.empty() ? 0 : tablet::amountHeight}, tablet::rewards.width);
    // The base's setData updates the story's scroller alone, so this one is updated here.
    rewardScroller_->update();
}
