/*
 * Sends the player's own record on arrival and sells stamina for diamonds. Both work on the player
 * held by the server, so the record shows whatever other scripts have added or taken by then.
 */
#include "net/message/s2c/HumanGCMessage.h"
#include "standin/Script.h"

namespace {

constexpr int staminaPrice = 20, staminaBought = 40;

/// The player's own record, and buying stamina.
class PlayerScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Player, {this, &PlayerScript::pushRecord});
        server.on(MessageType::CG_BUY_POWER_TIME, [this] {
            server.add(&SamplePlayer::diamonds, -staminaPrice);
            server.add(&SamplePlayer::power, staminaBought);
        });
    }

    void pushRecord() {
        const SamplePlayer& player = server.player;
        const auto human = make<HumanInfoData>();
        human->UUID.set(player.id);
        human->name.set(player.name);
        human->photo.set(player.photo);
        human->profession.set(player.profession);
        human->level.set(player.level);
        human->gold.set(player.gold);
        // Diamonds travel in the record under the name `allBond`.
        human->allBond.set(player.diamonds);
        human->honor.set(player.honor);
        human->exp.set(player.exp);
        human->power.set(player.power);
        server.push(gc::GC_HUMAN_DETAIL_INFO{human});

        // The record has no place for these.
        for (const auto number :
             {&SamplePlayer::soulPieces, &SamplePlayer::stones, &SamplePlayer::firstStrike, &SamplePlayer::score}) {
            // The pointer to member picks the same field for reading and setting, so each number
            // is set to the value it already has. A further number needs only an entry in the list
            // above.
            server.set(number, player.*number);
        }
    }
};

const Script::Registration<PlayerScript> registration;

}  // namespace
