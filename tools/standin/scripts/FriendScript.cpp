/*
 * Answers relation, chat, profile, flower and ranking requests from fixed tables and a small state
 * in the class. enter() turns the relation samples into records in held_, which befriend() and
 * remove() change and nameOf() searches, while the gift log and the rankings read the tables
 * directly. openFlowers() remembers the receiver, and giveFlowers() drops a gift for anyone else,
 * so the panel comes before the gift. Requests that name a player by number or by text end in the
 * same method.
 */
#include <fmt/format.h>

#include <algorithm>

#include "net/message/data/CommonItem.h"
#include "net/message/s2c/FlowersGCMessage.h"
#include "net/message/s2c/RelationGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "net/message/s2c/SortGCMessage.h"
#include "standin/Script.h"

namespace {

// The first two values go into relationType and the last two into isOnline, where offline is 2 and
// not 0.
constexpr s32 friendKind = 1, blacklistKind = 2, online = 1, offline = 2;
constexpr int giftsPerPage = 6, rankRowsPerPage = 4;
// flowerRanking is both the kind that pushRanking() switches on and the number sent with the
// flower panels, so the two have to stay equal.
constexpr s32 flowerRanking = 4, flowerIcon = 11;

struct Name {
    const char *english, *chinese;
};

struct Sample {
    u32 id;
    Name name;
    s32 level;
    bool online, vip;
    s32 kind;
};
// The order matters: the first entry greets the player and stands in for unknown names in
// nameOf(), and gifts() takes its givers from the first four, which are all friends. The rankings
// use all six.
constexpr Sample samples[] = {
    {2101, {"Ann", "安妮"}, 28, true, true, friendKind},     {2102, {"Bo", "波波"}, 19, true, false, friendKind},
    {2103, {"Cy", "小西"}, 35, false, false, friendKind},    {2104, {"Dee-Dee", "迪迪"}, 12, false, true, friendKind},
    {2105, {"Eve", "伊芙"}, 40, true, false, blacklistKind}, {2106, {"Fox", "狐狸"}, 22, false, false, blacklistKind},
};
// secondFriend has to be the id of an entry in samples, because chat() uses the search result
// without checking for the end.
constexpr u32 secondFriend = 2102, shortFormPlayer = 2103;

struct SecretarySample {
    Name name;
    s32 photo, nature, level;
    Name skill;
};
// visit() shows all three in the full reply and the first two in the short one, so the table needs
// at least two entries.
constexpr SecretarySample secretaries[] = {
    {{"Lily", "莉莉"}, 101, 4, 30, {"Sweet Talk", "甜言蜜语"}},
    {{"Rose", "罗丝"}, 103, 3, 24, {"Iron Will", "钢铁意志"}},
    {{"Mia", "米娅"}, 105, 2, 18, {"Quick Wit", "机智"}},
};

// id is the kind that a gift request names. A usable of 0 makes openFlowers() send a reason along
// with the bunch.
struct Bunch {
    s32 num, nature, honor, price, currency, id, usable;
};
// The gift log draws on the first three bunches only, so the one that is not usable does not turn
// up there.
constexpr Bunch bunches[] = {
    {1, 1, 1, 0, 1, 1, 1}, {9, 3, 12, 20, 2, 2, 1}, {99, 5, 150, 180, 2, 3, 1}, {999, 7, 2000, 1500, 2, 4, 0}};

/// Friends and the blacklist, private chats, other players' secretaries, flowers and the four rankings.
class FriendScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Holdings, {this, &FriendScript::enter});
        server.onEnter(Arrival::Notices, {this, &FriendScript::greet});
        server.on(MessageType::CG_ADD_FRIEND,
                  [this](Request& request) { befriend(request.read<std::string>(), friendKind); });
        server.on(MessageType::CG_ADD_BLACKLIST,
                  [this](Request& request) { befriend(request.read<std::string>(), blacklistKind); });
        // Both removals search by id alone. The list to remove from is taken from the held record,
        // not from the request type.
        server.on(MessageType::CG_REMOVE_FRIEND, [this](Request& request) { remove(request.read<Long>()); });
        server.on(MessageType::CG_REMOVE_BLACKLIST, [this](Request& request) { remove(request.read<Long>()); });
        server.on(MessageType::CG_FRIEND_CHAT, [this](Request& request) {
            const auto [partner, text] = request.read<Long, std::string>();
            chat(partner, text);
        });
        server.on(MessageType::CG_QUERY_FRIEND_INFO, [this](Request& request) { visit(request.read<Long>()); });
        // The id arrives as hexadecimal text, so 835 stands for 2101.
        server.on(MessageType::CG_QUERY_FRIEND_INFO_BY_STR_ID,
                  [this](Request& request) { visit(Long::fromString(request.read<std::string>(), 16)); });
        server.on(MessageType::CG_SEE_OTHER_CERTIFICATE, [this](Request& request) {
            const auto [player, secretary] = request.read<Long, Long>();
            // The title depends on the id alone, so the same secretary gets the same one each
            // time. A low part of 9001 gives 1; 9000 gives 0, which goes out with an empty text.
            const s32 title = s32(secretary.low % 4);
            server.push(gc::GC_SEE_OTHER_CERTIFICATE{
                player, secretary, title, title == 0 ? "" : server.text("A certified professional", "持证专业人士")});
        });
        server.on(MessageType::CG_OPEN_FLOWERSPNAL, [this](Request& request) { openFlowers(request.read<Long>()); });
        server.on(MessageType::CG_OPEN_FLOWERSPNAL_ROLEUUID_STR,
                  [this](Request& request) { openFlowers(Long::fromString(request.read<std::string>(), 16)); });
        server.on(MessageType::CG_SEND_FLOWERS, [this](Request& request) {
            const auto [receiver, kind] = request.read<Long, s32>();
            giveFlowers(receiver, kind);
        });
        server.on(MessageType::CG_OPEN_FLOWERSLOGPANAL, [this](Request& request) {
            const s32 page = request.read<s32>();
            // The panel goes out first and the requested page of the log follows as a message of
            // its own.
            server.push(gc::GC_OPEN_FLOWERSLOGPANAL{flowerIcon, ownFlowers_, flowerRanking, 99, text(samples[0].name)});
            pushGifts(page);
        });
        server.on(MessageType::CG_FLOWERS_LOGPAGES, [this](Request& request) { pushGifts(request.read<s32>()); });
        server.on(MessageType::CG_GET_SORT_LIST, [this](Request& request) {
            const auto [kind, pageIndex] = request.read<s32, s32>();
            pushRanking(kind, pageIndex);
        });
    }

    std::string text(Name name) const { return server.text(name.english, name.chinese); }

    Ref<RelationInfoData> record(const Sample& sample) const {
        const auto made = make<RelationInfoData>();
        made->charId = Long(0, sample.id);
        made->charName = text(sample.name);
        made->level = sample.level;
        // The condition is the sample's own flag, while the two results are the constants of the
        // file.
        made->isOnline = sample.online ? online : offline;
        made->isVIP = sample.vip ? 1 : 0;
        made->relationType = sample.kind;
        return made;
    }

    void enter() {
        held_.clear();
        gc::GC_RELATION_LIST list;
        // The message and held_ refer to the same records, which is why befriend() changes a copy
        // when it moves a player.
        for (const Sample& sample : samples) list.relations.push_back(held_.emplace_back(record(sample)));
        server.push(list);
    }

    /// A line waits for the player from the start.
    void greet() {
        pushTime();
        server.push(gc::GC_FRIEND_CHAT{Long(0, samples[0].id),
                                       server.text("Welcome back! Coffee later?", "欢迎回来！待会儿喝咖啡吗？"),
                                       text(samples[0].name), samples[0].level});
    }

    void pushTime() {
        // The minute goes up before it is sent, so the first time is 12:01. After 12:59 it wraps
        // to 12:00, and the hour stays the same.
        ++minute_;
        server.push(gc::GC_FRIEND_CHAT_TIME{fmt::format("12:{:02}", minute_ % 60), ""});
    }

    // Returns a Ref of its own, or null if no record matches, so the result stays usable after the
    // record has left held_.
    Ref<RelationInfoData> find(auto matches) const {
        const auto at = std::find_if(held_.begin(), held_.end(), [&](const auto& held) { return matches(*held); });
        return at == held_.end() ? nullptr : *at;
    }

    /// Takes the player off the other list first.
    void befriend(const std::string& name, s32 kind) {
        // The name has to match exactly, in the language in which record() or an earlier call
        // stored it.
        Ref<RelationInfoData> player = find([&](const RelationInfoData& held) { return held.charName == name; });
        // A player already on the wanted list gets no message at all.
        if (player && player->relationType == kind) return;
        if (player) {
            // The removal has to name the old kind, so it is sent before the record changes.
            server.push(gc::GC_REMOVE_RELATION{player->relationType, player->charId});
            const auto moved = make<RelationInfoData>(*player);
            moved->relationType = kind;
            // The copy takes the old record's place in the list, so the order of held_ stays as it
            // was.
            std::replace(held_.begin(), held_.end(), player, moved);
            player = moved;
        } else {
            player = held_.emplace_back(make<RelationInfoData>());
            // New ids count up from 2200, above the sample ids 2101 to 2106. enter() does not
            // reset the counter, so an id is not given out again when the list is rebuilt.
            player->charId = Long(0, nextId_++);
            player->charName = name;
            player->level = 15;
            player->isOnline = online;
            player->relationType = kind;
        }
        server.push(gc::GC_ADD_RELATION{player});
    }

    void remove(Long id) {
        const auto player = find([&](const RelationInfoData& held) { return held.charId == id; });
        if (!player) return;
        // The kind is read from the record, and an id that is not held returns above without a
        // message.
        server.push(gc::GC_REMOVE_RELATION{player->relationType, id});
        std::erase(held_, player);
    }

    /// The line comes back with the zero id, and the second friend answers it.
    void chat(Long partner, const std::string& line) {
        // Each chat line is preceded by a time message, so the echo and the second friend's line
        // are a minute apart.
        pushTime();
        server.push(gc::GC_FRIEND_CHAT{Long(), line, server.player.name, server.player.level});
        const Sample& second = *std::find_if(std::begin(samples), std::end(samples),
                                             [](const Sample& sample) { return sample.id == secondFriend; });
        // A line to the second friend gets only the echo. A line to anyone else is followed by one
        // from the second friend, so that message comes from someone other than the partner.
        if (partner == Long(0, second.id)) return;
        pushTime();
        server.push(gc::GC_FRIEND_CHAT{Long(0, second.id), server.text("Are you there?", "在吗？"), text(second.name),
                                       second.level});
    }

    void visit(Long player) {
        // One particular player gets the short form of the reply, and any other id, held or not,
        // gets the full form below.
        if (player == Long(0, shortFormPlayer)) {
            gc::GC_QUERY_FRIEND_INFO_SINGLE_SECRETARY reply{player, {}, {}};
            for (std::size_t i = 0; i < 2; ++i) {
                const SecretarySample& sample = secretaries[i];
                reply.secretaries.push_back(
                    {.id = Long(0, 9100 + u32(i)),
                     .secretaryPhotoId = sample.photo,
                     .negotiation = 300,
                     .refute = 240,
                     .confidence = 410,
                     .negotiationAdded = 25,
                     .refuteAdded = 10,
                     .confidenceAdded = 5,
                     .nature = sample.nature,
                     .name = text(sample.name),
                     .templateId = 0,
                     .level = sample.level,
                     .exp = 60,
                     .expMax = 100,
                     .skillName = text(sample.skill),
                     .skillDesc = server.text("Raises the first ability by 10%", "第一项能力提升10%")});
            }
            // Both items carry the id 9100, that of the first secretary in this reply; the second,
            // 9101, has none.
            reply.items.push_back({Long(0, 9100), 0, 0, 3, server.text("Charm +20", "魅力+20"), 501, "501"});
            reply.items.push_back({Long(0, 9100), 4, 0, 3, server.text("Charm +8", "魅力+8"), 505, "505"});
            server.push(reply);
            return;
        }
        gc::GC_QUERY_FRIEND_INFO reply{player, {}, {}};
        for (std::size_t i = 0; i < std::size(secretaries); ++i) {
            const SecretarySample& sample = secretaries[i];
            const auto secretary = make<SecretaryData>();
            secretary->id = Long(0, 9000 + u32(i));
            secretary->secretaryPhotoId = sample.photo;
            // The abilities fall from one secretary to the next: negotiation runs 320, 280, 240,
            // refute 280, 250, 220 and confidence 400, 350, 300.
            secretary->negotiation = 320 - 40 * int(i);
            secretary->refute = 280 - 30 * int(i);
            secretary->confidence = 400 - 50 * int(i);
            secretary->negotiationAdded = 30;
            secretary->nature = sample.nature;
            secretary->name = text(sample.name);
            secretary->level = sample.level;
            secretary->skillName = text(sample.skill);
            reply.secretaries.push_back(secretary);
        }
        // Pairs of slot and icon. Slot 0 occurs twice, with 501 and 507, so seven items share six
        // slots.
        const int worn[][2] = {{0, 501}, {1, 502}, {2, 503}, {3, 504}, {4, 505}, {5, 506}, {0, 507}};
        for (const auto& [slot, icon] : worn) {
            const auto item = make<CommonItem>();
            item->bagId = 3;
            item->index = s16(slot);
            // This has to equal the id given to the first secretary above, who wears all the
            // items.
            item->wearerId = Long(0, 9000);
            item->templateId = icon;
            item->icon = std::to_string(icon);
            item->name = server.text("Gold Necklace", "金项链");
            item->rarity = 3;
            reply.items.push_back(item);
        }
        server.push(reply);
    }

    // An id that is not held gets the first sample's name, so the flower panel has a name to show
    // for any receiver.
    std::string nameOf(Long id) const {
        const auto player = find([&](const RelationInfoData& held) { return held.charId == id; });
        return player ? player->charName : text(samples[0].name);
    }

    void openFlowers(Long receiver) {
        // giveFlowers() compares against this, so opening the panel for another player changes who
        // can be given flowers.
        receiver_ = receiver;
        server.push(gc::GC_OPEN_FLOWERSPNAL{103, nameOf(receiver), flowerIcon, received_, flowerRanking, 66,
                                            text(samples[1].name)});
        gc::GC_OPEN_FLOWERSPNAL_INFO offer;
        for (const Bunch& bunch : bunches) {
            // The icon follows from the bunch id: ids 1 to 4 give flowerIcon 11 up to 14.
            offer.bunches.push_back({receiver, bunch.num, bunch.nature, flowerIcon + bunch.id - 1, bunch.honor,
                                     bunch.price, bunch.currency, bunch.id, bunch.usable,
                                     bunch.usable ? "" : server.text("VIP 5 only", "仅限VIP5")});
        }
        server.push(offer);
        server.push(gc::GC_OPEN_FLOWERSPNAL_DATA{gifts(1)});
    }

    void giveFlowers(Long receiver, s32 kind) {
        const auto bunch =
            std::find_if(std::begin(bunches), std::end(bunches), [&](const Bunch& one) { return one.id == kind; });
        // An unknown kind, or a receiver other than the one whose panel was opened last, is
        // dropped without an answer.
        if (bunch == std::end(bunches) || receiver != receiver_) return;
        // There is one total for all receivers, and openFlowers() shows it whoever is opened. Nine
        // flowers turn 1230 into 1239.
        received_ += bunch->num;
        // The second number never falls below the 66 sent when the panel opens: a bunch of 9 gives
        // 66, one of 99 gives 99.
        server.push(gc::GC_FLOWERSPNAL_UPDATE{received_, std::max(66, bunch->num), server.player.name});
    }

    std::vector<FlowersLogInfoData> gifts(s32 page) const {
        std::vector<FlowersLogInfoData> shown;
        // Pages count from 1, and anything lower is taken as 1. Page 3 starts at entry 12 and
        // shows the last four of sixteen; a page past the end comes back empty.
        const int first = (std::max(page, 1) - 1) * giftsPerPage;
        for (int i = first; i < std::min(first + giftsPerPage, giftCount); ++i) {
            const Sample& giver = samples[std::size_t(i) % 4];
            // Entries are computed from their index, so a page looks the same each time it is
            // asked for. The day drops by one every six entries, from 28 to 26, and the minutes
            // wrap: entry 9 gives 63 % 60, which is 3.
            shown.push_back({Long(0, giver.id), text(giver.name), bunches[std::size_t(i) % 3].num, 1 + i % 7,
                             fmt::format("2026-12-{:02} 18:{:02}", 28 - i / 6, (i * 7) % 60)});
        }
        return shown;
    }

    void pushGifts(s32 page) {
        // Rounds up, so the last four of sixteen gifts get a page of their own: 21 / 6 is 3.
        const int pages = (giftCount + giftsPerPage - 1) / giftsPerPage;
        // The clamped page is used for the entries and for the reply, so the two agree: a request
        // for 0 shows page 1, and one for 9 shows page 3.
        const s32 shownPage = std::clamp(page, 1, pages);
        server.push(gc::GC_FLOWERS_LOGPAGES{gifts(shownPage), pages, shownPage});
    }

    // Works for any reply type that has these fields, so the four rankings differ only in their
    // message type, number of pages and unit.
    template <class Reply>
    void fillRanking(Reply& reply, s32 pageIndex, int pages, int unit) {
        reply.pageCount = pages;
        // The request counts pages from 0 and the reply from 1. With three pages, index 0 gives
        // page 1 and index 7 gives page 3.
        reply.page = std::clamp(pageIndex, 0, pages - 1) + 1;
        reply.note = server.text("Updated daily at 4:00", "每日4:00更新");
        reply.own = {.index = 0, .roleId = server.player.id, .name = server.player.name, .level = 9};
        const Name chambers[] = {{"Golden Gate", "金门商会"}, {"", ""}, {"Harbour Co.", "港湾商会"}};
        for (int i = 0; i < rankRowsPerPage; ++i) {
            // Places run on across pages: page 2 holds 5 to 8. The samples repeat every six
            // places, so place 5 shows the sixth sample and place 6 the first again.
            const int place = (reply.page - 1) * rankRowsPerPage + i + 1;
            const Sample& sample = samples[std::size_t(place) % std::size(samples)];
            // The value drops by one unit per place: place 5 in the flower ranking gives 30 * 35,
            // which is 1050.
            reply.rows.push_back({.index = place,
                                  .roleId = Long(0, sample.id),
                                  .name = text(sample.name),
                                  .level = 12 - place / 3,
                                  .guildName = text(chambers[std::size_t(place) % 3]),
                                  .upOrDown = 0,
                                  .value = unit * (40 - place)});
        }
        // Place 7 lies among the rows of page 2. On the other pages the player's own index stays
        // 0.
        if (reply.page == 2) reply.own.index = 7;
        server.push(reply);
    }

    void pushRanking(s32 kind, s32 pageIndex) {
        switch (kind) {
            // The braces give each reply a scope of its own; without them the declarations would
            // clash, and later labels would jump past an initialisation.
            case 1: {
                gc::GC_ARENALEVEL_SORT_LIST reply;
                return fillRanking(reply, pageIndex, 3, 1);
            }
            case 2: {
                gc::GC_HONER_SORT_LIST reply;
                return fillRanking(reply, pageIndex, 12, 500);
            }
            case 3: {
                gc::GC_COMPANYINCOMELEVEL_SORT_LIST reply;
                return fillRanking(reply, pageIndex, 5, 9000);
            }
            case flowerRanking: {
                gc::GC_FLOWERSNUMLEVEL_SORT_LIST reply;
                return fillRanking(reply, pageIndex, 4, 30);
            }
            // An unknown kind gets no answer.
            default: return;
        }
    }

    static constexpr int giftCount = 16;
    // Holds friends and blacklist together; relationType tells them apart, and a player has one
    // record at a time.
    std::vector<Ref<RelationInfoData>> held_;
    u32 nextId_ = 2200;
    int minute_ = 0;
    // received_ is the total on the panel for giving flowers and grows with each accepted gift.
    // ownFlowers_ is shown on the log panel and stays the same.
    s32 received_ = 1230, ownFlowers_ = 456;
    Long receiver_;
};

const Script::Registration<FriendScript> registration;

}  // namespace
