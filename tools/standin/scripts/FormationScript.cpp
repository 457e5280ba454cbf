/*
 * Holds five formations in memory and answers panel requests with the whole list plus one
 * formation in detail. enter() builds formations_ from samples; the handlers then change an entry
 * and call answer(), where fill() writes the fields that list entries and the detail have in
 * common. A formation's id is its place in samples plus one, and sampleOf() depends on that order.
 * enter() has to run before the first request, since answer() falls back on the first formation
 * and needs a list that is not empty.
 */
#include <algorithm>
#include <array>

#include "net/message/s2c/ArrayGCMessage.h"
#include "standin/Script.h"

namespace {

constexpr int maxLevel = 5;
constexpr int slots = 9;
constexpr int practicePerLevel = 1500;
constexpr Long ivy{501}, grace{502};  // two of the secretaries hired at first

struct Sample {
    const char *name[2], *effect[2];  // English, Chinese
    int level;
    std::array<int, slots> opening;  // the order in which the levels open the positions
};

// Five formations: two pages of the list, one of them at its highest level.
constexpr Sample samples[] = {
    {{"Wedge", "锋矢阵"}, {"Negotiation +{0}%", "谈判+{0}%"}, 3, {4, 1, 7, 0, 2, 3, 5, 6, 8}},
    {{"Crane", "鹤翼阵"}, {"Argument +{0}%", "辩驳+{0}%"}, 1, {1, 4, 7, 3, 5, 0, 2, 6, 8}},
    {{"Square", "方圆阵"}, {"Confidence +{0}%", "信心+{0}%"}, 2, {4, 3, 5, 1, 7, 0, 2, 6, 8}},
    {{"Snake", "长蛇阵"}, {"First strike +{0}", "先攻+{0}"}, 1, {0, 3, 6, 1, 4, 7, 2, 5, 8}},
    {{"Crescent", "偃月阵"}, {"All abilities +{0}%", "全属性+{0}%"}, maxLevel, {1, 0, 2, 4, 3, 5, 7, 6, 8}},
};

// The text has to contain {0}: without it find() returns npos, and replace() throws
// std::out_of_range.
std::string withValue(std::string text, int value) {
    const auto at = text.find("{0}");
    return text.replace(at, 3, std::to_string(value));
}

/// The player's formations. Each level opens one more position; a move places, swaps or takes a secretary off, and
/// every answer names the whole list and the formation shown.
class FormationScript final : public Script {
public:
    using Script::Script;

private:
    // members is indexed by position, and a default Long marks an empty one.
    struct Formation {
        int id, level;
        std::array<Long, slots> members{};
    };

    void build() override {
        server.onEnter(Arrival::Holdings, {this, &FormationScript::enter});
        server.on(MessageType::CG_SHOW_ARRAY_PANEL, [this](Request& request) { answer(request.read<s32>()); });
        server.on(MessageType::CG_MOVE_SECRETARY_IN_ARRAY, [this](Request& request) {
            const auto [secretary, formation, position] = request.read<Long, s32, s32>();
            move(secretary, formation, position);
        });
        server.on(MessageType::CG_SET_DEFAULT_ARRAY, [this](Request& request) {
            const int id = request.read<s32>();
            if (find(id)) default_ = id;
            answer(id);
        });
        server.on(MessageType::CG_UPGRADE_ARRAY, [this](Request& request) { upgrade(request.read<s32>()); });
    }

    void enter() {
        formations_.clear();
        // The size before the insertion gives the ids 1 to 5 in table order.
        for (const Sample& sample : samples) formations_.push_back({int(formations_.size()) + 1, sample.level});
        // The first stands with two secretaries on its middle and right-hand columns, the second with one.
        formations_[0].members[4] = ivy;
        // Positions 4 and 1 come first in the opening order of the first formation, and 1 in that
        // of the second, so they are open at the starting levels.
        formations_[0].members[1] = grace;
        formations_[1].members[1] = ivy;
        default_ = 1;
    }

    Formation* find(int id) {
        const auto at = std::ranges::find(formations_, id, &Formation::id);
        return at == formations_.end() ? nullptr : &*at;
    }
    static const Sample& sampleOf(const Formation& formation) { return samples[formation.id - 1]; }
    // Level 1 opens three positions and level 5 seven, so the last two of an opening order stay
    // shut. At level 3 the first sample opens 4, 1, 7, 0 and 2; position 3 comes sixth and is
    // shut.
    static bool isOpen(const Formation& formation, int position) {
        const auto& opening = sampleOf(formation).opening;
        const auto at = std::ranges::find(opening, position) - opening.begin();
        return at < 2 + formation.level;
    }

    void move(Long secretary, int id, int position) {
        Formation* formation = find(id);
        if (!formation) return;
        auto& members = formation->members;
        const auto from = std::ranges::find(members, secretary);
        // A position outside 0 to 8 takes the secretary off. A shut position changes nothing, but
        // the answer still goes out.
        if (position < 0 || position >= slots) {
            if (from != members.end()) *from = Long();
        } else if (isOpen(*formation, position)) {
            // The one who stood there takes the dragged one's old place, or leaves.
            const Long standing = members[std::size_t(position)];
            // standing has to be read before either write. With grace on 1 and ivy on 4, moving
            // grace to 4 puts ivy on 1; a drop on the secretary's own place changes nothing.
            if (from != members.end()) *from = standing;
            members[std::size_t(position)] = secretary;
        }
        answer(id);
    }

    void upgrade(int id) {
        Formation* formation = find(id);
        if (formation && formation->level < maxLevel) {
            ++formation->level;
            // The level goes up first, so the price is that of the new level: going from 1 to 2
            // costs 3000, the requireExp that fill() gives at level 1.
            server.add(&SamplePlayer::exp, -practicePerLevel * formation->level);
        }
        answer(id);
    }

    void fill(ArrayData& record, const Formation& formation) const {
        const Sample& sample = sampleOf(formation);
        record.arrayId = formation.id;
        record.arrayName = server.text(sample.name[0], sample.name[1]);
        record.arrayLevel = formation.level;
        record.arrayDesc = withValue(server.text(sample.effect[0], sample.effect[1]), 5 * formation.level);
        record.isMax = formation.level == maxLevel;
        record.isDefault = formation.id == default_;
        // At the highest level the fields about the next one keep their initial values.
        if (record.isMax) return;
        record.nextLevel = formation.level + 1;
        record.arrayDesc2 = withValue(server.text(sample.effect[0], sample.effect[1]), 5 * record.nextLevel);
        // This matches what isOpen() allows one level up: at level 3 it is 6, which is two plus
        // the next level.
        record.nextSecretaryNum = std::min(slots, 3 + formation.level);
        record.requireCompanyLevel = 10 * record.nextLevel;
        record.requireExp = practicePerLevel * record.nextLevel;
    }

    /// 0 shows the default formation.
    void answer(int id) {
        const Formation* shown = find(id ? id : default_);
        // An id that matches no formation shows the first one.
        if (!shown) shown = &formations_.front();
        gc::GC_SHOW_ARRAY_PANEL message;
        for (const Formation& formation : formations_) {
            SimpleArrayData& entry = message.formations.emplace_back();
            fill(entry, formation);
            entry.photoId = formation.id;
        }
        message.shown = make<DetailArrayData>();
        fill(*message.shown, *shown);
        // Both lists get nine entries in position order, so the same index in each refers to the
        // same position.
        for (int position = 0; position < slots; ++position) {
            message.shown->secretaryIdList.push_back(shown->members[std::size_t(position)]);
            message.shown->indexOpenFlag.push_back(isOpen(*shown, position) ? 1 : 0);
        }
        server.push(message);
    }

    std::vector<Formation> formations_;
    int default_ = 1;
};

const Script::Registration<FormationScript> registration;

}  // namespace
