/*
 * Draws the boss window from one of two layout tables and keeps it in step with the server.
 * initPanel builds every widget once, with a waiting layer and a fighting layer, and ends by
 * subscribing to the bus. initPanelMsg then applies a whole state: it picks the layer, restarts or
 * stops the two countdowns and sets the buttons, while smaller messages change the health,
 * ranking, inspire bonus or automatic offer. Taps send requests and leave the outcome to those
 * messages. The tick box, the revive cool-down and the delayed attack timer together decide when
 * an automatic attack goes out.
 */
#include "view/boss/BossBattlePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/ActivityEvents.h"
#include "shell/events/BossEvents.h"
#include "utils/Joins.h"
#include "utils/TimeString.h"
#include "view/boss/BloodBar.h"
#include "view/boss/BossBattleChoice.h"
#include "view/common/Labels.h"
#include "view/common/lists/RowList.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsType.h"

namespace {

namespace phone {
// Both frames must hold their texts: here the ranks span x 40 to 560 inside a content box that
// spans 30 to 570.
constexpr BossBattlePanelBase::Look look{
    .banner = "bossComing",
    .box = "blackRectBg",
    .allEncourage = "allEncourage",
    .revive = "revive",
    .attack = "bossBattleAttack",
    .oneKeyTipWidth = 250,
    .textSize = 22,
    .nameSize = 30,
    .bigSize = 64,
    .bannerPlace = {20, 60},
    .picture = {30, 150},
    .pictureSize = {180, 180},
    .infoBox = {220, 140, 356, 232},
    .contentBox = {30, 420, 540, 236},
    .name = {230, 148},
    .level = {230, 190},
    .encourage = {230, 226},
    .participants = {230, 260},
    .timeLine = {230, 294},
    .bar = {85, 384},
    .levelApart = true,
    .waitingLabel = {44, 436},
    .countdown = {300, 480},
    .arrival = {44, 590},
    .ranks = {40, 428, 520, 220},
    .rowPitch = 26,
    .damageColumn = 250,
    .reviveLine = {230, 328},
    .oneKeyButton = {40, 672},
    .reviveButton = {230, 672},
    .attackButton = {420, 672},
    .autoBox = {40, 752},
};
}  // namespace phone

namespace tablet {
// Name and level share one point because levelApart is false: no level field is made, and the
// level follows the name in the same line.
constexpr BossBattlePanelBase::Look look{
    .banner = "webBossComing",
    .box = "webBlackRectBg",
    .allEncourage = "webAllEncourage",
    .revive = "webRevive",
    .attack = "webBossBattleAttack",
    .oneKeyTipWidth = 200,
    .textSize = 14,
    .nameSize = 18,
    .bigSize = 44,
    .bannerPlace = {20, 44},
    .picture = {24, 104},
    .pictureSize = {160, 160},
    .infoBox = {192, 96, 212, 150},
    .contentBox = {404, 96, 336, 344},
    .name = {200, 104},
    .level = {200, 104},
    .encourage = {200, 132},
    .participants = {200, 156},
    .timeLine = {200, 180},
    .bar = {24, 282},
    .levelApart = false,
    .waitingLabel = {420, 110},
    .countdown = {572, 150},
    .arrival = {420, 230},
    .ranks = {412, 104, 320, 328},
    .rowPitch = 20,
    .damageColumn = 150,
    .reviveLine = {200, 204},
    .oneKeyButton = {24, 324},
    .reviveButton = {144, 324},
    .attackButton = {264, 324},
    .autoBox = {24, 392},
};
}  // namespace tablet

// These travel as Button::index and are the cases of tapHandler, so a new button needs its own
// number and case.
constexpr int oneKeyIndex = 1, reviveIndex = 2, attackIndex = 3;
constexpr int oneKeyTip = 7684;
// Values of the state message's status. Any other value leaves both layers and isFighting_ as they
// were.
constexpr int fighting = 2, waiting = 1;
constexpr const char* dailyTimes = " 10:00,15:00";  // the arrival is not the server's to tell
// For ranks 1 to 3, read at rank - 1; setData gives later ranks white.
constexpr Color rankColors[] = {0xFFF100, 0x00B6FE, 0x22AB37};

/// A share in per cent, rounded to four places.
std::string share(double percent) {
    // A share of nothing, such as 0 / 0, would print as "nan", so it counts as 0. Otherwise
    // 12.34567 becomes 123456.7, then 123457 after the half is added and cut, and prints as
    // "12.3457".
    if (!std::isfinite(percent)) percent = 0;
    return fmt::format("{:.4f}", std::floor(percent * 10000 + 0.5) / 10000);
}

/// At least a second for any time left; whole seconds, cut.
int seconds(int milliseconds) { return milliseconds > 0 ? std::max(milliseconds, 1000) / 1000 : milliseconds; }

/// The inspire bonus.
std::string effect(int bonus) { return Joins::words(tr(126), std::to_string(bonus) + "%"); }  // Effect

}  // namespace

/// A line of the damage ranking; its rank is fixed when it is made.
class RankItem final : public Sprite {
public:
    // Only a reference is stored, so the table must outlive the row; the two used here are
    // constants that last as long as the program.
    explicit RankItem(const BossBattlePanelBase::Look& look) : look_(look) {}
    explicit RankItem(BossBattlePanelBase::Look&&) = delete;  // the table is kept
    /// A row shows whichever place the list gives it as it scrolls: its number and colour are the place's.
    void setData(int rank, const BossWarRankingInfoData& entry) {
        // The rank is tested at both ends before it indexes the three colours.
        const Color color = rank >= 1 && rank <= 3 ? rankColors[rank - 1] : 0xFFFFFF;
        name_->setTextColor(color);
        damage_->setTextColor(color);
        name_->setText(std::to_string(rank) + "." + entry.name);
        // Damage  100 ( 0.0000% )
        damage_->setText(tr(518) + "  " + std::to_string(entry.score) + " ( " + share(entry.percentage) + "% )");
    }

private:
    void build() override {
        const Label text{.size = look_.textSize - 2, .color = 0xFFFFFF};
        name_ = addLabel(this, "", {0, 0, look_.damageColumn - 8, look_.rowPitch}, text);
        // The damage column takes what the name column leaves, less 20: on the phone 520 - 250 -
        // 20 = 250 wide.
        damage_ = addLabel(this, "",
                           {look_.damageColumn, 0, look_.ranks.width - look_.damageColumn - 20, look_.rowPitch}, text);
    }

    const BossBattlePanelBase::Look& look_;
    Ref<TextField> name_, damage_;
};

// Each timer gets a tick handler and an end handler. The end of timeRecord_ writes a plain zero,
// while the end of battleBtnDiscount_ gives the buttons back and may start an automatic attack.
BossBattlePanelBase::BossBattlePanelBase(const Look& look)
    : BasePanel(PanelType::PANEL_BOSS_BATTLE, false),
      look_(look),
      timeRecord_({this, &BossBattlePanelBase::writeTime}, {this, [this] { writeTime(0); }}),
      battleBtnDiscount_({this, &BossBattlePanelBase::coolDownTick}, {this, &BossBattlePanelBase::bossBattleTimeOver}) {
}

BossBattlePanel::BossBattlePanel() : BossBattlePanelBase(phone::look) {}

// initPanel calls this once, so each window brings its own bar while the rest of the building
// stays shared.
Ref<BloodBarBase> BossBattlePanel::makeBar() const { return make<BloodBar>(); }

WebBossBattlePanel::WebBossBattlePanel() : BossBattlePanelBase(tablet::look) {}

Ref<BloodBarBase> WebBossBattlePanel::makeBar() const { return make<WebBloodBar>(); }

void BossBattlePanelBase::initPanel() {
    initBackground("webBossBattleBg");
    showCloseBtn();
    addPicture(this, look_.banner, look_.bannerPlace);
    for (const Rect& box : {look_.infoBox, look_.contentBox}) addFrame(this, look_.box, box);
    picture_ = add(make<GameImage>(GameImageType::GAME_COMMON, true), look_.picture);
    picture_->setSize(look_.pictureSize.width, look_.pictureSize.height);
    const Label text{.size = look_.textSize, .color = 0xFFFFFF};
    // The lines of the information box end at its right edge, those of the content box at its own.
    const double line = look_.textSize + 10;
    // The width runs from the text's own x to the box edge less 4: on the phone a line at x 230
    // gets 576 - 230 - 4 = 342.
    const auto info = [&](Point at) { return Rect{at.x, at.y, look_.infoBox.right() - at.x - 4, line}; };
    const auto content = [&](Point at) { return Rect{at.x, at.y, look_.contentBox.right() - at.x - 8, line}; };
    name_ = addLabel(this, "", {look_.name.x, look_.name.y, info(look_.name).width, double(look_.nameSize + 12)},
                     {.size = look_.nameSize, .color = 0xFFFFFF});
    // level_ stays null when the level follows the name, and showName tests it to choose between
    // the two forms.
    if (look_.levelApart) level_ = addLabel(this, "", info(look_.level), {.size = look_.textSize, .color = 0xFFF100});
    encourageText = addLabel(this, effect(0), info(look_.encourage), {.size = look_.textSize, .color = 0x33FF00});
    participants = addLabel(this, "", info(look_.participants), text);
    // Hidden until the first state with a known status arrives, as there is no number to show
    // before it.
    participants->setVisible(false);
    bloodBar = add(makeBar(), look_.bar);
    bloodBar->label->setY(bloodBar->label->y() - 3);

    waiting_ = add(make<Sprite>());
    addLabel(waiting_.get(), tr(525) + ":", content(look_.waitingLabel), text);  // Will start soon
    countdownText =
        addLabel(waiting_.get(), "00:00", {}, {.size = look_.bigSize, .color = 0xFFF100, .align = Align::Center});
    countdownText->setPosition(look_.countdown);
    centerAt(countdownText.get(), look_.countdown.x);
    // Arrival of BOSS: Daily 10:00,15:00
    addLabel(waiting_.get(),
             colored(escapeMarkup(tr(524) + ":"), 0xFFFFFF) + colored(escapeMarkup(tr(523) + dailyTimes), 0x33FF00),
             content(look_.arrival), {.size = look_.textSize, .color = 0xFFFFFF, .markup = true});
    // Both layers start hidden, and showBeforeMessage or showBattlingMessage later shows one and
    // hides the other.
    waiting_->setVisible(false);

    fighting_ = add(make<Sprite>());
    timeLine = addLabel(fighting_.get(), "", info(look_.timeLine),
                        {.size = look_.textSize, .color = 0xFFFFFF, .markup = true});
    reviveLine = addLabel(fighting_.get(), "", info(look_.reviveLine), text);
    // The player's own damage above the ranking, which scrolls under it.
    const Point ranks = look_.ranks.topLeft();
    ownLine_ = addLabel(fighting_.get(), "", {ranks.x, ranks.y + 5, look_.ranks.width, look_.rowPitch},
                        {.size = look_.textSize - 2, .color = 0xFFFFFF});
    // The list gives up one row and a gap of 5 to the player's own line. On the phone it starts at
    // 428 + 26 + 5 = 459 and is 220 - 26 - 5 = 189 high, so it ends at 648, the bottom of the
    // ranks box.
    ranks_ = fighting_->add(
        RowList<RankItem>::create(
            {.step = {0, look_.rowPitch}, .view = {look_.ranks.width, look_.ranks.height - look_.rowPitch - 5}},
            {.make = {this, &BossBattlePanelBase::makeRankRow}, .fill = {this, &BossBattlePanelBase::fillRankRow}}),
        {ranks.x, ranks.y + look_.rowPitch + 5});
    fighting_->setVisible(false);

    const Button::Click tap{this, &BossBattlePanelBase::tapHandler};
    oneKeyButton = add(Button::create<ButtonWithTips>("", tap, {.skin = look_.allEncourage, .index = oneKeyIndex}),
                       look_.oneKeyButton);
    oneKeyButton->tipsId = oneKeyTip;
    oneKeyButton->tipsWidth = look_.oneKeyTipWidth;
    reviveButton =
        add(Button::create<ButtonWithTips>("", tap, {.skin = look_.revive, .index = reviveIndex}), look_.reviveButton);
    reviveButton->tipsId = TipsType::BOSS_WAR_REVIVE;
    attackButton = add(Button::create("", tap, {.skin = look_.attack, .index = attackIndex}), look_.attackButton);
    autoBox =
        add(CheckBox::create<CheckBoxWithDelay>({.radio = false}, {this, &BossBattlePanelBase::clickBattleAutoHandler}),
            look_.autoBox);
    autoBox->setHtmlLabel(tr("camp_war_auto_battle"));  // Auto-join
    autoBox->setVisible(false);
    // An offer that came before the window was made waits for its fight.
    canShowAutoBattle_ = ActivityModelLocator::getInstance()->bossAutoOffer == 1;
    // A ranking kept in the model before the window was built is shown now. This needs ownLine_
    // and ranks_, so it must stay below their creation.
    if (const auto& rank = ActivityModelLocator::getInstance()->bossRank) setRankList(*rank);
    // Last, because the handlers write to the widgets made above.
    subscribe();
}

/// What the server sends while the boss is fought, also while the window is hidden, and the beat of automatic attacks.
void BossBattlePanelBase::subscribe() {
    using namespace ApplicationCMD;
    autoAttack_.ticked.connect(this, [] { BosswarCGMessage::CG_ATTACK_BOSS(); });
    NResponder::add(BOSS_HEALTH, this,
                    [this](const gc::GC_BOSS_BLOOD& blood) { bloodBar->dropBlood(blood.hpAfterHits); });
    NResponder::add(BOSS_INSPIRE, this, &BossBattlePanelBase::encourageEffect);
    NResponder::add(BOSS_RANK, this, &BossBattlePanelBase::setRankList);
    NResponder::add(BOSS_AUTO_ATTACK, this, &BossBattlePanelBase::setAutoCheck);
    // A change of its battle in the event list: shown, it asks for itself again, and closes at the battle's end.
    NResponder::add(ACTIVITY_CHANGED, this, [this](int activityId, int state) {
        // The event message covers other activities too; only the boss range counts, both ends
        // included, and a hidden window does not react.
        if (activityId < ActivityId::BOSS_FIRST || activityId > ActivityId::BOSS_LAST || !inShow()) return;
        ActivityCGMessage::CG_CLICK_ACITVITY(activityId);
        if (state == ActivityState::ENDED) close();
    });
}

void BossBattlePanelBase::showName(const std::string& name, int level) {
    const std::string levelText = "Lv." + std::to_string(level);
    // Without a field of its own the level goes behind the name after two spaces, as in "Name
    // Lv.30".
    name_->setText(level_ ? name : name + "  " + levelText);
    if (level_) level_->setText(levelText);
}

void BossBattlePanelBase::showBeforeMessage() {
    waiting_->setVisible(true);
    fighting_->setVisible(false);
    participants->setVisible(true);
    // The box belongs to the fight, so it is hidden here even if the server has already offered
    // automatic attacks.
    autoBox->setVisible(false);
}

void BossBattlePanelBase::showBattlingMessage() {
    waiting_->setVisible(false);
    fighting_->setVisible(true);
    participants->setVisible(true);
    autoBox->setVisible(canShowAutoBattle_);
    // Set at the first fight and not reset afterwards. Until then no cool-down is started, and
    // ticking the box neither attacks nor touches the attack button.
    fightBuilt_ = true;
}

// Takes the state as a whole and may run again at any time. The status comes first, because
// isFighting_ decides which text writeTime fills once the countdown below starts or is zeroed.
void BossBattlePanelBase::initPanelMsg(const gc::GC_OPEN_BOSSWAR_DLG& state) {
    // Ticks of an earlier cool-down must not count towards this one.
    yuHuoChongShengCD = 0;
    currentStatus = state.status;
    if (state.status == waiting) {
        isFighting_ = false;
        showBeforeMessage();
    } else if (state.status == fighting) {
        isFighting_ = true;
        showBattlingMessage();
    }
    // An earlier count must not write its time over this one.
    if (const int left = seconds(state.timeLeft); left > 0) {
        // The time was cut to whole seconds with a floor of one: 500 ms gives 1, 2999 ms gives 2,
        // and only zero or less goes to the other branch.
        timeRecord_.startCountDown(left);
    } else {
        timeRecord_.stopCountDown();
        writeTime(0);
    }
    showName(state.bossName, state.bossLevel);
    picture_->setImagePath(PathProxy::getActiveImgPath(state.bossPhotoId));
    bloodBar->setBloodValue(state.bossHp, state.bossMaxHp);
    participants->setText(tr(519) + ":" + std::to_string(state.participants));  // Mem.
    oneKeyButton->setEnable(state.canEncourage == 1);
    reviveButton->setEnable(state.canRevive == 1);
    attackButton->setEnable(state.canAttack == 1);
    encourageText->setText(effect(state.encourageRate));
    // A cool-down too short to give REVIVECD ticks counts as already waited: 2500 ms gives 2,
    // below 3, so the counter starts at 3 and a revive passes at once. With 10000 ms it stays 0
    // and needs three ticks.
    if (state.reviveCdTime / 1000 < REVIVECD) yuHuoChongShengCD = REVIVECD;
    if (const int coolDown = seconds(state.reviveCdTime); coolDown > 0) {
        if (fightBuilt_) {
            reviveLine->setVisible(true);
            battleBtnDiscount_.startCountDown(coolDown);
        }
    } else if (state.status == fighting) {
        reviveLine->setVisible(false);
        battleBtnDiscount_.stopCountDown();
        // Runs after the flags above were applied and replaces two of them: with no cool-down in a
        // fight, the attack button follows the tick box and the revive button is off.
        timeOverClearUIState();
    }
}

void BossBattlePanelBase::writeTime(int seconds) {
    const std::string time = TimeString::getMinuteTimeFormat(seconds);
    // One countdown serves both layers, so the phase picks the field: red markup in the fight,
    // plain large digits while waiting.
    if (isFighting_) {
        timeLine->setMarkup(colored(escapeMarkup(tr(526) + ": "), 0xFFFFFF) + colored(time, 0xFE0000));  // Time left
    } else {
        countdownText->setText(time);
    }
}

void BossBattlePanelBase::coolDownTick(int secondsLeft) {
    // Zero is left to the end handler, so it is neither counted nor written.
    if (secondsLeft <= 0) return;
    // Counts ticks up, not time left; tapHandler holds a revive back until REVIVECD of them have
    // passed.
    ++yuHuoChongShengCD;
    reviveLine->setText(tr(522) + " " + TimeString::getMinuteTimeFormat(secondsLeft));  // In Recovery CD
}

void BossBattlePanelBase::bossBattleTimeOver() {
    timeOverClearUIState();
    // The attack is not sent here but by the timer's tick, delayRequest later. Leaving or clearing
    // can therefore still cancel it.
    if (autoBox->selected()) autoAttack_.start();
}

void BossBattlePanelBase::timeOverClearUIState() {
    // While the box is ticked the attacks are automatic, so the manual button stays off.
    attackButton->setEnable(!autoBox->selected());
    reviveButton->setEnable(false);
    reviveLine->setVisible(false);
}

void BossBattlePanelBase::tapHandler(Button* button) {
    switch (button->index) {
        case oneKeyIndex: return BosswarCGMessage::CG_WAR_ONEY_KEY_ENCOURAGE();
        case reviveIndex:
            // Checked on the client before anything is sent: with 2 ticks counted the player gets
            // the notice, with 3 the request goes out.
            if (yuHuoChongShengCD < REVIVECD)
                // Revival CD: 3sec. Please wait.
                return PromptInfo::showContent(tr(20125), 2, StageManager::stageWidth());
            return BosswarCGMessage::CG_WAR_REVIVE();
        case attackIndex: return BosswarCGMessage::CG_ATTACK_BOSS();
        default: return;
    }
}

void BossBattlePanelBase::clickBattleAutoHandler() {
    const bool ticked = autoBox->selected();
    // Ticking the box outside a cool-down attacks at once. During one nothing is sent, and
    // bossBattleTimeOver starts the attack when it ends.
    if (fightBuilt_ && !coolingDown() && ticked) BosswarCGMessage::CG_ATTACK_BOSS();
    ActivityModelLocator::BossBattleChoice().chooseAutoBossBattle(ticked);
    // Unticking during a cool-down does not free the button yet; timeOverClearUIState does so at
    // the end of the count.
    if (fightBuilt_) attackButton->setEnable(!ticked && !coolingDown());
}

void BossBattlePanelBase::setAutoCheck(const gc::GC_BOSS_JOIN& join) {
    canShowAutoBattle_ = join.canAutoAttack == 1;
    // An offer outside the fight is only remembered, and showBattlingMessage reads it when the
    // fight begins.
    if (currentStatus == fighting) autoBox->setVisible(canShowAutoBattle_);
}

void BossBattlePanelBase::encourageEffect(const gc::GC_WAR_ENCOURAGE& inspire) {
    // The same two values also come with the full state, so this only keeps them current between
    // two states.
    encourageText->setText(effect(inspire.encourageRate));
    oneKeyButton->setEnable(inspire.canEncourage == 1);
}

void BossBattlePanelBase::setRankList(const gc::GC_BOSS_RANK& rank) {
    // Damage made 1200 ( 12.3000% )
    ownLine_->setText(Joins::words(tr(520), std::to_string(rank.ownDamage)) + " ( " + share(rank.ownPercentage) +
                      tr(521));
    ranking_ = rank.ranking;  // every entry of the server's, the list scrolling
    // Set after ranking_ is replaced, since fillRankRow reads the entries from there by index and
    // the count must match them.
    ranks_->setCount(int(ranking_.size()));
}

Ref<RankItem> BossBattlePanelBase::makeRankRow() { return make<RankItem>(look_); }

void BossBattlePanelBase::fillRankRow(RankItem& row, int index) {
    // List places start at 0 and ranks at 1, so the top row shows rank 1. An index beyond the
    // entries would throw from at().
    row.setData(index + 1, ranking_.at(std::size_t(index)));
}

void BossBattlePanelBase::didClose() {
    BosswarCGMessage::CG_LEAVE_BOSSWAR();
    // The two countdowns go on after a close. With the box unticked, a cool-down that ends later
    // does not start an automatic attack.
    autoBox->setSelected(false);
    autoAttack_.stop();
    ActivityModelLocator::BossBattleChoice().chooseAutoBossBattle(false);
}

// Unlike didClose this sends nothing and does not touch the choice kept in the model; it only
// quiets the timers and the box.
void BossBattlePanelBase::clear() {
    timeRecord_.stopCountDown();
    battleBtnDiscount_.stopCountDown();
    autoAttack_.stop();
    autoBox->setSelected(false);
}
