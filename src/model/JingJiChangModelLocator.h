#pragma once

#include <optional>

#include "model/IModel.h"
#include "net/message/data/ArenaData.h"
#include "platform/Signal.h"

namespace gc {
struct GC_SHOW_ARENA_PANEL;
}

/// The arena ladder.
class JingJiChangModelLocator final : public Model<JingJiChangModelLocator> {
public:
    struct MyInfo {
        std::string name;
        int level = 0, arenaRank = 0;
        int liansheng = 0;                              // wins in a row
        int challengeTimes = 0, maxChallengeTimes = 0;  // left, and allowed a day
        int showBuyChallengeTimes = 0, canBuyChallengeTimes = 0;
    };
    struct MyBonus {
        Long id;
        BonusData bonusInfoList;
        int time = 0;  // milliseconds until it can be claimed
    };

    void setMyInfoAndDuishouList(const gc::GC_SHOW_ARENA_PANEL& arena);
    void addTiaoZhanTimes(int challengeTimes, int maxChallengeTimes);
    const std::optional<MyInfo>& getMyInfo() const { return myInfo_; }
    /// The opponents, the best ranked first.
    const std::vector<ArenaMemberData>& getDuiShouList() const { return opponents_; }

    void setMyArenaBonus(Long id, const BonusData& bonus, int time) {
        myBonus_ = MyBonus{id, bonus, time};
        bonusChanged.emit();
    }
    const std::optional<MyBonus>& getMyArenaBonus() const { return myBonus_; }

    /// The top of the ladder.
    void setPaiHangBang(std::vector<ArenaMemberData> ranking) {
        ranking_ = std::move(ranking);
        rankingChanged.emit();
    }
    const std::vector<ArenaMemberData>& getPaiHangBangList() const { return ranking_; }
    /// Past fights.
    void setZhanBao(std::vector<ReportHistoryData> reports) {
        reports_ = std::move(reports);
        reportsChanged.emit();
    }
    const std::vector<ReportHistoryData>& getZhanBaoList() const { return reports_; }
    /// The prizes, from rank 1 down.
    void setBonusList(std::vector<BonusData> bonuses) { bonuses_ = std::move(bonuses); }
    const std::vector<BonusData>& getBonusList() const { return bonuses_; }
    std::optional<BonusData> bonusOfRank(int arenaRank) const;

    Signal<> myInfoChanged;     // the own entry or the challenges left
    Signal<> opponentsChanged;  // after `myInfoChanged`, from the same record
    Signal<> rankingChanged, reportsChanged, bonusChanged;

private:
    std::optional<MyInfo> myInfo_;
    std::optional<MyBonus> myBonus_;
    std::vector<ArenaMemberData> opponents_, ranking_;
    std::vector<ReportHistoryData> reports_;
    std::vector<BonusData> bonuses_;
};
