/*
 * Fills a speech box whose parts are made once in build: setData renews the portrait and the text
 * on each call, then takes the ground and both places from the table row of the style.
 */
#include "view/common/tutorial/GuideTalkPanel.h"

#include "components/GameImage.h"
#include "model/SecretaryModelLocator.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "view/common/Labels.h"
#include "view/common/tutorial/GuideLook.h"

namespace {

struct Look {
    const char* ground;
    Point portrait, text;
};
// Row 0 is style 1. A portrait on the left spans x 5 to 95 and the text starts at 100; with the
// portrait on the right, the text spans 5 to 175, where the portrait begins.
constexpr std::array<Look, 5> looks{{
    {.ground = "webguide_talkUp", .portrait = {5, 27}, .text = {100, 35}},
    {.ground = "webguide_talkDown", .portrait = {5, 1}, .text = {100, 15}},
    {.ground = "webguide_talk", .portrait = {5, 1}, .text = {100, 15}},
    {.ground = "webguide_talkupleft", .portrait = {175, 27}, .text = {5, 35}},
    {.ground = "webguide_talkdownleft", .portrait = {175, 1}, .text = {5, 15}},
}};
constexpr double portraitRadius = 45, textWidth = 170;

}  // namespace

GuideTalkPanel::GuideTalkPanel(double textHeight, double leading) : textHeight_(textHeight), leading_(leading) {}

void GuideTalkPanel::build() {
    ground_ = add(make<Bitmap>());
    portrait_ = add(make<Sprite>());
    face_ = portrait_->add(make<GameImage>(GameImageType::SECRETARY_HEAD_SMALL));
    face_->setSize(2 * portraitRadius, 2.25 * portraitRadius);  // the proportions of a portrait
    const auto circle = portrait_->add(make<Shape>());
    // The face is 90 wide and 101.25 high; the circle, centred at 45, 45, shows its upper 90 and
    // cuts off the rest.
    circle->graphics().beginFill(0).drawCircle(portraitRadius, portraitRadius, portraitRadius).endFill();
    face_->setMask(circle);
    text_ = addLabel(
        this, "", {0, 0, textWidth, textHeight_},
        {.size = 14, .color = 0xFFFFFF, .multiline = true, .leading = leading_, .outline = GuideLook::outline});
}

void GuideTalkPanel::setData(int style, std::string_view markup) {
    face_->setImagePath(
        PathProxy::getSecretaryBigHeadPath(SecretaryModelLocator::getInstance()->chiefSecreatryImageId));
    text_->setMarkup(markup);
    // The face and the words are set by now, so an unknown style still shows the new message in
    // the old look.
    if (style < 1 || style > int(looks.size())) return;
    const Look& look = looks.at(std::size_t(style - 1));
    ground_->setImage(EmbedResource::getEmbedResource(look.ground));
    portrait_->setPosition(look.portrait);
    text_->setPosition(look.text);
}
