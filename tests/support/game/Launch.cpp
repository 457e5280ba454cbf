#include "support/game/Launch.h"

#include "app/Options.h"
#include "app/Wiring.h"
#include "standin/scripts/LoginScript.h"
#include "support/ScreenProbe.h"

Ref<brevo_as_android> launchWithoutLogin(StandInServer& server, const std::string& platform) {
    Options options{.platform = platform, .package = Files::storage().root() + "/package"};
    server.script<LoginScript>()->layOutPackage(options.package);
    server.http.serve("/config/", LoopbackHttpServer::notFound());
    server.silenceAll();
    options.useFolders();
    return launchGame(options);
}

Sprite& worldLayer(WorldLayer layer) {
    Sprite* found = layer == WorldLayer::Faces ? ScreenProbe::facesLayer() : ScreenProbe::windowsLayer();
    if (!found) throw std::runtime_error("no layers in the frame yet");
    return *found;
}
