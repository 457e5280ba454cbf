/*
 * Builds a prompt box from the top down: the text sets the height, the buttons share its width,
 * and the ground and the box's place come last, as they need the finished measures.
 */
#include "view/login/LoginPrompt.h"

#include "components/Button.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"

namespace {

constexpr double margin = 36, gap = 20;

}  // namespace

void LoginPrompt::addBox(const std::string& text, const Wording& wording, const std::vector<Choice>& choices) {
    const auto box = add(make<Sprite>());
    const auto ground = box->add(make<NineSlice>(EmbedResource::getEmbedResource("promptPanelBg")));
    const auto words =
        addLabel(box.get(), text, {margin, margin, wording.width},
                 {.size = wording.size, .color = 0xFFFFFF, .align = wording.centred ? Align::Center : Align::Left});
    // Each button is centred in an equal share of the text's width: for a width of 400 and two
    // choices the pitch is 200 and the middles lie at 136 and 336.
    const double rowY = margin + words->height() + gap, pitch = wording.width / double(choices.size());
    double middle = margin + pitch / 2, rowHeight = 0;
    for (const auto& [skin, click] : choices) {
        const auto button = Button::create("", {this, [click = click] { click(); }}, {.skin = skin});
        button->setName(skin);
        box->add(button, {std::floor(middle - button->width() / 2), rowY});
        middle += pitch;
        rowHeight = button->height();
    }
    // The ground was added first to lie behind the rest, but its height is known only now.
    ground->setSize(wording.width + 2 * margin, rowY + rowHeight + margin);

    GameConfig::resetRect(box);
    box->setPosition(std::floor((StageManager::stageWidth() - box->width()) / 2),
                     std::floor((StageManager::stageHeight() - box->height()) / 2));
}
