#include "view/camp/CampBattleFace.h"

#include "components/ButtonWithEffect.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/FriendModelLocator.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/camp/CampWar.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"

namespace {

constexpr Rect recordsBox{20, 292, 600, 300};
constexpr Point recordsView{28, 300};
constexpr Size recordsViewSize{584, 284};
constexpr double recordPitch = 92, lineHeight = 28;
constexpr Point rankStart{196, 212};
constexpr double rankPitch = 142;
constexpr int textSize = 22;
constexpr Color ink = 0xFFFFFF, cardInk = 0x4A2A12;  // on the dark records, on the light card
constexpr int oneKeyTip = 7685, oneKeyTipWidth = 250;
constexpr int noFactionText = 20129, oneKeyText = 20127, reputationText = 20128;
constexpr int noble = 1, royal = 2;
constexpr const char* nameLink = "<a href='event:{0}-{1}'><font color='#cc3300'><u>{1}</u></font></a>";
constexpr const char* rankLink = "<a href='event:{0}-{1}'><u>{1}</u></a>";

}  // namespace

/// One fight record: who acted, what happened and what it won, over a line.
class CampRecordItem final : public Sprite {
public:
    CampRecordItem() {
        const MarkupLabel look{.color = ink, .size = textSize};
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i] = add(TextUtils::getTextField("", look), {4, lineHeight * double(i)});
            lines_[i]->setTouchable(true);
            lines_[i]->linkActivated.connect(
                this, [](const std::string& link) { CampWar::openPlayerMenu(link, FriendModelLocator::noPanel); });
        }
        addFrame(this, "line", {0, recordPitch - 6, recordsViewSize.width - 10, 2});
    }

    void setData(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
        const std::string winner = escapeMarkup(record.winnerName), loser = escapeMarkup(record.loserName);
        const std::string winnerId = record.winnerId.toHex(), loserId = record.loserId.toHex();
        const std::string honor = record.honorLimitReached == 1 ? tr("camp_war_honer_full")
                                                                : StringUtil::format(tr(reputationText), record.honor);
        const std::string prize = StringUtil::format(tr("camp_war_get_yue_li"), record.gold) + honor;
        std::array<std::string, 3> texts;
        switch (record.resultType) {
            case 1:
                texts = {StringUtil::format(nameLink, winnerId, winner),
                         StringUtil::format(tr("camp_war_ios_record_type_one"), loserId, loser, loser), prize};
                break;
            case 2:
                texts = {
                    StringUtil::format(nameLink, winnerId, winner),
                    StringUtil::format(tr("camp_war_ios_record_type_two"), loserId, loser, loser, record.winnerStreak),
                    prize};
                break;
            case 3:
                texts = {StringUtil::format(nameLink, winnerId, winner),
                         StringUtil::format(tr("camp_war_ios_record_type_three"), loserId, loser, loser,
                                            record.winnerStreak),
                         escapeMarkup(tr("camp_war_get_what") + honor)};
                break;
            case 4:
                texts = {StringUtil::format(nameLink, loserId, loser), escapeMarkup(tr("camp_war_zhan_bai")), prize};
                break;
            case 5:
                texts = {StringUtil::format(nameLink, winnerId, winner), escapeMarkup(tr("camp_war_lun_kong")), prize};
                break;
            default: break;
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i]->setMarkup(texts[i]);
    }

private:
    std::array<Ref<TextField>, 3> lines_;
};

/// One of the best kill streaks, with a medal for the first three.
class CampRankInfo final : public Sprite {
public:
    explicit CampRankInfo(int index) {
        const auto background = addPicture(this, "campRankBg");
        if (index < 3) addPicture(this, "rankNum" + std::to_string(index + 1), {4, 4});
        name_ = add(TextUtils::getTextField("", {.color = 0xFFF100, .size = textSize - 2, .bold = true}), {44, 6});
        name_->setTouchable(true);
        name_->linkActivated.connect(
            this, [](const std::string& link) { CampWar::openPlayerMenu(link, FriendModelLocator::noPanel); });
        streak_ = add(TextUtils::createTextField("", {.size = textSize - 6, .color = 0xFF66FF}),
                      {0, background->height() - 28});
        width_ = background->width();
    }
    void setData(const CampWarTopConWinUserInfoData& leader) {
        name_->setMarkup(StringUtil::format(rankLink, leader.uuid.toHex(), escapeMarkup(leader.name)));
        streak_->setText(StringUtil::format(tr("camp_war_lian_sha"), leader.maxConWinTimes));
        centerAt(streak_.get(), width_ / 2);
    }

private:
    double width_;
    Ref<TextField> name_, streak_;
};

CampBattleFace::CampBattleFace()
    : BaseFace(FaceType::FACE_CAMP_BATTLE),
      timeDiscount_({this, &CampBattleFace::tick}, {this, [this] { endTime->setText(""); }}) {}

void CampBattleFace::initFace() {
    initBg();
    setTitle(tr("camp_war"));  // Camp War
    addPicture(this, "campTitleBg", {20, 96});
    addPicture(this, "campMingMen", {40, 104});
    addPicture(this, "campWangZu", {520, 104});
    endTime =
        add(TextUtils::createTextField("", {.size = textSize, .color = ink, .align = Align::Center, .markup = true}),
            {320, 140});
    addPicture(this, "campWinTimes", {20, 214});
    rankLayer_ = add(make<Sprite>());

    addFrame(this, "blackRectBg", recordsBox);
    records = make<Sprite>();
    recordsView_ = add(make<Scroller>(recordsViewSize, DirectionType::VERTICAL, records.get()), recordsView);
    recordsView_->setHorizontalScroll(false);
    allReports = add(CheckBox::create({.index = 0, .inGroup = true}), {30, 604});
    allReports->setLabel(tr("camp_war_all_zhan_bao"), textSize, 0x4A2A12);  // All reports
    personalReports = add(CheckBox::create({.index = 1, .inGroup = true}), {230, 604});
    personalReports->setLabel(tr("camp_war_self_zhan_bao"), textSize, 0x4A2A12);  // Personal report
    choice_.setItemList(std::vector{allReports, personalReports});
    choice_.setSelectedIndex(0);
    choice_.selectedIndexSet.connect(this, &CampBattleFace::showList);
    battleAutomatic =
        add(CheckBox::create<CheckBoxWithDelay>({.radio = false}, {this, &CampBattleFace::autoTapped}), {440, 604});
    battleAutomatic->setLabel(tr("camp_war_auto_battle"), textSize, 0x4A2A12);  // Auto-join
    battleAutomatic->setVisible(false);
    initStanding();
    showBackBtn({this, &CampBattleFace::backHandler})->setPosition(23, 860);
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void CampBattleFace::initStanding() {
    addFrame(this, "employeeModelBg", {20, 656, 600, 196});
    const Label card{.size = textSize, .color = cardInk};
    faction = add(TextUtils::createTextField("", {.size = textSize, .color = 0xB5530A, .bold = true}), {40, 666});
    mostKill = add(TextUtils::createTextField("", card), {40, 700});
    currentKill = add(TextUtils::createTextField("", card), {40, 732});
    wins = add(TextUtils::createTextField("", card), {300, 700});
    losses = add(TextUtils::createTextField("", card), {300, 732});
    encourage = add(TextUtils::createTextField("", {.size = textSize, .color = 0x1E7A2E}), {40, 764});
    const MoneyLook money{.offset = {40, 4}, .size = textSize, .color = cardInk};
    honorItem_ = add(make<MoneyItem>(MoneyKind::Prestige, money), {36, 800});
    goldItem_ = add(make<MoneyItem>(MoneyKind::Experience, money), {246, 800});
    diamondEncourage = add(
        Button::create<ButtonWithTips>(tr(oneKeyText), {this, [] { CampwarCGMessage::CG_CAMPWAR_ONEKEY_ENCOURAGE(); }},
                                       {.skin = "huhangbtnBg", .color = 0xFFFFFF}),
        {440, 670});
    diamondEncourage->tipsId = oneKeyTip;
    diamondEncourage->tipsWidth = oneKeyTipWidth;
    battleStart =
        add(Button::create<ButtonWithEffect>(tr("camp_war_can_zhan"), {this, &CampBattleFace::startCampBattle},
                                             {.skin = "huhangbtnBg", .color = 0xFFFFFF}),
            {440, 760});
    battleStart->effectFlag = ButtonWithEffect::CAMP_WAR;
    battleStop = add(Button::create(tr("camp_war_stop_war"),
                                    {this,
                                     [this] {
                                         CampwarCGMessage::CG_CAMPWAR_STOP();
                                         ActivityModelLocator::getInstance()->isAutoBattle = 0;
                                         battleAutomatic->setSelected(false);
                                     }},
                                    {.skin = "huhangbtnBg", .color = 0xFFFFFF}),
                     {440, 760});
    battleStop->setVisible(false);
}

void CampBattleFace::startCampBattle() { CampwarCGMessage::CG_CAMPWAR_JOIN(); }

void CampBattleFace::setSelfMessage(const gc::GC_OPEN_CAMPWAR_PANEL& standing) {
    // A time of nothing also stops an earlier count, which would write its stale time again.
    if (const int left = CampWar::secondsLeft(standing.timeLeft); left > 0) {
        timeDiscount_.startCountDown(left);
    } else {
        timeDiscount_.stopCountDown();
        endTime->setText("");
    }
    battleStop->setVisible(standing.joined == 1);
    battleStart->setVisible(standing.joined != 1);
    battleStart->visible() ? battleStart->startEffect() : battleStart->stopEffect();
    faction->setText(standing.camp == 0       ? tr(noFactionText)
                     : standing.camp == noble ? tr("camp_war_ming_men")
                     : standing.camp == royal ? tr("camp_war_wang_zu")
                                              : "");
    mostKill->setText(StringUtil::format(tr("camp_war_most_kill"), standing.bestStreak));
    currentKill->setText(StringUtil::format(tr("camp_war_current_kill"), standing.currentStreak));
    wins->setText(StringUtil::format(tr("camp_war_win_times"), standing.wins));
    losses->setText(StringUtil::format(tr("camp_war_lose_times"), standing.losses));
    honorItem_->setText(StringUtil::getMoneyString(standing.honor));
    goldItem_->setText(StringUtil::getMoneyString(standing.gold));
    encourage->setText(StringUtil::format(tr("camp_war_guwu_pecent"), standing.encourageRate));
    diamondEncourage->setEnable(standing.diamondEncourageUsed == 0);
    battleAutomatic->setVisible(standing.canAutoJoin == 1);
}

void CampBattleFace::tick(int secondsLeft) {
    if (secondsLeft > 0)
        endTime->setMarkup(tr("camp_war_end_time_ios") + TimeString::getMinuteTimeFormat(secondsLeft) + "</font>");
}

void CampBattleFace::setAutoBattleState(int state) {
    if (state == 1) startCampBattle();
    battleAutomatic->setSelected(state == 1);
}

void CampBattleFace::encourageEffectChange(int percent, int maxed) {
    encourage->setText(StringUtil::format(tr("camp_war_guwu_pecent"), percent));
    diamondEncourage->setEnable(maxed != 1);
}

void CampBattleFace::refreshRankMsg(const std::vector<CampWarTopConWinUserInfoData>& leaders) {
    for (std::size_t i = 0; i < leaders.size() && i < recordsLength; ++i) {
        if (i == fontMemberArray.size())
            fontMemberArray.push_back(
                rankLayer_->add(make<CampRankInfo>(int(i)), rankStart + Point{rankPitch * double(i), 0}));
        fontMemberArray[i]->setData(leaders[i]);
    }
    while (fontMemberArray.size() > std::min(leaders.size(), recordsLength)) {
        fontMemberArray.back()->removeFromParent();
        fontMemberArray.pop_back();
    }
}

void CampBattleFace::showCampBattleRecords(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
    const auto keep = [&](std::vector<gc::GC_CAMPWAR_FIGHT_RESULT>& list) {
        if (list.size() >= recordsLength) list.erase(list.begin(), list.end() - (recordsLength - 1));
        list.push_back(record);
    };
    if (record.concernsPlayer != 0) keep(selfRankListArr_);
    if (record.onlyForPlayer == 0) keep(publicRankListArr_);
    redrawRecords();
}

const std::vector<gc::GC_CAMPWAR_FIGHT_RESULT>& CampBattleFace::shownRecords() const {
    return currentCampRecordsType_ == 0 ? publicRankListArr_ : selfRankListArr_;
}

void CampBattleFace::showList(int type) {
    currentCampRecordsType_ = type;
    redrawRecords();
}

void CampBattleFace::redrawRecords() {
    const auto& list = shownRecords();
    records->removeChildren();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i == campRecordItemsArray_.size()) campRecordItemsArray_.push_back(make<CampRecordItem>());
        campRecordItemsArray_[i]->setData(list[i]);
        records->add(campRecordItemsArray_[i], {0, recordPitch * double(i)});
    }
    recordsView_->update();
    const double height = recordPitch * double(list.size());
    if (height > recordsView_->height()) recordsView_->setVerticalScrollPosition(height - recordsView_->height());
}

void CampBattleFace::autoTapped() {
    if (battleAutomatic->selected()) return CampwarCGMessage::CG_CAMPWAR_AUTO_JOIN();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
}

void CampBattleFace::leave() {
    FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false);
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
    battleAutomatic->setSelected(false);
    disposePanelCenterBg();
}

void CampBattleFace::backHandler() {
    CampwarCGMessage::CG_CLOSE_CAMPWAR_PANEL();
    leave();
}

void CampBattleFace::closeWithServer() { leave(); }

void CampBattleFace::clearAllInfo() {
    publicRankListArr_.clear();
    selfRankListArr_.clear();
    records->removeChildren();
    for (const auto& entry : fontMemberArray) entry->removeFromParent();
    fontMemberArray.clear();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
    battleAutomatic->setSelected(false);
}
