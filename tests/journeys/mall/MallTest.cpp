#include "components/Button.h"
#include "components/InputText.h"
#include "components/PageNav.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "net/message/c2s/SigninCGMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/MysteryshopGCMessage.h"
#include "net/message/s2c/PrizeGCMessage.h"
#include "net/message/s2c/ShopGCMessage.h"
#include "net/message/s2c/SigninGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"
#include "view/mall/ContinuePrizeDayRow.h"
#include "view/mall/MallPanel.h"
#include "view/mall/MysteryGoodsRow.h"
#include "view/mall/MysteryShopView.h"
#include "view/mall/OnlinePresent.h"
#include "view/mall/PresentBag.h"
#include "view/mall/PresentItem.h"
#include "view/mall/QiandaoPresent.h"
#include "view/mall/ShopItem.h"
#include "view/mall/ShopPanel.h"
#include "view/mall/SignInDayRow.h"
#include "view/mall/SignInPanel.h"
#include "view/mall/VipPanel.h"

namespace {

using testing::IsEmpty;

void openStore(Player& player) {
    player.tap(player.named("shop"));
    player.wait(500ms);
}

void openMall(Player& player) {
    player.tap(player.named("vip"));
    player.wait(500ms);
}

class MallGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, MallGallery, bothTreesAndLanguages);

TEST_P(MallGallery, Screens) {
    Player player = std::apply(enterGame, GetParam());
    const auto shot = [&](const std::string& name) {
        player.wait(600ms);
        galleryShot(player.shotName("mall-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    };
    shot("hud");
    openStore(player);
    shot("store");
    player.tap(player.all<ShopItem>().at(3));
    shot("store-fourth");
    PanelManager::getInstance()->closeCurrentPanel();
    openMall(player);
    shot("packs");
    player.tap(GameConfig::isPhone() ? std::string("VIP") : tr(13));  // VIP Intro
    shot("vip");
    PanelManager::getInstance()->closeCurrentPanel();
    MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP();
    shot("mystery");
    FaceManager::getInstance()->showFace(FaceType::FACE_SubCompanyMap, false, true);
    PanelManager::getInstance()->closeCurrentPanel();
    SigninCGMessage::CG_SIGNIN_PANNEL();
    shot("sign-in");
    PanelManager::getInstance()->closeCurrentPanel();
    PrizeCGMessage::CG_CONLOGIN_PRIZE_LIST();
    shot("login-packs");
}

}  // namespace
