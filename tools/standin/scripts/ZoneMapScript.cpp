/*
 * Answers the client's district and world map requests with invented data, using handlers that
 * build() registers on the server. District lots are generated from arithmetic on their scene,
 * page and lot numbers when first needed, then kept in one map, so a seized or given up lot stays
 * changed for as long as the script object lives. Reads and changes both go through lotOf(), and a
 * change is followed by pushing the whole page again. City windows are built afresh for each
 * request and keep no state.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "net/message/s2c/DistrictGCMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "shell/constants/BattleType.h"
#include "standin/Script.h"
#include "standin/scripts/BattleReports.h"

namespace {

// Scenes, pages and lots all count from 1. lotOf() packs them in two decimal digits each, so pages
// and lots have to stay below 100.
constexpr int ownScene = 1, ownPage = 1, ownLot = 5, pagesADistrict = 3, lotsAPage = 16;
// These numbers go out as the typeId of a function, and act() compares the type in a click request
// with the same constants.
constexpr int seize = 101, attack = 102, visit = 103, giveUp = 104, saveWord = 301;
constexpr int cityMove = 401, cityDistrict = 402;
constexpr int protectedLot = 4, protection = 90500;  // milliseconds

struct Name {
    const char *english, *chinese;
};
// The order matters: a scene number is the position here plus one, so Harbour is scene 1 and
// Lighthouse is scene 17.
constexpr Name cities[] = {{"Harbour", "港湾"},      {"Old Town", "老城"}, {"Riverside", "河畔"}, {"Hilltop", "山顶"},
                           {"Market", "市场"},       {"Garden", "花园"},   {"Station", "车站"},   {"Bay", "海湾"},
                           {"Bridge", "大桥"},       {"Airport", "机场"},  {"Tower", "塔楼"},     {"Lakeside", "湖畔"},
                           {"Silicon Hill", "硅山"}, {"Goldport", "金港"}, {"Canal", "运河"},     {"Summit", "峰顶"},
                           {"Lighthouse", "灯塔"},   {"Palace", "宫殿"}};
// Picked by seed modulo the table size, so adding or removing an entry changes who holds most
// lots. The first log also uses entries 2 and 4 directly.
constexpr Name holders[] = {{"Jordan", "乔丹"}, {"Morgan", "摩根"}, {"Riley", "莱利"},  {"Casey", "凯西"},
                            {"Taylor", "泰勒"}, {"Quinn", "奎因"},  {"Avery", "艾弗里"}};

/// The districts of the world's cities, each of three pages of 16 lots: some free, some held by others, one the
/// player's, one under protection. The world map shows the 18 cities on three pages of six.
class ZoneMapScript final : public Script {
public:
    using Script::Script;

private:
    struct Lot {
        bool free = true;
        Long holder;
        std::string name;
        int photo = 1, bonus = 10;
        std::string word;
    };

    // Each handler captures this, so the script object must outlive any call the server makes to
    // them.
    void build() override {
        using namespace MessageType;
        server.on(CG_SHOW_DISTRICT, [this](Request& request) {
            const auto [scene, page] = request.read<s32, s32>();
            // Zero means "not given". Scene 0 with page 0 opens the player's own page, scene 0
            // with page 2 opens page 2 of the player's scene, and scene 3 with page 0 opens page 1
            // of scene 3.
            pushDistrict(scene == 0 ? ownScene : scene, page == 0 ? (scene == 0 ? ownPage : 1) : page);
        });
        server.on(CG_SHOW_DISTRICT_CITY, [this](Request& request) {
            const auto [scene, page, lot] = request.read<s32, s32, s32>();
            pushLot(scene, page, lot);
        });
        server.on(CG_CLICK_DISTRICT_FUNC, [this](Request& request) {
            const auto [scene, page, lot, type] = request.read<s32, s32, s32, s16>();
            act(scene, page, lot, type);
        });
        server.on(CG_CHANGE_LEAVE_WORD, [this](Request& request) {
            // If the lot has not been touched yet, lotOf() first fills in the welcome text and
            // this then replaces it, so the new note is not overwritten later.
            lotOf(ownScene, ownPage, ownLot).word = request.read<std::string>();
            pushLog({server.text("Your message board has a new note.", "你的留言板有了新留言。")});
        });
        server.on(CG_SHOW_SCENE_LIST, [this] {
            gc::GC_SHOW_SCENE_LIST list;
            list.cities = page(1);
            server.push(list);
        });
        server.on(CG_SHOW_SCENE_LIST_PAGEING, [this](Request& request) {
            const int number = request.read<s32>();
            gc::GC_SHOW_SCENE_LIST_PAGEING list;
            list.cities = page(number);
            list.page = number;
            server.push(list);
        });
        server.on(CG_CLICK_SCENE, [this](Request& request) { pushCity(request.read<s32>()); });
        server.on(CG_CLICK_SCENE_FUNC, [this](Request& request) {
            const auto [scene, type] = request.read<s32, s16>();
            // The scene here is the city index that pushCity() sends as sceneId, not the 101 to
            // 118 id from the city list. Such an id would be out of range and fall back to the
            // player's scene.
            if (type == cityDistrict) pushDistrict(scene, 1);
        });
    }

    std::string name(const Name& of) const { return server.text(of.english, of.chinese); }

    // Returns the stored lot, creating it on first use. References stay valid while other lots are
    // added, because std::map does not move its elements; act() and pushLot() hold one across
    // further work.
    Lot& lotOf(int scene, int page, int lot) {
        // Gives each lot its own key: scene 1, page 1, lot 5 becomes 10105.
        const int key = (scene * 100 + page) * 100 + lot;
        auto [found, made] = lots_.try_emplace(key);
        if (!made) return found->second;
        Lot& one = found->second;
        // The seed makes the same lot come out alike in every run. Scene 1, page 1, lot 5 gives 7
        // + 5 + 20 = 32, hence photo 3 and bonus 15. Photos run from 1 to 10, bonuses from 5 to 30
        // in steps of 5.
        const int seed = scene * 7 + page * 5 + lot * 4;
        one.photo = 1 + seed % 10;
        one.bonus = 5 + seed % 6 * 5;
        if (scene == ownScene && page == ownPage && lot == ownLot) {
            one.free = false;
            one.holder = server.player.id;
            one.name = server.player.name;
            one.word = server.text("Welcome to my corner!", "欢迎光临！");
        } else if (seed % 3 != 0 || lot == protectedLot) {
            const Name& holder = holders[seed % std::size(holders)];
            one.free = false;
            // Id and name both derive from the seed, so one id always goes with one name. Lot 4 on
            // scene 1, page 1 and lot 1 on scene 2, page 2 both have seed 28 and so share holder
            // 2028.
            one.holder = Long(u64(2000 + seed));
            one.name = name(holder);
            if (lot % 4 == 0) one.word = server.text("Open for business.", "正在营业。");
        }
        return one;
    }

    void pushDistrict(int scene, int page) {
        // Must come before cities is indexed. An unknown scene becomes the player's, while a page
        // is moved to the nearest valid one, so 7 becomes 3.
        if (scene < 1 || scene > int(std::size(cities))) scene = ownScene;
        page = std::clamp(page, 1, pagesADistrict);
        gc::GC_SHOW_DISTRICT district;
        district.sceneId = scene;
        district.name = name(cities[scene - 1]) + server.text(" District", "区");
        district.page = page;
        district.pageCount = pagesADistrict;
        for (int number = 1; number <= lotsAPage; ++number) {
            const Lot& lot = lotOf(scene, page, number);
            district.lots.push_back({.isSpace = lot.free ? 1 : 0,
                                     .humanUUId = lot.holder,
                                     .humanName = lot.name,
                                     .photo = lot.photo,
                                     .pos = number,
                                     .incomeRate = lot.bonus});
        }
        server.push(district);
        // The two opening log lines follow only the first district page this object sends; later
        // pages come without them.
        if (!logged_) {
            logged_ = true;
            pushLog({link(2003, name(holders[2])) +
                         server.text(" seized a lot in the Harbour District.", "在港湾区抢占了一块地。"),
                     link(2005, name(holders[4])) +
                         server.text(" doubled the bonus of the Old Town.", "让老城的收入加成翻了一倍。")});
        }
    }

    std::string link(int id, const std::string& who) const {
        return "<font color='#ffcc33'><a href='event:20000-" + Long(u64(id)).toHex() + "-" + who + "'><u>" + who +
               "</u></a></font>";
    }

    void pushLog(std::vector<std::string> lines) {
        gc::GC_DISTRICT_UPDATE_LOG log;
        log.lines = std::move(lines);
        server.push(log);
    }

    void pushLot(int scene, int page, int number) {
        const Lot& lot = lotOf(scene, page, number);
        gc::GC_SHOW_CITY_DLG window;
        window.holderId = lot.holder;
        window.holderName = lot.name;
        // Yields a logo from 1 to 6; scene 1, lot 5 gives 1.
        window.logo = std::to_string(1 + (scene + number) % 6);
        window.leaveWord = lot.word;
        window.pos = number;
        window.incomeRate = lot.bonus;
        window.protectionTime = number == protectedLot ? protection : 0;
        const auto function = [&](const char* english, const char* chinese, int type, int index, bool open) {
            window.functions.push_back({.title = server.text(english, chinese),
                                        .typeId = s16(type),
                                        .index = s16(index),
                                        .isAvailable = open ? 1 : 0});
        };
        if (lot.free) {
            // The same label carries two types: seize takes a free lot at once, while attack, used
            // for a lot held by someone else, leads to a battle report.
            function("Seize", "抢占", seize, 1, true);
        } else if (lot.holder == server.player.id) {
            function("Give Up", "放弃", giveUp, 2, true);
            function("Save", "保存", saveWord, 1, true);
        } else {
            function("Visit", "拜访", visit, 2, true);
            // On the protected lot the function is still listed, but marked unavailable.
            function("Seize", "抢占", attack, 1, number != protectedLot);
        }
        server.push(window);
    }

    void act(int scene, int page, int number, int type) {
        Lot& lot = lotOf(scene, page, number);
        // The lot is changed before pushDistrict() so that the page sent already shows the new
        // holder. Seizing a lot that is held changes nothing and sends no reply.
        if (type == seize && lot.free) {
            lot.free = false;
            lot.holder = server.player.id;
            lot.name = server.player.name;
            pushDistrict(scene, page);
            pushLog({server.text("You seized a lot.", "你抢占了一块地。")});
        } else if (type == attack) {
            // The lot keeps its holder after an attack; the only result is the report, in the
            // player's language.
            const BattleReports::Options options{.chinese = server.language() == Language::Chinese,
                                                 .battleType = BattleType::ZONE};
            server.push(BattleReports::singleReport(options));
        } else if (type == giveUp) {
            // Photo and bonus stay as generated, so the freed lot looks the same apart from its
            // holder.
            lot.free = true;
            lot.holder = {};
            lot.name.clear();
            pushDistrict(scene, page);
        }
    }

    // Page 2 covers cities 7 to 12. A number outside 1 to 3 gives an empty list, which the paging
    // handler still sends. The limits 3, 6 and 19 all rest on there being 18 cities.
    std::vector<SceneInfoData> page(int number) const {
        std::vector<SceneInfoData> list;
        if (number < 1 || number > 3) return list;
        for (int index = 6 * (number - 1) + 1; index <= 6 * number; ++index) {
            // City 1 gets id 118 and city 18 gets id 101. pushCity() reverses this sum, so the two
            // must change together.
            list.push_back({.id = 100 + (19 - index),  // ids that run against the order of the places
                            .name = name(cities[index - 1]),
                            .mpaTips = server.text("A city of traders", "商贾之城"),
                            .index = index});
        }
        return list;
    }

    void pushCity(int id) {
        const int index = 19 - (id - 100);
        // Id 119 would give index 0, so this check protects the table lookup below. An unknown id
        // gets no answer.
        if (index < 1 || index > int(std::size(cities))) return;
        gc::GC_SHOW_CITY_SCENE_DLG city;
        city.sceneId = index;
        city.cityName = name(cities[index - 1]);
        city.description = server.text("Traders from every land meet in its markets.", "各地商人在这里的集市相聚。");
        city.moveCondition = server.text("Open to every company.", "所有公司均可进入。");
        city.functions.push_back(
            {.title = server.text("Districts", "商区"), .typeId = s16(cityDistrict), .index = 1, .isAvailable = 1});
        // Every third city (3, 6, 9 and so on) lacks this function, and city 1 lists it as
        // unavailable, so the client meets all three cases.
        if (index % 3 != 0) {
            city.functions.push_back({.title = server.text("Move Here", "迁入"),
                                      .typeId = s16(cityMove),
                                      .index = 2,
                                      .isAvailable = index == 1 ? 0 : 1});
        }
        server.push(city);
    }

    // Filled lazily by lotOf() and never trimmed; it holds the only record of seized lots and
    // changed notes.
    std::map<int, Lot> lots_;
    bool logged_ = false;
};

const Script::Registration<ZoneMapScript> registration;

}  // namespace
