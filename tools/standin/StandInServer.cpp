#include "standin/StandInServer.h"

#include <memory>

#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "shell/GameConfig.h"
#include "shell/constants/RoleProperties.h"
#include "standin/Script.h"

namespace {

constexpr const char* resourceRoute = "/resources/";
constexpr s16 playerObjectType = 1;

// The numbers whose changes the client hears of. `set` on a number missing here, such as
// `profession`, stores the value and pushes nothing.
constexpr std::pair<SamplePlayer::Number, int> propertyKeys[] = {
    {&SamplePlayer::photo, RoleProperties::PHOTO},
    {&SamplePlayer::level, RoleProperties::LEVEL},
    {&SamplePlayer::vipLevel, RoleProperties::VIP_LEVEL},
    {&SamplePlayer::gold, RoleProperties::GOLD},
    {&SamplePlayer::diamonds, RoleProperties::BOND},
    {&SamplePlayer::honor, RoleProperties::HONOR},
    {&SamplePlayer::exp, RoleProperties::EXP},
    {&SamplePlayer::power, RoleProperties::POWER},
    {&SamplePlayer::soulPieces, RoleProperties::SUIPIAN},
    {&SamplePlayer::stones, RoleProperties::STONE},
    {&SamplePlayer::firstStrike, RoleProperties::XIAN_GONG},
    {&SamplePlayer::score, RoleProperties::SCORE},
};

/// "1.2.0/android/resource/a.png" gives "a.png": one copy of the art serves every version and platform.
std::string artPath(const std::string& path) {
    constexpr std::string_view root = "resource/";  // also ends "web_resource/"
    const std::size_t found = path.find(root);
    return found == path.npos ? path : path.substr(found + root.size());
}

}  // namespace

// Index 0 is the English port and 1 the Chinese one, in the order of the enum. A first port of
// 27410 asks for 27410 and 27411; each falls back to a free port on its own, so the two need not
// be neighbours.
StandInServer::StandInServer(int firstGamePort)
    : listeners_{LoopbackServer(firstGamePort), LoopbackServer(firstGamePort == 0 ? 0 : firstGamePort + 1)} {
    for (const Language language : {Language::English, Language::Chinese}) {
        listeners_[std::size_t(language)].accepted.connect(
            this, [this, language](TcpSocket* socket) { accept(socket, language); });
    }
    http.route(resourceRoute, {this, &StandInServer::readResource});
    on(MessageType::CG_ENTER_SCENE, {this, &StandInServer::enter});
    // A script is added only after it has been made, so while it is constructed `script` finds
    // just those registered before it.
    for (const Script::Kind kind : Script::kinds()) scripts_.push_back(kind(*this));
}

StandInServer::~StandInServer() { dropConnection(); }

int StandInServer::gamePort(Language language) const { return listeners_[std::size_t(language)].port(); }

std::string StandInServer::text(std::string english, std::string chinese) const {
    return language_ == Language::English ? std::move(english) : std::move(chinese);
}

// The answers to one id run in the order in which they were added.
void StandInServer::on(int id, Answer answer) { answers_[id].push_back(std::move(answer)); }

// The id keeps an empty list, so its requests still count as known and `unanswered` is not
// emitted. `silenceAll` removes the ids themselves, after which each request is reported.
void StandInServer::silence(int id) { answers_[id].clear(); }

void StandInServer::onEnter(Arrival when, Callback<> step) { enterSteps_.emplace(when, std::move(step)); }

void StandInServer::push(int id, const ByteArray& body) { pushBytes(Frame::encode(id, body).bytes()); }

void StandInServer::pushBytes(std::span<const u8> bytes) {
    if (client_) client_->write(bytes);
}

bool StandInServer::hasClient() const { return client_ && client_->connected(); }

void StandInServer::dropConnection() {
    if (client_) client_->close();
    // Half a frame left by the old client would otherwise be joined to the first bytes of the
    // next.
    incoming_.clear();
}

std::vector<Frame> StandInServer::takeSent() { return std::exchange(sent_, {}); }

void StandInServer::set(SamplePlayer::Number number, s32 value) {
    player.*number = value;
    for (const auto& [property, key] : propertyKeys) {
        if (property == number) push(gc::GC_PROPERTY_CHANGED_NUMBER{{playerObjectType, player.id}, {{key, value}}});
    }
}

void StandInServer::setConstant(int key, std::string value) {
    constants_[key] = std::move(value);
    gc::GC_CONSTANTS_LIST list;
    for (const auto& [each, text] : constants_) list.constants.push_back({each, text});
    push(list);
}

// The floor hides a shortfall: with 5 diamonds, an amount of -8 gives 0. A caller that must refuse
// compares first, as `BagScript::pay` does.
void StandInServer::add(SamplePlayer::Number number, s32 amount) { set(number, std::max(0, player.*number + amount)); }

std::string StandInServer::resourceUrl() const { return http.url(resourceRoute); }

void StandInServer::accept(TcpSocket* socket, Language language) {
    dropConnection();
    client_ = socket;
    ++connections_;
    language_ = language;
    socket->received.connect(this, &StandInServer::receive);
}

void StandInServer::receive(std::span<const u8> bytes) {
    incoming_.append(bytes);
    for (Frame frame; incoming_.next(frame);) {
        // Recorded before it is answered, so `takeSent` also returns frames that no script knows
        // and those whose answer is still waiting.
        sent_.push_back(frame);
        if (gameRoundTrip_ <= 0) {
            answer(frame);
            continue;
        }
        // Shared, since a timer's callback is copied on its way in.
        Clock::setTimeout(gameRoundTrip_,
                          {this, [this, frame = std::make_shared<const Frame>(frame), connection = connections_] {
                               // `hasClient` alone is not enough: a frame that came on connection
                               // 3 must not be answered to connection 4, which may be open by now.
                               if (connection == connections_ && hasClient()) answer(*frame);
                           }});
    }
}

void StandInServer::answer(const Frame& frame) {
    const auto entry = answers_.find(frame.id);
    if (entry == answers_.end()) return unanswered.emit(frame.id);
    // A copy, because an answer may replace itself.
    for (const Answer& one : std::vector(entry->second)) {
        Request request(frame);
        Loop::run([&] { one(request); });
    }
}

void StandInServer::enter() {
    // The multimap is sorted by `Arrival` and keeps equal keys in the order of insertion, so the
    // steps of all scripts run stage by stage, whichever script was made first.
    for (const auto& [when, step] : enterSteps_) step();
}

void StandInServer::answerResourcesAfter(double milliseconds) {
    alterResource = {this, [milliseconds](const std::string&, LoopbackHttpServer::Response& answer) {
                         answer.clockDelay = milliseconds;
                     }};
}

LoopbackHttpServer::Response StandInServer::readResource(const LoopbackHttpServer::Request& request) const {
    const std::string path = request.path.substr(std::strlen(resourceRoute));
    // Paths of the web folders try the tablet art first: "1.0/web_resource/a.png" reads
    // "tablet/a.png" if that exists and "a.png" otherwise.
    const bool tablet = path.find("web_resource/") != path.npos || path.find("web/resource/") != path.npos;
    const auto file = resources.read(tablet && resources.exists("tablet/" + artPath(path)) ? "tablet/" + artPath(path)
                                                                                           : artPath(path));
    auto response = file ? LoopbackHttpServer::Response{std::string(file->text())} : LoopbackHttpServer::notFound();
    // Runs for the not-found response too, so a missing file can be delayed or replaced like a
    // present one.
    alterResource(path, response);
    return response;
}
