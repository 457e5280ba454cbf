#include "view/boss/BossBattlePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "platform/text/Markup.h"
#include "resource/PathProxy.h"
#include "shell/StageManager.h"
#include "utils/TimeString.h"
#include "view/boss/BloodBar.h"
#include "view/common/Labels.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tips/TipsType.h"

namespace {

namespace phone {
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

constexpr int oneKeyIndex = 1, reviveIndex = 2, attackIndex = 3;
constexpr int oneKeyTip = 7684;
constexpr int fighting = 2, waiting = 1;
constexpr int effectText = 126, membersText = 519, soonText = 525, arrivalText = 524, dailyText = 523;
constexpr int timeLeftText = 526, reviveText = 522, damageText = 518, damageMadeText = 520, percentText = 521;
constexpr int reviveLockedText = 20125;             // Revival CD: 3sec. Please wait.
constexpr const char* dailyTimes = " 10:00,15:00";  // the arrival is not the server's to tell
constexpr Color rankColors[] = {0xFFF100, 0x00B6FE, 0x22AB37};
constexpr std::size_t maxRankRows = 100;  // the server names the count

/// A share in per cent, rounded to four places.
std::string share(double percent) {
    if (!std::isfinite(percent)) percent = 0;
    return fmt::format("{:.4f}", std::floor(percent * 10000 + 0.5) / 10000);
}

/// At least a second for any time left; whole seconds, cut.
int seconds(int milliseconds) { return milliseconds > 0 ? std::max(milliseconds, 1000) / 1000 : milliseconds; }

}  // namespace

/// A line of the damage ranking; its rank is fixed when it is made.
class RankItem final : public Sprite {
public:
    RankItem(int rank, const BossBattlePanelBase::Look& look) {
        const Color color = rank >= 1 && rank <= 3 ? rankColors[rank - 1] : 0xFFFFFF;
        const Label text{.size = look.textSize - 2, .color = color};
        name_ = addLabel(this, "", {0, 0, look.damageColumn - 8, look.rowPitch}, text);
        damage_ =
            addLabel(this, "", {look.damageColumn, 0, look.ranks.width - look.damageColumn - 20, look.rowPitch}, text);
        rank_ = rank;
    }
    void setData(const BossWarRankingInfoData& entry) {
        name_->setText(std::to_string(rank_) + "." + entry.name);
        damage_->setText(tr(damageText) + "  " + std::to_string(entry.score) + " ( " + share(entry.percentage) + "% )");
    }

private:
    int rank_;
    Ref<TextField> name_, damage_;
};

BossBattlePanelBase::BossBattlePanelBase(const Look& look)
    : BasePanel(PanelType::PANEL_BOSS_BATTLE, false),
      look_(look),
      timeRecord_({this, &BossBattlePanelBase::writeTime}, {this, [this] { writeTime(0); }}),
      battleBtnDiscount_({this, &BossBattlePanelBase::coolDownTick}, {this, &BossBattlePanelBase::bossBattleTimeOver}) {
    autoAttack_.ticked.connect(this, [] { BosswarCGMessage::CG_ATTACK_BOSS(); });
}

BossBattlePanel::BossBattlePanel() : BossBattlePanelBase(phone::look) {}

Ref<BloodBarBase> BossBattlePanel::makeBar() const { return make<BloodBar>(); }

void BossBattlePanel::showName(const std::string& name, int level) {
    const Label big{.size = look_.nameSize, .color = 0xFFFFFF, .bold = true, .outline = 0x2A1608};
    if (!name_) name_ = add(TextUtils::createTextField("", big), look_.name);
    if (!level_) level_ = add(TextUtils::createTextField("", {.size = look_.textSize, .color = 0xFFF100}), look_.level);
    name_->setText(name);
    level_->setText("Lv." + std::to_string(level));
}

WebBossBattlePanel::WebBossBattlePanel() : BossBattlePanelBase(tablet::look) {}

Ref<BloodBarBase> WebBossBattlePanel::makeBar() const { return make<WebBloodBar>(); }

void WebBossBattlePanel::showName(const std::string& name, int level) {
    const Label big{.size = look_.nameSize, .color = 0xFFFFFF, .bold = true, .outline = 0x2A1608};
    if (!name_) name_ = add(TextUtils::createTextField("", big), look_.name);
    name_->setText(name + "  Lv." + std::to_string(level));
}

void BossBattlePanelBase::initPanel() {
    initBackground("webBossBattleBg");
    showCloseBtn();
    addPicture(this, look_.banner, look_.bannerPlace);
    for (const Rect& box : {look_.infoBox, look_.contentBox}) addFrame(this, look_.box, box);
    picture_ = add(make<GameImage>(GameImageType::GAME_COMMON, true), look_.picture);
    picture_->setSize(look_.pictureSize.width, look_.pictureSize.height);
    const Label text{.size = look_.textSize, .color = 0xFFFFFF};
    encourageText = add(TextUtils::createTextField(tr(effectText) + "0%", {.size = look_.textSize, .color = 0x33FF00}),
                        look_.encourage);
    participants = add(TextUtils::createTextField("", text), look_.participants);
    participants->setVisible(false);
    bloodBar = add(makeBar(), look_.bar);
    bloodBar->label->setY(bloodBar->label->y() - 3);

    waiting_ = add(make<Sprite>());
    waiting_->add(TextUtils::createTextField(tr(soonText) + ":", text), look_.waitingLabel);
    countdownText = waiting_->add(TextUtils::createTextField(
        "00:00",
        {.size = look_.bigSize, .color = 0xFFF100, .align = Align::Center, .bold = true, .outline = 0x2A1608}));
    countdownText->setPosition(look_.countdown);
    centerAt(countdownText.get(), look_.countdown.x);
    waiting_->add(TextUtils::createTextField(colored(escapeMarkup(tr(arrivalText) + ":"), 0xFFFFFF) +
                                                 colored(escapeMarkup(tr(dailyText) + dailyTimes), 0x33FF00),
                                             {.size = look_.textSize, .color = 0xFFFFFF, .markup = true}),
                  look_.arrival);
    waiting_->setVisible(false);

    fighting_ = add(make<Sprite>());
    timeLine = fighting_->add(
        TextUtils::createTextField("", {.size = look_.textSize, .color = 0xFFFFFF, .markup = true}), look_.timeLine);
    reviveLine = fighting_->add(TextUtils::createTextField("", text), look_.reviveLine);
    rankRows_ = make<Sprite>();
    ranks_ = fighting_->add(make<Scroller>(look_.ranks.size(), DirectionType::VERTICAL, rankRows_.get()),
                            look_.ranks.topLeft());
    ranks_->setHorizontalScroll(false);
    ownLine_ = rankRows_->add(TextUtils::createTextField("", {.size = look_.textSize - 2, .color = 0xFFFFFF}), {0, 5});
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
    autoBox->setHtmlLabel(tr("camp_war_auto_battle"), look_.textSize, 0x4A2A12);  // Auto-join
    autoBox->setVisible(false);
}

void BossBattlePanelBase::showBeforeMessage() {
    waiting_->setVisible(true);
    fighting_->setVisible(false);
    participants->setVisible(true);
    autoBox->setVisible(false);
}

void BossBattlePanelBase::showBattlingMessage() {
    waiting_->setVisible(false);
    fighting_->setVisible(true);
    participants->setVisible(true);
    autoBox->setVisible(canShowAutoBattle_);
    fightBuilt_ = true;
}

void BossBattlePanelBase::initPanelMsg(const gc::GC_OPEN_BOSSWAR_DLG& state) {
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
        timeRecord_.startCountDown(left);
    } else {
        timeRecord_.stopCountDown();
        writeTime(0);
    }
    showName(state.bossName, state.bossLevel);
    picture_->setImagePath(PathProxy::getActiveImgPath(state.bossPhotoId));
    bloodBar->setBloodValue(state.bossHp, state.bossMaxHp);
    participants->setText(tr(membersText) + ":" + std::to_string(state.participants));
    oneKeyButton->setEnable(state.canEncourage == 1);
    reviveButton->setEnable(state.canRevive == 1);
    attackButton->setEnable(state.canAttack == 1);
    encourageText->setText(tr(effectText) + std::to_string(state.encourageRate) + "%");
    if (state.reviveCdTime / 1000 < REVIVECD) yuHuoChongShengCD = REVIVECD;
    if (const int coolDown = seconds(state.reviveCdTime); coolDown > 0) {
        if (fightBuilt_) {
            reviveLine->setVisible(true);
            battleBtnDiscount_.startCountDown(coolDown);
        }
    } else if (state.status == fighting) {
        reviveLine->setVisible(false);
        battleBtnDiscount_.stopCountDown();
        timeOverClearUIState();
    }
}

void BossBattlePanelBase::writeTime(int seconds) {
    const std::string time = TimeString::getMinuteTimeFormat(seconds);
    if (isFighting_) {
        timeLine->setMarkup(colored(escapeMarkup(tr(timeLeftText) + ": "), 0xFFFFFF) + colored(time, 0xFE0000));
    } else {
        countdownText->setText(time);
    }
}

void BossBattlePanelBase::coolDownTick(int secondsLeft) {
    if (secondsLeft <= 0) return;
    ++yuHuoChongShengCD;
    reviveLine->setText(tr(reviveText) + " " + TimeString::getMinuteTimeFormat(secondsLeft));
}

void BossBattlePanelBase::bossBattleTimeOver() {
    timeOverClearUIState();
    if (autoBox->selected()) autoAttack_.start();
}

void BossBattlePanelBase::timeOverClearUIState() {
    attackButton->setEnable(!autoBox->selected());
    reviveButton->setEnable(false);
    reviveLine->setVisible(false);
}

void BossBattlePanelBase::tapHandler(Button* button) {
    switch (button->index) {
        case oneKeyIndex: return BosswarCGMessage::CG_WAR_ONEY_KEY_ENCOURAGE();
        case reviveIndex:
            if (yuHuoChongShengCD < REVIVECD)
                return PromptInfo::showContent(tr(reviveLockedText), 2, StageManager::stageWidth());
            return BosswarCGMessage::CG_WAR_REVIVE();
        case attackIndex: return BosswarCGMessage::CG_ATTACK_BOSS();
        default: return;
    }
}

void BossBattlePanelBase::clickBattleAutoHandler() {
    const bool ticked = autoBox->selected();
    if (fightBuilt_ && !coolingDown() && ticked) BosswarCGMessage::CG_ATTACK_BOSS();
    ActivityModelLocator::getInstance()->isAutoBossBattle = ticked ? 1 : 0;
    if (fightBuilt_) attackButton->setEnable(!ticked && !coolingDown());
}

void BossBattlePanelBase::setAutoCheck(int offered) {
    canShowAutoBattle_ = offered == 1;
    if (currentStatus == fighting) autoBox->setVisible(canShowAutoBattle_);
}

void BossBattlePanelBase::encourageEffect(int bonus, int, int oneKeyAllowed) {
    encourageText->setText(tr(effectText) + std::to_string(bonus) + "%");
    oneKeyButton->setEnable(oneKeyAllowed == 1);
}

void BossBattlePanelBase::bossDropBlood(const std::vector<int>& health) { bloodBar->dropBlood(health); }

void BossBattlePanelBase::setRankList(int ownDamage, double ownShare,
                                      const std::vector<BossWarRankingInfoData>& ranking) {
    ownLine_->setText(tr(damageMadeText) + std::to_string(ownDamage) + " ( " + share(ownShare) + tr(percentText));
    const std::size_t count = std::min(ranking.size(), maxRankRows);
    for (std::size_t i = 0; i < count; ++i) {
        if (i == rankItems_.size()) rankItems_.push_back(make<RankItem>(int(i) + 1, look_));
        rankItems_[i]->setData(ranking[i]);
    }
    rankItems_.resize(count);
    rankRows_->removeChildren();
    rankRows_->add(ownLine_);
    for (std::size_t i = 0; i < rankItems_.size(); ++i)
        rankRows_->add(rankItems_[i], {0, look_.rowPitch * double(i + 1) + 5});
    ranks_->update();
}

void BossBattlePanelBase::close() {
    BasePanel::close();
    BosswarCGMessage::CG_LEAVE_BOSSWAR();
    autoBox->setSelected(false);
    autoAttack_.stop();
    ActivityModelLocator::getInstance()->isAutoBossBattle = 0;
}

void BossBattlePanelBase::clear() {
    timeRecord_.stopCountDown();
    battleBtnDiscount_.stopCountDown();
    autoAttack_.stop();
    autoBox->setSelected(false);
}
