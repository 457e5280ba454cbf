/*
 * Plays a person at the client: starts it, logs in by taps and typing, and reads back what it sent
 * and shows. The server is made with the player and prepared through its scripts; launch has to
 * come before logIn, and enterGame does both. The keychain is reached without a player, so it is
 * not tied to one.
 */
#include "support/game/Player.h"

#include "app/Options.h"
#include "app/Wiring.h"
#include "lang/Texts.h"
#include "platform/text/InputField.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "shell/Tree.h"
#include "standin/scripts/LoginScript.h"
#include "support/MemoryKeychain.h"
#include "view/common/frame/FaceManager.h"

Player::Player(std::string platform, Language language) : platform_(std::move(platform)), language_(language) {
    MemoryKeychain::install();
    loginScript().defaultLanguage = language;
}

LoginScript& Player::loginScript() const { return *server_->script<LoginScript>(); }

std::map<std::string, std::string>& Player::keychain() { return MemoryKeychain::install().secrets; }

void Player::launch(const std::function<void(const Folder&)>& alterPackage) {
    Options options{.platform = platform_, .package = Files::storage().root() + "/package"};
    options.size = deviceSize;
    loginScript().layOutPackage(options.package);
    // The changes are made after the package is laid out, which could otherwise overwrite them,
    // and before the client starts.
    if (alterPackage) alterPackage(Folder(options.package));
    options.useFolders();
    launchGame(options);
    wait(200ms);
}

void Player::logIn(const std::string& account, const std::string& password) {
    // The button that opens the account form is tapped only while no input field is shown.
    if (all<InputField>().empty()) tap(named(GameConfig::isPhone() ? "gameLoginButton" : "ipadAcountLoginbtn"));
    const auto fields = all<InputField>();
    // The account field is expected first and the password second; at() throws if the form shows
    // fewer than two.
    fill(fields.at(0), account);
    fill(fields.at(1), password);
    tap(tr(152));  // Enter Game
}

std::vector<Frame> Player::sent() {
    // Settling first lets what is still on its way arrive, so that it is not counted in the next
    // call.
    settle();
    return server_->takeSent();
}

std::vector<int> Player::sentIds() {
    std::vector<int> ids;
    for (const Frame& frame : sent()) ids.push_back(frame.id);
    return ids;
}

Node* Player::named(const std::string& name) const {
    const auto nodes = all<Node>();
    // The search runs from the back, where the topmost nodes are, so of several with one name the
    // uppermost is found.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [&](Node* node) { return node->name() == name; });
    return found == nodes.rend() ? nullptr : *found;
}

void Player::fill(InputField* field, const std::string& text) {
    tap(field);
    field->setSelection(0, field->length());
    // The backspace deletes the selected old text, so the field is cleared even when the new text
    // is empty.
    type("\b" + text);
}

bool Player::inGameWorld() const {
    const IScene* world = GameSceneManager::getGameScene(GameSceneType::GAMEWORLD_SCENE);
    return world && world->onStage();
}

void Player::returnAsAnotherRole() {
    // The id goes up before the connection drops, so that the login that follows already meets the
    // new role.
    server().player.id = Long(server().player.id.value() + 1);
    server().dropConnection();
    wait(Duration(1000));
    logIn();
    const auto home = [] { return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_SubCompanyMap; };
    // Looks up to 50 times with a wait between, and leaves as soon as the city is shown; the test
    // after the loop tells success from running out of turns.
    for (int step = 0; step < 50 && !home(); ++step) wait(Duration(100));
    if (!home()) throw std::runtime_error("The second role's city was not shown");
}

std::string Player::shotName(const std::string& screen) const {
    return fmt::format("{}-{}-{}", screen, platform_, language_ == Language::English ? "en" : "cn");
}

Player enterGame(const std::string& platform, Language language) {
    Player player(platform, language);
    player.launch();
    player.logIn();
    if (!player.inGameWorld()) throw std::runtime_error("The login did not reach the game world");
    player.sent();
    return player;
}

std::vector<std::string> Player::textsOverlappedByEffects(const Sprite* screen) const {
    std::vector<std::string> found;
    std::vector<Rect> effects;
    for (const Effect* effect : all<Effect>()) {
        if (screen->contains(effect)) effects.push_back(effect->stageBounds());
    }
    for (const TextField* field : all<TextField>()) {
        if (!screen->contains(field) || field->length() == 0) continue;
        // Measures the letters and not the field's box, so an effect over the empty part of a wide
        // field does not count. The matrix brings them to the stage, where the effects' bounds
        // are.
        const Rect glyphs = field->worldMatrix().mapRect(field->rangeBounds(0, field->length()));
        if (std::ranges::any_of(effects, [&](const Rect& effect) { return effect.intersects(glyphs); }))
            found.push_back(field->text());
    }
    return found;
}
