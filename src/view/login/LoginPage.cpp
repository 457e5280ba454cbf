/*
 * Lays out and builds what the login pages share. The fit functions work out a scale and an origin
 * for the canvas in the window, by different rules for phone and tablet; the add methods place
 * widgets in canvas units. Captions given by a text number are set through callbacks that
 * translate runs again. The panel must be added before the lines and field frames, which are
 * placed by its bounds. The password field is converted to screen units instead, because it floats
 * over the page.
 */
#include "view/login/LoginPage.h"

#include "components/DeviceLook.h"
#include "components/PassWordText.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "platform/Tween.h"
#include "platform/text/InputField.h"
#include "platform/text/Markup.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"

const LoginLook LoginLook::phone{.title = "login_title",
                                 .panel = "loginBigBg",
                                 .field = "loginInputBg",
                                 .button = "loginBtn",
                                 .canvasWidth = 640,
                                 .titleY = 40,
                                 .panelY = 280,
                                 .textSize = 30,
                                 .smallTextSize = 22,
                                 .inputSize = 36,
                                 .buttonTextSize = 36,
                                 .buttonSize = {210, 68},
                                 .lastRowY = 822};
const LoginLook LoginLook::tablet{.title = "webLoginTitle",
                                  .panel = "IpadLoginInBg",
                                  .field = "ipadLoginInInputBg",
                                  .button = "webDengluBtn",
                                  .canvasWidth = 1024,
                                  .titleY = 140,
                                  .panelY = 322,
                                  .textSize = 18,
                                  .smallTextSize = 14,
                                  .inputSize = 18,
                                  .buttonTextSize = 14,
                                  .buttonSize = {127, 40},
                                  .lastRowY = 646};

namespace {

constexpr Size phoneCanvas{640, 960}, tabletCanvas{1024, 768};
/// The smallest window in which the tablet's pages are whole at their size: the panel and its margins across, the title
/// and the panel from top to bottom once the sky has been cut.
constexpr Size tabletRoom{520, 600};
constexpr double skyShare = 0.8;  // of the height that a window lacks is cut from above
constexpr double panelMargin = 24, labelGap = 18, fieldPadding = 8, lineSpacing = 1.5, inputLineSpacing = 1.3;
constexpr Color inputColor = 0x4A3520;

/// By numbers, or by the layout's scale.
Rect scaled(const Rect& rect, auto placeFactor, auto sizeFactor) {
    return {std::trunc(rect.x * placeFactor), std::trunc(rect.y * placeFactor), std::trunc(rect.width * sizeFactor),
            std::trunc(rect.height * sizeFactor)};
}

Size screen() { return {StageManager::stageWidth(), StageManager::stageHeight()}; }

/// Centred across the screen; centred from top to bottom too where it is lower, and cut mostly above where higher.
Point placed(Size shown) {
    const Size room = screen();
    // A picture 768 high in a window of 700 lacks 68, of which 54 are cut above and 14 below.
    const double y = shown.height > room.height ? -std::floor((shown.height - room.height) * skyShare)
                                                : std::floor((room.height - shown.height) / 2);
    return {std::floor((room.width - shown.width) / 2), y};
}

/// A page may be scaled a little more than the password fields that float over it; this keeps them in line.
Point inLine(const Rect& field) { return {field.x, std::floor(field.y * deviceLook().inResetPiece())}; }

}  // namespace

// The origin is added after scaling, since it is already in stage pixels. With scale 0.75 and
// origin (80, 0), the field {263, 408, 270, 63} becomes {277, 306, 202, 47}.
Rect LoginFit::toStage(const Rect& inHolder) const {
    return {std::floor(origin.x + inHolder.x * scale), std::floor(origin.y + inHolder.y * scale),
            std::trunc(inHolder.width * scale), std::trunc(inHolder.height * scale)};
}

namespace {

LoginFit phoneFit() {
    // On a higher screen the pages keep to the top, as the phone's other screens do.
    const Size room = screen();
    const auto wide = GameConfig::layoutScale();
    // Only a lack of height shrinks the pages. The result leaves out the layout scale, which
    // callers multiply in themselves. A stage of 640 by 720 at layout scale 1 gives 720 / 960 =
    // 0.75 and an x of (640 - 480) / 2 = 80.
    const double scale = std::min(1.0, room.height / (phoneCanvas.height * wide));
    return {scale, {std::floor((room.width - phoneCanvas.width * wide * scale) / 2), 0}};
}
LoginFit tabletFit() { return LoginPage::fit(tabletCanvas, tabletRoom); }
auto fitLook() { return pickByTree(&phoneFit, &tabletFit); }

}  // namespace

LoginFit LoginPage::fit() { return fitLook()(); }

// `room` is what has to stay whole, so the rest of the canvas may hang over the edges. With the
// tablet's sizes, a window of 1024 by 540 gives 540 / 600 = 0.9 and the origin (51, -120).
LoginFit LoginPage::fit(Size canvas, Size room) {
    const Size window = screen();
    const double scale = std::min({1.0, window.width / room.width, window.height / room.height});
    return {scale, placed({canvas.width * scale, canvas.height * scale})};
}

LoginFit LoginPage::covering(Size picture) {
    const Size room = screen();
    // The larger ratio wins and nothing shrinks, so no edge stays bare: a 1024 by 768 picture in a
    // 1280 by 800 window grows by 1.25 and moves up by 128.
    const double scale = std::max({1.0, room.width / picture.width, room.height / picture.height});
    return {scale, placed({picture.width * scale, picture.height * scale})};
}

std::string LoginPage::serverPrefix(const std::string& domain) {
    // Without a dot the whole domain is taken; an empty domain, or one that starts with a dot,
    // gives neither prefix nor dash.
    const std::string first = domain.substr(0, domain.find('.'));
    return first.empty() ? "" : first + "-";
}

std::string LoginPage::serverMarkup(const std::string& prefix, const std::string& name, int size) {
    return escapeMarkup(prefix) + colored(escapeMarkup(name), 0xFFF100, {.size = size, .bold = true});
}

void LoginPage::translate() {
    for (const Callback<>& show : wordings_) show();
}

void LoginPage::dispose() {
    removeFromParent();
    // The exchange empties the list, so a second call releases nothing again.
    for (const std::string& key : std::exchange(pictureKeys_, {})) EmbedResource::disposeResource(key);
}

void LoginPage::addTitle() { addPicture(pageLook.title, pageLook.titleY); }

void LoginPage::addPanel(const char* heading) {
    panel_ = addPicture(pageLook.panel, pageLook.panelY)->boundsIn(this);
    // Goes in at 0 first, because the ribbon's height is known only once its picture is there;
    // then it is moved to straddle the panel's top edge.
    const auto ribbon = addPicture(heading, 0);
    ribbon->setY(std::floor(panel_.y - ribbon->height() / 2));
}

Ref<Bitmap> LoginPage::addPicture(const char* key, double y) {
    pictureKeys_.emplace_back(key);
    const auto picture = make<Bitmap>(EmbedResource::getEmbedResource(key));
    return add(picture, {std::floor(middle() - picture->width() / 2), y});
}

// The callback is kept with the page, and callers capture plain pointers in it, so the widgets
// must last as long as translate may be called.
void LoginPage::addWording(Callback<> show) {
    show();
    wordings_.push_back(std::move(show));
}

Ref<TextField> LoginPage::addText(int textId, Rect box, int size, Color color, Align align) {
    TextField* field = addLabel(this, "", box, {.size = size, .color = color, .align = align, .multiline = true});
    addWording({this, [field, textId] { field->setText(tr(textId)); }});
    return field;
}

Ref<TextField> LoginPage::addLine(int textId, double y, int size, Color color, Align align) {
    return addText(textId, {panel_.x + panelMargin, y, panel_.width - 2 * panelMargin, size * lineSpacing + 4}, size,
                   color, align);
}

// `place` is the distance of the button's centre from the middle, negative to the left: -140 on
// the phone gives 320 - 140 - 105 = 75.
void LoginPage::addFootButton(int textId, double place, Callback<> click) {
    Button* button =
        add(Button::create("", {this, [click] { click(); }},
                           {.skin = pageLook.button, .size = pageLook.buttonTextSize, .stretch = pageLook.buttonSize}),
            {std::floor(middle() + place - pageLook.buttonSize.width / 2), pageLook.lastRowY});
    addWording({this, [button, textId] { button->setLabel(tr(textId)); }});
}

Ref<TextField> LoginPage::addFieldFrame(const Rect& field, bool boldLabel) {
    // Text sits at the top of its field, so the frame is centred on the line and not on the field.
    const Rect line{field.x, inLine(field).y, field.width, pageLook.inputSize * inputLineSpacing};
    const Rect frame = line.inflated(fieldPadding, 4);
    addFrame(this, pageLook.field, frame);
    const double left = panel_.x + panelMargin, height = pageLook.textSize * lineSpacing;
    // The label comes back empty for the caller to word. Its right edge lies 18 before the field
    // wherever the panel begins: at 245 for a field at 263.
    return addLabel(this, "", {left, std::floor(line.center().y - height / 2), field.x - labelGap - left, height},
                    {.size = pageLook.textSize, .color = textColor, .align = Align::Right, .bold = boldLabel});
}

Ref<InputField> LoginPage::addNameField(const Rect& field, int maxChars) {
    const auto input = add(make<InputField>(), inLine(field));
    input->setDefaultFormat({.size = double(pageLook.inputSize), .color = inputColor});
    input->setSize(field.width, field.height);
    input->maxChars = maxChars;
    return input;
}

// Adds the field nowhere; the caller has to show it. Its place passes through the layout scale,
// the page's fit and the device's root scale, each working on the result before.
Ref<PassWordText> LoginPage::makePasswordField(const Rect& field, double stageLift, Callback<> onFocusOut) const {
    // From the canvas to the holder of the pages: an iPhone stretches the whole stage, this input included.
    const auto factor = GameConfig::layoutScale();
    Rect area = scaled(field, factor, factor);
    // Lifted before the fit is applied, so the lift shrinks along with the page.
    area.y -= stageLift;
    const LoginFit placing = fit();
    area = placing.toStage(area);
    const DeviceLook& device = deviceLook();
    area = scaled(area, device.rootScale(), device.rootScale());
    const int size = device.fieldTextSize(toInt(pageLook.inputSize * factor * placing.scale));
    const auto password = make<PassWordText>(area, std::move(onFocusOut));
    password->setAlign(Align::Left);
    password->setFontSize(size);
    return password;
}

// Moves the parent with all it holds, but then removes only this page. The pictures stay loaded
// until dispose.
void LoginPage::slideOut() {
    if (parent()) Tween::to(parent(), slideTime).x(0).onComplete({this, &Node::removeFromParent});
}
