// A dead, a slow and a corrupting resource server: the game stays playable. Every screen opens and closes, a monkey
// plays a while, the loop catches nothing, the way home is there, and the game server is still heard.

#include "hardening/Monkey.h"
#include "model/PlayerDataLocator.h"

namespace {

enum class Fault { Dead, Slow, Corrupting };

constexpr int monkeyInputs = 300;
// Of the game's clock, which goes on meanwhile: screens close and the monkey plays before the pictures come.
constexpr int quickestAnswer = 50, slowestAnswer = 400;  // milliseconds

using Response = LoopbackHttpServer::Response;

/// Bytes that look like what was asked for at first, and then go wrong.
void corrupt(Response& response, std::mt19937& random) {
    std::string& body = response.body;
    switch (random() % 6) {
        case 0: response.fault = Response::Fault::CutOff; break;
        case 1: body.resize(std::min<std::size_t>(body.size(), random() % 64)); break;
        case 2: body = std::string(1 + random() % 4096, char(random())); break;
        case 3: response.status = int(random() % 2 ? 500 : 206); break;
        default:
            for (std::size_t flips = 1 + random() % 16; flips > 0 && !body.empty(); --flips) {
                body[random() % body.size()] ^= char(1 + random() % 255);
            }
    }
}

class FaultyResourceServer : public testing::TestWithParam<std::tuple<std::string, Fault>> {
protected:
    Player player{std::get<0>(GetParam())};
};

TEST_P(FaultyResourceServer, LeavesTheGamePlayable) {
    const u32 seed = seedOf(31, std::get<0>(GetParam()));
    SCOPED_TRACE(replayHint(seed));
    StandInServer& server = player.server();
    const Fault fault = std::get<1>(GetParam());
    if (fault == Fault::Slow) {
        server.alterResource = {&server, [random = std::mt19937(seed)](const std::string&, Response& answer) mutable {
                                    answer.clockDelay =
                                        quickestAnswer + random() % (slowestAnswer - quickestAnswer + 1);
                                }};
    } else if (fault == Fault::Corrupting) {
        server.alterResource = {&server, [random = std::mt19937(seed)](const std::string&, Response& answer) mutable {
                                    corrupt(answer, random);
                                }};
    }
    player.launch([&](const Folder& package) {
        if (fault != Fault::Dead) return;
        // Nothing listens on port 1.
        std::string settings(package.read("init/constConfig.xml").value().text());
        const std::string live = server.resourceUrl();
        settings.replace(settings.find(live), live.size(), "http://127.0.0.1:1/");
        ASSERT_TRUE(package.write("init/constConfig.xml", ByteArray(settings).bytes()));
    });
    Trail trail;
    // By touches, as a person who waits for the pages that come late and tries again.
    ASSERT_TRUE(logInAgain(player, trail)) << trail.str();
    openEveryScreen(player, trail);
    Monkey monkey(player, seed);
    for (int input = 0; input < monkeyInputs && !HasFailure(); ++input) monkey.act(trail);
    ASSERT_FALSE(HasFailure()) << trail.str();
    ASSERT_TRUE(findWayHome(player, trail)) << trail.str();
    server.set(&SamplePlayer::gold, 4321);
    player.waitFrames(1);
    EXPECT_EQ(PlayerDataLocator::getInstance()->humanInfo->gold.get(), 4321);
    const auto downloads = std::ranges::count_if(
        server.http.requestedPaths, [](const std::string& path) { return path.starts_with("/resources/"); });
    if (fault != Fault::Dead) EXPECT_GT(downloads, 0) << "nothing was downloaded";
    fmt::print("{} downloads asked for\n", downloads);
}

std::string caseName(const testing::TestParamInfo<FaultyResourceServer::ParamType>& info) {
    constexpr std::array names{"dead", "slow", "corrupting"};
    return std::get<0>(info.param) + "_" + names.at(std::size_t(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(, FaultyResourceServer,
                         testing::Combine(everyTree, testing::Values(Fault::Dead, Fault::Slow, Fault::Corrupting)),
                         caseName);

}  // namespace
