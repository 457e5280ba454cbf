/*
 * Plays the game's chat through taps, typed text and server messages, then checks both the bytes
 * that go out and what the screen shows. Chatter holds one entered Player and the shared steps:
 * lines come in through hear(), go out through say() or typing, and tapLink() acts on words
 * already shown. Fixtures that inherit Chatter begin each test with a fresh game, while the others
 * build a local one in the test body. Phone and tablet reach the same state by different taps, so
 * expand() and choose() branch on GameConfig::isPhone(), which needs the game entered first. The
 * layout tests pin positions that choose() also relies on, so the two must change together.
 */
#include "components/Button.h"
#include "components/Names.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/CommerceModelLocator.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "net/message/s2c/ChatGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/Utf.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MessageKinds.h"
#include "shell/constants/RoleProperties.h"
#include "support/game/Player.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/hud/chat/ChannelBox.h"
#include "view/hud/chat/ChatInput.h"
#include "view/hud/chat/ChatMinContent.h"
#include "view/hud/chat/ChatSiliaoInputNamePanel.h"
#include "view/hud/chat/ChatStretchContent.h"
#include "view/hud/chat/WebChatPanel.h"

namespace {

using testing::IsEmpty;
using namespace ChatScrope;

/// A player with the chat in view.
struct Chatter {
    explicit Chatter(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {}

    /// Makes room for many lines.
    void expand() {
        // On the phone one tap on the strip opens the chat; on the tablet the box grows in steps,
        // so its button is tapped three times.
        if (GameConfig::isPhone()) {
            player.tap(player.all<ChatMinContent>().at(0));
        } else {
            for (int taps = 0; taps < 3; ++taps) player.tap(player.named("webTextInputUp"));
        }
        // Lets the opened chat settle before a caller looks for its parts or taps at coordinates.
        player.wait(500ms);
    }

    // Finds the button by structure: it shares the input's parent and has a label, which tells it
    // from unlabelled buttons beside it. When none fits, nothing is tapped and no failure is
    // raised here.
    void openChannelBox() {
        for (Button* button : player.all<Button>()) {
            if (button->parent() == input()->parent() && !button->label().empty()) return player.tap(button);
        }
    }

    void choose(ChatChannel channel) {
        if (GameConfig::isPhone()) {
            openChannelBox();
            // Aims at the middle of a row, with the channel's number as the row index. Rows begin
            // at y 3, are 32 high, and are 106 wide from x 4, so the middle is x 57 and y 19 + 32
            // * index. Number 1 gives y 51, halfway down the row from 35 to 67.
            player.tapAt(player.all<ChannelBox>().at(0)->localToGlobal({57, 19 + 32.0 * int(channel)}));
        } else {
            // The tablet has a row of tabs instead of a box: they lie 78 apart, so number 2 is
            // tapped at x 196, in the coordinates of the input's parent.
            player.tapAt(input()->parent()->localToGlobal({40 + 78.0 * int(channel), 417}));
        }
        player.wait(1s);
    }

    // Delivers one chat line as if from the server. The sender id is fixed at 0x2E, which is why
    // that number turns up in the expected report bodies; flag is the tag a report carries back.
    void hear(int scope, const std::string& name, const std::string& text, const std::string& flag = "") {
        player.receive(gc::GC_CHAT_MSG_TWO{{scope, Long(0x2E), name, text}, flag});
    }

    // Replaces the whole input, so a whisper prefix left there is lost unless the text brings its
    // own.
    void say(const std::string& text) {
        player.fill(input(), text);
        player.tap(player.named("chatSend"));
    }

    /// Taps these letters within a longer text.
    void tapLink(const std::string& words) {
        for (TextField* field : player.all<TextField>()) {
            const int start = Utf::indexOf(field->text(), words);
            // An input may hold the same words as a shown line, and a tap there would only move
            // the focus, so input fields are passed over.
            if (start < 0 || cast<InputField>(field)) continue;
            // The middle of the first letter is enough to hit the link, and stays on the words
            // even if they wrap onto a second line.
            const Rect letter = field->rangeBounds(start, start + 1);
            return player.tapAt(field->localToGlobal({letter.x + letter.width / 2, letter.y + letter.height / 2}));
        }
        // FAIL ends only this helper; the calling test runs on and may report further failures.
        FAIL() << "nothing says " << words;
    }

    ChatInput* input() const { return player.all<ChatInput>().at(0); }

    Player player;
};

struct Chat : testing::TestWithParam<std::string>, Chatter {
    Chat() : Chatter(GetParam()) { expand(); }
};

// The newline sends the line. Markup is escaped on the wire, so three typed characters become the
// six of 'a&lt;b', hence the length 0006, while the line that comes back is shown with a plain
// '<'.
TEST_P(Chat, ALineGoesOutAndComesBack) {
    player.tap(input());
    player.type("a<b\n");
    player.waitFrames(2);
    EXPECT_EQ(player.sent(), frames({{2601, "00000010 0000 0000000000000000 0000 0000000000000000 0006 'a&lt;b' 00"}}));
    EXPECT_TRUE(player.sees("[World] Alex:  a<b"));
    EXPECT_EQ(input()->text(), "");
}

TEST_P(Chat, AWhisperGoesOutAndIsAnswered) {
    hear(WORLD, "Bob", "for all");
    choose(ChatChannel::Whisper);
    // Typed without a tap first, so the name prompt must take the focus when it opens.
    player.type("Ann");
    player.tap(player.all<PromptPanel>().at(0)->okButton);
    EXPECT_EQ(input()->text(), "/Ann ");
    player.type("hi\n");
    player.waitFrames(2);
    // The prefix becomes the recipient field and is cut from the text: 'Ann' and 'hi' travel
    // separately, under scope 1. The input then keeps "/Ann " for the next line.
    EXPECT_EQ(player.sent(),
              frames({{2601, "00000001 0003 'Ann' 0000000000000000 0000 0000000000000000 0002 'hi' 00"}}));
    EXPECT_TRUE(player.sees("You said toAnnsaid:  hi"));
    EXPECT_TRUE(player.sees("Annsaid to you:"));
    EXPECT_FALSE(player.sees("for all"));
    EXPECT_EQ(input()->text(), "/Ann ");

    say("no prefix");
    // sent() covers only what went out since it was last read, so the whisper above is not counted
    // again. Text without a prefix goes out on the phone but not on the tablet, and the input is
    // emptied on both.
    EXPECT_EQ(player.sent().size(), GameConfig::isPhone() ? 1u : 0u);
    EXPECT_EQ(input()->text(), "");
}

// A whisper needs both a name and a text. "/Bob " lacks the text and "/ hello" the name, so each
// stays in the input to be finished. "/Bob" without a space is no whisper at all and goes out as a
// World line.
TEST_P(Chat, HalfAWhisperOrOnlyBlanksStayUnsent) {
    for (const std::string line : {"/Bob ", "/ hello", "   "}) {
        say(line);
        EXPECT_THAT(player.sent(), IsEmpty()) << line;
        EXPECT_EQ(input()->text(), line);
    }
    say("/Bob");
    EXPECT_EQ(player.sent(), frames({{2601, "00000010 0000 0000000000000000 0000 0000000000000000 0004 '/Bob' 00"}}));
}

TEST_P(Chat, AReportCarriesTheLinesOwnScopeAndTag) {
    struct Case {
        int scope;
        std::string name, text, tag, body;
    };
    // Lengths are hexadecimal: it's "1-0" &lt;3 has 16 characters, hence 0010. An apostrophe is
    // written as its byte 27 between two quoted runs. An empty text or tag goes out as a single
    // space, with length 0001.
    const Case cases[] = {
        {WORLD, "Bob", "hi", "t3", "00000010 000000000000002E 0003 'Bob' 0002 'hi' 0002 't3'"},
        {SHANGHUI, "Cy", "meet", "t12", "00000008 000000000000002E 0002 'Cy' 0004 'meet' 0003 't12'"},
        {SILIAO, "Di", "psst", "", "00000001 000000000000002E 0002 'Di' 0004 'psst' 0001 ' '"},
        {WORLD, "O'B-<i>", "it's \"1-0\" &lt;3", "ab-",
         "00000010 000000000000002E 0007 'O' 27 'B-<i>' 0010 'it' 27 's \"1-0\" &lt;3' 0003 'ab-'"},
        {SHANGHUI, "Eve", "", "9", "00000008 000000000000002E 0003 'Eve' 0001 ' ' 0001 '9'"},
    };
    for (const Case& line : cases) {
        hear(line.scope, line.name, line.text, line.tag);
        // Earlier lines stay in the chat and tapLink() takes the first match, so the names must
        // differ between cases.
        tapLink(line.name);
        player.tap(tr(157));  // Expose
        EXPECT_EQ(player.sent(), frames({{1026, line.body}})) << line.name;
    }
}

// The name holds an apostrophe, a dash and angle brackets, characters that also have a meaning in
// a link or its markup; it must reach the input unchanged.
TEST_P(Chat, QuotesAndDashesComeBackWholeFromALink) {
    hear(WORLD, "O'B-<i>", "it's \"1-0\" &lt;3", "ab-");
    tapLink("O'B-<i>");
    player.tap(tr(266));  // Set as Private Chat
    EXPECT_EQ(input()->text(), "/O'B-<i> ");
}

TEST_P(Chat, TheServersLinksAct) {
    // Each link is paired with the message ids its tap should send. Dashes part the fields, so one
    // inside a field is written %2D. A zero second field or a missing third one sends nothing.
    const std::pair<std::string, std::vector<int>> cases[] = {{"10000-501-a%2Db", {2232}}, {"10000-0-x", {}},
                                                              {"10000-501", {}},           {"40000", {7401}},
                                                              {"50000", {9001}},           {"60000", {14405}}};
    player.server().silence(MessageType::CG_OPEN_COMMERCEMEETING);  // whose congress would cover the chat
    player.server().silence(MessageType::CG_FIRST_RECHARGE);        // and the gift and the month card too
    player.server().silence(MessageType::CG_OPEN_MONTH_CARD_PANEL);
    for (const auto& [link, ids] : cases) {
        // The brackets keep the words unique: without them "10000-501" would also be found in the
        // earlier line "10000-501-a%2Db", and the wrong link would be tapped.
        const std::string words = "(" + link + ")";
        player.receive(gc::GC_SYSTEM_MESSAGE{"<a href='event:" + link + "'>" + words + "</a>", 0,
                                             ServerPushMessageType::CHAT_CHANNEL});
        tapLink(words);
        EXPECT_EQ(player.sentIds(), ids) << link;
    }
    // The player's own name must not offer a private chat.
    say("mine");
    tapLink("Alex:  mine");
    EXPECT_FALSE(player.sees(tr(266)));
    // A name linked inside a message can be whispered to but not reported, and the whisper goes to
    // Zoe, not to Bob who sent the line.
    hear(WORLD, "Bob", "<a href='event:20000-77-Zoe'>Zoe</a>");
    tapLink("Zoe");
    EXPECT_FALSE(player.sees(tr(157)));
    player.tap(tr(266));
    EXPECT_EQ(input()->text(), "/Zoe ");
}

TEST_P(Chat, KeepsTwentyOneLinesWithTheNewestInView) {
    for (int line = 1; line <= 22; ++line) hear(WORLD, "Bob", fmt::format("line {}.", line));
    EXPECT_FALSE(player.sees("line 1."));
    EXPECT_TRUE(player.sees("line 2."));
    for (const Scroller* list : player.all<Scroller>()) {
        if (list->parent() != input()->parent()) continue;
        // The furthest scroll position is the content height less the visible height; being within
        // 2 of it means the newest line is in view.
        EXPECT_NEAR(list->verticalScrollPosition(), list->viewport()->height() - list->height(), 2);
    }
}

TEST_P(Chat, LeavingTheChamberDropsItsLines) {
    // Changes the membership by a server message, as during play: 0 is without a chamber, 1 is
    // with one.
    const auto setMember = [&](int member) {
        player.receive(
            gc::GC_PROPERTY_CHANGED_NUMBER{{1, player.server().player.id}, {{RoleProperties::COMMERCE_STATE, member}}});
    };
    hear(WORLD, "Bob", "for all");
    hear(SHANGHUI, "Bob", "for members");
    choose(ChatChannel::Chamber);
    EXPECT_TRUE(player.sees("for members"));
    EXPECT_FALSE(player.sees("for all"));
    setMember(0);
    EXPECT_TRUE(player.sees(tr(10235)));
    EXPECT_FALSE(player.sees("for members"));
    // The tab stays usable without a chamber: the line still goes out, under the chamber's scope
    // 8.
    say("x");
    EXPECT_EQ(player.sent(), frames({{2601, "00000008 0000 0000000000000000 0000 0000000000000000 0001 'x' 00"}}));
    setMember(1);
    EXPECT_FALSE(player.sees(tr(10235)));
}

INSTANTIATE_TEST_SUITE_P(, Chat, bothTrees);

TEST(PhoneChat, TheStripFollowsTheChosenChannel) {
    Chatter chat("android");
    chat.expand();
    chat.choose(ChatChannel::Chamber);
    // The World line arrives last, so a strip that merely showed the newest line would show "for
    // all" instead. A whisper appears there even though Chamber is the chosen channel.
    chat.hear(SHANGHUI, "Bob", "for members");
    chat.hear(WORLD, "Bob", "for all");
    chat.player.tap(chat.player.all<ShouQiButton>().at(0));
    chat.player.wait(500ms);
    EXPECT_THAT(chat.player.all<ChatStretchContent>(), IsEmpty());
    EXPECT_TRUE(chat.player.sees("for members"));
    chat.hear(SILIAO, "Bob", "for you");
    EXPECT_TRUE(chat.player.sees("for you"));
}

struct PhoneStrip : testing::TestWithParam<Language> {};

/// The strip above the city, in each language: its one line stands in a field 580 wide and 36 high that takes no
/// pointer input, whole, the low strokes of a line too.
TEST_P(PhoneStrip, ItsLineStandsInItsFieldWhole) {
    Chatter chat("android", GetParam());
    // The English name and text are rich in letters that reach below the baseline (y, p, g, j),
    // which are the first to be cut in a field that is too low.
    chat.hear(WORLD, "Gypsy", chat.player.server().text("By jeep, gladly", "一起去吗？好的"));
    const auto strips = chat.player.all<ChatMinContent>();
    ASSERT_EQ(strips.size(), 1u);
    const TextField* line = nullptr;
    for (const TextField* field : chat.player.all<TextField>()) {
        if (field->parent() == strips[0]) line = field;
    }
    ASSERT_TRUE(line);
    EXPECT_EQ(line->width(), 580);
    EXPECT_EQ(line->height(), 36);
    EXPECT_FALSE(line->touchable());
    EXPECT_THAT(line->text(), testing::HasSubstr("Gypsy"));
    EXPECT_THAT(chat.player.clippedTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, PhoneStrip, testing::Values(Language::English, Language::Chinese));

struct PhoneChannelBox : testing::TestWithParam<Language> {};

/// The channel box of the open chat, as its button opens it, in each language: each label of its size and centred in
/// its row, otherwise a plain field (black, not bold), whole, its letters no smaller than a readable share of that
/// size.
TEST_P(PhoneChannelBox, ItsLabelsStandAtTheirSize) {
    Chatter chat("android", GetParam());
    chat.expand();
    chat.openChannelBox();
    chat.player.wait(500ms);
    const std::string labels[] = {tr(576), tr("chat_whisper"), tr(549)};  // World, Chat, Chamber
    std::vector<const TextField*> rows;
    for (const TextField* field : chat.player.all<TextField>()) {
        // Rows are compared by index below, so this relies on the fields being listed from top to
        // bottom.
        if (field->parent() == chat.player.all<ChannelBox>().at(0)) rows.push_back(field);
    }
    ASSERT_EQ(rows.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        const TextField* label = rows[row];
        EXPECT_EQ(label->text(), labels[row]);
        const TextFormat& look = label->defaultFormat();
        EXPECT_EQ(look.size, 28) << labels[row];
        EXPECT_EQ(look.color, 0x000000u) << labels[row];
        EXPECT_FALSE(look.bold) << labels[row];
        EXPECT_EQ(look.align, Align::Center) << labels[row];
        // Gives y 3, 35 and 67. choose() aims at the middle of these rows, so its numbers must
        // follow any change here.
        EXPECT_EQ(label->position(), Point(4, 3 + 32.0 * row)) << labels[row];
        EXPECT_EQ(label->width(), 106) << labels[row];
        EXPECT_EQ(label->height(), 32) << labels[row];
        EXPECT_FALSE(label->overflows()) << labels[row];
        // Letters may be shrunk to fit the row, but not below this share of the nominal size.
        EXPECT_GE(label->letterScale(), readableScale) << labels[row];
    }
}

INSTANTIATE_TEST_SUITE_P(, PhoneChannelBox, testing::Values(Language::English, Language::Chinese));

// Does not call expand(), so the tests see the box at its first size.
struct TabletNewestLine : testing::TestWithParam<TreeAndLanguage>, Chatter {
    TabletNewestLine() : Chatter(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

/// The small box, as the home screen shows it, in each language: the newest line of the shown tab stands in its
/// one-line row, white, and whole.
TEST_P(TabletNewestLine, StandsInItsRow) {
    hear(WORLD, "Bob", "Hello");
    const auto* box = player.all<WebChatPanel>().at(0);
    const TextField* newest = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        // The line begins with its channel and sender, so only its end is compared.
        if (field->parent() == box && field->text().ends_with("Hello")) newest = field;
    }
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->y(), 375);
    EXPECT_EQ(newest->width(), 335);
    // From y 375 the row ends at 403, just above the tabs at 405.
    EXPECT_EQ(newest->height(), 28);
    EXPECT_EQ(newest->defaultFormat().color, 0xFFFFFFu);
    EXPECT_FALSE(newest->overflows()) << newest->text();
}

// One platform by two languages runs each test of this fixture twice, including those defined
// further down.
INSTANTIATE_TEST_SUITE_P(, TabletNewestLine,
                         testing::Combine(testing::Values<std::string>("ipad"),
                                          testing::Values(Language::English, Language::Chinese)));

/// The chamber tab without a chamber, in each language: the prompt stands in the one-line row, red at 13, 335 wide,
/// and its lines end above the tabs.
TEST_P(TabletNewestLine, TheNoChamberPromptStandsInTheOneLineRow) {
    // Set in the model directly, and before the tab is chosen, so the tab opens already without a
    // chamber.
    CommerceModelLocator::edit(ModelWriter()).hasInCommerce = false;
    choose(ChatChannel::Chamber);
    const auto* box = player.all<WebChatPanel>().at(0);
    const TextField* prompt = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() == box && field->text() == tr(10235)) prompt = field;
    }
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->y(), 375);
    EXPECT_EQ(prompt->width(), 335);
    EXPECT_EQ(prompt->defaultFormat().size, 13);
    EXPECT_EQ(prompt->defaultFormat().color, 0xFE0000u);
    EXPECT_FALSE(prompt->overflows());
    // The range is counted in UTF-16 units, not bytes, which matters for the Chinese text. The
    // bounds are relative to the field, so its y is added before comparing with the tab row.
    const Rect lines = prompt->rangeBounds(0, int(Utf::toUtf16(prompt->text()).size()));
    EXPECT_LE(prompt->y() + lines.bottom(), 405) << "the tab row";
}

/// The whisper tab's name prompt, in each language: the caption "Player:" stands left of the input, white at the role
/// name's size, from the left as a plain field writes, whole, and ending just before the input's frame.
TEST_P(TabletNewestLine, TheWhisperPromptsCaptionStandsFromTheLeftBesideTheInput) {
    choose(ChatChannel::Whisper);
    const auto* prompt = player.all<WebChatSiliaoInputNamePanel>().at(0);
    const TextField* caption = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() == prompt && field->text() == tr(546) + ":") caption = field;  // Player
    }
    ASSERT_TRUE(caption);
    const TextFormat& look = caption->defaultFormat();
    EXPECT_EQ(look.size, 16);
    EXPECT_EQ(look.color, 0xFFFFFFu);
    EXPECT_FALSE(look.bold);
    EXPECT_EQ(look.align, Align::Left);
    EXPECT_FALSE(caption->overflows());
    // The prompt opens last, so its name field is the last input listed. Its frame begins 4 to the
    // left of the text, and the caption must end at most 10 before that frame without touching it.
    const InputField* name = player.all<InputField>().back();
    const double frameLeft = name->x() - 4, captionEnd = caption->x() + caption->textWidth();
    EXPECT_GE(caption->x(), 0);
    EXPECT_LE(captionEnd, frameLeft);
    EXPECT_GE(captionEnd, frameLeft - 10) << "beside the input";
}

TEST(TabletChat, TheWhisperNameIsCutAtEightUnits) {
    Chatter chat("ipad");
    chat.choose(ChatChannel::Whisper);
    InputField* name = chat.player.all<InputField>().back();
    // The cases fit a count of one unit for a Latin letter and two for a Chinese character, where
    // a character that starts below eight is kept whole: four Chinese characters fill the limit,
    // yet seven letters and one Chinese character stay, at nine. The emoji is dropped, so x takes
    // the eighth place.
    const std::pair<std::string, std::string> cases[] = {
        {"abcdefghij", "abcdefgh"}, {"一二三四五", "一二三四"}, {"abcdefg一", "abcdefg一"}, {"abcdefg😀x", "abcdefgx"}};
    for (const auto& [typed, kept] : cases) {
        chat.player.fill(name, typed);
        EXPECT_EQ(name->text(), kept);
    }
}

struct ChatGallery : testing::TestWithParam<TreeAndLanguage>, Chatter {
    ChatGallery() : Chatter(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    // Takes a picture and also fails if any text in that view is clipped, so the gallery checks
    // layout as well.
    void shoot(const std::string& screen) {
        galleryShot(player.shotName("chat-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    }
};

// The order matters: the small view is taken before expand(), and the chamber flag is cleared only
// after the open view. The name is typed but not confirmed, so the last picture still shows the
// prompt.
TEST_P(ChatGallery, Views) {
    hear(WORLD, "Bob", "Hello");
    shoot("small");
    expand();
    say("/Ann hello");
    hear(SHANGHUI, "Bob", "Who is coming to the meeting? It starts at eight, so be early.");
    player.receive(gc::GC_SYSTEM_MESSAGE{"The arena opens soon.", 0, ServerPushMessageType::CHAT_CHANNEL});
    if (GameConfig::isPhone()) openChannelBox();
    shoot("open");
    CommerceModelLocator::edit(ModelWriter()).hasInCommerce = false;
    choose(ChatChannel::Chamber);
    shoot("nochamber");
    choose(ChatChannel::Whisper);
    player.type("Ann");
    shoot("name");
}

INSTANTIATE_TEST_SUITE_P(, ChatGallery, bothTreesAndLanguages);

}  // namespace
