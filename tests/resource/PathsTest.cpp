/*
 * Checks the path strings that PathProxy builds and the pictures that EmbedResource finds, keeps
 * and lets go. Both read global settings, so a test first writes GameConfig (platform,
 * clientVersion or pingshenSec) and then asks. The picture tests also point the package folder at
 * storage and fill it with tiny PNG files, whose widths tell which file was chosen. Within a test
 * the order of calls matters, because the first version used and the pictures already decoded
 * affect later answers.
 */
#include "platform/Platform.h"
#include "platform/io/Files.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/PictureBundle.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using namespace PathProxy;

// One platform and version with the paths they should give. The root goes before icon, worldPoint
// and tradeMap, while sound is a complete path, since sounds have no platform folder:
// "1.2.0/sound_source/2/3.mp3" for both ipad and web. An empty tradeMap means that the getter
// gives an empty string, without even the root.
struct Build {
    std::string platform, version, root, icon, worldPoint, tradeMap, sound;
};

struct Paths : testing::TestWithParam<Build> {};

TEST_P(Paths, FollowThePlatformAndTheFirstVersion) {
    const Build& build = GetParam();
    GameConfig::platform = build.platform;
    GameConfig::clientVersion = build.version;
    EXPECT_EQ(getItemIcon("501"), build.root + build.icon);
    // The icon call above has already used the first version, so the paths below must still begin
    // with build.root, for example "1.2.0/ipad/web_resource/", and show no trace of "9.9".
    // Changing the version before that call would test something else.
    GameConfig::clientVersion = "9.9";
    EXPECT_EQ(getWorldMapPointParserPath(4), build.root + build.worldPoint);
    EXPECT_EQ(getTradeMapBgPath(), build.tradeMap.empty() ? "" : build.root + build.tradeMap);
    EXPECT_EQ(getSoundPath(3), build.sound);
}

INSTANTIATE_TEST_SUITE_P(
    , Paths,
    testing::Values(Build{"android", "local", "resource/", "item/icon/501.png", "worldMap/point/4_par.jpg",
                          "tradeDisputes/tradeBg.jpg", "sound_source/2/3.mp3"},
                    Build{"ipad", "1.2.0", "1.2.0/ipad/web_resource/", "webItem/icon/501.png",
                          "worldMap/ipad/4_par.jpg", "tradeDisputes/padTradeBg.jpg", "1.2.0/sound_source/2/3.mp3"},
                    Build{"web", "1.2.0", "1.2.0/web/resource/", "webItem/icon/501.png", "worldMap/point/4_par.jpg", "",
                          "1.2.0/sound_source/2/3.mp3"}));

TEST(ServerNames, ThatLeaveTheirFolderGiveNoPath) {
    GameConfig::platform = "android";
    EXPECT_EQ(getTradeBuildingImage("bank"), resourcePath() + "tradeDisputes/bank.png");
    EXPECT_EQ(getTradeBuildingIcon("sub/bank"), resourcePath() + "tradeDisputes/cityMap/sub/bank.png");
    // A subfolder such as "sub/bank" is accepted above, so a slash alone is no reason to refuse.
    // "a/../../b" begins inside the folder, but its second ".." climbs above it. The refused names
    // give an empty string rather than a shortened path.
    for (const char* name : {"../bank", "../../../etc/passwd", "/bank", "a/../../b", "c:\\bank"}) {
        EXPECT_EQ(getTradeBuildingImage(name), "") << name;
        EXPECT_EQ(getTradeBuildingIcon(name), "") << name;
    }
}

TEST(SecretaryPaths, AReviewHidesTwoSecretariesExceptForTheirBigHeads) {
    EXPECT_EQ(getSecretaryHeadPath(109), "resource/secretary/head/109.png");
    // A value of 0 switches the substitution on, so the plain answer for 109 has to be asked for
    // first. From here head 109 becomes 102, while body 106 and big head 109 keep their own
    // numbers.
    GameConfig::pingshenSec = 0;
    EXPECT_EQ(getSecretaryHeadPath(109), "resource/secretary/head/102.png");
    EXPECT_EQ(getSecretaryBodyPath(106), "resource/secretary/body/106.png");
    EXPECT_EQ(getSecretaryBigHeadPath(109), "resource/secretary/bighead/109.png");
}

struct EmbeddedPictures : testing::Test {
    EmbeddedPictures() {
        GameConfig::platform = GameType::ANDROID;
        // The package is redirected into storage, where pack can write. This has to come before
        // the pack calls, which write through Files::package().
        Files::package() = Folder(Files::storage().locate("package"));
        pack("ZZZZiphoneframe", 1);
        pack("ZZZZframe", 2);
        pack("ZZZZex", 3);
    }
    static void pack(const std::string& name, int width) {
        Files::package().write("pictures/" + name + ".png", ByteArray(pngFile(width, 1)).bytes());
    }
};

TEST_F(EmbeddedPictures, ThePlatformsOwnWinsAndIsSharedUntilDisposed) {
    const auto first = EmbedResource::getEmbedResource("frame");
    EXPECT_EQ(first->width(), 1);
    EXPECT_EQ(EmbedResource::getEmbedResource("frame"), first);
    EmbedResource::disposeResource("frame");
    // The test still holds the first picture, so a new one cannot occupy its address, and unequal
    // pointers prove a fresh decode.
    EXPECT_NE(EmbedResource::getEmbedResource("frame"), first);
    GameConfig::platform = GameType::IPAD;
    // The android picture of width 1 is in the cache by now, yet the ipad must get width 2, so a
    // kept picture may not be handed to another platform.
    EXPECT_EQ(EmbedResource::getEmbedResource("frame")->width(), 2);
    // Unlike the pictures above, two calls here give two separate objects.
    EXPECT_NE(EmbedResource::getProgressBarBitmapData(), EmbedResource::getProgressBarBitmapData());
}

TEST_F(EmbeddedPictures, ARequestAnswersLaterAndKeepsNothingThatWasLetGoMeanwhile) {
    std::vector<Ref<Image>> answers;
    // Keeping a reference to each answer stops its address from being reused, which the pointer
    // comparisons below rely on.
    const Callback<void(Image*)> keep{forever, [&](Image* picture) { answers.emplace_back(picture); }};
    EmbedResource::requestEmbedResource("frame", keep);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(Platform::settle());
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0]->width(), 1);
    EXPECT_EQ(EmbedResource::getEmbedResource("frame"), answers[0]) << "kept for the next caller";
    EmbedResource::requestEmbedResource("frame", keep);
    EXPECT_EQ(answers.size(), 2) << "a kept picture comes at once";

    EmbedResource::disposeResource("frame");
    EmbedResource::requestEmbedResource("frame", keep);
    // Disposing between the request and its answer must not cancel the answer, which still arrives
    // as the third. It must only stop that picture from entering the cache, so the next lookup
    // gives a different object.
    EmbedResource::disposeResource("frame");
    ASSERT_TRUE(Platform::settle());
    ASSERT_EQ(answers.size(), 3);
    EXPECT_NE(EmbedResource::getEmbedResource("frame"), answers[2]) << "decoded after the cache let go";
}

TEST_F(EmbeddedPictures, AMissingKeyIsReportedAndFoundOnceTheMovieIsThere) {
    ExpectedFailures failures;
    EXPECT_FALSE(EmbedResource::getEmbedResource("badge"));
    EXPECT_THAT(failures.caught, testing::ElementsAre("No picture badge"));

    const ByteArray picture(pngFile(10, 4));
    ByteArray movie("BRVO");
    movie.write<u16>(2);
    // Each entry is a name, the byte length of the picture as a u32 and then the PNG itself. Both
    // entries are 10 pixels wide, unlike the packaged "ZZZZiphoneframe", which is 1 wide.
    for (const char* name : {"ZZZZiphonebadge", "ZZZZiphoneframe"}) {
        movie.writeString(name);
        movie.write(u32(picture.size()));
        movie.writeBytes(picture.bytes());
    }
    EmbedResource::iosUIMovie = PictureBundle::parse(movie);
    // The earlier miss was not remembered, so "badge" is now found in the movie at width 10.
    // "frame" exists in both places and comes out 1 wide, so the package goes before the movie.
    EXPECT_EQ(EmbedResource::getEmbedResource("badge")->width(), 10);
    EXPECT_EQ(EmbedResource::getEmbedResource("frame")->width(), 1);
}

}  // namespace
