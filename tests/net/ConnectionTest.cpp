/*
 * Exercises the game connection against a loopback server: cutting the byte stream into frames,
 * dispatching them by id, and losing, refusing or replacing the connection. A frame is a two-byte
 * length that counts its own four-byte header, a two-byte id, and the body. The fixture registers
 * a Recorder as receiver and notes each signal of the connection as a text in one shared list, so
 * a test can compare the exact order of events. arrive() pushes bytes and settles the platform, so
 * their effects are visible when it returns.
 */
#include "support/Connection.h"

#include "loopback/RefusingPort.h"
#include "net/base/AbstractMessageReceiver.h"
#include "net/base/GameSocket.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "platform/Loop.h"
#include "shell/GameSceneManager.h"
#include "shell/StageManager.h"
#include "support/Rig.h"

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

namespace {

/// Keeps the body of each frame of id 1003 as a text, and runs `onOther` for id 1004.
class Recorder final : public AbstractMessageReceiver {
public:
    std::vector<std::string> bodies;
    Callback<> onOther;

private:
    void collectObservers() override {
        // 1003 is 03EB in the byte listings below, and 1004 is 03EC.
        registerObserver(1003, {this, [this](ByteArray& body) { bodies.emplace_back(body.text()); }});
        registerObserver(1004, {this, [this] { onOther(); }});
    }
};

class Connection : public Connected {
protected:
    Connection() {
        GameSceneManager::registerScene<LoginScene>(GameSceneType::LOGIN_SECNE);
        connection->registerMessageReciever(recorder);
        connection->loginWanted.connect(forever, [] { events.push_back("login"); });
        connection->promptWanted.connect(forever, [](const std::string& text) { events.push_back(text); });
        connection->waitMaskWanted.connect(forever, [] { events.push_back("wait mask"); });
        connection->connectionLost.connect(forever, [] { events.push_back("lost"); });
    }

    void arrive(std::span<const u8> bytes) {
        server.pushBytes(bytes);
        Platform::settle();
    }
    void arrive(std::string_view listing) { arrive(hexBytes(listing).bytes()); }
    std::vector<std::string> takeBodies() { return std::exchange(recorder->bodies, {}); }

    // Static so that the scene's show() and the captureless slots can reach it.
    static inline std::vector<std::string> events;
    Ref<Recorder> recorder = make<Recorder>();

private:
    class LoginScene final : public IScene {
        void show() override { events.push_back("login scene"); }
        void hide() override {}
    };
};

}  // namespace

TEST_F(Connection, AStreamCutAtAnyByteDeliversEveryFrameOnceAndInOrder) {
    // The throwing handler must not cost the stream its later frames: 'two' stands behind it.
    recorder->onOther = {forever, [] { throw std::runtime_error("broken"); }};
    // Length 7 is the header of 4 and the 3 letters of 'one'. Id FFFF has no handler and is
    // skipped, and a length of 4 gives an empty body, which is still delivered.
    const ByteArray stream = hexBytes("0007 03EB 'one'  0006 FFFF 'no'  0004 03EB  0005 03EC 00  0007 03EB 'two'");
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        ExpectedFailures failures;
        arrive(stream.bytes().first(cut));
        arrive(stream.bytes().subspan(cut));
        EXPECT_THAT(takeBodies(), ElementsAre("one", "", "two")) << "cut at " << cut;
        EXPECT_THAT(failures.caught, ElementsAre("broken"));
    }

    ExpectedFailures failures;
    // Byte by byte, even the length and the id arrive in pieces.
    for (const u8 byte : stream.bytes()) arrive({&byte, 1});
    EXPECT_THAT(takeBodies(), ElementsAre("one", "", "two"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Connection, TheLongestFrameArrivesWhole) {
    // The largest two-byte length is 65535, which leaves 65531 bytes after the header.
    const std::string body(65531, 'x');
    arrive("FFFF 03EB '" + body + "'");
    // EXPECT_TRUE keeps a failure from printing the huge body.
    EXPECT_TRUE(takeBodies() == std::vector{body});
}

TEST_F(Connection, AnUnknownIdAndAFailingHandlerAreEachLoggedOnce) {
    // Sends the failure text to the same log, so that its place among the socket lines can be
    // checked.
    Loop::setFailureLog([](const std::string& what) { logDebug(what); });
    recorder->onOther = {forever, [] { throw std::runtime_error("broken"); }};
    ExpectedFailures failures;
    // 8000 is read as a signed id, hence -32768 in the log. Both frames arrive in one read, hence
    // a single start and end.
    arrive("0004 8000  0004 03EC");
    EXPECT_THAT(log, ElementsAre("socket start", "Recived: -32768", "Warning  No handle was found for cmd: -32768",
                                 "Recived: GC_LOGIN_FAILED", "消息处理失败！\n,broken", "socket end"));
}

TEST_F(Connection, AServerCloseReturnsToTheLoginSceneAfterTheLastFrame) {
    const auto root = make<Sprite>();
    StageManager::init(root);
    // The frame is pushed before the drop and must still be delivered, ahead of the change of
    // scene.
    server.push(1003, ByteArray("bye"));
    server.dropConnection();
    Platform::settle();
    EXPECT_THAT(takeBodies(), ElementsAre("bye"));
    EXPECT_THAT(events, ElementsAre("login scene", "Disconnected from the server", "lost"));
    EXPECT_FALSE(connection->connected());
}

TEST_F(Connection, ARefusedConnectionStaysOnTheSceneBehindTheMask) {
    const RefusingPort closed;
    connection->connect("127.0.0.1", closed.port());
    Platform::settle();
    // Neither the login scene nor a loss is reported, since no connection was ever made.
    EXPECT_THAT(events, ElementsAre("Unable to connect to server", "wait mask"));
}

TEST_F(Connection, ALengthShorterThanTheHeaderIsAnIOError) {
    // A length of 3 cannot cover the header. The frame before it is delivered, the connection ends
    // there, and 'b' is never parsed.
    arrive("0005 03EB 'a'  0003 03EB  0005 03EB 'b'");
    EXPECT_THAT(takeBodies(), ElementsAre("a"));
    EXPECT_THAT(events, ElementsAre("Unable to connect to server", "wait mask"));
    EXPECT_FALSE(server.hasClient());
}

TEST_F(Connection, AfterAQuietCloseASendIsLostAndStartsAFreshConnection) {
    // Nine bytes are announced and six arrive. Were they kept, the first three bytes of the next
    // connection would complete this frame.
    arrive("0009 03EB 'ha'");
    TCPServer::close();
    Platform::settle();
    EXPECT_THAT(events, IsEmpty());

    PlayerCGMessage::CG_ROLE_TEMPLATE();
    PlayerCGMessage::CG_ROLE_TEMPLATE();  // abandons the first attempt
    EXPECT_THAT(sent(), IsEmpty());
    // Only the second attempt gets as far as a login, and neither request is sent once it is
    // connected.
    EXPECT_THAT(events, ElementsAre("login"));
    arrive("0007 03EB 'new'");
    EXPECT_THAT(takeBodies(), ElementsAre("new"));
}

TEST_F(Connection, AHandlerThatClosesOrReconnectsEndsTheOldStream) {
    // The first frame runs the handler in the middle of parsing; 'old' and the three bytes of an
    // unfinished frame behind it must then be dropped.
    const std::string stream = "0004 03EC  0007 03EB 'old'  0009 03";
    recorder->onOther = {forever, &TCPServer::close};
    arrive(stream);
    EXPECT_THAT(events, IsEmpty());

    connect();
    recorder->onOther = {forever, [this] { connection->connect("127.0.0.1", server.gamePort()); }};
    arrive(stream);
    arrive("0007 03EB 'new'");
    EXPECT_THAT(takeBodies(), ElementsAre("new"));
    // One login comes from connect() and one from the reconnect inside the handler.
    EXPECT_THAT(events, ElementsAre("login", "login"));
}

TEST_F(Connection, ClearingForgetsAWaitingFrameButNotTheFramesBeingParsed) {
    arrive("0009 03EB 'ha'");
    TCPServer::clearRecvArray();
    recorder->onOther = {forever, &TCPServer::clearRecvArray};
    // Here the clearing happens while this batch is parsed, so 'a' is still delivered and the
    // unfinished tail waits for its remaining two bytes.
    arrive("0004 03EC  0005 03EB 'a'  0005 03");
    arrive("EB 'b'");
    EXPECT_THAT(takeBodies(), ElementsAre("a", "b"));
}

TEST_F(Connection, TheLaterReceiverWinsAndLivesUntilItIsRemoved) {
    // Only a weak reference leaves the lambda, so from here on the connection's registration keeps
    // the receiver alive.
    const Weak<Recorder> later = [this] {
        const auto made = make<Recorder>();
        connection->registerMessageReciever(made);
        return Weak<Recorder>(made);
    }();
    EXPECT_THAT(log, Contains("Warning  GC_LOGIN_SUCCESS has already been registed to GameSocket"));
    arrive("0005 03EB 'a'");
    EXPECT_THAT(later->bodies, ElementsAre("a"));

    connection->removeMessageReciver(later.lock());
    arrive("0005 03EB 'b'");
    EXPECT_FALSE(later);
    // Removing the later receiver does not bring the earlier one back: 1003 is left without a
    // handler.
    EXPECT_THAT(takeBodies(), IsEmpty());
    EXPECT_THROW(GameSocket::getInstance()->registerHandler(1003, nullptr), std::invalid_argument);
}
