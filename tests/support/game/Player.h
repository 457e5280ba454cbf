#pragma once

#include "standin/StandInServer.h"
#include "support/Frames.h"
#include "support/Rig.h"

class InputField;
class LoginScript;

/// Someone at the real application, which talks to a stand-in server in the same process.
///
///     TEST_P(Company, CollectingSendsOneRequest) {
///         Player player = enterGame(GetParam());
///         player.server().push(gc::GC_SHOW_GIFT_NUM{3});
///         player.tap("Collect");
///         EXPECT_EQ(player.sent(), frames({{1808, "00000002 00000000"}}));
///     }
///     INSTANTIATE_TEST_SUITE_P(, Company, bothTrees);
///
/// A test that prepares the server first goes step by step: `Player player(platform);`, then `launch` and `logIn`.
class Player : public Driver {
public:
    /// Starts the server, whose default entry is the one of the language.
    explicit Player(std::string platform = "android", Language language = Language::English);

    /// Starts the application, and waits for the first page of the login scene. The package may be altered first.
    void launch(const std::function<void(const Folder&)>& alterPackage = {});
    /// From that page through the account form, and waits for the server's answers.
    void logIn(const std::string& account = "player", const std::string& password = "open-sesame");

    StandInServer& server() const { return *server_; }
    LoginScript& loginScript() const;
    /// What the client has sent since the last call.
    std::vector<Frame> sent();
    std::vector<int> sentIds();
    /// Pushes a message, and lets the client handle it.
    template <class Message>
    void receive(const Message& message) {
        server().push(message);
        waitFrames(1);
    }

    /// The topmost visible node of that `Node::name`, for what has no text to be tapped by; null when there is none.
    Node* named(const std::string& name) const;
    /// Taps the field and types in place of what it holds.
    void fill(InputField* field, const std::string& text);
    bool inGameWorld() const;
    /// Loses the connection and logs in again as the account's next role, and waits until its city is shown.
    void returnAsAnotherRole();
    /// The visible texts of a screen that one of its effects overlaps, in front or behind: sparks behind a text make it
    /// as hard to read as sparks on it.
    std::vector<std::string> textsOverlappedByEffects(const Sprite* screen) const;
    /// A name for a gallery shot: "bag" gives "bag-android-en".
    std::string shotName(const std::string& screen) const;

    std::optional<Size> deviceSize;  // to be set before `launch`; the platform's usual size without it

    /// The device's keychain.
    static std::map<std::string, std::string>& keychain();

private:
    std::string platform_;
    Language language_;
    Ref<StandInServer> server_ = make<StandInServer>();
};

/// A player who has logged in by real touches and sees the game world. What was sent on the way is forgotten.
Player enterGame(const std::string& platform = "android", Language language = Language::English);

// The parameters of a suite: a `std::string`, and a `TreeAndLanguage` for the gallery.
inline const auto bothTrees = testing::Values<std::string>("android", "ipad");
/// The two trees on each of their devices: the phone's on Android and iPhone, the tablet's on iPad and the web.
inline const auto everyTree = testing::Values<std::string>("android", "ipad", "iphone", "web");
using TreeAndLanguage = std::tuple<std::string, Language>;
inline const auto bothTreesAndLanguages =
    testing::Combine(bothTrees, testing::Values(Language::English, Language::Chinese));
