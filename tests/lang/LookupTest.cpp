/*
 * Checks which text a numeric or string key yields as the static language state of LocalManager
 * changes. getString shows what the active table holds, while tr shows what is displayed after
 * fallbacks. Each test sets the platform first and expects to start with no table active.
 */
#include "lang/LocalManager.h"
#include "lang/Texts.h"
#include "platform/io/RecordStore.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/Rig.h"

TEST(Lookup, TheActiveTableAnswersAndOnlyTheDisplayFallsBack) {
    GameConfig::platform = "android";
    // Without an active table the result is an empty string; once CN is active, an absent id such
    // as 10347 gives nullopt instead.
    EXPECT_EQ(LocalManager::getString(337), "");
    EXPECT_EQ(tr(337), "Unable to connect to server");
    LocalManager::setLanguageType("CN");
    // Codes are case-sensitive: "en" selects nothing, so CN stays active and 337 still reads
    // Chinese.
    LocalManager::setLanguageType("en");
    EXPECT_EQ(tr(337), "无法连接到服务器");
    EXPECT_EQ(LocalManager::getString(10347), std::nullopt);
    EXPECT_EQ(tr(10347), "网络连接失败，请检查网络");
    EXPECT_EQ(tr(20395), "");  // empty in English, and no Chinese feature text
    LocalManager::setLanguageType("EN");
    EXPECT_EQ(tr(455), "");
    EXPECT_EQ(tr(10347), "Failed to connect to internet.Please check network");
    EXPECT_EQ(tr("dangle_loginbtn"), LocalManager::packagedTable("CN").at("dangle_loginbtn"));

    ExpectedFailures failures;
    tr(26);
    EXPECT_THAT(failures.caught, testing::SizeIs(1));
}

TEST(Lookup, UntilTheLoginChoosesTheLanguageChosenOnTheLastStartSpeaks) {
    GameConfig::platform = "android";
    RecordStore lastStart("language");
    lastStart.records["last"] = {{"code", "CN"}};
    // Flushed before the first tr call, which has only this record to learn CN from.
    ASSERT_TRUE(lastStart.flush());
    EXPECT_EQ(tr(337), "无法连接到服务器");
    EXPECT_EQ(tr(10347), "网络连接失败，请检查网络");  // from the feature texts
    EXPECT_EQ(tr("dangle_loginbtn"), LocalManager::packagedTable("CN").at("dangle_loginbtn"));

    LocalManager::chooseLanguage("EN");
    EXPECT_EQ(tr(337), "Unable to connect to server");
    EXPECT_EQ(RecordStore("language").records["last"]["code"], "EN");
    LocalManager::chooseLanguage("XX");  // chooses no table, so nothing to remember
    EXPECT_EQ(RecordStore("language").records["last"]["code"], "EN");
}

TEST(Lookup, OnTheWebATableMustBeHandedIn) {
    GameConfig::platform = "web";
    // On web this call alone activates no table; chooseLanguage does.
    LocalManager::setLanguageType("CN");
    EXPECT_EQ(LocalManager::getString(328), "");
    LocalManager::chooseLanguage("CN");
    EXPECT_EQ(LocalManager::getString(328), "万");
    EXPECT_EQ(tr(10347), "网络连接失败，请检查网络");
}
