/*
 * Starts the application against a StandInServer and puts a scene of two bare sprites in place of
 * the real one, the first for faces and the second for windows. The constructor does all the
 * setting up, and its order counts: the scene is registered before it is made current, and
 * Layers::show then hands both sprites to ScreenProbe. A fixture derives from the bench and works
 * through faces, panels and the two layers.
 */
#pragma once

#include "app/Feature.h"
#include "lang/LocalManager.h"
#include "net/MessageManager.h"
#include "resource/loading/ResourceRequest.h"
#include "shell/GameConfig.h"
#include "shell/GameSceneManager.h"
#include "standin/StandInServer.h"
#include "support/Frames.h"
#include "support/Rig.h"
#include "support/ScreenProbe.h"
#include "support/game/Launch.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"

/// The real application, connected to the stand-in server, with empty face and panel layers in place of a scene.
class FrameBench : public Driver {
public:
    explicit FrameBench(const std::string& platform, const std::string& language = "EN") {
        application = launchWithoutLogin(server, platform);
        waitFrames(1);
        GameSceneManager::registerScene<Layers>(GameSceneType::GAMEWORLD_SCENE);
        GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
        application->info->removeChildren();
        Feature::registerPanels();
        LocalManager::chooseLanguage(language);
        ResourceRequest::resourcePrefix = server.resourceUrl();
        // The listeners for a login go before the connection is made, so that connecting sets none
        // off.
        MessageManager::getInstance()->loginWanted.disconnectAll();
        MessageManager::getInstance()->connect("127.0.0.1", server.gamePort());
        wait(100ms);
    }

    std::vector<Frame> sent() {
        wait(0ms);
        return server.takeSent();
    }

    // Declared before application and so destroyed after it: the reference to the application is
    // let go while its server still exists.
    StandInServer server;
    Ref<brevo_as_android> application;
    FaceManager* const faces = FaceManager::getInstance();
    PanelManager* const panels = PanelManager::getInstance();
    /// The layers that the frame stages the faces and the windows on.
    static inline Weak<Sprite> faceLayer, panelLayer;

private:
    struct Layers : IScene {
        Layers() {
            graphics().beginFill(0x8FB8A0).drawRect(0, 0, 4096, 4096);
            faceLayer = add(make<Sprite>());
            panelLayer = add(make<Sprite>());
        }
        void show() override { ScreenProbe::setLayers(faceLayer.lock(), panelLayer.lock()); }
        void hide() override {}
    };
};
