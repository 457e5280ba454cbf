/*
 * Supplies the stage and the shared parts for scenes that deal with roles, and the steps that
 * enter the game. openCanvas must come first, because it makes the canvas that texts, name plates
 * and the start button are added to; closeCanvas drops it again. With a Sheet the backdrop and the
 * canvas are scaled separately and a panel is drawn, and without one both stay unscaled.
 */
#include "view/login/RoleScene.h"

#include "bridge/login/LoginManager.h"
#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/events/LoginEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/login/LoginModule.h"
#include "view/login/LoginPage.h"

namespace {

constexpr Rect phoneTitle{40, 28, 560, 64};
constexpr int phoneTitleSize = 42, tabletTitleSize = 32, startLabelSize = 36;
constexpr double plateMargin = 16, lineSpacing = 1.5;

struct Look {
    const char* startSkin;
    bool startIsLabelled;  // or its picture says it
};
constexpr Look phoneLook{.startSkin = "createRole_startBtn", .startIsLabelled = false};
constexpr Look tabletLook{.startSkin = "webCreateRoleStartBtn", .startIsLabelled = true};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// Rounds down to whole units: a node 101 wide centred on 320 goes to 269, not 269.5.
void centerOn(Node* node, Point middle) {
    node->setPosition(std::floor(middle.x - node->width() / 2), std::floor(middle.y - node->height() / 2));
}

}  // namespace

void enterGameAs(Long roleId) {
    LoginManager::enterRole(roleId);
    MaskLoading::hide(MaskLoadingType::CREATE_ROLE_LOGIN_PROGRESS);
    leaveHome();
}

void leaveHome() { FaceManager::getInstance()->disposeFace(FaceType::FACE_SubCompanyMap); }

/// The password field of the account form would float on over this scene.
void RoleScene::show() { LoginModuleBase::hideStageText(); }

// Starts from an empty scene, so it can be called again to replace what is there. The backdrop is
// added before the canvas and therefore lies under it. A null sheet selects the fixed phone title
// and ends early.
void RoleScene::openCanvas(const char* background, const std::string& title, const Sheet* sheet) {
    removeChildren();
    backdrop = addPicture(this, background);
    canvas = add(make<Sprite>());
    if (!sheet) {
        addText(title, phoneTitle, phoneTitleSize);
        return;
    }
    // The backdrop is fitted to cover, by its own size, while the canvas is fitted by the sheet's
    // canvas and room, so the two scales can differ.
    const LoginFit behind = LoginPage::covering({backdrop->width(), backdrop->height()});
    backdrop->setScale(behind.scale);
    backdrop->setPosition(behind.origin);
    const LoginFit front = LoginPage::fit(sheet->canvas, sheet->room);
    canvas->setScale(front.scale);
    canvas->setPosition(front.origin);
    addFrame(canvas.get(), "rolePanel", sheet->panel)->setName("panel");
    addText(title, sheet->title, tabletTitleSize);
}

// The pictures leave the scene before their resources are disposed of. The list names the start
// button skins of both devices, whichever was used; a new skin for these scenes belongs here too.
void RoleScene::closeCanvas() {
    removeChildren();
    backdrop = nullptr;
    canvas = nullptr;
    for (const char* key : {"createRoleSceneBg", "createRoleShaizi", "createRoleNameBg", "createRole_startBtn",
                            "webCreateRoleStartBtn", "rolePanel"}) {
        EmbedResource::disposeResource(key);
    }
}

Ref<TextField> RoleScene::addText(const std::string& text, const Rect& box, int size, Align align) {
    return addLabel(canvas, text, box, {.size = size, .color = ink, .align = align, .outline = outline});
}

// The plate is centred first because the text box is derived from its x. A size of 20 gives a box
// 30 high, from 15 above the middle to 15 below, and 16 in from either side of the plate.
Ref<TextField> RoleScene::addNamePlate(Point middle, int size) {
    const auto plate = addPicture(canvas.get(), "createRoleNameBg");
    centerOn(plate, middle);
    const double height = size * lineSpacing;
    return addText("", {plate->x() + plateMargin, middle.y - height / 2, plate->width() - 2 * plateMargin, height},
                   size);
}

// The stand starts at the area's left edge, and the callback handed to the image centres it by the
// width it has by then. Only x is corrected; the top stays at the area's top.
Ref<GameImage> RoleScene::addSecretary(Sprite* parent, const Rect& area, Size size) {
    Sprite* stand = parent->add(make<Sprite>(), area.topLeft());
    stand->setTouchable(false);
    const Callback<> center(stand, [stand, area] { stand->setX(area.center().x - stand->width() / 2); });
    const auto body = stand->add(make<GameImage>(GameImageType::SECRETARY_BODY, true, center));
    body->setSize(size.width, size.height);
    return body;
}

// The tablet's skin has no wording of its own and gets a translated label, while the phone's
// picture already says it and the label stays empty. Centring needs the finished button's size, so
// it comes last.
Ref<Button> RoleScene::addStartButton(Point middle, Callback<> start) {
    const auto button = canvas->add(Button::create(look().startIsLabelled ? tr(164) : "",  // Start
                                                   {this, [start] { start(); }},
                                                   {.skin = look().startSkin, .size = startLabelSize, .color = ink}));
    button->setName("start");
    centerOn(button, middle);
    return button;
}
