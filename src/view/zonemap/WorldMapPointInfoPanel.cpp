/*
 * Builds and fills the window of one world map city, in a phone and a tablet form that differ only
 * in their Look. The map first hands over the number of the tapped point through setShowIndex; the
 * server's answer then comes to setData, which fills the texts, turns that number into a logo and
 * sets up to two function buttons. A tapped button sends the city's id and the function's type,
 * both kept from the last setData, and closes the window.
 */
#include "view/zonemap/WorldMapPointInfoPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/SceneCGMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"

namespace {

constexpr int titleText = 246, vacancyText = 361;  // Area Info, Open Vacancy
constexpr int logos = 6;

// The base keeps a reference to its look, not a copy, so both looks must live as long as the
// windows; that is why they are constants of the file.
const WorldMapPointInfoPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                                 .logoFrame = "touxiang",
                                                 .buttonSkin = "button",
                                                 .logoPath = &PathProxy::getPhoneWorldMapPointLogoPath,
                                                 .indent = "",
                                                 .logo = {40, 92, 140, 140},
                                                 .name = {200, 96, 290, 40},
                                                 .condition = {200, 144, 290, 90},
                                                 .message = {40, 252, 440, 170},
                                                 .buttonsY = 446,
                                                 .buttonsApart = 240,
                                                 .buttonWidth = 126,
                                                 .textSize = 24};
const WorldMapPointInfoPanelBase::Look tabletLook{.background = "web497_307PanelBg",
                                                  .logoFrame = "webHeadBg",
                                                  .buttonSkin = "webButtonYellow",
                                                  .logoPath = &PathProxy::getWorldMapPointLogoPath,
                                                  .indent = "    ",
                                                  .logo = {24, 48, 96, 96},
                                                  .name = {140, 50, 330, 26},
                                                  .condition = {140, 80, 330, 62},
                                                  .message = {24, 152, 449, 72},
                                                  .buttonsY = 240,
                                                  .buttonsApart = 170,
                                                  .buttonWidth = 76,
                                                  .textSize = 14};

}  // namespace

WorldMapPointInfoPanel::WorldMapPointInfoPanel() : WorldMapPointInfoPanelBase(phoneLook) { ins = this; }
WebWorldMapPointInfoPanel::WebWorldMapPointInfoPanel() : WorldMapPointInfoPanelBase(tabletLook) { ins = this; }

void WorldMapPointInfoPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(titleText));  // Area Info
    showCloseBtn();
    const auto frame = addPicture(this, look.logoFrame, look.logo.topLeft());
    frame->setWidth(look.logo.width);
    frame->setHeight(look.logo.height);
    // The logo sits inside its frame with 7% free on each side, which leaves 86% for the picture:
    // in the phone's frame of 140 it starts 9.8 in and is 120.4 wide.
    logo_ = add(make<GameImage>(GameImageType::GAME_COMMON, true),
                {look.logo.x + look.logo.width * 0.07, look.logo.y + look.logo.height * 0.07});
    logo_->setWidth(look.logo.width * 0.86);
    logo_->setHeight(look.logo.height * 0.86);
    // Plain fields in black, at the window's sizes: at 32 a long city's name does not hold its line.
    name_ = addLabel(this, tr(vacancyText), look.name, {.size = look.textSize + 2});  // Open Vacancy
    condition_ = addLabel(this, "", look.condition, {.size = look.textSize, .multiline = true});
    addFrame(this, "promptPanelBg", look.message);
    // The text keeps 10 from the frame at the sides and 8 above and below, hence 20 and 16 off its
    // size.
    message_ =
        addLabel(this, "", {look.message.x + 10, look.message.y + 8, look.message.width - 20, look.message.height - 16},
                 {.size = look.textSize, .color = 0xFFFFFF, .multiline = true});
    // Both buttons are made once, with no label and at x 0. They stay hidden until setData knows
    // how many functions the city has and where the buttons belong.
    for (int place = 0; place < 2; ++place) {
        buttons_[place] =
            add(Button::create("", {this, [this, place] { tapped(place); }}, {.skin = look.buttonSkin, .index = place}),
                {0, look.buttonsY});
        buttons_[place]->setVisible(false);
    }
}

void WorldMapPointInfoPanelBase::setData(const gc::GC_SHOW_CITY_SCENE_DLG& city) {
    const Look& look = look_;
    sceneId_ = city.sceneId;
    name_->setText(city.cityName);
    message_->setText(look.indent + city.description);
    condition_->setText(look.indent + city.moveCondition);
    // Brings the point's number into 1 to 6, so the logos repeat on each map: 13 gives 1, while 12
    // gives 0 and becomes 6 below. Adding logos before the second remainder keeps a negative
    // number in range, as % takes the sign of its left side: -1 becomes 5.
    const int logo = ((showIndex % logos) + logos) % logos;
    // The result is stored back. A second answer for the same city finds a number already in 1 to
    // 6 and keeps the same logo.
    showIndex = logo == 0 ? logos : logo;
    logo_->setImagePath(look.logoPath(showIndex));

    // There are two buttons, so functions after the second are not shown; a city with none shows
    // no button.
    const int shown = std::min<int>(std::ssize(city.functions), 2);
    const double middle = width() / 2;
    for (int place = 0; place < 2; ++place) {
        Button& button = *buttons_[place];
        button.setVisible(place < shown);
        if (place >= shown) continue;
        const auto& function = city.functions[place];
        types_[place] = function.typeId;
        button.setLabel(function.title);
        // A function that is not available keeps its place, but its button is disabled.
        button.setEnable(function.isAvailable == 1);
        // A single button stands in the middle, and two stand half of buttonsApart to each side of
        // it. In a window 520 wide with the phone's look, the centres are 260 - 120 = 140 and 380,
        // and the left edges 77 and 317.
        const double centre = shown == 1 ? middle : middle + (place == 0 ? -1 : 1) * look.buttonsApart / 2;
        button.setX(centre - look.buttonWidth / 2);
    }
}

void WorldMapPointInfoPanelBase::tapped(int place) {
    // The type is kept as an int but sent as a 16-bit number.
    SceneCGMessage::CG_CLICK_SCENE_FUNC(sceneId_, s16(types_[place]));
    close();
}
