#include "view/camp/CampBattleFace.h"

#include <array>
#include <string>

#include "components/Button.h"
#include "components/Names.h"
#include "lang/Texts.h"
#include "model/CampWarModel.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/ActivityEvents.h"
#include "utils/StringUtil.h"
#include "view/camp/CampBattleView.h"
#include "view/camp/CampWar.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowList.h"

namespace {

constexpr Size recordsViewSize{584, 284};
constexpr double recordPitch = 92, lineHeight = 28;
constexpr double rankPitch = 142;
constexpr int textSize = 22;
constexpr Color ink = 0xFFFFFF;
/// One fight record: who acted, what happened and what it won, over a line.
class CampRecordItem final : public Sprite {
public:
    void setData(const gc::GC_CAMPWAR_FIGHT_RESULT& record) {
        const std::string loser = escapeMarkup(record.loserName), loserId = CampWar::linkId(record.loserId);
        const std::string winnerLink = CampWar::nameLink(record.winnerId, record.winnerName);
        const std::string honor = record.honorLimitReached == 1
                                      ? tr("camp_war_honer_full")
                                      : StringUtil::format(tr(20128), record.honor);  // {0} Repu.
        const std::string prize = StringUtil::format(tr("camp_war_get_yue_li"), record.gold) + honor;
        std::array<std::string, 3> texts;
        switch (record.resultType) {
            case 1:
                texts = {winnerLink, StringUtil::format(tr("camp_war_ios_record_type_one"), loserId, loser, loser),
                         prize};
                break;
            case 2:
                texts = {
                    winnerLink,
                    StringUtil::format(tr("camp_war_ios_record_type_two"), loserId, loser, loser, record.winnerStreak),
                    prize};
                break;
            case 3:
                texts = {winnerLink,
                         StringUtil::format(tr("camp_war_ios_record_type_three"), loserId, loser, loser,
                                            record.winnerStreak),
                         escapeMarkup(tr("camp_war_get_what") + honor)};
                break;
            case 4:
                texts = {CampWar::nameLink(record.loserId, record.loserName), escapeMarkup(tr("camp_war_zhan_bai")),
                         prize};
                break;
            case 5: texts = {winnerLink, escapeMarkup(tr("camp_war_lun_kong")), prize}; break;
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
            lines_[i]->linkActivated.connect(this, [](const std::string& link) { CampWar::openPlayerMenu(link, {}); });
        }
        addFrame(this, "line", {0, recordPitch - 6, recordsViewSize.width - 10, 2});
    }

    std::array<Ref<TextField>, 3> lines_;
};

/// One of the best kill streaks, with a medal for the first three.
class CampRankInfo final : public Sprite {
public:
    /// The place in the list, which a row changes as the list scrolls, gives its medal.
    void setData(int index, const CampWarTopConWinUserInfoData& leader) {
        medal_->setVisible(index < 3);
        if (index < 3) medal_->setImage(EmbedResource::getEmbedResource("rankNum" + std::to_string(index + 1)).get());
        // A name too long for the entry gives way in it, rather than run under the next entry's medal.
        showName(name_.get(), leader.name,
                 [&](const std::string& shown) { return CampWar::rankLinkShowing(leader.uuid, leader.name, shown); });
        streak_->setText(StringUtil::format(tr("camp_war_lian_sha"), leader.maxConWinTimes));  // {0} Killing Streak
    }

private:
    void build() override {
        const auto background = addPicture(this, "campRankBg");
        medal_ = addPicture(this, "rankNum1", {4, 4});
        name_ = addLabel(this, "", {44, 6, background->width() - 46, 28},
                         {.size = textSize - 2, .color = Ink::onDark, .touchable = true, .markup = true});
        name_->linkActivated.connect(this, [](const std::string& link) { CampWar::openPlayerMenu(link, {}); });
        streak_ = addLabel(this, "", {0, background->height() - 28, background->width(), 24},
                           {.size = textSize - 6, .color = 0xFF66FF, .align = Align::Center});
    }

    Ref<Bitmap> medal_;
    Ref<TextField> name_, streak_;
};

/// The latest fights, one record a row, the newest in view at the bottom.
class CampRecordRows final : public CampRecords {
public:
    void show(int list, int count) override {
        list_ = list;
        count_ = count;
        rows_->setCount(count);
        rows_->scrollTo(count - 1);
    }

private:
    void build() override {
        rows_ = add(RowList<CampRecordItem>::create(
            {.step = {0, recordPitch}, .view = recordsViewSize},
            {.make = {this, [] { return make<CampRecordItem>(); }},
             .fill = {this, [this](CampRecordItem& row, int index) {
                          const auto& records = CampWarModel::getInstance()->records(list_);
                          row.setData(records.at(records.size() - std::size_t(count_) + std::size_t(index)));
                      }}}));
    }

    int list_ = 0, count_ = 0;
    Ref<RowList<CampRecordItem>> rows_;
};

Ref<RowListBase> makeRanks(const CampBattleView& owner) {
    return RowList<CampRankInfo>::create(
        {.step = {rankPitch, 0}, .view = {3 * rankPitch, 74}},  // three entries on view, the others scrolled to
        {.make = {&owner, [] { return make<CampRankInfo>(); }},
         .fill = {&owner, [](CampRankInfo& row, int index) {
                      row.setData(index, CampWarModel::getInstance()->leaders().at(std::size_t(index)));
                  }}});
}

const CampBattleView::Look look{
    .textSize = textSize,
    .endTime = {120, 140, 400, 32},  // between the emblems
    .endTimeInk = ink,               // white: the plain field's black reads 1.8 : 1 on the banner's purple
    .endTimeAlign = Align::Center,
    .endTimeText = "camp_war_end_time_ios",
    .streaksEmblem = "campWinTimes",
    .streaksEmblemAt = {20, 214},
    .makeRanks = &makeRanks,
    .ranksAt = {196, 212},
    .ranksLength = CampBattleFace::ranksLength,
    .recordsFrame = "blackRectBg",
    .recordsBox = {20, 292, 600, 300},
    .makeRecords = []() -> Ref<CampRecords> { return make<CampRecordRows>(); },
    .recordsAt = {28, 300},
    .recordsLength = CampBattleFace::recordsLength,
    .allReports = {30, 604},
    .personalReports = {230, 604},
    .automatic = {460, 604},
    .checkSize = 0,
    .standingFrame = "employeeModelBg",
    .standingBox = {20, 656, 600, 196},
    .faction = {40, 666, 390, 30},
    .mostKill = {40, 700, 255, 30},
    .currentKill = {40, 732, 255, 30},
    .wins = {300, 700, 130, 30},
    .losses = {300, 732, 130, 30},
    .encourage = {40, 764, 390, 30},
    // The standing in the plain field's ink, on the light card.
    .standingInk = 0x000000,
    .factionInk = 0x000000,
    .encourageInk = 0x000000,
    // The plain field's size where the line holds it; the four counters keep the card's, which holds them.
    .lineSize = 32,
    // The amounts, in their short form, hold the plain field's look between the two icons.
    .money = {.offset = {40, 0}, .size = 32, .color = 0x000000},
    .honor = {36, 800},
    .gold = {246, 800},
    .inspireSkin = "campInspireBtn",  // wider than the others', for its longer label
    .joinSkin = "huhangbtnBg",
    .stopSkin = "huhangbtnBg",
    .inspire = {440, 670},
    .join = {440, 760},
    .inspireIndex = 0,
    .joinIndex = 0,
    .stopIndex = 0,
    .inspireTipWidth = 250,
};

constexpr Point titlePlate{20, 96}, nobleEmblem{40, 104}, royalEmblem{520, 104};  // under the war's view
constexpr Point back{23, 860};

}  // namespace

void CampBattleFace::initFace() {
    initBg();
    setTitle(tr("camp_war"));  // Camp War
    addPicture(this, "campTitleBg", titlePlate);
    addPicture(this, "campMingMen", nobleEmblem);
    addPicture(this, "campWangZu", royalEmblem);
    view_ = add(make<CampBattleView>(look, Callback<bool()>{this, [this] {
                                                                // Only while the face is on view.
                                                                const bool shown =
                                                                    FaceManager::getInstance()->currentShowFaceType() ==
                                                                        FaceType::FACE_CAMP_BATTLE &&
                                                                    isShow();
                                                                if (shown) goHome();
                                                                return shown;
                                                            }}));
    showBackBtn({this, &CampBattleFace::backHandler})->setPosition(back.x, back.y);
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, this, &CampBattleFace::activityChanged);
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void CampBattleFace::startCampBattle() { view_->join(); }

void CampBattleFace::goHome() {
    Doors::home(Opening::Move::SlideBack);
    disposePanelCenterBg();
}

void CampBattleFace::backHandler() {
    view_->leave();
    goHome();
}

/// The war's end leads back to the company map, also from another face, as the server leaves the war.
void CampBattleFace::activityChanged(int activityId, int state) {
    if (activityId == ActivityId::CAMP_WAR && state == ActivityState::ENDED) Doors::home();
}
