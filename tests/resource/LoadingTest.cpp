/*
 * Follows a file from the package, the disk cache or a local server to the callback that receives
 * it. GameLoader fetches single pictures, MiniQueueLoader works through a list in order, and
 * ByteDecoder turns bytes into pictures; here they all report into one list of strings, which
 * shows order and silence alike. The tests compare that list with the requests the server saw and
 * the files left in storage. Requests and decodes need settle() or awaitRequests() to move on, and
 * on an iPhone the clock must also advance before a load starts.
 */
#include <algorithm>
#include <filesystem>

#include "platform/Clock.h"
#include "platform/ClockWaits.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "resource/PathProxy.h"
#include "resource/loading/GameLoader.h"
#include "resource/loading/MiniQueueLoader.h"
#include "resource/loading/ResourceRequest.h"
#include "resource/loading/SourceDataManager.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = MiniQueueLoader::Item;
using Fault = LoopbackHttpServer::Response::Fault;

// The server answers by the beginning of a path, so "/slow" covers "/slow1" and an empty path
// covers everything.
struct Loading : WithResourceServer {
    // Reuses one queue object, so a second start() replaces the list that is still running.
    void start(std::vector<Item> items) {
        const auto loaded = [this](const Item& item, const MiniQueueLoader::Content& content) {
            calls.push_back(item.id + (content.picture ? " picture" : " " + std::string(content.bytes.text())));
        };
        if (!queue) queue = make<MiniQueueLoader>();
        queue->startQueue(std::move(items),
                          {.onItemComplete = {forever, loaded},
                           .onAllComplete = {forever, [this] { calls.push_back("all"); }},
                           .onProgress = {forever, [this](const auto& now, const Item&) { progress = now; }},
                           .onItemFailed = {forever, [this](const Item& item, const std::string&) {
                                                calls.push_back(item.id + " failed");
                                            }}});
    }

    // The path doubles as the id. The loader is kept in loaders because dropping it cancels its
    // callbacks; tests do that by clearing an entry.
    void load(const std::string& path) {
        GameLoader* loader = loaders.emplace_back(make<GameLoader>());
        loader->complete = {forever, [this](const ByteDecoder& batch) {
                                // "nothing" means that bytes arrived but were no picture, whereas
                                // "failed" means that no bytes could be had.
                                calls.push_back(batch.id + (batch.content ? " picture" : " nothing"));
                            }};
        loader->onFailed = {forever, [this](const std::string& id) { calls.push_back(id + " failed"); }};
        loader->add(path, path);
    }

    // Lists paths relative to the storage root, in whatever order the directory gives them, so
    // tests with several files compare without order.
    static std::vector<std::string> storedFiles() {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::storage().root())) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Files::storage().root()));
        }
        return files;
    }

    // Waits for the count and then a little longer, since a request too many would arrive only
    // after the expected ones. A failed ASSERT leaves this helper, not the test that called it.
    void awaitRequests(std::size_t count) {
        ASSERT_TRUE(Platform::pumpUntil([&] { return server.requestedPaths.size() >= count; }));
        EXPECT_FALSE(Platform::pumpUntil([&] { return server.requestedPaths.size() > count; }, 100));
    }

    Ref<MiniQueueLoader> queue;
    std::vector<Ref<GameLoader>> loaders;
    std::vector<std::string> calls;
    MiniQueueLoader::Progress progress;
};

TEST_F(Loading, AnIconIsFetchedOnceAndThenComesFromTheDisk) {
    serve("1.2.0/android/resource/item/icon/501.png", pngFile(4, 4));
    for (int run = 0; run < 2; ++run) {
        load(PathProxy::getItemIcon("501"));
        settle();
    }
    EXPECT_THAT(calls, ElementsAre(testing::EndsWith("picture"), testing::EndsWith("picture")));
    // Two loads but one request. On disk the file goes into qdcache below the version folder, so
    // its path differs from the one requested.
    EXPECT_THAT(server.requestedPaths, ElementsAre("/1.2.0/android/resource/item/icon/501.png"));
    EXPECT_THAT(storedFiles(), ElementsAre("1.2.0/qdcache/android/resource/item/icon/501.png"));
}

TEST_F(Loading, ACutOffDownloadLeavesNoFileAndADamagedCopyIsFetchedAgain) {
    server.serve("/a.png", {.body = pngFile(4, 4), .fault = Fault::CutOff});
    load("a.png");
    settle();
    EXPECT_THAT(storedFiles(), IsEmpty());

    // This reply is complete, so it is stored although it is no picture; that makes the damaged
    // copy for the next step.
    serve("a.png", "an error page");
    load("a.png");
    settle();
    serve("a.png", pngFile(4, 4));
    // The first attempt reads the damaged copy, fails and removes it; only the second goes to the
    // server again and gets the picture.
    for (int attempt = 0; attempt < 2; ++attempt) {
        load("a.png");
        settle();
    }
    EXPECT_THAT(calls, ElementsAre("a.png failed", "a.png nothing", "a.png failed", "a.png picture"));
}

TEST_F(Loading, ThePackageComesFirstAndOnlyAnOpenCacheIsWritten) {
    // The package lies inside the storage folder here, so storedFiles() lists its content too.
    Files::package() = Folder(Files::storage().locate("package"));
    Files::package().write("1.2.0/a.png", ByteArray(pngFile(4, 4)).bytes());
    serve("", pngFile(4, 4));
    load("1.2.0/a.png");
    SourceDataManager::getInstance()->saveCacheSource("a.png", ByteArray("bytes"));
    // With saveres at 0 the picture is still downloaded and delivered, but not written to the
    // cache.
    GameConfig::saveres = 0;
    load("1.2.0/b.png");
    settle();
    GameConfig::saveres = 1;
    // With this version nothing is requested: c.png fails although the server would answer any
    // path.
    GameConfig::clientVersion = "local";
    load("c.png");
    settle();
    EXPECT_THAT(calls, ElementsAre("1.2.0/a.png picture", "1.2.0/b.png picture", "c.png failed"));
    EXPECT_THAT(server.requestedPaths, ElementsAre("/1.2.0/b.png"));
    EXPECT_THAT(storedFiles(), ElementsAre("package/1.2.0/a.png"));
}

TEST_F(Loading, APathThatWouldLeaveItsRootIsMissing) {
    Files::storage().write("1.2.0/qdcache/kept.png", ByteArray(pngFile(1, 1)).bytes());
    // Lies outside the cache folder and is no picture. Were it reached as a cached file, it would
    // be removed like any damaged copy, so its survival proves that it was not touched.
    Files::storage().write("victim.png", ByteArray("no picture, so a cache would delete it").bytes());
    serve("", pngFile(4, 4));
    // Covers parent steps, a backslash, a host inside a name, an absolute path to a file that does
    // exist, and an empty path.
    for (const std::string& path :
         {std::string("1.2.0/../../victim.png"), PathProxy::getItemIcon("../../../../../../planted"),
          PathProxy::getItemIcon("..\\x"), PathProxy::getItemIcon("http://host/x"),
          Files::storage().locate("1.2.0/qdcache/kept.png"), std::string()}) {
        load(path);
        settle();
        // Taking the list out each time ties every failure to its own path.
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre(path + " failed"));
    }
    SourceDataManager::getInstance()->saveCacheSource("../../planted.png", ByteArray("bytes"));
    EXPECT_FALSE(SourceDataManager::getInstance()->getFinalCacheUrl("../../victim.png"));
    settle();
    EXPECT_THAT(server.requestedPaths, IsEmpty());
    EXPECT_THAT(storedFiles(), testing::UnorderedElementsAre("victim.png", "1.2.0/qdcache/kept.png"));

    // Percent signs, "?" and "#" are ordinary characters of a name: the path is sent as it stands
    // and "%2e%2e" is not turned into a parent step.
    load("icons/%2e%2e/a?b#c.png");
    settle();
    EXPECT_THAT(server.requestedPaths, ElementsAre("/icons/%2e%2e/a?b#c.png"));
}

TEST_F(Loading, AQueueGoesOnAfterFailuresAndKeepsBytesAndPictureFiles) {
    // An empty list reports its end at once, without settle().
    start({});
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("all"));
    serve("a.xml", "text");
    serve("c", pngFile(2, 2));
    // The third value asks for raw bytes instead of a picture. "x" gets the text of a.xml, which
    // can't be decoded, so a queue reports it as failed.
    start({{"a", "a.xml", true}, {"b", "b.png"}, {"x", "a.xml.gif"}, {"c", "c.jpg"}, {"d", "c.gif"}});
    settle();
    EXPECT_THAT(calls, ElementsAre("a text", "b failed", "x failed", "c picture", "d picture", "all"));
    // Failed items count as taken, so progress reaches 5 of 5; bytesLoaded belongs to the last
    // item alone and is not a sum.
    EXPECT_EQ(std::tuple(progress.total, progress.taken, progress.bytesLoaded),
              std::tuple(5, 5, s64(pngFile(2, 2).size())));
    // Neither .gif file is kept, not even c.gif, which arrived as a good picture.
    EXPECT_THAT(storedFiles(), testing::UnorderedElementsAre("1.2.0/qdcache/a.xml", "1.2.0/qdcache/c.jpg"));
}

TEST_F(Loading, ANewQueueSilencesTheOldOneEvenFromItsCallback) {
    serve("", "text");
    start({{"a", "a", true}});
    const Callback<> restart{forever, [&] { start({{"d", "d", true}, {"e", "e", true}}); }};
    // Replaces "a" before it can report. When "b" completes, its callback starts a third list from
    // inside the second, so "c" and the second list's end must stay unheard.
    queue->startQueue({{"b", "b", true}, {"c", "c", true}}, {.onItemComplete = {forever, restart}});
    settle();
    EXPECT_THAT(calls, ElementsAre("d text", "e text", "all"));
}

TEST_F(Loading, ThreeDownloadsRunAtOnceAndADroppedLoaderIsSilent) {
    server.serve("/slow", {.fault = Fault::Stall});
    serve("quick", pngFile(1, 1));
    for (const char* path : {"slow1", "slow2", "quick", "slow3", "slow4"}) load(path);
    // Its download has begun and runs to its end, which frees the slot for slow3. slow4 keeps
    // waiting, as three stalled downloads fill all the slots.
    loaders[2] = nullptr;
    awaitRequests(4);
    EXPECT_THAT(server.requestedPaths, testing::UnorderedElementsAre("/slow1", "/slow2", "/quick", "/slow3"));
    EXPECT_THAT(calls, IsEmpty());
}

// A picture that a screen replaced before its download began is never asked for: a list refreshed many times over
// would otherwise keep every other picture waiting behind its old downloads.
TEST_F(Loading, ADroppedLoaderLeavesTheQueue) {
    server.serve("/slow", {.body = pngFile(1, 1), .clockDelay = 100});
    serve("quick", pngFile(1, 1));
    for (const char* path : {"slow1", "slow2", "slow3", "quick1", "quick2", "quick3"}) load(path);
    // The three slots must be taken before the loaders are dropped, so that quick1 and quick2 are
    // still waiting.
    awaitRequests(3);
    loaders[3] = loaders[4] = nullptr;
    Clock::advance(100);
    settle();
    EXPECT_THAT(server.requestedPaths, testing::UnorderedElementsAre("/slow1", "/slow2", "/slow3", "/quick3"));
    EXPECT_THAT(calls,
                testing::UnorderedElementsAre("slow1 picture", "slow2 picture", "slow3 picture", "quick3 picture"));
}

TEST_F(Loading, AnIphoneSpendsNoTickOnADroppedLoader) {
    GameConfig::platform = GameType::IPHONE;
    server.serve("/", {.fault = Fault::Stall});
    for (const char* path : {"1", "2", "3", "4"}) load(path);
    loaders[1] = loaders[2] = nullptr;
    // The first tick comes after 83 ms and starts "1"; the second passes over the two dropped
    // loaders and starts "4" instead of being spent on them.
    Clock::advance(83);
    awaitRequests(1);
    Clock::advance(83);
    awaitRequests(2);
    Clock::advance(1000);
    awaitRequests(2);
    EXPECT_THAT(server.requestedPaths, ElementsAre("/1", "/4"));
}

TEST_F(Loading, AnIphoneStartsOneLoadATick) {
    GameConfig::platform = GameType::IPHONE;
    server.serve("/", {.fault = Fault::Stall});
    // The queue and the single loaders each start something on the first tick, so two requests
    // arrive together.
    start({{"a", "a"}, {"b", "b"}});
    for (const char* path : {"1", "2", "3", "4"}) load(path);
    // One millisecond short of a tick, nothing may have been requested yet.
    Clock::advance(82);
    awaitRequests(0);
    Clock::advance(1);
    awaitRequests(2);
    Clock::advance(83);
    awaitRequests(3);
    // Nothing is ever answered, so started downloads keep their slots and further ticks stop at
    // four requests, though six paths were asked for.
    Clock::advance(1000);
    awaitRequests(4);
}

TEST_F(Loading, AnIphoneStopsPacingOnceEveryLoadHasStarted) {
    GameConfig::platform = GameType::IPHONE;
    serve("", "text");
    start({{"a", "a", true}, {"b", "b", true}});
    for (const char* path : {"1", "2"}) load(path);
    for (int tick = 0; tick < 10; ++tick) {
        // Each step is longer than a tick, and settle() lets the queue finish one item before the
        // next tick can start another.
        Clock::advance(100);
        settle();
    }
    EXPECT_THAT(calls, testing::Contains("all"));
    EXPECT_EQ(server.requestedPaths.size(), 4);
    const auto waiting = Clock::waitingOwners();
    // Other objects may wait on the clock; only a Timer would mean that the pacing still runs.
    EXPECT_TRUE(std::ranges::none_of(waiting, [](const Object* owner) { return dynamic_cast<const Timer*>(owner); }))
        << "a timer ticks on with nothing to load";
}

TEST_F(Loading, DecodesEndInOrderWhateverFails) {
    const auto decode = [&](std::optional<ByteArray> bytes, const std::string& id) {
        // Each decode gets a decoder of its own that nobody holds afterwards, so a running decode
        // has to keep it alive until it has reported.
        const auto batch = make<ByteDecoder>();
        batch->complete = {forever,
                           [&](const ByteDecoder& done) { calls.push_back(done.id + (done.content ? "+" : "-")); }};
        batch->add(std::move(bytes), id);
    };
    // Without bytes there is nothing to decode, and with no other decode pending the report comes
    // before add() returns.
    decode({}, "idle");
    EXPECT_THAT(calls, ElementsAre("idle-"));
    decode(ByteArray("junk"), "a");
    // Could report at once as well, but must wait for "a": the order holds across separate
    // decoders, not just within one.
    decode({}, "b");
    decode(ByteArray(pngFile(1, 1)), "c");
    settle();
    EXPECT_THAT(calls, ElementsAre("idle-", "a-", "b-", "c+"));
}

}  // namespace
