/*
 * Runs the creation of a role: a name is typed or rolled with the dice, a secretary is picked by
 * paging through a carousel, and start checks the name and sends both to the server. The base
 * class builds the scene from a Look and holds the choice as an index into its own list of
 * templates; the phone class adds the fitting to the screen and the focus of the name field.
 * Random names and the end of the login arrive as events through the responder. A successful login
 * runs dispose, which closes the scene and registers its class anew.
 */
#include "view/login/CreateRoleScene.h"

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "net/message/data/SecretaryData.h"
#include "platform/Utf.h"
#include "platform/text/InputField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "shell/events/LoginEvents.h"
#include "utils/Joins.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"

struct CreateRoleSceneBase::Look {
    const char *background, *dice, *labelEnd;
    int hintTextId;
    int textSize, hintSize;
    Rect nameLabel, nameFrame, hint, chooseLabel;
    Point diceAt;
    Rect pages;
    Size body;  // 0 is the picture's own
    ScrollView::Style arrowStyle;
    Point leftArrow, rightArrow;
    Point plateMiddle, startMiddle;
    const Sheet* sheet;  // none on the phone

    static const Sheet tabletSheet;
    static const Look phone, tablet;
};

const RoleScene::Sheet CreateRoleSceneBase::Look::tabletSheet{
    .canvas = tabletCanvas, .room = {520, 760}, .title = {262, 14, 500, 48}, .panel = {256, 9, 512, 161}};

const CreateRoleSceneBase::Look CreateRoleSceneBase::Look::phone{.background = "createRoleSceneBg",
                                                                 .dice = "createRoleShaizi",
                                                                 .labelEnd = " ",
                                                                 .hintTextId = 571,  // Enter 4-8 English Characters.
                                                                 .textSize = 30,
                                                                 .hintSize = 22,
                                                                 .nameLabel = {30, 124, 180, 45},
                                                                 .nameFrame = {215, 116, 290, 60},
                                                                 .hint = {30, 184, 580, 34},
                                                                 .chooseLabel = {70, 228, 500, 45},
                                                                 .diceAt = {520, 112},
                                                                 .pages = {140, 345, 360, 402},
                                                                 .body = {280, 402},
                                                                 .arrowStyle = ScrollView::Style::ByKind,
                                                                 .leftArrow = {70, 560},
                                                                 .rightArrow = {530, 560},
                                                                 .plateMiddle = {320, 782},
                                                                 .startMiddle = {320, 882},
                                                                 .sheet = nullptr};
// The body is left out and so is zero, which lets the secretary's picture keep its own size; the
// phone gives 280 by 402.
const CreateRoleSceneBase::Look CreateRoleSceneBase::Look::tablet{.background = "ipadCreateRoleBg",
                                                                  .dice = "webCreateRoleShaizi",
                                                                  .labelEnd = "",
                                                                  .hintTextId = 536,  // Enter 4-8 English characters
                                                                  .textSize = 20,
                                                                  .hintSize = 16,
                                                                  .nameLabel = {272, 71, 130, 30},
                                                                  .nameFrame = {412, 66, 200, 40},
                                                                  .hint = {312, 108, 400, 26},
                                                                  .chooseLabel = {312, 134, 400, 30},
                                                                  .diceAt = {624, 63},
                                                                  .pages = {332, 225, 360, 400},
                                                                  .arrowStyle = ScrollView::Style::Shot,
                                                                  .leftArrow = {312, 455},
                                                                  .rightArrow = {712, 455},
                                                                  .plateMiddle = {512, 654},
                                                                  .startMiddle = {512, 725},
                                                                  .sheet = &tabletSheet};

namespace {

// The typing limit counts characters, the other two count bytes, of which a Chinese character
// takes two: four of them make 8 and pass, five make 10 and are refused by start although the
// field takes them.
constexpr int mostTypedChars = 8, fewestNameBytes = 4, mostNameBytes = 8;  // bytes of GB2312
// The literal is raw, so the backslashes before the second caret and the hyphen reach the field as
// part of the rule.
constexpr const char* nameCharacters = R"(^ !@#$%\^&*()\-_=+{}[]|;:"'<>?/,.。；‘“：？》《)";
constexpr int profession = 1;  // the player is offered no other
constexpr Color inputColor = 0x4A3520;
constexpr double fieldPadding = 10, lineSpacing = 1.5;

}  // namespace

CreateRoleScene::CreateRoleScene() : CreateRoleSceneBase(Look::phone) {}

void CreateRoleScene::build() {
    CreateRoleSceneBase::build();
    if (deviceLook().paddedAboveAndBelow) spreadOverTallScreen();
    GameConfig::resetRect(this);
    // Multiplies the scales that it finds, so it has to follow resetRect, which works on the same
    // scene.
    fitLowScreen();
    responder.add(ApplicationCMD::UPDATE_CREATE_ROLE_SCENE_CURSOR, this, &CreateRoleScene::focusName);
}

void CreateRoleScene::show() {
    CreateRoleSceneBase::show();
    focusName();
}

void CreateRoleScene::setRandomName(const std::string& name) {
    CreateRoleSceneBase::setRandomName(name);
    focusName();
}

void CreateRoleScene::dispose() {
    CreateRoleSceneBase::dispose();
    logDebug("Role creation is disposed");
    GameSceneManager::registerScene<CreateRoleScene>(GameSceneType::CREATE_ROLE_SCENE);
}

// Stretches the backdrop to the screen's height in scene units and moves the form down in
// proportion: with a canvas 960 high and a screen of 1120, a node at y 120 would go to 140. The
// form's nodes change position but not size, and the carousel, name plate and start button stay
// where build put them.
void CreateRoleScene::spreadOverTallScreen() {
    const double height = StageManager::stageHeight() / deviceLook().widthScale();
    if (backdrop->height() >= height) return;
    backdrop->setHeight(height);
    for (Node* node : form) node->setY(node->y() / phoneCanvas.height * height);
}

// shrink is the share of the scaled canvas height that the stage offers; at 1 or more nothing is
// done. At 0.8 the scene moves right by a tenth of the stage width to stay centred. The backdrop
// becomes 1.25 canvas widths wide and starts 0.125 of a width left of the origin, which makes up
// for that move.
void CreateRoleScene::fitLowScreen() {
    const double shrink = StageManager::stageHeight() / (phoneCanvas.height * GameConfig::layoutScale());
    if (shrink >= 1) return;
    setScaleX(scaleX() * shrink);
    setScaleY(scaleY() * shrink);
    setX(std::floor(StageManager::stageWidth() * (1 - shrink) / 2));
    backdrop->setWidth(phoneCanvas.width / shrink);
    backdrop->setX(-phoneCanvas.width * (1 / shrink - 1) / 2);
}

void CreateRoleScene::focusName() {
    // A cursor event or a random name may come while the scene is off the stage; the focus is then
    // left alone.
    if (!onStage()) return;
    nameField->takeFocus();
    // An empty selection at the end puts the caret behind the text, so typing goes on after a name
    // that was filled in.
    nameField->setSelection(nameField->length(), nameField->length());
}

IpadCreateRoleScene::IpadCreateRoleScene() : CreateRoleSceneBase(Look::tablet) {}

void IpadCreateRoleScene::dispose() {
    CreateRoleSceneBase::dispose();
    GameSceneManager::registerScene<IpadCreateRoleScene>(GameSceneType::CREATE_ROLE_SCENE);
}

// The list is copied, so the indices that the carousel and start use stay valid if the model's
// list changes while the scene is open.
CreateRoleSceneBase::CreateRoleSceneBase(const Look& look)
    : look_(look),
      templates_(PlayerDataLocator::getInstance()->createRoleModel.begin(),
                 PlayerDataLocator::getInstance()->createRoleModel.end()) {}

void CreateRoleSceneBase::build() {
    openCanvas(look_.background, tr(270), look_.sheet);  // Create a company
    addForm();
    addCarousel();
    secretaryName_ = addNamePlate(look_.plateMiddle, look_.textSize);
    secretaryName_->setText(tr(193));  // Name
    // Without templates the button is off, there is no carousel and the plate keeps this
    // placeholder word; that also keeps start from indexing an empty list.
    addStartButton(look_.startMiddle, {this, &CreateRoleSceneBase::start})->setEnable(!templates_.empty());
    // Writes to the name plate, so it stays below addNamePlate.
    if (!templates_.empty()) choose(0);
    // A pointer to a virtual member calls the override, so the phone's or the tablet's own dispose
    // runs here, and likewise the phone's setRandomName below.
    responder.add(ApplicationCMD::LOGIN_SUCCESS, this, &CreateRoleSceneBase::dispose);
    responder.add(ApplicationCMD::CREATE_ROLE_RANDOM_NAME, this, &CreateRoleSceneBase::setRandomName);
}

void CreateRoleSceneBase::addForm() {
    const Rect& box = look_.nameFrame;
    const auto frame = addFrame(canvas.get(), "registerInputBg", box);

    // The field is one and a half text sizes high and centred in its frame: on the phone it is 45
    // high and the frame's middle is at 146, which puts its top at 123.5.
    const double height = look_.textSize * lineSpacing;
    nameField = canvas->add(make<InputField>(), {box.x + fieldPadding, box.center().y - height / 2});
    nameField->setDefaultFormat({.size = double(look_.textSize), .color = inputColor});
    nameField->setSize(box.width - 2 * fieldPadding, height);
    nameField->maxChars = mostTypedChars;
    nameField->allowed = nameCharacters;

    // Only asks for a name; the answer comes later as CREATE_ROLE_RANDOM_NAME and lands in
    // setRandomName.
    const auto dice = canvas->add(
        Button::create("", {this, &PlayerCGMessage::CG_ROLE_RANDOM_NAME}, {.skin = look_.dice}), look_.diceAt);
    dice->setName("dice");

    // spreadOverTallScreen moves exactly these nodes, so one added to the form but not listed here
    // would stay behind on a tall phone.
    form = {
        frame,
        nameField,
        dice,
        addText(Joins::words("CEO", tr(470)) + look_.labelEnd, look_.nameLabel, look_.textSize, Align::Right),  // Name
        addText(tr(look_.hintTextId), look_.hint, look_.hintSize),
        addText(tr(537) + " ", look_.chooseLabel, look_.textSize)};  // Choose a secretary
}

void CreateRoleSceneBase::addCarousel() {
    if (templates_.empty()) return;
    const auto carousel =
        canvas->add(ArrowViewScrollHolder::create({.leftArrow = look_.leftArrow,
                                                   .rightArrow = look_.rightArrow,
                                                   .pageWidth = look_.pages.width,
                                                   .arrowStyle = look_.arrowStyle,
                                                   .onPage = {this, &CreateRoleSceneBase::choose},
                                                   .window = {0, 0, look_.pages.width, look_.pages.height}}));
    const int count = int(templates_.size());
    carousel->setViewScrollHolderLocation(look_.pages.topLeft());
    carousel->resetList({count, {this, &CreateRoleSceneBase::makePage}});
    carousel->setIndex(0, count);
}

Ref<Node> CreateRoleSceneBase::makePage(int index) const {
    const auto page = make<Sprite>();
    page->graphics().beginFill(0, 0).drawRect(0, 0, look_.pages.width, look_.pages.height);  // to be swiped by
    addSecretary(page, {0, 0, look_.pages.width, look_.pages.height}, look_.body)
        ->setImagePath(PathProxy::getSecretaryBigBodyPath(templates_.at(std::size_t(index))->secretaryPhotoId));
    return page;
}

void CreateRoleSceneBase::choose(int index) {
    // The first selection and the page turns both pass here, which keeps the index that start
    // sends in step with the name on the plate.
    chosen_ = index;
    secretaryName_->setText(templates_.at(std::size_t(index))->name);
}

void CreateRoleSceneBase::setRandomName(const std::string& name) { nameField->setText(name); }

void CreateRoleSceneBase::start() {
    const std::string name = nameField->text();
    // Measured here because a random name goes in past the typing limits, and because those count
    // no bytes.
    const int bytes = Utf::gb2312Length(name);
    if (bytes < fewestNameBytes) return PromptInfo::showContent(tr(538));  // Min:4 characters
    if (bytes > mostNameBytes) return PromptInfo::showContent(tr(539));    // Max:8 characters
    MaskLoading::show(MaskLoadingType::CREATE_ROLE_LOGIN_PROGRESS);
    PlayerCGMessage::CG_CREATE_ROLE(name, templates_.at(std::size_t(chosen_))->templateId, profession);
}

void CreateRoleSceneBase::dispose() {
    // The handlers go before the canvas, so a late random name no longer reaches a scene that is
    // being closed.
    responder.clean();
    closeCanvas();
}
