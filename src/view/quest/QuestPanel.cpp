/*
 * Builds the quest window in a phone and a tablet arrangement on one shared base. The base makes
 * the title, tabs and success effect and lets the arrangement add its list and detail in
 * initContent. A tap on another tab and a model change both lead to showTab, which refills the
 * list by tab_, and a chosen quest comes back through the QuestChosen callback to the detail. The
 * phone swaps the two views by view_, while the tablet keeps both on screen.
 */
#include "view/quest/QuestPanel.h"

#include "components/Button.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "model/QuestModelLocator.h"
#include "platform/Tween.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/QuestEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/Labels.h"
#include "view/quest/QuestInfo.h"
#include "view/quest/QuestList.h"

namespace {

namespace phone {
constexpr QuestPanelBase::Look look{
    .background = "panel520_660Bg",
    .titleId = 20306,  // Quest
    .tabs = {174, 49},
    .tabsPlace = {32, 79},
    .selectedTab = "questTabSelected",
    .unselectedTab = "questTabUnselected",
    .effectFrameTime = 70,
};
constexpr Rect frame{20, 128, 480, 512};
// Leaves room for the Back button: 128 + 446 ends at 574, above the button's top at 586, where the
// full height of 512 would reach 640.
constexpr double frameHeightOverBack = 446;
constexpr Point page{28, 136}, back{197, 586};
constexpr double moveTime = 0.3;
}  // namespace phone

namespace tablet {
constexpr QuestPanelBase::Look look{
    .background = "web760_460PanelBg",
    .titleId = 577,  // Quest
    .tabs = {120, 34},
    .tabsPlace = {26, 52},
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .effectFrameTime = 100,
};
constexpr Rect listFrame{16, 86, 280, 356}, detailFrame{304, 86, 440, 356};
constexpr Point margin{8, 8};
}  // namespace tablet

constexpr int mainTabText = 291, dailyTabText = 256;  // Quest, Daily
constexpr const char* effectName = "taskEffect";

}  // namespace

void QuestPanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr(look_.titleId));
    showCloseBtn();
    tabs_ = add(TapBar::create({this, &QuestPanelBase::tapHandler}, look_.tabs), look_.tabsPlace);
    tabs_->setTapItemSkin(look_.selectedTab, look_.unselectedTab);
    tabs_->setBarData({tr(mainTabText)});
    initContent();
    CommonEffectPngResource::loadEffectResource(effectName);
    // Added after the content so that the effect draws over it, and closed to touch so that taps
    // still reach what lies beneath.
    const auto effectHolder = add(make<Sprite>(), {designSize().width / 2, designSize().height / 2});
    effectHolder->setTouchable(false);
    effect_ = make<Effect>(effectHolder);
    QuestModelLocator::getInstance()->questsChanged.connect(this, [this] {
        if (inShow()) refresh();
    });
    NResponder::add(ApplicationCMD::QUEST_FINISHED, this, &QuestPanelBase::playSuccessEffect);
}

// The index is cast straight to QuestKind, so the order of the labels must follow the enum's
// values. The exchange stores the new tab and yields the old one, so a tap on the current tab does
// nothing.
void QuestPanelBase::tapHandler(int index) {
    if (std::exchange(tab_, QuestKind(index)) != QuestKind(index)) showTab();
}

void QuestPanelBase::refresh() {
    showTab();
    updated();
}

void QuestPanelBase::playSuccessEffect() {
    effect_->setSource(CommonEffectPngResource::getEffect(effectName));
    effect_->show(1, Effect::onTop, look_.effectFrameTime);
    SoundManager::playAudio(SoundConfig::QUEST_FINISH);
    updated();
}

void QuestPanelBase::updated() {
    const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo;
    // The size test lets the second label be added once: with two labels in the bar, later calls
    // leave it alone. Without player data the bar stays as it is.
    if (human && human->level >= GameConfig::DAILY_TASK_SHOW_LEVEL && tabs_->labelArr().size() == 1) {
        tabs_->setBarData({tr(mainTabText), tr(dailyTabText)});
    }
}

QuestMainPanel::QuestMainPanel() : QuestPanelBase(phone::look) { ins = this; }

void QuestMainPanel::initContent() {
    frame_ = addFrame(this, "questFrame", phone::frame);
    list_ = add(make<QuestListPanel>(QuestChosen{this, &QuestMainPanel::tapQuestItem}), phone::page);
    detail_ = add(make<QuestInfoPanel>(), phone::page);
    back_ = add(Button::create(tr(20301), {this, [this] { moveTween(View::List); }}, {.skin = "button"}),
                phone::back);  // Back
    detail_->setVisible(false);
    back_->setVisible(false);
}

// In the detail view a refresh or a change of tab returns to the list, which endMove then fills,
// so both branches end in setData.
void QuestMainPanel::showTab() { view_ == View::Detail ? moveTween(View::List) : list_->setData(tab_); }

void QuestMainPanel::tapQuestItem(const QuestData* quest, QuestKind kind) {
    moveTween(View::Detail);
    detail_->setData(quest, kind);
}

/// The switch is immediate. Its end comes once more a little later, for a tutorial step that only then waits for it.
void QuestMainPanel::moveTween(View view) {
    // Set before anything else, because endMove reads it both at the end of this call and when the
    // tween completes.
    view_ = view;
    const bool detailed = view == View::Detail;
    frame_->setHeight(detailed ? phone::frameHeightOverBack : phone::frame.height);
    list_->setVisible(!detailed);
    detail_->setVisible(detailed);
    back_->setVisible(detailed);
    NResponder::dispatch(ApplicationCMD::TWEEN_STARTED);
    Tween::of(frame_, phone::moveTime).replace().onComplete({this, &QuestMainPanel::endMove});
    endMove();
}

void QuestMainPanel::endMove() {
    // Tests the view of the moment, so if a quest is opened before the delayed call comes, that
    // call leaves the list alone.
    if (view_ == View::List) list_->setData(tab_);
    NResponder::dispatch(ApplicationCMD::TWEEN_COMPLETED);
}

WebQuestPanel::WebQuestPanel() : QuestPanelBase(tablet::look) { ins = this; }

void WebQuestPanel::initContent() {
    addFrame(this, "webQuestFrame", tablet::listFrame);
    addFrame(this, "webQuestFrame", tablet::detailFrame);
    detail_ = add(make<WebQuestInfo>(), tablet::detailFrame.topLeft() + tablet::margin);
    const auto showQuest = [this](const QuestData* quest, QuestKind kind) { detail_->setData(quest, kind); };
    questList = add(make<WebQuestList>(QuestChosen{this, showQuest}), tablet::listFrame.topLeft() + tablet::margin);
}

void WebQuestPanel::showTab() {
    // Must come before the fill: the list selects its first row at the end of a fill, and clearing
    // afterwards would wipe the quest just shown.
    detail_->clear();
    questList->setData(tab_);
}

void WebQuestPanel::updated() {
    QuestPanelBase::updated();
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}
