/*
 * Pushes two greetings on arrival, one on the SHANGHUI and one on the WORLD scope, and afterwards
 * sends the player's own chat back as server lines. Both paths end in say, which adds the same
 * reportFlag to each line.
 */
#include "net/message/s2c/ChatGCMessage.h"
#include "shell/constants/MessageKinds.h"
#include "standin/Script.h"

namespace {

constexpr Long morgan{2001}, riley{2002}, whisperPartner{2003};
const std::string reportFlag = "0-";

/// Echoes what the player says. Whoever is whispered to answers.
class ChatScript final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        server.onEnter(Arrival::Notices, {this, &ChatScript::greet});
        server.on(MessageType::CG_CHAT_MSG, {this, &ChatScript::echo});
    }

    void greet() {
        say({ChatScrope::SHANGHUI, riley, server.text("Riley", "小雷"),
             server.text("Meeting at eight tonight.", "今晚八点开会。")});
        say({ChatScrope::WORLD, morgan, server.text("Morgan", "老莫"),
             server.text("Good morning, all!", "大家早上好！")});
    }

    void echo(Request& request) {
        // The unused values hold their places in the request, since the text comes after them.
        const auto [scope, target, worldId, unusedText, unusedId, text] =
            request.read<s32, std::string, Long, std::string, Long, std::string>();
        const SamplePlayer& player = server.player;
        if (scope != ChatScrope::SILIAO) return say({scope, player.id, player.name, text});
        if (target.empty()) return;
        // Two lines go out: the player's own, then an answer with sender and receiver exchanged.
        // The answer comes from whisperPartner's id but under the name typed as target.
        say({scope, player.id, player.name, text, whisperPartner, target});
        say({scope, whisperPartner, target, server.text("Good to hear from you!", "很高兴收到你的消息！"), player.id,
             player.name});
    }

    void say(const gc::GC_CHAT_MSG& line) { server.push(gc::GC_CHAT_MSG_TWO{line, reportFlag}); }
};

const Script::Registration<ChatScript> registration;

}  // namespace
