#include <fmt/format.h>
#include <deque>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/device/Backends.h"
#include "platform/io/Files.h"
#include "resource/PathProxy.h"
#include "resource/SoundManager.h"
#include "resource/loading/ResourceRequest.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using namespace SoundManager;

/// Records what is played.
struct Speaker final : Backend::Audio {
    struct Run {
        std::string mp3;
        bool whole;
        double volume;
        std::function<void()> end;
        // Turns false when the playback object is destroyed, which is how the owner stops a sound.
        bool sounding = true;
    };
    struct Channel final : Backend::Playback {
        explicit Channel(Run& run) : run(run) {}
        ~Channel() override { run.sounding = false; }
        void setVolume(double volume) override { run.volume = volume; }
        void append(std::span<const u8> bytes, bool last) override {
            run.mp3.append(bytes.begin(), bytes.end());
            // Holds the flag of the latest piece, so it turns true once the final bytes are in.
            run.whole = last;
        }
        Run& run;
    };

    std::unique_ptr<Backend::Playback> play(std::span<const u8> mp3, bool whole, double volume,
                                            std::function<void()> ended) override {
        runs.push_back({{mp3.begin(), mp3.end()}, whole, volume, std::move(ended)});
        return std::make_unique<Channel>(runs.back());
    }

    // A deque leaves references to its elements valid when more are pushed at the end. Each
    // Channel refers to its Run, and in a vector those references could dangle after the next
    // sound.
    std::deque<Run> runs;
};

struct Sounds : WithResourceServer {
    Sounds() {
        Backend::audio.replace(&speaker);
        // The path stops before the last digit and so covers ids such as 1001 and 1002. 2001 stays
        // missing until a test serves it.
        serve("1.2.0/sound_source/2/100", beep);
    }
    // Dropping the music writes to its Run, so it has to happen here, while the speaker member
    // still exists.
    ~Sounds() override { stopMusic(); }

    const std::string beep{Folder(TESTS_FOLDER).read("resource/beep.mp3").value().text()};
    Speaker speaker;
    std::deque<Speaker::Run>& runs = speaker.runs;
};

TEST_F(Sounds, MusicLoopsWithAPauseUntilItIsStopped) {
    setMusicId(SoundConfig::GAME_MAIN_SCENE_MUSIC);
    playMusic();
    settle();
    // Asking again for the music that is already playing starts nothing.
    playMusic();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].mp3, beep);
    // A volume below the range is clamped to 0.
    setMusicVolume(-0.5);
    EXPECT_EQ(runs[0].volume, 0);

    runs[0].end();
    // The pause between loops is 200 ms: nothing at 199, the second run one millisecond later.
    Clock::advance(199);
    EXPECT_EQ(runs.size(), 1u);
    Clock::advance(1);
    ASSERT_EQ(runs.size(), 2u);
    runs[1].end();
    Clock::advance(100);
    // Stopping halfway through the pause must also cancel the pending restart.
    stopMusic();
    Clock::advance(1000);
    EXPECT_EQ(runs.size(), 2u);

    playMusic();
    setMusicId(0);
    setMusicOff(true);
    // While music is off this call changes nothing, so the third run goes on sounding although the
    // id is already 0. Once music is on again, the same call acts on id 0 and stops it.
    playMusic();
    EXPECT_TRUE(runs.at(2).sounding);
    setMusicOff(false);
    playMusic();
    EXPECT_FALSE(runs.back().sounding);
    // The bytes were kept after the first load, so three runs took one request.
    EXPECT_EQ(server.requestedPaths.size(), 1u);
    EXPECT_FALSE(Files::storage().hasFolder("1.2.0"));
}

TEST_F(Sounds, MusicThatIsReplacedWhileItLoadsNeverStarts) {
    for (const int id : {1001, 1002}) {
        setMusicId(id);
        playMusic();
    }
    settle();
    // Both ids are served the same beep, so the number of runs is what shows that the replaced
    // music stayed silent.
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(Sounds, AMissingEffectIsSilentAndTriedAgainAtTheSavedVolume) {
    SoundConfig::setSoundSet(0.3, 0.6, true);
    playAudio(0);
    playAudio(2001);
    settle();
    EXPECT_TRUE(runs.empty());
    serve(PathProxy::getSoundPath(2001), beep);
    playAudio(2001);
    playAudio(2001);
    // Switching effects off drops the call after it, but not the two already waiting for their
    // bytes.
    setAudioOff(true);
    playAudio(2001);
    settle();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].sounding && runs[1].sounding);
    EXPECT_EQ(std::pair(musicVolume(), runs[0].volume), std::pair(0.3, 0.6));
    // One request is the failed attempt and one the retry, which its two callers share. Id 0 asked
    // for nothing.
    EXPECT_EQ(server.requestedPaths.size(), 2u);
}

TEST_F(Sounds, ASoundStartsBeforeItHasArrived) {
    LoopbackServer slow;
    // Keeps the accepted socket open after the handler returns, so the test can send the answer in
    // two parts.
    Ref<TcpSocket> connection;
    slow.accepted.connect(forever, [&](TcpSocket* socket) { connection = socket; });
    ResourceRequest::resourcePrefix = fmt::format("http://127.0.0.1:{}/", slow.port());
    playAudio(2001);
    ASSERT_TRUE(Platform::pumpUntil([&] { return connection; }));
    const auto send = [&](const std::string& bytes) { connection->write(ByteArray(bytes).bytes()); };

    // The header promises the full length while only 500 bytes follow, so the loader knows that
    // more is to come. The beep has to be longer than 500 bytes for this split.
    send(fmt::format("HTTP/1.1 200 -\r\nContent-Length: {}\r\n\r\n{}", beep.size(), beep.substr(0, 500)));
    ASSERT_TRUE(Platform::pumpUntil([&] { return !runs.empty(); }));
    EXPECT_FALSE(runs[0].whole);
    send(beep.substr(500));
    settle();
    EXPECT_TRUE(runs[0].whole);
    EXPECT_EQ(runs[0].mp3, beep);
}

}  // namespace
