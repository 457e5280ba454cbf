/*
 * Lets one hired secretary pass part of her training to another, for gold, experience and
 * optionally diamonds. The client first fetches the list, then asks for the terms of a pair, then
 * confirms. Both of the last two requests run through trade, which computes the terms in one
 * place, so the quote and the result follow the same rule.
 */
#include "net/message/s2c/HeritageGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "shell/constants/ConstantType.h"
#include "standin/scripts/SecretaryScript.h"

namespace {

constexpr int plainPercent = 60, diamondPercent = 100, diamondCost = 50;
constexpr int goldCost = 12000, practiceCost = 800;

/// Any hired secretary may pass a share of her cultivation on to any other, and keeps her own.
class HeritageScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.on(MessageType::CG_HERITAGE_SECRETARY_LIST, {this, &HeritageScript::pushList});
        server.on(MessageType::CG_HERITAGE_SECRETARY_CALCULATE, {this, &HeritageScript::trade});
        server.on(MessageType::CG_HERITAGE_SECRETARY, {this, &HeritageScript::trade});
    }

    // Dereferenced without a test, so this script depends on SecretaryScript being present on the
    // server.
    SecretaryScript& secretaries() const { return *server.script<SecretaryScript>(); }

    void pushList(Request& request) {
        std::vector<SecretaryGeneral> all;
        for (const auto& one : secretaries().hired()) all.push_back({one->id, one->name, one->level});
        server.push(
            gc::GC_HERITAGE_SECRETARY_LIST{all, all, 1, diamondPercent, diamondCost, request.read<Long>(), Long()});
    }

    /// Names the terms, or carries them out.
    void trade(Request& request) {
        const auto [fromId, toId, withDiamonds] = request.read<Long, Long, s32>();
        const auto from = secretaries().hired(fromId), to = secretaries().hired(toId);
        if (!from || !to) return;
        const auto share = [percent = withDiamonds ? diamondPercent : plainPercent](int value) {
            // Negative values count as 0, and the division drops fractions: 18 yields 10 at 60
            // percent and 18 at 100.
            return std::max(0, value) * percent / 100;
        };
        // Worked out before the receiver changes. The level gain is a share of the lead, so from
        // level 30 to level 12 it is 10, or 18 with diamonds, and a giver of lower level takes
        // nothing away.
        const gc::GC_HERITAGE_SECRETARY_MONEY terms{
            .costs = {{ConstantType::MONEY_TYPE_JIN_BI, goldCost}, {ConstantType::MONEY_TYPE_YUE_LI, practiceCost}},
            .negotiationGain = share(from->negotiationAdded),
            .refuteGain = share(from->refuteAdded),
            .confidenceGain = share(from->confidenceAdded),
            .levelGain = share(from->level - to->level)};
        // A calculation ends here, before anything is changed or charged.
        if (request.id() == MessageType::CG_HERITAGE_SECRETARY_CALCULATE) return server.push(terms);

        to->negotiationAdded += terms.negotiationGain;
        to->refuteAdded += terms.refuteGain;
        to->confidenceAdded += terms.confidenceGain;
        to->level += terms.levelGain;
        // Sent after the additions, so that the client sees the new values.
        server.push(gc::GC_SECRETARY_INFO{to});
        server.add(&SamplePlayer::gold, -goldCost);
        server.add(&SamplePlayer::exp, -practiceCost);
        if (withDiamonds) server.add(&SamplePlayer::diamonds, -diamondCost);
        server.push(gc::GC_HERITAGE_SECRETARY_SUCCESS{});
    }
};

const Script::Registration<HeritageScript> registration;

}  // namespace
