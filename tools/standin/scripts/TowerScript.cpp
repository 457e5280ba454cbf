/*
 * Answers the client's tower requests from three values held in memory: the current floor, the
 * luck balance and the stars on each piece of equipment, keyed by its uuid. build() binds the
 * messages to handlers. A fight raises both floor and luck, the medal shop spends luck, and a star
 * upgrade spends the player's gold. The equipment itself belongs to BagScript and is looked up
 * there on each request, so a star request for an item that is not in the bag gets no answer.
 */
#include <algorithm>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "net/message/data/CommonItem.h"
#include "net/message/s2c/SkyscraperGCMessage.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BagScript.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr int luckMoney = 9, floorsToCross = 3, mostStars = 5, starGold = 5000;
constexpr int figures[][3] = {{101, 102, 103}, {104, 0, 105}, {106, 107, 108}};

struct Name {
    const char *english, *chinese;
};
struct MedalSample {
    int id;
    Name name;
    int price;
    Name effect, equipment;
};
constexpr MedalSample medalSamples[] = {
    {901, {"Bronze Star", "铜星"}, 100, {"Attack +2%", "攻击+2%"}, {"Purple watches", "紫色手表"}},
    {902, {"Silver Star", "银星"}, 300, {"Life +3%", "生命+3%"}, {"Purple rings", "紫色戒指"}},
    {903, {"Gold Star", "金星"}, 800, {"Attack +5%", "攻击+5%"}, {"Orange equipment", "橙色装备"}},
    {904, {"Royal Star", "皇家星"}, 5000, {"All +5%", "全属性+5%"}, {"Red equipment", "红色装备"}},
};

/// The tower's floors, its medal exchange and the gold stars on the player's equipment.
class TowerScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        using namespace MessageType;
        server.on(CG_SKYSCRAPER_PANNEL, {this, &TowerScript::pushTower});
        server.on(CG_SKYSCRAPER_START_BATTLE, {this, &TowerScript::fight});
        server.on(CG_SKYSCRAPER_BUY_GOLD_STAR_PANNEL, {this, &TowerScript::pushShop});
        server.on(CG_SKYSCRAPER_BUY_GOLD_STAR, [this](Request& request) { buy(request.read<s32>()); });
        server.on(CG_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO,
                  [this](Request& request) { pushStar(request.read<std::string>()); });
        server.on(CG_SKYSCRAPER_UPDATE_GOLD_STAR, [this](Request& request) {
            const std::string uuid = request.read<std::string>();
            // The bag lookup has to come first: stars_[uuid] inserts an entry for a key it does
            // not know, so the order keeps unknown uuids out of the map. An item with five stars
            // is refused here too, before any gold is taken.
            if (!equipment(uuid) || stars_[uuid] >= mostStars) return;
            ++stars_[uuid];
            server.add(&SamplePlayer::gold, -starGold);
            pushStar(uuid);
        });
    }

    std::string text(const Name& name) const { return server.text(name.english, name.chinese); }

    void pushTower() {
        // floor_ starts at 1 and each fight adds one, so this turns true at floor 4, after three
        // fights.
        const bool done = floor_ > floorsToCross;
        // The three rows repeat: floor 4 gives (4 - 1) % 3 = 0, the first row again. floor_ never
        // drops below 1, so the index cannot go negative.
        const auto& figure = figures[(floor_ - 1) % std::size(figures)];
        server.push(gc::GC_SKYSCRAPER_PANNEL{
            figure[0], figure[1], figure[2], done ? 0 : 1, floor_, std::min(floor_, floorsToCross),
            server.text("Director Zhao", "赵董"), floorsToCross, 0, luck_, done ? 1 : 0,
            server.text("Win a <b>negotiation</b> on each floor to climb.", "每层赢下一场<b>谈判</b>即可登上一层。"),
            server.text("No negotiation today", "今日无法谈判")});
    }

    void fight() {
        const BattleReports::Options options{.chinese = server.language() == Language::Chinese,
                                             .battleType = BattleType::BATTLE_SKYSCRAPER};
        server.push(BattleReports::singleReport(options));
        // Each fight counts as a floor crossed. floor_ has no upper limit here; pushTower() caps
        // the value it shows as crossed with std::min.
        ++floor_;
        luck_ += 120;
        server.push(gc::GC_SKYSCRAPER_NOTICE_CROSS_FLOOR{});
    }

    void pushShop() {
        gc::GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL shop{luckMoney, luck_, {}};
        for (const MedalSample& medal : medalSamples) {
            // With the starting luck of 360 the medals at 100 and 300 can be bought, while those
            // at 800 and 5000 carry the "Not enough luck" text.
            const bool affordable = luck_ >= medal.price;
            shop.medals.push_back({medal.id, std::to_string(medal.id == 904 ? 529 : 515), text(medal.name), luckMoney,
                                   medal.price, affordable ? 1 : 0,
                                   affordable ? "" : server.text("Not enough luck", "幸运值不足"), text(medal.effect),
                                   text(medal.equipment)});
        }
        server.push(shop);
    }

    void buy(int templateId) {
        const auto medal = std::ranges::find(medalSamples, templateId, &MedalSample::id);
        // An unknown id must be ruled out before medal->price is read, because the end iterator
        // points at no sample. Neither refusal sends a message; a purchase sends the shop again,
        // since the lower luck can change which medals are affordable.
        if (medal == std::end(medalSamples) || luck_ < medal->price) return;
        luck_ -= medal->price;
        pushShop();
    }

    // Gives null when no bag item has the uuid, which both callers test before going on.
    Ref<CommonItem> equipment(const std::string& uuid) const {
        for (const auto& item : server.script<BagScript>()->items) {
            if (item->uuid == uuid) return item;
        }
        return nullptr;
    }

    void pushStar(const std::string& uuid) {
        const auto item = equipment(uuid);
        if (!item) return;
        const int stars = stars_[uuid];
        UpdateGoldStarItemInfoData info{uuid, item->name, item->rarity, item->level, item->enhanceLevel};
        info.fullStar = stars >= mostStars ? 1 : 0;
        info.updateStarCostMoney = starGold;
        info.updateStarCostItemName = server.text("Gold Star", "金星");
        info.canUpdateStar = stars < mostStars ? 1 : 0;
        info.unUpdateDesc = server.text("It has all its stars", "星级已满");
        for (const AttrDescBaseData& attribute : item->baseAttrs) {
            // The value is text, and atoi stops at the first character that is not part of a
            // number: "-12%" becomes 12 once the sign is dropped. Text without a leading number
            // gives 0, which is raised to 1.
            const int value = std::max(1, std::abs(std::atoi(attribute.mainValue.c_str())));
            // A star adds a tenth of the base value, rounded down after multiplying. A base of 45
            // with two stars shows 45 + 90 / 10 = 54, and the next star 45 + 135 / 10 = 58.
            info.baseAttrs.push_back({attribute.key, fmt::format("+{}", value + value * stars / 10)});
            info.afterBaseAttrs.push_back({attribute.key, fmt::format("+{}", value + value * (stars + 1) / 10)});
        }
        server.push(gc::GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO{info});
    }

    int floor_ = 1, luck_ = 360;
    std::map<std::string, int> stars_;
};

const Script::Registration<TowerScript> registration;

}  // namespace
