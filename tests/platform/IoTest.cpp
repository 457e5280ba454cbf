/*
 * Tests requests, storage, decoding and device calls against a loopback server and local files. A
 * Fetch starts a request and keeps its result as a string for the test to compare.
 * Platform::settle lets real work arrive but leaves game time alone, while Clock::advance moves
 * game time, on which time-outs and clock delays depend. Driver::wait combines the two: it moves
 * the clock, but holds it while real work is under way.
 */
#include "loopback/LoopbackHttpServer.h"
#include "platform/Loop.h"
#include "platform/Tween.h"
#include "platform/device/Backends.h"
#include "platform/device/Keychain.h"
#include "platform/device/Sound.h"
#include "platform/device/WebView.h"
#include "platform/display/Image.h"
#include "platform/io/Files.h"
#include "platform/io/HttpRequest.h"
#include "platform/io/RecordStore.h"
#include "platform/io/Xml.h"
#include "support/Rig.h"

using Fault = LoopbackHttpServer::Response::Fault;

namespace {

// Turns the two signals of a request into one string: empty while neither has come, then the body
// or "failed". An empty body would look like no answer, so tests that expect success serve some
// text.
struct Fetch : Object {
    // Making the request is enough to start it; there is no separate call to send.
    explicit Fetch(const std::string& address) : request(make<HttpRequest>(address)) {
        request->completed.connect(this, [this](const ByteArray& body) { outcome = body.text(); });
        request->failed.connect(this, [this] { outcome = "failed"; });
    }
    Ref<HttpRequest> request;
    std::string outcome;
};

TEST(Http, OnlyAWholeSuccessfulWebAnswerCompletes) {
    LoopbackHttpServer server;
    server.serve("/good", {"body"});
    server.serve("/cut", {.body = "body", .fault = Fault::CutOff});
    server.serve("/moved", {.status = 302, .headers = "Location: /good\r\n"});
    // A redirect must not lead from the web to a local file. The last case below asks for the same
    // file directly.
    server.serve("/sly", {.status = 302, .headers = "Location: file:///etc/hostname\r\n"});
    const std::pair<std::string, std::string> cases[] = {
        {server.url("/good"), "body"},  {server.url("/moved"), "body"},  {server.url("/cut"), "failed"},
        {server.url("/sly"), "failed"}, {server.url("/none"), "failed"}, {"file:///etc/hostname", "failed"}};
    for (const auto& [address, outcome] : cases) {
        const Fetch fetch(address);
        // Even a refused address reports nothing while the request is being made, so handlers
        // connected just afterwards miss no signal.
        EXPECT_EQ(fetch.outcome, "");
        Platform::settle();
        EXPECT_EQ(fetch.outcome, outcome) << address;
    }

    server.serve("/slow", {.fault = Fault::Stall});
    const Fetch slow(server.url("/slow"));
    // The time-out runs on game time, so the test does not sit through the silence, and the
    // failure is there without a settle.
    Clock::advance(s64(HttpRequest::longestSilence));
    EXPECT_EQ(slow.outcome, "failed");
}

// As a network's round trip in game time: waiting for events does not wait for it, and the clock brings it.
TEST(Http, AnAnswerDueOnTheClockComesWhenTheClockGetsThere) {
    LoopbackHttpServer server;
    server.serve("/late", {.body = "late", .clockDelay = 100});
    const Fetch fetch(server.url("/late"));
    EXPECT_TRUE(Platform::settle(2000));
    EXPECT_EQ(server.answersDue(), 1);
    // One short of the delay of 100, to show that the answer does not come early.
    Clock::advance(99);
    EXPECT_TRUE(Platform::settle(2000));
    EXPECT_EQ(fetch.outcome, "");
    Clock::advance(1);
    // The clock only releases the answer; it still has to cross the real connection, which settle
    // waits for.
    EXPECT_TRUE(Platform::settle(2000));
    EXPECT_EQ(fetch.outcome, "late");
    EXPECT_EQ(server.answersDue(), 0);
}

// The network layer opens six connections to a host; answers due on the clock hold all of them, so a seventh request
// waits for one to end, and nothing comes of it before the clock moves either.
TEST(Http, ARequestQueuedBehindAnswersDueOnTheClockIsLeftToTheClock) {
    LoopbackHttpServer server;
    server.serve("/late", {.body = "late", .clockDelay = 100});
    std::vector<Ref<Fetch>> fetches;
    // The query is there to be left out: the description of the work below gives path and host,
    // but must not show the key.
    for (int i = 0; i < 7; ++i) fetches.push_back(make<Fetch>(server.url("/late?key=hidden")));
    EXPECT_TRUE(Platform::settle(5000));
    EXPECT_EQ(server.answersDue(), 6);
    const std::string work = Platform::busyWork();
    EXPECT_THAT(work, testing::HasSubstr("a download of /late from 127.0.0.1:"));
    EXPECT_THAT(work, testing::HasSubstr("(queued)"));
    EXPECT_THAT(work, testing::Not(testing::HasSubstr("hidden")));
    Clock::advance(100);
    EXPECT_TRUE(Platform::settle(5000));
    // The first six answers end at 100 and free their connections. Only then does the seventh
    // request reach the server, so its own delay of 100 starts here and ends at 200.
    EXPECT_EQ(server.answersDue(), 1);
    Clock::advance(100);
    EXPECT_TRUE(Platform::settle(5000));
    for (const auto& fetch : fetches) EXPECT_EQ(fetch->outcome, "late");
}

// However long a loaded machine takes, the clock waits for real work; only work that never ends fails, by name. A
// stalled answer is left to the clock, whose time-out of the request ends it.
TEST(Driver, WaitsForRealWorkHoweverLongItTakesAndNamesWhatNeverEnds) {
    {
        LoopbackHttpServer server;
        // This delay is real time, unlike clockDelay, so moving the clock cannot shorten it.
        server.serve("/slow", {.body = "slow", .delay = 3500ms});
        server.serve("/stalled", {.fault = Fault::Stall});
        const auto slow = make<Fetch>(server.url("/slow"));
        const auto stalled = make<Fetch>(server.url("/stalled"));
        const s64 start = Clock::now();
        // The 100 ms are game time. The call takes about 3.5 seconds of real time, as the clock
        // waits for the slow answer, yet moves by exactly 100.
        Driver().wait(100ms);
        EXPECT_EQ(slow->outcome, "slow");
        EXPECT_EQ(Clock::now() - start, 100);
        // The stalled request has already been silent for the 100 before, so this wait carries it
        // past its limit.
        Driver().wait(Driver::Duration(s64(HttpRequest::longestSilence)));
        EXPECT_EQ(stalled->outcome, "failed");
    }
    LoopbackHttpServer server;
    server.serve("/never", {.body = "never", .delay = 60s});
    const auto never = make<Fetch>(server.url("/never?key=hidden"));
    // The limit is static and shared by all drivers, so the usual value is kept and put back at
    // the end. 300 ms is far below the answer's 60 s, which makes the wait give up quickly.
    const auto usual = std::exchange(Driver::longestRealWait, 300ms);
    try {
        Driver().wait(100ms);
        // Reached only if wait returns instead of throwing.
        ADD_FAILURE() << "the wait did not end";
    } catch (const Driver::StillBusy& stillBusy) {
        EXPECT_THAT(stillBusy.what(), testing::HasSubstr("a download of /never from 127.0.0.1:"));
        EXPECT_THAT(stillBusy.what(), testing::Not(testing::HasSubstr("hidden")));
    }
    Driver::longestRealWait = usual;
}

TEST(Lifetime, AScreenDroppedWithALiveTimerTweenAndDownloadLeavesNothing) {
    struct Screen : Sprite {
        explicit Screen(const std::string& address) : download(make<HttpRequest>(address)) {
            // One callback tied to the screen serves timer, tween and download. Once the screen is
            // gone none of them may call it, and any call fails the test.
            const Callback<> tooLate(this, [] { FAIL(); });
            timer.ticked.connect(tooLate);
            timer.start();
            Tween::to(this, 1).x(5).onComplete(tooLate);
            download->completed.connect(this, tooLate);
        }
        Timer timer{100};
        Ref<HttpRequest> download;
    };
    // The comma operator makes the stage first, so that its own objects are in the count and do
    // not pass for leaks later.
    const int live = (Stage::instance(), Object::liveCount());
    {
        LoopbackHttpServer server;
        server.serve("/", {"body"});
        Stage::instance()->addChild(make<Screen>(server.url()));
        Loop::run([] { Stage::instance()->removeChildren(); });
        // Long enough for a timer of 100 to tick many times and for the download to arrive, had
        // either outlived the screen.
        Driver().wait(2s);
    }
    Object::collect();
    EXPECT_EQ(Object::liveCount(), live);
}

TEST(Storage, PathsStayInsideAndADamagedStoreReadsAsEmpty) {
    // JSON that breaks off before its closing brace. It also serves below as the content of the
    // damaged store.
    const ByteArray bytes("{\"login\": 5");
    // Besides plain climbing out, this covers absolute paths, a backslash, a colon, the empty
    // path, and "a/..", which comes back to the folder itself.
    for (const char* path : {"../x", "a/../../x", "/tmp/x", "a\\b", "file:x", "a/..", ""}) {
        EXPECT_FALSE(Files::storage().write(path, bytes.bytes())) << path;
    }
    RecordStore store("sample");
    store.records["login"]["n"] = "名";
    ASSERT_TRUE(store.flush());
    // A second store of the same name has to read the file, so this compares what was written and
    // not what is in memory.
    EXPECT_EQ(RecordStore("sample").records, store.records);
    ASSERT_TRUE(Files::storage().write("records/sample.json", bytes.bytes()));
    EXPECT_TRUE(RecordStore("sample").records.empty());
}

TEST(Pictures, DecodingIgnoresATrailerAndRefusesJunkAndAbsurdSizes) {
    ASSERT_TRUE(make<Image>(3, 2, true, 0xFF102030)->savePng(Files::storage().locate("a.png")));
    ByteArray png = *Files::storage().read("a.png");
    png.write<u64>(7);
    // The last pixel of the 3 x 2 picture, so the rows were read to the end despite the eight
    // extra bytes.
    EXPECT_EQ(Image::decode(png.bytes())->pixel(2, 1), 0xFF102030);
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes give a readable size
    // but no pixels.
    EXPECT_FALSE(Image::decode(png.bytes().first(40)));
    EXPECT_FALSE(Image::decode(ByteArray("<svg/>").bytes()));
    // The head of a JPEG of 60000 x 60000.
    constexpr char huge[] = "\xFF\xD8\xFF\xC0\0\x0B\x08\xEA\x60\xEA\x60\1\1\x11\0\xFF\xDA\0\x08\1\1\0\0\x3F\0";
    // The length is passed explicitly because the data holds zero bytes, at which a plain C string
    // would end. At four bytes a pixel the claimed size would need 14.4 GB, so it has to be
    // refused from the head alone.
    EXPECT_FALSE(Image::decode(ByteArray(std::string_view(huge, sizeof huge)).bytes()));
}

TEST(Xml, ReadsElementsAndRefusesBrokenDocuments) {
    const auto root = XmlElement::parse("<a><u ip='1'/><u ip='2'> x &amp; y </u></a>");
    EXPECT_EQ(root->child("u").attribute("ip"), "1");
    // The second of the two elements: spaces around the text are dropped and the entity is
    // decoded.
    EXPECT_EQ(root->childrenNamed("u").at(1)->text, "x & y");
    // The last document is well formed but declares an entity of its own, and is refused as well.
    for (const char* bad : {"", "<a><b></a>", "<a>", "<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>"}) {
        EXPECT_FALSE(XmlElement::parse(bad)) << bad;
    }
}

TEST(Device, OnlySafeAddressesReachTheBrowser) {
    EXPECT_TRUE(Browser::open("HTTPS://example.com/a?b"));
    // open takes web addresses and refuses a store link, which openTrusted lets through.
    EXPECT_FALSE(Browser::open("market://details?id=x"));
    EXPECT_TRUE(Browser::openTrusted("market://details?id=x"));
    // openTrusted has limits too: capitals, a leading space or a missing scheme do not get a local
    // address past it.
    for (const char* address :
         {"FILE:///etc/passwd", "javascript:x()", "data:text/html,x", "/bin/sh", " file:/x", ""}) {
        EXPECT_FALSE(Browser::openTrusted(address)) << address;
    }
}

TEST(Device, WithoutSoundOrAKeychainNothingFailsAndNothingIsKept) {
    EXPECT_FALSE(SoundChannel::play({}, 1));
    std::string refused;
    Keychain::write("key", "secret", {forever, [&](const std::string& trouble) { refused = trouble; }});
    // Starts with a value that no answer here gives, so that "not called yet" differs from "no
    // secret", which is nullopt.
    Keychain::Answer answer{"unanswered", ""};
    Keychain::read("key", {forever, [&](const Keychain::Answer& given) { answer = given; }});
    // read does not call back from within itself; the answer comes with the next pump.
    EXPECT_EQ(answer.secret, "unanswered");
    Platform::pump();
    EXPECT_EQ(answer.secret, std::nullopt);
    EXPECT_EQ(answer.trouble, "the keychain's module did not load");
    EXPECT_EQ(refused, answer.trouble);
}

}  // namespace
