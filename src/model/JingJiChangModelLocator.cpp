/*
 * Turns the arena panel message into the player's entry and a ranked opponent list, and looks up
 * prizes by rank. Both parts are stored before either signal goes out, so a listener to the first
 * already reads the new opponents.
 */
#include "model/JingJiChangModelLocator.h"

#include <algorithm>

#include "net/message/s2c/ArenaGCMessage.h"

void JingJiChangModelLocator::setMyInfoAndDuishouList(const gc::GC_SHOW_ARENA_PANEL& arena) {
    myInfo_ = MyInfo{
        .name = arena.self.name,
        .level = arena.self.level,
        .arenaRank = arena.self.arenaRank,
        .liansheng = arena.self.cwinTimes,
        .challengeTimes = arena.challengeTimes,
        .maxChallengeTimes = arena.maxChallengeTimes,
        .showBuyChallengeTimes = arena.showBuyChallengeTimes,
        .canBuyChallengeTimes = arena.canBuyChallengeTimes,
    };
    opponents_ = arena.opponents;
    // Opponents of equal rank keep the order of the message.
    std::stable_sort(opponents_.begin(), opponents_.end(),
                     [](const ArenaMemberData& a, const ArenaMemberData& b) { return a.arenaRank < b.arenaRank; });
    myInfoChanged.emit();
    opponentsChanged.emit();
}

void JingJiChangModelLocator::addTiaoZhanTimes(int challengeTimes, int maxChallengeTimes) {
    // Counts that arrive before any panel start an entry with an empty name and rank 0.
    if (!myInfo_) myInfo_ = MyInfo{};
    myInfo_->challengeTimes = challengeTimes;
    myInfo_->maxChallengeTimes = maxChallengeTimes;
    myInfoChanged.emit();
}

std::optional<BonusData> JingJiChangModelLocator::bonusOfRank(int arenaRank) const {
    // Ranks count from 1, the list from 0: of 10 prizes, rank 10 reads index 9, while 0 and 11 get
    // none.
    if (arenaRank < 1 || arenaRank > std::ssize(bonuses_)) return std::nullopt;
    return bonuses_[arenaRank - 1];
}
