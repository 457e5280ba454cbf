/*
 * Turns a reward's numeric type into a currency icon with its amount; shown() cuts a list down to
 * the rewards that setData can draw.
 */
#include "view/dice/TaskPrizeItem.h"

#include <array>

namespace {

// Type n stands at index n - 1, so the order must not change; types 1 and 3 share the diamond.
constexpr std::array<MoneyKind, 8> kinds{MoneyKind::Diamond,   MoneyKind::HudGold,    MoneyKind::Diamond,
                                         MoneyKind::Prestige,  MoneyKind::Experience, MoneyKind::Stamina,
                                         MoneyKind::SoulPiece, MoneyKind::RawStone};

}  // namespace

std::optional<MoneyKind> TaskPrizeItem::kindOf(int prizeType) {
    if (prizeType < 1 || prizeType > int(kinds.size())) return std::nullopt;
    return kinds[std::size_t(prizeType - 1)];
}

std::vector<TaskPrize> TaskPrizeItem::shown(const std::vector<TaskPrize>& prizes) {
    std::vector<TaskPrize> kept;
    for (const TaskPrize& prize : prizes) {
        // Only kept rewards count towards the limit, so one without an icon takes no place.
        if (kindOf(prize.prizeType) && kept.size() < std::size_t(mostPrizes)) kept.push_back(prize);
    }
    return kept;
}

// Needs a type that has an icon, as those from shown() do.
void TaskPrizeItem::setData(const TaskPrize& prize) {
    if (money_) money_->removeFromParent();
    money_ = add(make<MoneyItem>(*kindOf(prize.prizeType), look_.money));
    if (look_.shortAmount) return money_->setAmount(prize.prizeNum);
    money_->setText(std::to_string(prize.prizeNum));
    money_->detailMoney = prize.prizeNum;
}
