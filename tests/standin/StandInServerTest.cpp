#include "net/base/GameSocket.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "platform/io/HttpRequest.h"
#include "standin/Script.h"
#include "support/Connection.h"

using namespace MessageType;

namespace {

class NameScript final : public Script {
public:
    using Script::Script;
    int asked = 0;

private:
    void build() override {
        server.on(CG_ROLE_RANDOM_NAME, [this] {
            ++asked;
            server.push(gc::GC_ROLE_RANDOM_NAME{server.text("Al", "李")});
        });
    }
};

// Standing at namespace scope, it is made before the tests run, and the test then finds the script
// in its server without adding it.
const Script::Registration<NameScript> registration;

class StandIn : public Connected {
protected:
    StandIn() {
        // Only these ids are recorded, so a test that expects another message has to have its id
        // added here.
        for (const int id : {GC_ROLE_RANDOM_NAME, GC_ENTER_SCENE, GC_PROPERTY_CHANGED_NUMBER}) {
            GameSocket::getInstance()->registerHandler(id, {forever, [this, id](ByteArray& body) {
                                                                received_.push_back({id, body});
                                                            }});
        }
    }

    // Settles first to let replies arrive, then empties the record, so each call gives only what
    // came since the last.
    std::vector<Frame> received() {
        Platform::settle();
        return std::exchange(received_, {});
    }

private:
    std::vector<Frame> received_;
};

}  // namespace

TEST_F(StandIn, AScriptAnswersInTheLanguageOfThePortAndKeepsItsState) {
    PlayerCGMessage::CG_ROLE_RANDOM_NAME();
    EXPECT_EQ(received(), frames({{1009, "0002 'Al'"}}));
    connect(Language::Chinese);
    PlayerCGMessage::CG_ROLE_RANDOM_NAME();
    EXPECT_EQ(received(), frames({{1009, "0003 '李'"}}));
    // Both languages were answered by one script, so its count outlives the second connection.
    EXPECT_EQ(server.script<NameScript>()->asked, 2);
}

TEST_F(StandIn, AllAnswersOfAnIdReadTheWholeRequestUntilTheyAreReplacedOrSilenced) {
    std::vector<int> reads;
    server.on(CG_KILL_CD_TIME, [&](Request& request) { reads.push_back(request.read<s32>()); });
    server.on(CG_KILL_CD_TIME, [&](Request& request) {
        const auto [kind, slot] = request.read<s32, s32>();
        reads.push_back(10 * kind + slot);
        // Takes the place of both answers, not only of this one. The second request thus adds a
        // single 0, and the third nothing.
        server.replace(CG_KILL_CD_TIME, [&] {
            reads.push_back(0);
            server.silence(CG_KILL_CD_TIME);
        });
    });
    for (int i = 0; i < 3; ++i) HumanCGMessage::CG_KILL_CD_TIME(4, 2);
    // Has to come before the look at the reads, because it settles the platform and so lets the
    // requests reach the answers. A silenced request still counts as sent.
    EXPECT_EQ(sent().size(), 3u);
    EXPECT_EQ(reads, (std::vector{4, 42, 0}));
}

TEST_F(StandIn, EnteringRunsTheStepsInTheOrderOfArrivalAndAChangedNumberIsPushed) {
    // Added first but run last: the order is Holdings, Scene, Notices, and within Holdings the
    // order of adding, so gold goes to 16 (0x10) and then 17 (0x11). The large loss leaves
    // diamonds at 0, not below.
    server.onEnter(Arrival::Notices, [&] { server.add(&SamplePlayer::diamonds, -99999); });
    server.onEnter(Arrival::Scene, [&] { server.push(gc::GC_ENTER_SCENE{}); });
    server.onEnter(Arrival::Holdings, [&] { server.set(&SamplePlayer::gold, 16); });
    server.onEnter(Arrival::Holdings, [&] { server.add(&SamplePlayer::gold, 1); });
    server.player.id = Long(7);
    PlayerCGMessage::CG_ENTER_SCENE();
    EXPECT_EQ(received(), frames({{1806, "0001 0000000000000007 0001 000001F5 00000010"},
                                  {1806, "0001 0000000000000007 0001 000001F5 00000011"},
                                  {1015, ""},
                                  {1806, "0001 0000000000000007 0001 00000205 00000000"}}));
}

TEST_F(StandIn, ResourcesAreServedForEveryVersionAndPlatformButNothingOutsideTheirFolder) {
    // Each file holds its own path as its text, so the body of an answer tells which file was
    // served.
    for (const char* path : {"served/a.png", "served/tablet/a.png", "served/1.2.0/sound_source/2/1.mp3", "secret"}) {
        Files::storage().write(path, ByteArray(std::string_view(path)).bytes());
    }
    server.resources = Folder(Files::storage().locate("served"));
    const auto fetch = [&](const std::string& path) {
        // Stays as it is when the request never completes, which is how a refusal shows.
        std::string body = "failed";
        HttpRequest request(server.resourceUrl() + path);
        request.completed.connect(&request, [&](const ByteArray& bytes) { body = bytes.text(); });
        Platform::settle();
        return body;
    };
    EXPECT_EQ(fetch("1.2.0/android/resource/a.png"), "served/a.png");
    EXPECT_EQ(fetch("resource/a.png"), "served/a.png");
    EXPECT_EQ(fetch("1.2.0/ipad/web_resource/a.png"), "served/tablet/a.png");
    EXPECT_EQ(fetch("1.2.0/sound_source/2/1.mp3"), "served/1.2.0/sound_source/2/1.mp3");
    // The coded slash would lead to the file written beside the served folder. It exists, so the
    // failure does not come from a missing file.
    EXPECT_EQ(fetch("1.2.0/ipad/..%2Fsecret"), "failed");
}
