#include <cxxabi.h>

#include <memory>
#include <typeinfo>

#include "net/message/c2s/SettingsCGMessage.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"

namespace {

using testing::IsEmpty;

/// The class of a screen, as the gallery names its shot: "QuestMainPanel".
std::string className(const Object& screen) {
    const char* mangled = typeid(screen).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? name.get() : mangled;
}

/// How a player opens the screens that fill only from a request; the others open by their key.
const std::map<PanelType, void (*)()>& routes() {
    using enum PanelType;
    static const std::map<PanelType, void (*)()> routes{
        {PANEL_SYSTEM_SET, &SettingsCGMessage::CG_SETTINGS_OPEN_PANEL},
        {PANEL_MAIN_QUEST, &LinkManager::linkToQuestPanel},
        {PANEL_COMPANY, &LinkManager::linkToCompanyPanel},
        {PANEL_SUBCOMPANY, [] { LinkManager::linkToSubcompanyInfo(0); }},
        {PANEL_EMPLOYEE, &LinkManager::linkToEmployeeListTab},
        {PANEL_SECRETARY, &LinkManager::linkToSecretaryListTab},
        {PANEL_BAG_EQUIP_UPGRADE, &LinkManager::linkToBagTab},
    };
    return routes;
}

/// Every face, panel and prompt that a tree registers is opened by its key over the home screen, with what the
/// stand-in server answers to the requests that opening sends, and shot; those that fill only from a request are opened
/// as a player opens them. A key that is registered and shows nothing fails, so a new screen cannot stay out of the
/// gallery.
class ScreenGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());

    void shoot(const Node* screen) {
        player.wait(600ms);
        EXPECT_TRUE(screen->shown()) << className(*screen) << " opened by its key shows nothing";
        galleryShot(player.shotName("screens-" + className(*screen)));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << className(*screen);
    }
};
INSTANTIATE_TEST_SUITE_P(, ScreenGallery, bothTreesAndLanguages);

TEST_P(ScreenGallery, EveryFace) {
    FaceManager* faces = FaceManager::getInstance();
    const FaceType home = faces->currentShowFaceType();
    for (const FaceType key : faces->registeredFaces()) {
        if (key == home) continue;
        faces->showFace(key, true, true);
        player.wait(600ms);
        shoot(faces->getFaceByType(key).get());
        faces->showFace(home, false, true);
        player.wait(300ms);
    }
    shoot(faces->getFaceByType(home).get());
}

TEST_P(ScreenGallery, EveryPanel) {
    PanelManager* panels = PanelManager::getInstance();
    for (const PanelType key : panels->registeredPanels()) {
        const auto route = routes().find(key);
        route != routes().end() ? route->second() : void(panels->showPanel(key));
        player.wait(600ms);
        const auto panel = panels->getPanelByType(key);
        ASSERT_TRUE(panel) << int(key);
        shoot(panel.get());
        panels->closeCurrentPanel();
        player.wait(300ms);
    }
}

TEST_P(ScreenGallery, EveryPrompt) {
    PanelManager* panels = PanelManager::getInstance();
    for (const PanelType key : panels->registeredPrompts()) {
        panels->showPromptPanel(key);
        const auto prompt = panels->getPromptPanelByType(key);
        ASSERT_TRUE(prompt) << int(key);
        shoot(prompt.get());
        panels->closePromptPanel();
        player.wait(300ms);
    }
}

}  // namespace
