#include "view/camp/CampBattleFace.h"

#include "components/ButtonWithEffect.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "model/FriendModelLocator.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "platform/text/Markup.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/CampEvents.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/camp/CampWar.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/lists/RowList.h"

namespace {

constexpr Rect recordsBox{20, 292, 600, 300};
constexpr Point recordsView{28, 300};
constexpr Size recordsViewSize{584, 284};
constexpr double recordPitch = 92, lineHeight = 28;
constexpr Point rankStart{196, 212};
constexpr double rankPitch = 142;
constexpr Size ranksView{3 * rankPitch, 74};   // three entries on view, the others scrolled to
constexpr Rect endTimeBox{120, 140, 400, 32};  // between the emblems
constexpr double cardLine = 30;                // a line of the standing's card
constexpr int textSize = 22;
constexpr Color ink = 0xFFFFFF, cardInk = 0x4A2A12;  // on the dark records, on the light card
constexpr int oneKeyTip = 7685, oneKeyTipWidth = 250;
constexpr int noble = 1, royal = 2;
/// A player's name as a link to the player's menu.
std::string nameLink(const std::string& id, const std::string& name) {
    return "<a href='event:" + id + "-" + name + "'>" + colored("<u>" + name + "</u>", 0xCC3300) + "</a>";
}
constexpr const char* rankLink = "<a href='event:{0}-{1}'><u>{1}</u></a>";

}  // namespace

/// One fight record: who acted, what happened and what it won, over a line.
class CampRecordItem final : public Sprite {
public:
    void setData(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
        const std::string winner = escapeMarkup(record.winnerName), loser = escapeMarkup(record.loserName);
        const std::string winnerId = CampWar::linkId(record.winnerId), loserId = CampWar::linkId(record.loserId);
        const std::string honor = record.honorLimitReached == 1
                                      ? tr("camp_war_honer_full")
                                      : StringUtil::format(tr(20128), record.honor);  // {0} Repu.
        const std::string prize = StringUtil::format(tr("camp_war_get_yue_li"), record.gold) + honor;
        std::array<std::string, 3> texts;
        switch (record.resultType) {
            case 1:
                texts = {nameLink(winnerId, winner),
                         StringUtil::format(tr("camp_war_ios_record_type_one"), loserId, loser, loser), prize};
                break;
            case 2:
                texts = {
                    nameLink(winnerId, winner),
                    StringUtil::format(tr("camp_war_ios_record_type_two"), loserId, loser, loser, record.winnerStreak),
                    prize};
                break;
            case 3:
                texts = {nameLink(winnerId, winner),
                         StringUtil::format(tr("camp_war_ios_record_type_three"), loserId, loser, loser,
                                            record.winnerStreak),
                         escapeMarkup(tr("camp_war_get_what") + honor)};
                break;
            case 4: texts = {nameLink(loserId, loser), escapeMarkup(tr("camp_war_zhan_bai")), prize}; break;
            case 5: texts = {nameLink(winnerId, winner), escapeMarkup(tr("camp_war_lun_kong")), prize}; break;
            default: break;
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i]->setMarkup(texts[i]);
    }

private:
    void build() override {
        const MarkupLabel look{.color = ink, .size = textSize};
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i] = add(TextUtils::getTextField("", look), {4, lineHeight * double(i)});
            lines_[i]->setTouchable(true);
            lines_[i]->linkActivated.connect(
                this, [](const std::string& link) { CampWar::openPlayerMenu(link, FriendModelLocator::noPanel); });
        }
        addFrame(this, "line", {0, recordPitch - 6, recordsViewSize.width - 10, 2});
    }

    std::array<Ref<TextField>, 3> lines_;
};

/// One of the best kill streaks, with a medal for the first three.
class CampRankInfo final : public Sprite {
public:
    explicit CampRankInfo(int index) : index_(index) {}
    void setData(const CampWarTopConWinUserInfoData& leader) {
        name_->setMarkup(StringUtil::format(rankLink, CampWar::linkId(leader.uuid), escapeMarkup(leader.name)));
        streak_->setText(StringUtil::format(tr("camp_war_lian_sha"), leader.maxConWinTimes));  // {0} Killing Streak
    }

private:
    void build() override {
        const auto background = addPicture(this, "campRankBg");
        if (index_ < 3) addPicture(this, "rankNum" + std::to_string(index_ + 1), {4, 4});
        name_ = add(TextUtils::getTextField("", {.color = 0xFFF100, .size = textSize - 2, .bold = true}), {44, 6});
        name_->setTouchable(true);
        name_->linkActivated.connect(
            this, [](const std::string& link) { CampWar::openPlayerMenu(link, FriendModelLocator::noPanel); });
        streak_ = addLabel(this, "", {0, background->height() - 28, background->width(), 24},
                           {.size = textSize - 6, .color = 0xFF66FF, .align = Align::Center});
    }

    const int index_;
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
    endTime = addLabel(this, "", endTimeBox, {.size = textSize, .color = ink, .align = Align::Center, .markup = true});
    addPicture(this, "campWinTimes", {20, 214});
    ranks = add(RowList<CampRankInfo>::create(
                    {.step = {rankPitch, 0}, .view = ranksView},
                    {.make = {this, [](int index) { return make<CampRankInfo>(index); }},
                     .fill = {this,
                              [](CampRankInfo& row, int index) {
                                  row.setData(CampWarModel::getInstance()->leaders().at(std::size_t(index)));
                              }}}),
                rankStart);

    addFrame(this, "blackRectBg", recordsBox);
    records = add(RowList<CampRecordItem>::create(
                      {.step = {0, recordPitch}, .view = recordsViewSize},
                      {.make = {this, [](int) { return make<CampRecordItem>(); }},
                       .fill = {this, [this](CampRecordItem& row, int index) { row.setData(shownRecord(index)); }}}),
                  recordsView);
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
    follow();
}

/// The model's news, also while the face is hidden, and what it holds already.
void CampBattleFace::follow() {
    CampWarModel* war = CampWarModel::getInstance();
    war->standingChanged.connect(this, &CampBattleFace::drawStanding);
    war->leadersChanged.connect(this, &CampBattleFace::drawLeaders);
    war->recordsChanged.connect(this, &CampBattleFace::redrawRecords);
    war->warEnded.connect(this, &CampBattleFace::warEnded);
    NResponder::add(ApplicationCMD::CAMP_WAR_AUTO_JOIN, this, &CampBattleFace::setAutoBattleState);
    NResponder::add(ApplicationCMD::CAMP_WAR_INSPIRE, this, &CampBattleFace::inspired);
    NResponder::add(ApplicationCMD::CAMP_WAR_CLOSED, this, &CampBattleFace::closedByServer);
    drawStanding();
    drawLeaders();
    redrawRecords();
}

void CampBattleFace::initStanding() {
    addFrame(this, "employeeModelBg", {20, 656, 600, 196});
    const Label card{.size = textSize, .color = cardInk};
    faction = addLabel(this, "", {40, 666, 390, cardLine}, {.size = textSize, .color = 0xB5530A, .bold = true});
    mostKill = addLabel(this, "", {40, 700, 255, cardLine}, card);
    currentKill = addLabel(this, "", {40, 732, 255, cardLine}, card);
    wins = addLabel(this, "", {300, 700, 130, cardLine}, card);
    losses = addLabel(this, "", {300, 732, 130, cardLine}, card);
    encourage = addLabel(this, "", {40, 764, 390, cardLine}, {.size = textSize, .color = 0x1E7A2E});
    const MoneyLook money{.offset = {40, 4}, .size = textSize, .color = cardInk};
    honorItem_ = add(make<MoneyItem>(MoneyKind::Prestige, money), {36, 800});
    goldItem_ = add(make<MoneyItem>(MoneyKind::Experience, money), {246, 800});
    // 1-key Inspire
    diamondEncourage =
        add(Button::create<ButtonWithTips>(tr(20127), {this, [] { CampwarCGMessage::CG_CAMPWAR_ONEKEY_ENCOURAGE(); }},
                                           {.skin = "huhangbtnBg", .color = 0xFFFFFF}),
            {440, 670});
    diamondEncourage->tipsId = oneKeyTip;
    diamondEncourage->tipsWidth = oneKeyTipWidth;
    battleStart =
        add(Button::create<ButtonWithEffect>(tr("camp_war_can_zhan"), {this, &CampBattleFace::startCampBattle},
                                             {.skin = "huhangbtnBg", .color = 0xFFFFFF}),
            {440, 760});
    battleStart->effectFlag = ButtonWithEffect::CAMP_WAR;
    battleStop = add(Button::create(tr("camp_war_stop_war"), {this, &CampBattleFace::stopTapped},  // Stop
                                    {.skin = "huhangbtnBg", .color = 0xFFFFFF}),
                     {440, 760});
    battleStop->setVisible(false);
}

void CampBattleFace::startCampBattle() { CampwarCGMessage::CG_CAMPWAR_JOIN(); }

void CampBattleFace::drawStanding() {
    const auto* standing =
        CampWar::drawStanding({timeDiscount_, *endTime, *battleStop, *battleStart, *mostKill, *currentKill, *wins,
                               *losses, *encourage, *honorItem_, *goldItem_, *diamondEncourage, *battleAutomatic});
    if (!standing) return;
    faction->setText(standing->camp == 0       ? tr(20129)  // Faction: None
                     : standing->camp == noble ? tr("camp_war_ming_men")
                     : standing->camp == royal ? tr("camp_war_wang_zu")
                                               : "");
}

void CampBattleFace::tick(int secondsLeft) {
    if (secondsLeft > 0)
        endTime->setMarkup(tr("camp_war_end_time_ios") + TimeString::getMinuteTimeFormat(secondsLeft) + "</font>");
}

void CampBattleFace::stopTapped() {
    CampwarCGMessage::CG_CAMPWAR_STOP();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
    battleAutomatic->setSelected(false);
}

void CampBattleFace::setAutoBattleState(int state) {
    if (state == 1) startCampBattle();
    battleAutomatic->setSelected(state == 1);
}

void CampBattleFace::inspired(const gc::GC_CAMPWAR_ENCOURAGE& inspire) {
    encourage->setText(StringUtil::format(tr("camp_war_guwu_pecent"), inspire.encourageRate));  // Inspiration +{0}%
    diamondEncourage->setEnable(inspire.diamondEncourageUsed != 1);
}

void CampBattleFace::drawLeaders() {
    ranks->setCount(int(std::min(CampWarModel::getInstance()->leaders().size(), ranksLength)));
}

int CampBattleFace::shownRecords() const {
    return int(std::min(CampWarModel::getInstance()->records(currentCampRecordsType_).size(), recordsLength));
}

const gc::GC_CAMPWAR_FIGHT_RESULT& CampBattleFace::shownRecord(int index) const {
    const auto& list = CampWarModel::getInstance()->records(currentCampRecordsType_);
    return list.at(list.size() - std::size_t(shownRecords()) + std::size_t(index));
}

void CampBattleFace::showList(int type) {
    currentCampRecordsType_ = type;
    redrawRecords();
}

/// The newest record in view at the bottom.
void CampBattleFace::redrawRecords() {
    const int count = shownRecords();
    records->setCount(count);
    records->scrollTo(count - 1);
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

/// Only while the face is on view.
void CampBattleFace::closedByServer() {
    if (FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_CAMP_BATTLE && isShow()) leave();
}

/// The records and the ranks have gone with the model's.
void CampBattleFace::warEnded() { battleAutomatic->setSelected(false); }
