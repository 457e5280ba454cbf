#pragma once

#include <array>
#include <map>

#include "loopback/LoopbackHttpServer.h"
#include "net/MessageType.h"
#include "platform/io/Files.h"
#include "standin/Request.h"
#include "standin/SamplePlayer.h"

class Script;

enum class Language { English, Chinese };

/// The order of the pushes that answer `CG_ENTER_SCENE`.
enum class Arrival {
    Player,    // the player's own record
    Holdings,  // company, bags, secretaries and whatever else the models hold from the start
    Scene,     // `GC_ENTER_SCENE`, on which the client shows the game world
    Notices,   // what needs the game world on the screen
};

/// A scripted peer for tests and for a first run, on free ports of 127.0.0.1. It has no game rules and no storage, and
/// serves one client: a new connection takes the place of the old.
class StandInServer final : public Object {
public:
    using Answer = Callback<void(Request&)>;

    /// The game ports are that port and the next, as far as they are free; by default any.
    explicit StandInServer(int firstGamePort = 0);
    ~StandInServer() override;

    /// The port that the client connects to decides the language of the sample texts.
    int gamePort(Language language = Language::English) const;
    Language language() const { return language_; }
    std::string text(std::string english, std::string chinese) const;

    /// Adds an answer. Features may share an id: all its answers run, and each reads the request from its start.
    void on(int id, Answer answer);
    void on(int id, auto answer) { on(id, Answer(this, std::move(answer))); }
    /// Takes the place of all the answers that the id has.
    void replace(int id, auto answer) {
        silence(id);
        on(id, std::move(answer));
    }
    void silence(int id);
    void silenceAll() { answers_.clear(); }
    /// Adds a step to the answer to `CG_ENTER_SCENE`.
    void onEnter(Arrival when, Callback<> step);
    void onEnter(Arrival when, auto step) { onEnter(when, Callback<>(this, std::move(step))); }

    /// Sends a struct of `gc`. Like the other pushes, it does nothing without a client.
    template <class Message>
    void push(const Message& message) {
        push(idOf(message), encodeBody(message));
    }
    void push(int id, const ByteArray& body);
    /// Sends the bytes as they are, without a frame.
    void pushBytes(std::span<const u8> bytes);

    bool hasClient() const;
    void dropConnection();
    /// What the client has sent since the last call.
    std::vector<Frame> takeSent();

    /// Sets a constant of the game rules and pushes the whole list, which the client takes in place of the last.
    void setConstant(int key, std::string value);
    /// Sets a number of the player and pushes its new value.
    void set(SamplePlayer::Number number, s32 value);
    /// The same for a gain, or for a cost when the amount is negative; a number never falls below 0.
    void add(SamplePlayer::Number number, s32 amount);

    /// For a script whose class stands in a header, so that tests and other scripts can reach its state.
    template <class T>
    Ref<T> script() const {
        for (const auto& one : scripts_) {
            if (auto found = cast<T>(one)) return found;
        }
        return nullptr;
    }

    /// The address that a client takes as its resource prefix.
    std::string resourceUrl() const;

    SamplePlayer player;
    /// Scripts add the routes of config.xml and of the account service here.
    LoopbackHttpServer http;
    /// What `resourceUrl` serves; docs/art.md tells its layout.
    Folder resources{Platform::programFolder() + "/resources"};
    /// Changes each answer of `resourceUrl`, as a slow or broken resource server would; the path is the one asked for.
    Callback<void(const std::string& path, LoopbackHttpServer::Response&)> alterResource;
    /// From here on each answer of `resourceUrl` comes so many milliseconds of the game's clock after it was asked
    /// for, as over a network with that round trip (in place of any `alterResource`).
    void answerResourcesAfter(double milliseconds);
    /// From here on the answers to what the client sends on the game's connection come so many milliseconds of the
    /// game's clock later, in the order asked; those for a connection that has since closed are dropped.
    void answerGameAfter(double milliseconds) { gameRoundTrip_ = milliseconds; }
    Signal<int> unanswered;

private:
    void accept(TcpSocket* socket, Language language);
    void receive(std::span<const u8> bytes);
    void answer(const Frame& frame);
    void enter();
    LoopbackHttpServer::Response readResource(const LoopbackHttpServer::Request& request) const;

    std::array<LoopbackServer, 2> listeners_;  // by language
    Ref<TcpSocket> client_;
    Language language_ = Language::English;
    int connections_ = 0;  // counts the clients accepted, so that a late answer knows its own
    double gameRoundTrip_ = 0;
    FrameCutter incoming_;
    std::vector<Frame> sent_;
    std::map<int, std::vector<Answer>> answers_;
    std::multimap<Arrival, Callback<>> enterSteps_;
    std::vector<Ref<Script>> scripts_;
    std::map<int, std::string> constants_;
};
