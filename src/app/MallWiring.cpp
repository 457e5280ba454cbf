#include "app/Feature.h"
#include "components/Button.h"
#include "handler/MysteryshopHandler.h"
#include "handler/PrizeHandler.h"
#include "handler/ShopHandler.h"
#include "handler/SigninHandler.h"
#include "model/MallModel.h"
#include "model/ModelWriter.h"
#include "net/message/c2s/MysteryshopCGMessage.h"
#include "net/message/c2s/SigninCGMessage.h"
#include "shell/NResponder.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "view/mall/ContinuePrizePanel.h"
#include "view/mall/MallPanel.h"
#include "view/mall/MysticalShopFace.h"
#include "view/mall/OnlinePresent.h"
#include "view/mall/QiandaoPresent.h"
#include "view/mall/ShopPanel.h"
#include "view/mall/SignInPanel.h"
#include "view/mall/WebMysticalShopPanel.h"

// The mall with its VIP page and packs, the store, the mystery shop, the sign-in, the login packs and the HUD's
// present buttons.

namespace {

void addScreens(const ScreenRows& add) {
    using enum PanelType;
    add.panel<MallPanel, WebMallPanel>(PANEL_CHARGE);
    add.panel<ShopPanel, WebShopPanel>(PANEL_SHOP_INFO);
    add.pair<MysticalShopFace, WebMysticalShopPanel>(FaceType::FACE_MYSTICAL_SHOP, PANEL_MYSTICAL_SHOP);
    add.panel<SignInPanel, WebSignInPanel>(PANEL_SIGN_IN);
    add.panel<ContinuePrizePanel, WebContinuePrizePanel>(PANEL_CONTINUE_PRIZE);
}

void addAnchors() {
    anchor<ShopPanel>("ShopPanel").member("secondItem", &ShopPanel::secondItem).member("buyBtn", &ShopPanel::buyBtn);
    anchor<WebShopPanel>("WebShopPanel")
        .member("secondItem", &WebShopPanel::secondItem)
        .member("buyBtn", &WebShopPanel::buyBtn);
    anchor<SignInPanel>("SignInPanel").member("firstItemSignBtn", &SignInPanel::firstItemSignBtn);
    anchor<WebSignInPanel>("WebSignInPanel").member("firstItemSignBtn", &WebSignInPanel::firstItemSignBtn);
    anchor<ContinuePrizePanel>("ContinuePrizePanel").member("firstItemBtn", &ContinuePrizePanel::firstItemBtn);
    anchor<WebContinuePrizePanel>("WebContinuePrizePanel").member("firstItemBtn", &WebContinuePrizePanel::firstItemBtn);
}

void addMessages(const MessageRows& add) {
    add.family<PrizeGCMessage, PrizeHandler>();
    add.family<ShopGCMessage, ShopHandler>();
    add.family<MysteryshopGCMessage, MysteryshopHandler>();
    add.family<SigninGCMessage, SigninHandler>();
}

/// The count of packs belongs to the role: another one starts without it until its server counts.
void forgetPackCount(bool anotherRole) {
    if (!anotherRole) return;
    MallModel::edit(ModelWriter())->packCount = 0;
    NResponder::dispatch(ApplicationCMD::CAN_GET_PRIZE_NUM_POP, 0);
}

void connectMall() {
    IPrizeButton::makers[Prize::Online] = {forever, &made<IPrizeButton, OnlinePresent, WebOnlinePresent>};
    IPrizeButton::makers[Prize::LoginPack] = {forever, &made<IPrizeButton, QiandaoPresent, WebQiandaoPresent>};
}

}  // namespace

/// A text's link 22 shows its VIP page; the money bar's recharge button shows the tab that it names; the prize list's
/// answer shows it as it is and hands it the prizes.
void MallDoor::open(Way tab, const Opening& opening) {
    enter(opening, [tab](const Doorway& way) {
        const auto mall = way.showPanel<IMallPanel>(PanelType::PANEL_CHARGE);
        if (!mall) return;
        if (tab == Way::Vip) return mall->showVipPanel();
        if (tab != Way::AsItIs) mall->setCurrentTapIndex(int(tab));
    });
}

namespace {

/// The shop: the HUD's shop button and the shop's answer, which hands it its goods, show it as it is.
void openShop(const Doorway& way, const Opening&) { way.showPanel(PanelType::PANEL_SHOP_INFO); }

constexpr Door doors[] = {
    Doors::named<MallDoor>(),
    {.key = PanelType::PANEL_SHOP_INFO, .open = &openShop},
};

constexpr LinkManager::Row links[] = {
    {.code = 22, .follow = [](const LinkManager::Arguments&) { MallDoor::open(MallDoor::Way::Vip); }},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::MYSTICAL_SHOP,
     .index = 50,
     .phoneSkin = "ipadMainsceneMysticalShop",
     .tabletSkin = "webMainSceneMysticalShop",
     .open = &Doors::request<&MysteryshopCGMessage::CG_ENTER_MYSTERY_SHOP>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::SIGN_IN_EACHDAY,
     .index = 53,
     .phoneSkin = "ipadMainsceneSignIn",
     .tabletSkin = "webMainSceneSignIn",
     .open = &Doors::request<&SigninCGMessage::CG_SIGNIN_PANNEL>},
};

const Feature mall{"mall",
                   {
                       .screens = &addScreens,
                       .doors = doors,
                       .functions = functions,
                       .anchors = &addAnchors,
                       .messages = &addMessages,
                       .links = links,
                       .prepare = &connectMall,
                       .forgetRole = &forgetPackCount,
                   }};

}  // namespace
