/*
 * Serves the trade map from a map of centres that is filled on demand: centre() makes up a centre
 * the first time its page and slot are asked for and returns the stored one afterwards. The page
 * list, the detail window and the handlers that change a centre go through it, so a rush or a
 * surrender shows in later replies. The made-up values come from arithmetic on page and slot
 * instead of a random source, so each run gives the same map.
 */
#include <algorithm>
#include <map>
#include <string>

#include "net/message/s2c/SilveroreGCMessage.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

constexpr int ownPage = 1, ownCentre = 4, rushingCentre = 3, pages = 4, centresAPage = 16;
constexpr int attack = 501, rushHarvest = 502, giveUp = 503;
constexpr int hourMs = 3600000;

struct Name {
    const char *english, *chinese;
};
constexpr Name holders[] = {{"Jordan", "乔丹"}, {"Morgan", "摩根"}, {"Riley", "莱利"},  {"Casey", "凯西"},
                            {"Taylor", "泰勒"}, {"Quinn", "奎因"},  {"Avery", "艾弗里"}};
constexpr const char* buildings[] = {"bank", "mall", "tower", "hotel", "plaza", "exchange"};

/// The business centres of the trade map: four pages of 16. The player holds two, one of them under a rush harvest;
/// the others belong to other players, some of whom hide their names.
class TradeScript final : public Script {
public:
    using Script::Script;

private:
    struct Centre {
        bool mine = false, rushing = false, named = true;
        std::string holder;
        int level = 10;
    };

    void build() override {
        using namespace MessageType;
        server.on(CG_SHOW_SILVERORE_LIST, [this](Request& request) {
            const auto [scene, page] = request.read<s32, s32>();
            // Page 0 stands for the player's own page.
            pushPage(page == 0 ? ownPage : page);
        });
        server.on(CG_SHOW_SILVERORE_DLG, [this](Request& request) {
            const auto [scene, page, slot] = request.read<s32, s16, s16>();
            pushCentre(page, slot);
        });
        server.on(CG_SILVERORE_OCCUPY, [this](Request& request) {
            // The two numbers are read and dropped: the report is the same for each centre, and no
            // centre changes hands.
            request.read<s16, s16>();
            const BattleReports::Options options{.chinese = server.language() == Language::Chinese,
                                                 .battleType = BattleType::TRADEDISPUTE};
            server.push(BattleReports::singleReport(options));
        });
        server.on(CG_SILVERORE_RUSH_HARVEST, [this](Request& request) {
            const auto [page, slot] = request.read<s16, s16>();
            // centre() returns a reference into the map, so this changes the stored centre, and
            // the page pushed next already shows it.
            centre(page, slot).rushing = true;
            pushPage(page);
        });
        server.on(CG_SILVERORE_GIVE_UP, [this](Request& request) {
            const auto [page, slot] = request.read<s16, s16>();
            Centre& given = centre(page, slot);
            // Both flags go together, since a centre that is no longer the player's cannot stay
            // under the player's rush. The detail window then offers Attack for it.
            given.mine = given.rushing = false;
            given.holder = server.text("Nobody", "无人");
            pushPage(page);
        });
    }

    Centre& centre(int page, int slot) {
        // Page and slot share one key, such as 205 for page 2, slot 5, which stays unique while
        // slots are below 100. try_emplace leaves an existing centre as it is and reports through
        // made whether the values below still have to be filled in. The returned reference stays
        // valid as more centres are added, because a std::map does not move its elements.
        auto [found, made] = centres_.try_emplace(page * 100 + slot);
        Centre& one = found->second;
        if (!made) return one;
        // Page 2, slot 5 gives seed 10 + 15 = 25: holder 25 % 7 = 4 (Taylor), level 5 + 25 = 30,
        // and a shown name because 25 % 4 is 1. Slot 2 of that page gives 16, a multiple of 4, so
        // its holder's name is hidden.
        const int seed = page * 5 + slot * 3;
        const Name& holder = holders[seed % std::size(holders)];
        one.holder = server.text(holder.english, holder.chinese);
        one.level = 5 + seed % 40;
        one.named = seed % 4 != 0;
        // This must follow the generated values, since it replaces the holder and the flags for
        // the player's two centres. Their levels stay as the seed made them: 22 for slot 4 and 19
        // for slot 3.
        if (page == ownPage && (slot == ownCentre || slot == rushingCentre)) {
            one.mine = true;
            one.named = true;
            one.holder = server.player.name;
            one.rushing = slot == rushingCentre;
        }
        return one;
    }

    void pushPage(int page) {
        // A page outside 1 to 4 is moved to the nearest end, so page 9 shows page 4 and the scene
        // ids stay within 31 to 34.
        page = std::clamp(page, 1, pages);
        gc::GC_SHOW_SILVERORE_LIST list;
        list.sceneId = 30 + page;
        list.title = server.text("Business Centres", "商业中心") + " " + std::to_string(page);
        list.page = s16(page);
        list.pageCount = pages;
        for (int slot = 1; slot <= centresAPage; ++slot) {
            const Centre& one = centre(page, slot);
            list.centres.push_back({.silveroreIndex = s16(slot),
                                    .isMine = s8(one.mine),
                                    .isRushing = s8(one.rushing),
                                    .humanName = one.holder,
                                    .silveroreImage = buildings[(page + slot) % std::size(buildings)],
                                    .canShowHumanName = one.named ? 1 : 0});
        }
        server.push(list);
    }

    void pushCentre(int page, int slot) {
        const Centre& one = centre(page, slot);
        gc::GC_SHOW_SILVERORE_DLG window;
        window.sceneId = 30 + page;
        window.page = s16(page);
        window.silveroreIndex = s16(slot);
        window.output = s16(120 + slot * 15);
        // A fixed full hour for the player's centres, not a countdown: reopening the window shows
        // the same time.
        window.timeLeft = one.mine ? hourMs : 0;
        window.occupierName = one.holder;
        window.occupierLevel = s16(one.level);
        window.icon = buildings[(page + slot) % std::size(buildings)];
        window.hint = server.text("Occupy this business center to earn gold", "占领此商业中心可获得金币");
        // Appends one button to window, which it captures by reference, so the order of the calls
        // below is the order of the buttons.
        const auto function = [&](const char* english, const char* chinese, const char* tipEnglish,
                                  const char* tipChinese, int type, bool open) {
            window.buttons.push_back({.title = server.text(english, chinese),
                                      .typeId = s16(type),
                                      .isAvailable = open ? 1 : 0,
                                      .desc = server.text(tipEnglish, tipChinese)});
        };
        // The player's own centres get Rush and Give Up, others only Attack. Rush stays in the
        // list while a rush is on, but is marked unavailable.
        if (one.mine) {
            function("Rush", "抢收", "Harvest twice as fast for an hour", "一小时内收获翻倍", rushHarvest,
                     !one.rushing);
            function("Give Up", "放弃", "Leave this centre to others", "将此中心让给他人", giveUp, true);
        } else {
            function("Attack", "攻击", "Fight the holder for this centre", "与占领者争夺此中心", attack, true);
        }
        server.push(window);
    }

    std::map<int, Centre> centres_;
};

const Script::Registration<TradeScript> registration;

}  // namespace
