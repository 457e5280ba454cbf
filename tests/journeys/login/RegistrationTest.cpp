#include "LoginJourney.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "view/common/frame/MaskLoading.h"

namespace {

using namespace testing;
using Http = LoopbackHttpServer;

// The base is complete before this constructor runs, so the player can already be launched and led
// to the form here. The recorded paths are cleared last, which leaves the requests of the launch
// out of the tests' counts.
struct Registration : LoginJourney {
    Registration() {
        player.launch();
        openForm();
        player.tap("Register");
        server.http.requestedPaths.clear();
    }

    // The inputs are taken by their order on the screen: name, password, confirmation.
    void fill(const std::string& name, const std::string& password, const std::string& confirmation) {
        const auto fields = player.all<InputField>();
        player.fill(fields.at(0), name);
        player.fill(fields.at(1), password);
        player.fill(fields.at(2), confirmation);
    }
};

TEST_P(Registration, ASuccessFillsTheLoginForm) {
    // Holds signs that have a meaning in an address, such as &, =, +, % and #, and a letter beyond
    // ASCII; it has to arrive unchanged.
    const std::string password = "a&b=c+%2/é#";
    std::map<std::string, std::string> query;
    server.http.route("/user/lpRegister", {forever, [&](const Http::Request& request) {
                                               query = request.query;
                                               // The outer brackets belong to the raw string; the
                                               // reply itself is ({"result":"true"}), JSON within
                                               // one pair of brackets.
                                               return Http::Response{R"(({"result":"true"}))"};
                                           }});
    fill("new ^pla@yer！", password, password);
    player.tap("OK");
    // The whole map is compared, so an additional parameter fails too. The name field has dropped
    // the blank, ^ and @ but kept the full-width mark.
    EXPECT_EQ(query, (decltype(query){{"name", "newplayer！"},
                                      {"password", password},
                                      {"repassword", password},
                                      {"user_agree", "1"},
                                      {"needCaptcha", "N"},
                                      {"f", "791001201"},
                                      {"tg", ""},
                                      {"callback", ""}}));
    EXPECT_TRUE(player.sees("Successful!"));
    EXPECT_THAT(typed(), ElementsAre("newplayer！", password));
    EXPECT_FALSE(server.hasClient());
    // The request is logged with both passwords left blank; "a%26b" is how the password would
    // begin in its encoded form.
    EXPECT_THAT(log(), AllOf(HasSubstr("password=&repassword=&"), Not(HasSubstr("a%26b"))));
}

TEST_P(Registration, WhatBreaksALocalRuleIsNotSent) {
    // Each case breaks one rule: a name of five letters, a password of five digits, a confirmation
    // one digit longer than the password. OK brings up the prompt, and the tip is the text beside
    // it.
    const struct {
        const char *name, *password, *confirmation;
        int prompt;
        std::string tip;
    } cases[] = {
        {"short", "123456", "123456", 5631, tr(378)},
        {"sixsix", "12345", "12345", 5641, tr("mi_ma_duan")},
        {"sixsix", "123456", "1234567", 5651, tr(181)},
    };
    for (const auto& one : cases) {
        fill(one.name, one.password, one.confirmation);
        player.tap("OK");
        EXPECT_TRUE(player.sees(tr(one.prompt)) && player.sees(one.tip)) << one.prompt;
        player.wait(4s);
    }
    // Two checks of a name, as many as there are cases with a name long enough, and no
    // registration.
    EXPECT_THAT(server.http.requestedPaths, ElementsAre("/user/verify", "/user/verify"));
}

/// A tip that tells of a broken rule is written in red alone, on the form's own ground.
TEST_P(Registration, ABrokenRulesTipIsPlainRed) {
    // Breaks the rules for the name and the password at once, and both tips are there without a
    // tap on OK.
    fill("short", "12345", "12345");
    for (const std::string& tip : {tr(378), tr("mi_ma_duan")}) {
        const std::vector<TextField*> fields = player.all<TextField>();
        const auto field = std::ranges::find_if(fields, [&](const TextField* one) { return one->text() == tip; });
        ASSERT_NE(field, fields.end()) << tip;
        EXPECT_EQ((*field)->defaultFormat().color, 0xFF0000u) << tip;
        EXPECT_EQ((*field)->background(), std::nullopt) << tip;
        EXPECT_TRUE((*field)->filters().empty()) << tip;
        EXPECT_FALSE((*field)->defaultFormat().bold) << tip;
    }
}

/// The form leaves its texts' sizes and colours to the screen and gives no weight: the field labels stand plain, while
/// the login form, whose fonts are the screen's, keeps its own bold ones.
TEST_P(Registration, TheFieldsLabelsStandPlain) {
    const std::vector<int> labels = GameConfig::isPhone() ? std::vector{406, 561, 560} : std::vector{396, 197, 560};
    const std::vector<TextField*> fields = player.all<TextField>();
    for (const int id : labels) {
        const auto label = std::ranges::find_if(fields, [&](const TextField* one) {
            // The alignment tells the label from other texts that begin alike: 406 is also the
            // word on the Register button.
            return one->text().starts_with(tr(id)) && one->defaultFormat().align == Align::Right;
        });
        ASSERT_NE(label, fields.end()) << tr(id);
        EXPECT_FALSE((*label)->defaultFormat().bold) << tr(id);
        EXPECT_FALSE((*label)->overflows()) << tr(id);
    }
}

/// The form's title stands as a plain field makes it, but for its white, as black does not read on the form's dark
/// ground; it keeps to its line above the rule under it.
TEST_P(Registration, TheTitleStandsPlainInWhite) {
    const std::vector<TextField*> fields = player.all<TextField>();
    const auto title = std::ranges::find_if(fields, [](const TextField* one) { return one->text() == tr(10338); });
    ASSERT_NE(title, fields.end());
    const TextFormat format = (*title)->formatAt(0);
    EXPECT_EQ(format.size, 32);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_FALSE(format.bold);
    EXPECT_EQ((*title)->defaultFormat().align, Align::Left);
    EXPECT_TRUE((*title)->filters().empty());
    EXPECT_EQ((*title)->numLines(), 1);
    EXPECT_FALSE((*title)->overflows());
    const Rect glyphs = (*title)->worldMatrix().mapRect((*title)->rangeBounds(0, (*title)->length()));
    const Image* rule = EmbedResource::getEmbedResource("loginTitleLine");
    int rules = 0;
    for (const Bitmap* line : player.all<Bitmap>()) {
        // Compares images by address, so it relies on the resource being one shared object. A line
        // under another parent belongs to something else.
        if (line->image() != rule || line->parent() != (*title)->parent()) continue;
        ++rules;
        EXPECT_LE(glyphs.bottom(), line->stageBounds().y + 1) << "above its rule";
    }
    // Without this count the test would pass if the loop found no rule at all.
    EXPECT_EQ(rules, 1);
}

TEST_P(Registration, ARefusalOrABadReplyKeepsTheForm) {
    fill(LoginScript::taken, "123456", "123456");
    // The tip for a taken name comes before OK is tapped, and it is the same text as for a name
    // that is too short.
    EXPECT_TRUE(player.sees(tr(378)));  // the account has existed
    player.tap("OK");
    EXPECT_TRUE(player.sees("This account exists already"));

    // Nothing, a lone bracket, a page, an array and an unknown result. The loading mask has to go
    // after each.
    for (const char* reply : {"", "(", "<html>", "[1]", R"({"result":"maybe"})"}) {
        server.http.serve("/user/lpRegister", {reply});
        player.tap("OK");
        EXPECT_FALSE(MaskLoading::inShowing()) << reply;
    }
    server.http.serve("/user/lpRegister", {.status = 500});
    player.tap("OK");
    EXPECT_TRUE(player.sees("Internet connection error"));
    EXPECT_THAT(typed(), ElementsAre(LoginScript::taken, "123456", "123456"));
}

INSTANTIATE_TEST_SUITE_P(, Registration, bothTrees);

}  // namespace
