#include "view/camp/WebCampBattlePanel.h"

#include "components/ButtonWithEffect.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "platform/text/Markup.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/NResponder.h"
#include "shell/events/CampEvents.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/camp/CampWar.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/lists/RowList.h"

namespace {

constexpr int textSize = 13;
constexpr Color ink = 0xFFFFFF;
constexpr int oneKeyTip = 7685, oneKeyTipWidth = 200;
constexpr double memberTop = 28, memberPitch = 25, memberWidth = 104, rankPitch = 125;
constexpr Size column{130, 298}, recordView{410, 118}, rankView{360, 64};
constexpr double recordWidth = 380;
constexpr double rankText = 120, standingLine = 20;       // the width of a rank's lines, the height of a standing's
constexpr std::size_t maxMembers = 200, maxLeaders = 50;  // the server names the counts
constexpr const char* rankLink = "<a href='event:{0}-{1}'><u>{1}</u></a>";
constexpr int effectFrameTime = 100;
constexpr Point streaksEmblem{160, 50}, effectPlace{196, 82};  // the effect's middle on the emblem's

/// A record line of its kind, with the reputation at its end.
std::string recordLine(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
    const std::string honor = record.honorLimitReached == 1 ? tr("camp_war_honer_full")
                                                            : StringUtil::format(tr("camp_war_honer"), record.honor);
    const std::string winner = escapeMarkup(record.winnerName), loser = escapeMarkup(record.loserName);
    const std::string winnerId = CampWar::linkId(record.winnerId), loserId = CampWar::linkId(record.loserId);
    switch (record.resultType) {
        case 1:
            return StringUtil::format(tr("camp_war_record_type_one") + honor, winnerId, winner, loserId, loser,
                                      record.gold);
        case 2:
            return StringUtil::format(tr("camp_war_record_type_two") + honor, winnerId, winner, loserId, loser,
                                      record.winnerStreak, record.gold);
        case 3:
            return StringUtil::format(tr("camp_war_record_type_three") + honor, winnerId, winner, loserId, loser,
                                      record.winnerStreak);
        case 4: return StringUtil::format(tr("camp_war_record_type_four") + honor, loserId, loser, record.gold);
        case 5: return StringUtil::format(tr("camp_war_record_type_five") + honor, winnerId, winner, record.gold);
        default: return "";
    }
}

}  // namespace

/// One of the best kill streaks, with a medal for the first three.
class RankInfo final : public Sprite {
public:
    explicit RankInfo(int index) : index_(index) {}
    /// An entry without a name or an id leaves the texts as they were.
    void setData(const CampWarTopConWinUserInfoData& leader) {
        if (leader.name.empty() || leader.uuid == Long()) return;
        name_->setMarkup(StringUtil::format(rankLink, CampWar::linkId(leader.uuid), escapeMarkup(leader.name)));
        streak_->setText(StringUtil::format(tr("camp_war_lian_sha"), leader.maxConWinTimes));  // {0} Killing Streak
        centerAt(name_.get(), rankPitch / 2 - 4);
    }

private:
    void build() override {
        addPicture(this, "webCampRankBg");
        if (index_ < 3) addPicture(this, "webRankNum" + std::to_string(index_ + 1));
        name_ = add(TextUtils::getTextField("", {.color = 0xFFF100, .size = textSize, .bold = true}), {0, 8});
        name_->setTouchable(true);
        name_->linkActivated.connect(
            this, [](const std::string& link) { CampWar::openPlayerMenu(link, int(PanelType::PANEL_CAMP_BATTLE)); });
        streak_ = addLabel(this, "", {rankPitch / 2 - 4 - rankText / 2, 34, rankText, 20},
                           {.size = textSize - 1, .color = 0xFF00FF, .align = Align::Center});
    }

    const int index_;
    Ref<TextField> name_, streak_;
};

/// A member of a faction.
class CampMemberItem final : public Sprite {
public:
    explicit CampMemberItem(bool left) : left_(left) {}
    void setData(const CampWarUserListInfoData& member) {
        icon_->setImage(
            EmbedResource::getEmbedResource(member.isVip == 1 ? "webfriendVipIcon" : "webfriendNormalIcon"));
        name_->setText(member.name);
        name_->setTextColor(member.isSelf == 1 ? 0xFFF100 : left_ ? 0xFF6500 : 0x00B6FE);
    }

private:
    void build() override {
        icon_ = add(make<Bitmap>());
        name_ = addLabel(this, "", {20, 0, memberWidth, memberPitch}, {.size = textSize, .color = 0xFFFFFF});
    }

    const bool left_;
    Ref<Bitmap> icon_;
    Ref<TextField> name_;
};

/// One level group of one faction, which its toggle opens and closes.
class MemberContiner final : public Sprite {
public:
    MemberContiner(Callback<> toggled, bool left, bool high) : toggled_(std::move(toggled)), left_(left), high_(high) {}
    void setData(const std::vector<CampWarUserListInfoData>& members) {
        members_.assign(members.begin(), members.begin() + std::ptrdiff_t(std::min(members.size(), maxMembers)));
        setShown(shown_);
    }
    bool isShow() const { return shown_; }
    void setShown(bool shown) {
        shown_ = shown;
        toggle_->setSkinClass(shown ? "webCampShow" : "webCampHide");
        rows_->setCount(shown ? int(members_.size()) : 0);
    }
    double continerHeight() const { return memberTop + memberPitch * double(rows_->count()); }

private:
    void build() override {
        toggle_ = add(Button::create("",
                                     {this,
                                      [this] {
                                          setShown(!shown_);
                                          toggled_();
                                      }},
                                     {.skin = "webCampHide"}));
        // Above Lv4
        addLabel(this, high_ ? tr(10251) : "Lv1-Lv4", {26, 2, memberWidth, memberPitch},
                 {.size = textSize, .color = 0xFFE28A});
        rows_ = add(RowList<CampMemberItem>::create(
                        {.step = {0, memberPitch}},
                        {.make = {this, [this](int) { return make<CampMemberItem>(left_); }},
                         .fill = {this, [this](CampMemberItem& row,
                                               int index) { row.setData(members_.at(std::size_t(index))); }}}),
                    {4, memberTop});
    }

    Callback<> toggled_;
    const bool left_, high_;
    bool shown_ = false;
    Ref<Button> toggle_;
    Ref<RowList<CampMemberItem>> rows_;
    std::vector<CampWarUserListInfoData> members_;
};

WebCampBattlePanel::WebCampBattlePanel()
    : BasePanel(PanelType::PANEL_CAMP_BATTLE, false),
      timeDiscount_({this, &WebCampBattlePanel::tick}, {this, [this] { endTime->setText(""); }}) {}

void WebCampBattlePanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr("camp_war"));  // Camp War
    showCloseBtn({this, &WebCampBattlePanel::closedByButton});
    const Label heading{.size = textSize + 1, .color = 0xFFE28A, .bold = true};
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 16 : 614;
        addFrame(this, "webBlackRectBg", {x, 50, 130, 396});
        addPicture(this, side == 0 ? "webCampMingMen" : "webCampWangZu", {x + 35, 56});
        addLabel(this, tr("camp_war_jing_ying"), {x + 6, 122, column.width - 12, 22}, heading);  // Participants:
        columnContent_[side] = make<Sprite>();
        columns_[side] = add(make<Scroller>(column, DirectionType::VERTICAL, columnContent_[side].get()), {x, 144});
        columns_[side]->setHorizontalScroll(false);
        for (int kind = 0; kind < 2; ++kind) {
            auto& group = groups[std::size_t(side * 2 + kind)];
            group = columnContent_[side]->add(
                make<MemberContiner>(Callback<>(this, [this, side] { stack(side); }), side == 0, kind == 1));
        }
        stack(side);
    }
    // Over the kill streaks' emblem, where it covers no text.
    const auto effectHolder = add(make<Sprite>(), effectPlace);
    effectHolder->setTouchable(false);
    effect_ = make<Effect>(effectHolder.get());
    CommonEffectPngResource::loadEffectResource(
        "webCampEffect", {this, [this] {
                              effect_->setSource(CommonEffectPngResource::getEffect("webCampEffect").get());
                              effect_->show(0, Effect::onTop, effectFrameTime);
                          }});

    addPicture(this, "webCampWinTimes", streaksEmblem);
    ranks = add(RowList<RankInfo>::create(
                    {.step = {rankPitch, 0}, .view = rankView},
                    {.make = {this, [](int index) { return make<RankInfo>(index); }},
                     .fill = {this,
                              [](RankInfo& row, int index) {
                                  row.setData(CampWarModel::getInstance()->leaders().at(std::size_t(index)));
                              }}}),
                {236, 50});

    addFrame(this, "webBlackRectBg", {160, 122, 440, 134});
    recordContent_ = make<Sprite>();
    recordText = addLabel(recordContent_.get(), "", {0, 0, recordWidth},
                          {.size = textSize, .color = ink, .touchable = true, .markup = true});
    recordText->linkActivated.connect(
        this, [](const std::string& link) { CampWar::openPlayerMenu(link, int(PanelType::PANEL_CAMP_BATTLE)); });
    recordView_ = add(make<Scroller>(recordView, DirectionType::VERTICAL, recordContent_.get()), {172, 130});
    recordView_->setHorizontalScroll(false);
    allReports = add(CheckBox::create({.index = 0, .inGroup = true}), {164, 264});
    allReports->setLabel(tr("camp_war_all_zhan_bao"), textSize, 0x4A2A12);  // All reports
    personalReports = add(CheckBox::create({.index = 1, .inGroup = true}), {290, 264});
    personalReports->setLabel(tr("camp_war_self_zhan_bao"), textSize, 0x4A2A12);  // Personal report
    choice_.setItemList(std::vector{allReports, personalReports});
    choice_.setSelectedIndex(0);
    choice_.selectedIndexSet.connect(this, &WebCampBattlePanel::showList);
    battleAutomatic =
        add(CheckBox::create<CheckBoxWithDelay>({.radio = false}, {this, &WebCampBattlePanel::autoTapped}), {470, 264});
    battleAutomatic->setLabel(tr("camp_war_auto_battle"), textSize, 0x4A2A12);  // Auto-join
    battleAutomatic->setVisible(false);
    endTime = addLabel(this, "", {164, 294, 430, 20}, {.size = textSize, .color = 0x4A2A12, .markup = true});
    initStanding();
    follow();
}

/// The model's news, also while the window is hidden, and what it holds already.
void WebCampBattlePanel::follow() {
    CampWarModel* war = CampWarModel::getInstance();
    war->standingChanged.connect(this, &WebCampBattlePanel::drawStanding);
    war->leadersChanged.connect(this, &WebCampBattlePanel::drawLeaders);
    war->membersChanged.connect(this, &WebCampBattlePanel::drawMembers);
    war->recordsChanged.connect(this, &WebCampBattlePanel::redrawRecords);
    war->warEnded.connect(this, &WebCampBattlePanel::warEnded);
    NResponder::add(ApplicationCMD::CAMP_WAR_AUTO_JOIN, this, &WebCampBattlePanel::setAutoBattleState);
    NResponder::add(ApplicationCMD::CAMP_WAR_INSPIRE, this, &WebCampBattlePanel::inspired);
    NResponder::add(ApplicationCMD::CAMP_WAR_CLOSED, this, &WebCampBattlePanel::closedByServer);
    drawStanding();
    drawLeaders();
    drawMembers();
    redrawRecords();
}

void WebCampBattlePanel::initStanding() {
    addFrame(this, "webBlackRectBg", {160, 318, 440, 128});
    const Label body{.size = textSize, .color = ink};
    mostKill = addLabel(this, "", {172, 328, 150, standingLine}, body);
    currentKill = addLabel(this, "", {172, 352, 150, standingLine}, body);
    wins = addLabel(this, "", {330, 328, 150, standingLine}, body);
    losses = addLabel(this, "", {330, 352, 150, standingLine}, body);
    encourage = addLabel(this, "", {172, 376, 310, standingLine}, {.size = textSize, .color = 0x33FF00});
    honorItem_ = add(make<MoneyItem>(MoneyKind::Prestige, MoneyLook{.offset = {26, 2}, .size = textSize}), {172, 404});
    goldItem_ = add(make<MoneyItem>(MoneyKind::Experience, MoneyLook{.offset = {26, 2}, .size = textSize}), {330, 404});
    // 1-key Inspire
    yijianEncourage =
        add(Button::create<ButtonWithTips>(tr(20127), {this, [] { CampwarCGMessage::CG_CAMPWAR_ONEKEY_ENCOURAGE(); }},
                                           {.skin = "webButtonRed", .color = 0xFFFFFF, .index = 0}),
            {500, 330});
    yijianEncourage->tipsId = oneKeyTip;
    yijianEncourage->tipsWidth = oneKeyTipWidth;
    battleStart =
        add(Button::create<ButtonWithEffect>(tr("camp_war_can_zhan"), {this, &WebCampBattlePanel::startCampBattle},
                                             {.skin = "webButtonRed", .color = 0xFFFFFF, .index = 2}),
            {500, 390});
    battleStart->effectFlag = ButtonWithEffect::CAMP_WAR;
    battleStop = add(Button::create(tr("camp_war_stop_war"), {this, &WebCampBattlePanel::stopTapped},  // Stop
                                    {.skin = "webButtonRed", .color = 0xFFFFFF, .index = 3}),
                     {500, 390});
    battleStop->setVisible(false);
}

void WebCampBattlePanel::startCampBattle() { CampwarCGMessage::CG_CAMPWAR_JOIN(); }

void WebCampBattlePanel::stopTapped() {
    CampwarCGMessage::CG_CAMPWAR_STOP();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
    battleAutomatic->setSelected(false);
}

void WebCampBattlePanel::drawStanding() {
    CampWar::drawStanding({timeDiscount_, *endTime, *battleStop, *battleStart, *mostKill, *currentKill, *wins, *losses,
                           *encourage, *honorItem_, *goldItem_, *yijianEncourage, *battleAutomatic});
}

void WebCampBattlePanel::tick(int secondsLeft) {
    if (secondsLeft > 0)
        endTime->setMarkup(tr("camp_war_end_time") + TimeString::getMinuteTimeFormat(secondsLeft) + "</font>");
}

void WebCampBattlePanel::setAutoBattleState(int state) {
    if (state == 1) startCampBattle();
    battleAutomatic->setSelected(state == 1);
}

void WebCampBattlePanel::inspired(const gc::GC_CAMPWAR_ENCOURAGE& inspire) {
    encourage->setText(StringUtil::format(tr("camp_war_guwu_pecent"), inspire.encourageRate));  // Inspiration +{0}%
    yijianEncourage->setEnable(inspire.diamondEncourageUsed != 1);
}

void WebCampBattlePanel::drawLeaders() {
    ranks->setCount(int(std::min(CampWarModel::getInstance()->leaders().size(), maxLeaders)));
}

int WebCampBattlePanel::shownRecords() const {
    return int(std::min(CampWarModel::getInstance()->records(currentCampRecordsType_).size(), recordsLength));
}

void WebCampBattlePanel::showList(int type) {
    currentCampRecordsType_ = type;
    redrawRecords();
}

void WebCampBattlePanel::redrawRecords() {
    const auto& list = CampWarModel::getInstance()->records(currentCampRecordsType_);
    std::string markup;
    for (std::size_t i = list.size() - std::size_t(shownRecords()); i < list.size(); ++i)
        markup += colored(recordLine(list[i]), 0xFFFFFF, {.size = textSize}) + "<br>";
    recordText->setMarkup(markup);
    recordView_->update();
    const double height = recordText->textHeight();
    if (height > recordView_->height()) recordView_->setVerticalScrollPosition(height - recordView_->height());
}

void WebCampBattlePanel::drawMembers() {
    const auto& known = CampWarModel::getInstance()->members();
    static const gc::GC_CAMPWAR_USER_LIST none;
    const gc::GC_CAMPWAR_USER_LIST& members = known ? *known : none;
    groups[0]->setData(members.firstCampLower);
    groups[1]->setData(members.firstCampHigher);
    groups[2]->setData(members.secondCampLower);
    groups[3]->setData(members.secondCampHigher);
    if (members.band == 1 || members.band == 2) {
        groups[std::size_t(members.band - 1)]->setShown(true);
        groups[std::size_t(members.band + 1)]->setShown(true);
    }
    stack(0);
    stack(1);
}

/// The low group at the top of its column, the high group under it.
void WebCampBattlePanel::stack(int side) {
    const auto& low = groups[std::size_t(side * 2)];
    groups[std::size_t(side * 2 + 1)]->setY(low->continerHeight());
    columns_[std::size_t(side)]->update();
}

void WebCampBattlePanel::autoTapped() {
    if (battleAutomatic->selected()) return CampwarCGMessage::CG_CAMPWAR_AUTO_JOIN();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
}

void WebCampBattlePanel::closedByButton() {
    CampwarCGMessage::CG_CLOSE_CAMPWAR_PANEL();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
    battleAutomatic->setSelected(false);
}

/// Only while the window is on view.
void WebCampBattlePanel::closedByServer() {
    if (PanelManager::getInstance()->currentShowPanelType() != PanelType::PANEL_CAMP_BATTLE || !inShow()) return;
    close();
    ActivityModelLocator::getInstance()->isAutoBattle = 0;
    battleAutomatic->setSelected(false);
}

/// The records and the ranks have gone with the model's.
void WebCampBattlePanel::warEnded() { battleAutomatic->setSelected(false); }

void WebCampBattlePanel::clear() {
    timeDiscount_.stopCountDown();
    endTime->setText("");
    battleAutomatic->setSelected(false);
}
