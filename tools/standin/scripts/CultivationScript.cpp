/*
 * Cultivation runs in two steps: propose() charges the player and stores rolled values, and
 * commit() copies them to the secretary. Until then the secretary is unchanged, and a new proposal
 * replaces the old one at a further charge. The exam stands apart, and edits a ready-made battle
 * report to carry its result. The rolls and the exam outcomes come from counters shared by all
 * secretaries, so they follow a fixed sequence.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/ConstantType.h"
#include "standin/scripts/BattleReports.h"
#include "standin/scripts/SecretaryScript.h"

namespace {

struct Mode {
    const char *name, *chineseName;
    int currency, cost;
    int boost;  // added to every roll
};
// The client picks a mode by its position counted from 1, as offer() numbers them, so the order
// here is part of the exchange.
constexpr Mode modes[] = {
    {"Ordinary", "普通培养", ConstantType::MONEY_TYPE_YUE_LI, 200, 0},
    {"Advanced", "加强培养", ConstantType::MONEY_TYPE_ZHUAN_SHI, 2, 2},
    {"Platinum", "白金培养", ConstantType::MONEY_TYPE_ZHUAN_SHI, 20, 6},
    {"Supreme", "至尊培养", ConstantType::MONEY_TYPE_ZHUAN_SHI, 100, 15},
};
constexpr int rolls[] = {6, 3, 8, -2, 5, 0, 4};  // taken in turn
constexpr int limitPerLevel = 3;
constexpr s16 floatingTip = 1;
constexpr int examLife = 120;  // added on a pass

/// The cultivation of secretaries, and their exam, which is fought as a battle.
class CultivationScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        onSecretary(MessageType::CG_SECRETARY_CAN_DEVELOP, [this](SecretaryData* one, Request&) { offer(*one); });
        onSecretary(MessageType::CG_SECRETARY_DEVELOP,
                    [this](SecretaryData* one, Request& request) { propose(*one, request.read<s32>()); });
        onSecretary(MessageType::CG_SECRETARY_DEVELOP_COMMIT, [this](SecretaryData* one, Request&) { commit(one); });
        onSecretary(MessageType::CG_SECRETARY_EXAM, [this](SecretaryData* one, Request&) { examine(*one); });
    }

    // Reads the secretary's id before calling the answer, so a handler that needs more, such as
    // the position for propose(), reads on from there. When no hired secretary is found the
    // request gets no answer.
    void onSecretary(int id, auto answer) {
        server.on(id, [this, answer](Request& request) {
            if (const auto one = server.script<SecretaryScript>()->hired(request.read<Long>()))
                answer(one.get(), request);
        });
    }

    void tell(const std::string& text) { server.push(gc::GC_SYSTEM_MESSAGE{text, 0, floatingTip}); }

    void offer(const SecretaryData& secretary) {
        gc::GC_SECRETARY_CAN_DEVELOP terms{secretary.id, {}};
        for (const Mode& mode : modes) {
            terms.options.push_back(
                {int(terms.options.size()) + 1, server.text(mode.name, mode.chineseName), mode.currency, mode.cost});
        }
        server.push(terms);
    }

    void propose(const SecretaryData& secretary, int position) {
        if (position < 1 || position > std::ssize(modes)) return;
        const Mode& mode = modes[position - 1];
        // A pointer to the member lets one check and one payment serve both currencies.
        const SamplePlayer::Number purse =
            mode.currency == ConstantType::MONEY_TYPE_YUE_LI ? &SamplePlayer::exp : &SamplePlayer::diamonds;
        if (server.player.*purse < mode.cost) return tell(server.text("You cannot afford that.", "余额不足。"));
        server.add(purse, -mode.cost);

        const int limit = limitPerLevel * secretary.level;
        // Each call takes the next roll, so a proposal uses three and the second one starts at -2.
        // At level 10 the limit is 30: 28 with a roll of 6 in the ordinary mode would be 34 and
        // becomes 30, which also sets its flag for the maximum. A loss stops at 0.
        const auto roll = [&](int now) {
            return std::clamp(now + rolls[turn_++ % std::size(rolls)] + mode.boost, 0, limit);
        };
        const int negotiation = roll(secretary.negotiationAdded), refute = roll(secretary.refuteAdded),
                  confidence = roll(secretary.confidenceAdded);
        server.push(proposals_[secretary.id] = {secretary.id, negotiation, refute, confidence, negotiation == limit,
                                                refute == limit, confidence == limit});
    }

    void commit(SecretaryData* secretary) {
        // Extracting removes the proposal, so it can be committed only once; the handle keeps the
        // values alive while they are copied.
        const auto pending = proposals_.extract(secretary->id);
        if (!pending) return;
        const auto& proposal = pending.mapped();
        secretary->negotiationAdded = proposal.negotiationAdded;
        secretary->refuteAdded = proposal.refuteAdded;
        secretary->confidenceAdded = proposal.confidenceAdded;
        secretary->isMaxnegotiationAdded = proposal.isMaxnegotiationAdded;
        secretary->isMaxrefuteAdded = proposal.isMaxrefuteAdded;
        secretary->isMaxconfidenceAdded = proposal.isMaxconfidenceAdded;
        server.push(gc::GC_SECRETARY_INFO{secretary});
    }

    /// The exam is a battle: passed and failed in turn.
    void examine(const SecretaryData& secretary) {
        const bool passed = exams_++ % 2 == 0;
        const bool chinese = server.language() == Language::Chinese;
        auto message =
            BattleReports::singleReport({.win = passed, .chinese = chinese, .battleType = BattleType::KAO_ZHENG});
        auto report = nlohmann::json::parse(message.report);
        // This is a reference into the parsed report, so the edits reach the text dumped below.
        // at() throws if the report has no third element.
        auto& result = report.at(2);
        if (passed) {
            result["16"] = examLife;
            result["17"] = secretary.name + server.text(" has earned her certificate", "获得了证书");
        } else {
            result["17"] = secretary.name + server.text(" must try again", "需要再试一次");
        }
        message.report = report.dump();
        server.push(message);
    }

    // At most one uncommitted proposal for each secretary.
    std::map<Long, gc::GC_SECRETARY_DEVELOP_TEMP> proposals_;
    std::size_t turn_ = 0;
    int exams_ = 0;
};

const Script::Registration<CultivationScript> registration;

}  // namespace
