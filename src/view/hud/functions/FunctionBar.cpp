/*
 * Makes a bar's buttons for the opened functions and keeps their count badges and glows up to
 * date. build() subscribes to notifications, and their handlers find a button through entries_, by
 * function id. makeButton() looks up the function's row, records the button in entries_ and then
 * applies what is special to that function, while the derived bar places it. Counts are remembered
 * for buttons still to come; glows are not. The Look given at construction holds what differs
 * between phone and tablet.
 */
#include "view/hud/functions/FunctionBar.h"

#include <algorithm>

#include "components/MainSceneButtonWithNum.h"
#include "components/PopUpDownEffect.h"
#include "model/ActivityModelLocator.h"
#include "model/BagModelLocator.h"
#include "model/CEOBattleModel.h"
#include "model/FriendModelLocator.h"
#include "model/HuHangModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "resource/EmbedResource.h"
#include "resource/ShiningEffect.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/BagEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/MapEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IBagPanel.h"
#include "view/contracts/StaffScreens.h"
#include "view/hud/PlayerHudSteps.h"

using namespace MainFuncButtonType;
// bagBadge is left out here and so stays empty, which makes prepareFunction() leave the bag's
// badge where the button itself puts it.
const FunctionBar::Look FunctionBar::Look::phone{.glowingButtons = false,
                                                 .namedButtons = false,
                                                 .eventGlows = false,
                                                 .checksActivityGlow = true,
                                                 .sharedContestGlow = false,
                                                 .closesBossWithEvents = true,
                                                 .bagFull = "bagfullimage",
                                                 .bagFullOffset = {10, -50}};
const FunctionBar::Look FunctionBar::Look::tablet{.glowingButtons = true,
                                                  .namedButtons = true,
                                                  .eventGlows = true,
                                                  .checksActivityGlow = false,
                                                  .bagBadge = Point{44, 5},
                                                  .sharedContestGlow = true,
                                                  .closesBossWithEvents = false,
                                                  .bagFull = "webmainBagFull",
                                                  .bagFullOffset = {10, -40}};

namespace {

constexpr double bagFullTop = 5;

// The order of the tests picks the class. A badge comes first, so a row with one gets
// MainSceneButtonWithNum on either bar, even where every other button can glow. With `glowing`
// off, a row without a badge gets an effect button on the upper bar and a plain Button on the
// lower.
Ref<Button> createButton(Bar bar, bool glowing, const FunctionRow& row, Button::Click click) {
    const ButtonOptions options{.skin = row.skin(), .index = row.index};
    if (row.has(FunctionRow::badge)) return Button::create<MainSceneButtonWithNum>("", std::move(click), options);
    if (glowing) return Button::create<ButtonWithEffect>("", std::move(click), options);
    if (bar == Bar::Upper) return Button::create<MainSceneUpButtonWithEffect>("", std::move(click), options);
    return Button::create("", std::move(click), options);
}

template <class Window>
void resetTabBar(PanelType key) {
    if (const auto window = PanelManager::getInstance()->getPanelByType<Window>(key)) window->resetTabBar();
}

}  // namespace

FunctionBar::FunctionBar(Bar bar, const Look& look) : bar_(bar), look_(look) {}

void FunctionBar::build() {
    if (bar_ == Bar::Upper) {
        followCounts();
        followGlows();
    } else {
        NResponder::add(ApplicationCMD::WU_PIN_TIMES_CHANGE, this, [this](int count) { refreshNum(BAG, count); });
        NResponder::add(ApplicationCMD::BAGFULLFLAG, this, &FunctionBar::refreshBagFull);
    }
}

void FunctionBar::followCounts() {
    using namespace ApplicationCMD;
    for (const auto& badge : {std::pair{TAN_PAN_TIMES_CHANGE, MISSION_MAP},
                              {JING_JI_CHANG_NUM_CHANGE, JINGJICHANG},
                              {JIA_JI_LING_QUE_TIMES_CHANGE, JIA_JI_LING_QUE}}) {
        // The id is copied into the handler, which runs long after the loop; a reference to
        // `badge` would dangle by then.
        NResponder::add(badge.first, this, [this, id = badge.second](int count) { refreshNum(id, count); });
    }
    // This notification carries two numbers, and the badge shows the second, so it can't share the
    // loop above.
    NResponder::add(RECHARGE_ACTIVITY_TIMES_CHANGE, this,
                    [this](int, int count) { refreshNum(RECHARGE_ACTIVITY, count); });
}

void FunctionBar::followGlows() {
    using namespace ApplicationCMD;
    for (const auto& glow : {std::pair{MAIN_SCENE_BUTTON_FIRSTRECHARGE_EFFECT, FIRST_RECHARGE},
                             {MAIN_SCENE_BUTTON_MEIRI_FANLI_EFFECT, DAILY_RECHARGE}}) {
        NResponder::add(glow.first, this, [this, id = glow.second](int flag) { setGlow(id, flag == 1); });
    }
    NResponder::add(CHUANG_GUAN_MAIN_SCENE, this, [this](int flag) { setGlow(CHUANG_GUAN, flag == 1); });
    NResponder::add(MAIN_SCENE_BUTTON_SHANGHUI_HUODONG_EFFECT, this,
                    [this](int prizes) { setGlow(COMMERCE_ACTIVITY, prizes > 0); });
    NResponder::add(MAIN_SCENE_BUTTON_EFFECT, this, &FunctionBar::refreshActivityGlow);
    NResponder::add(MAINSCENE_EFFECT_SHOW, this, &FunctionBar::refreshGlow);
}

std::vector<Ref<const OpenedFuncInfoData>> FunctionBar::openedFunctions() const {
    std::vector<Ref<const OpenedFuncInfoData>> functions;
    for (const auto& [number, function] : PlayerDataLocator::getInstance()->hasOpenMainButton()) {
        // The range test gives 19 to the lower bar alone (1 to 19); the second test offers it to
        // the upper bar as well. makeButton() then returns null on a bar that has no row for the
        // function.
        if (inRangeOf(bar_, number) || number == lastLowerNumber) functions.push_back(function);
    }
    return functions;
}

Button* FunctionBar::makeButton(const OpenedFuncInfoData* function) {
    const FunctionRow* row = findFunction(bar_, function->id);
    if (!row) return nullptr;
    const Ref<Button> button = createButton(bar_, look_.glowingButtons, *row, {this, [this, row] { btnLinkTo(*row); }});
    if (look_.namedButtons) button->setName(function->desc);
    // The entry has to be in place before the two steps below, because refreshNum() and setGlow()
    // find the button through entries_. Recorded later, the button would miss its first count and
    // glow.
    entries_.push_back({button, function});
    // If a count of 3 came before the button, it is shown now; with no count so far, the map's new
    // entry gives 0.
    if (row->has(FunctionRow::badge)) refreshNum(row->id, counts_[row->id]);
    prepareFunction(row->id, button);
    return button;
}

/// What else changes when a function gets its button.
void FunctionBar::prepareFunction(int functionId, Button* button) {
    switch (functionId) {
        // The flag has no effect for HuHang: refreshGlow() reads the model's hasNavigate instead.
        case HUHANG: return refreshGlow(MainSceneEffect::HuHang, false);
        case CHUANG_GUAN: return setGlow(functionId, ActivityModelLocator::getInstance()->hasFinishedTask());
        case WEN_JUAN_DIAO_CHA: return setGlow(functionId, true);
        case ACTIVITY_1111: return setGlow(functionId, look_.eventGlows);
        case SECRETARY_HIRE: return resetTabBar<ISecretaryPanel>(PanelType::PANEL_SECRETARY);
        case CHIP_INFO: PlayerDataLocator::HudSteps().chipButtonMade(); break;
        case FRIEND:
            FriendModelLocator::getInstance()->unreadGlows.connect(button, [button](bool glows) {
                glows ? ShiningEffect::getInstance()->start(button) : ShiningEffect::getInstance()->stopPlay(button);
            });
            break;
        case ACTIVITY:
            if (look_.checksActivityGlow) refreshActivityGlow();
            break;
        case BAG:
            // The cast below counts on the BAG row having the badge trait, since createButton()
            // makes a MainSceneButtonWithNum only for such rows.
            if (look_.bagBadge)
                cast<MainSceneButtonWithNum>(button)->resetPopPostion(look_.bagBadge->x, look_.bagBadge->y);
            break;
        case EQUIP_UPGRADE:
            PlayerDataLocator::HudSteps().equipUpgradeButtonMade();
            resetTabBar<IBagPanel>(PanelType::PANEL_BAG_EQUIP_UPGRADE);
            break;
        default: break;
    }
}

void FunctionBar::btnLinkTo(const FunctionRow& row) {
    row.tap();
    // The hint is checked after the tap has opened its feature, so the check sees whichever hint
    // is current by then.
    if (!row.has(FunctionRow::keepsHint)) checkNewButtonInfo(row.id);
}

void FunctionBar::removeButton(int number) {
    // buttonAt() reads entries_, so the button must leave its parent before its entry is erased.
    if (Button* button = buttonAt(number)) button->removeFromParent();
    std::erase_if(entries_, [=](const Entry& entry) { return entry.info->num == number; });
}

// Searches by button number, which chooses the bar and the order there, whereas buttonOf()
// searches by function id. Both are plain ints, so the compiler won't catch a mix-up.
Button* FunctionBar::buttonAt(int number) const {
    const auto found = std::ranges::find(entries_, number, [](const Entry& entry) { return entry.info->num; });
    return found == entries_.end() ? nullptr : found->btn.get();
}

Button* FunctionBar::buttonOf(int functionId) const {
    const auto found = std::ranges::find(entries_, functionId, [](const Entry& entry) { return entry.info->id; });
    return found == entries_.end() ? nullptr : found->btn.get();
}

Button* FunctionBar::getButtonByData(const OpenedFuncInfoData& function) const {
    for (const auto& [button, info] : entries_) {
        // Both id and number must match; an entry with the same function id under another number
        // is passed over.
        if (info->id == function.id && info->num == function.num) return button;
    }
    return nullptr;
}

Button* FunctionBar::signInBtn() const { return buttonOf(SIGN_IN_EACHDAY); }
Button* FunctionBar::normBattleBtn() const { return buttonOf(MISSION_MAP); }
Button* FunctionBar::bagBtn() const { return buttonOf(BAG); }

void FunctionBar::refreshNum(int functionId, int count) {
    counts_[functionId] = count;
    // The cast gives null both for a missing button and for one without a badge. The count then
    // stays in counts_ and nothing is drawn.
    if (auto* button = dynamic_cast<MainSceneButtonWithNum*>(buttonOf(functionId))) button->refreshNum(count);
}

void FunctionBar::setGlow(int functionId, bool glows) {
    // A missing button and one that is no ButtonWithEffect both come out as null, and the request
    // is dropped. Unlike a count it isn't kept, so a button made later starts with the glow that
    // prepareFunction() or a later notification gives it.
    auto* button = dynamic_cast<ButtonWithEffect*>(buttonOf(functionId));
    if (button) glows ? button->startEffect() : button->stopEffect();
}

// The flag matters for MonthCard alone; HuHang and the contests take their state from their
// models.
void FunctionBar::refreshGlow(MainSceneEffect effect, bool flag) {
    if (effect == MainSceneEffect::HuHang) return setGlow(HUHANG, HuHangModelLocator::getInstance()->hasNavigate);
    if (effect == MainSceneEffect::MonthCard) return setGlow(MONTH_CARD, flag);
    // The tablet's two contest buttons share one glow, which goes to the older.
    for (const Entry& entry : entries_) {
        const int id = entry.info->id;
        // The loop stops at the first match in order of making. If KUA_FU_BATTLE was made before
        // CEO_BATTLE, the tablet's look sets the glow on KUA_FU_BATTLE and leaves the other as it
        // is; the phone's look skips it and goes on to CEO_BATTLE.
        if (id == CEO_BATTLE || (id == KUA_FU_BATTLE && look_.sharedContestGlow)) {
            return setGlow(id, CEOBattleModel::showCeoBattleBtnEffect == 1);
        }
    }
}

void FunctionBar::refreshActivityGlow() {
    const bool open = ActivityModelLocator::getInstance()->showOrHideMainSceneActivityEffect();
    // On the phone this also runs while the bar is being built, so with no event open the boss
    // window is closed then too.
    if (!open && look_.closesBossWithEvents)
        PanelManager::getInstance()->closePanelByType(PanelType::PANEL_BOSS_BATTLE);
    setGlow(ACTIVITY, open);
}

/// The marker is a child of the bag button, so that it stays with it when the row scrolls or makes room.
void FunctionBar::refreshBagFull() {
    Button* bag = bagBtn();
    // Without a bag button this is false, so a bar calls this again once its buttons are made.
    const bool full = bag && BagModelLocator::getInstance()->isBagFull;
    if (!full) {
        // Clearing bagFull_ along with the removal lets the next full bag make a new marker. While
        // the bag stays full, neither branch does anything, so repeated notifications don't stack
        // markers.
        if (bagFull_) std::exchange(bagFull_, nullptr)->removeFromParent();
    } else if (!bagFull_) {
        const auto picture = make<Bitmap>(EmbedResource::getEmbedResource(look_.bagFull));
        bagFull_ = bag->add(make<PopUpDownEffect>(picture), look_.bagFullOffset);
        bagFull_->path = PopUpDownEffect::bobbing(bagFullTop);
        bagFull_->start();
    }
}

void FunctionBar::openWithoutBars() {
    PlayerDataLocator::HudSteps steps;
    // The loop ends only when the length reaches 0, so it relies on takeOneMainButton() shortening
    // the list of waiting functions on each pass.
    while (PlayerDataLocator::getInstance()->getAddMainButtonLen() > 0) {
        steps.addOneOpenMainButton(steps.takeOneMainButton().get());
    }
}
