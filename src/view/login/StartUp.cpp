/*
 * Takes the program from the packaged settings through the server list to the interface movie.
 * begin sets off readSettings, which leads to loadServerList; that load ends in takeServerList or
 * failServerList. A good list leads on through the choice of a server, the start report and the
 * version check to loadMovie, whose end emits settled. A failed list emits settled as well, so
 * with retry the signal can come more than once.
 */
#include "view/login/StartUp.h"

#include "bridge/PromotionServices.h"
#include "bridge/device/DeviceInfoManager.h"
#include "bridge/device/TamloGamesKitDeviceInfo.h"
#include "bridge/device/TamloGamesKitHttpService.h"
#include "bridge/login/ShareObjectManager.h"
#include "components/Pick.h"
#include "platform/io/Files.h"
#include "platform/io/HttpRequest.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/PictureBundle.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/events/LoginEvents.h"
#include "view/common/frame/MaskLoading.h"

namespace {

/// What the trees' start-ups do differently.
struct Look {
    bool logsEachStep;  // the tablet tells less
    const char* serverListFailureLog;
    bool checksVersion;  // against the server list's version block
};
const Look phoneLook{
    .logsEachStep = true, .serverListFailureLog = "checkConnectHandler 加载config.xml出错！", .checksVersion = true};
const Look ipadLook{.logsEachStep = false, .serverListFailureLog = "加载config.xml出错", .checksVersion = true};
const Look webLook{.logsEachStep = false, .serverListFailureLog = "加载config.xml出错", .checksVersion = false};
// Four places but three looks: phoneLook fills the first two.
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

void logStep(const std::string& line) {
    if (look().logsEachStep) logDebug(line);
}

/// The server of the last login while it is still listed, or else the list's default.
ServerData firstChoice() {
    // The saved server serves only as a key. What is returned is the entry of the new list with
    // the same address, so its other details are as fresh as the list.
    const auto saved = ShareObjectManager::getServerShareObject();
    for (const ServerData& server : ServerListParser::serverList) {
        if (saved && saved->sameAddress(server)) return server;
    }
    // Needs a default server, so this runs only after parseXML has accepted the list.
    return ServerListParser::defaultServer.value();
}

}  // namespace

void StartUp::begin() {
    Clock::post({this, &StartUp::readSettings});
    registerTables();
}

void StartUp::readSettings() {
    const auto file = Files::package().read("init/constConfig.xml");
    const auto settings = file ? XmlElement::parse(file->text()) : std::nullopt;
    if (!settings) return logDebug("加载constConfig.xml错误！");
    logStep("constXmlLoaderComplete!");
    // Comes before handOutSettings, which passes these values on, and before loadServerList, which
    // takes configurl_prefix from them.
    ServerListParser::parseConstXML(*settings);
    handOutSettings();
    NResponder::dispatch(ApplicationCMD::STARTAPP_EVENT);
    settingsRead.emit();
    loadServerList();
}

void StartUp::loadServerList() {
    const bool packaged = GameConfig::clientVersion == "local";
    // The prefix is joined as it stands, so it must bring its own separator: "conf/" gives
    // "conf/config.xml". A "local" client reads "init/config.xml" from the package.
    const std::string location = (packaged ? "init/" : ServerListParser::constConfig.configurl_prefix) + "config.xml";
    logStep("加载config.xml：" + location);
    if (packaged) {
        const auto file = Files::package().read(location);
        // The packaged list is taken or refused within this call, so the signals that follow are
        // emitted before loadServerList returns.
        return file ? takeServerList(*file) : failServerList();
    }
    // The member holds the request while it runs; a retry puts a new one in its place.
    serverList_ = make<HttpRequest>(location);
    serverList_->completed.connect(this, &StartUp::takeServerList);
    serverList_->failed.connect(this, &StartUp::failServerList);
}

void StartUp::retry() {
    logDebug("chong重试");
    loadServerList();
}

void StartUp::failServerList() {
    // Reached from a missing packaged file, a failed request and a list that cannot be parsed.
    // Listeners hear of the failure before they hear settled.
    logDebug(look().serverListFailureLog);
    serverListFailed.emit();
    settled.emit();
}

void StartUp::takeServerList(const ByteArray& file) {
    GameConfig::gameId = DeviceInfoManager::getAppID();
    logStep("加载config.xml 完成！");
    const auto config = XmlElement::parse(file.text());
    // parseXML sees only a document that could be read. A refusal here ends like a failed
    // download, with no server chosen.
    if (!config || !ServerListParser::parseXML(*config)) return failServerList();

    logStep("解析 listParseComplete！");
    ServerListParser::chooseServer(firstChoice());
    serverChosen.emit();
    logStep("initUI");
    startPromotionServices();
    reportStart();
    // Without checksVersion, parseVersionXML is not even called. A refusal is only announced:
    // channelDue and the movie follow either way.
    if (look().checksVersion && !ServerListParser::parseVersionXML(GameConfig::clientVersion, GameConfig::gameId)) {
        versionRefused.emit();
    }
    channelDue.emit();
    loadMovie();
}

void StartUp::reportStart() {
    // One declaration makes two kinds of variable: game is a copy, domain a reference into
    // defaultServer. The report names the default server's domain, whichever server was chosen.
    const std::string game = DeviceInfoManager::getGameID(), &domain = ServerListParser::defaultServer->domain;
    TamloGamesKitHttpService::getInstance()->reportActivateEvent(game, GameConfig::fDefaultValue, domain,
                                                                 GameConfig::gameId, GameConfig::clientVersion);
    logDebug(fmt::format("游戏启动汇报接口:gameid:{} f:{} domain:{} appid:{} versionid:{}", game,
                         GameConfig::fDefaultValue, domain, GameConfig::gameId, GameConfig::clientVersion));
    logDebug("ANE SDK 的版本号:: " + TamloGamesKitDeviceInfo::getSDKVersion());
}

void StartUp::loadMovie() {
    // Both outcomes end here, and a null movie stands for failure: iosUIMovie then keeps what it
    // held. The mask goes before settled is emitted.
    const auto finish = [this](const Ref<PictureBundle>& movie) {
        if (movie) EmbedResource::iosUIMovie = movie;
        logDebug(movie ? "Loaded the interface movie" : "Could not load " + PathProxy::getGameUIAssertsPath());
        MaskLoading::hide(MaskLoadingType::LOADING_EMBED_SWF);
        movie_ = nullptr;
        settled.emit();
    };
    MaskLoading::show(MaskLoadingType::LOADING_EMBED_SWF);
    movie_ = make<ResourceRequest>(PathProxy::getGameUIAssertsPath(), ResourceRequest::Keep::Nothing);
    logDebug("Loading the interface movie from " + movie_->location());
    movie_->completed.connect(this, [finish](const ByteArray& file) { finish(PictureBundle::parse(file)); });
    movie_->failed.connect(this, [finish] { finish(nullptr); });
}
