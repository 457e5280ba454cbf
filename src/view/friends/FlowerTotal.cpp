/*
 * Lays out the head that the flower windows share and hands back the parts that change. The caller
 * fills the icon and the count when its data comes; the caption and the way to the ranking need
 * nothing more and stay with the window.
 */
#include "view/friends/FlowerTotal.h"

#include "components/Button.h"
#include "components/GameImage.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

constexpr Color captionInk = 0xFFFFFF, countInk = 0xFFF100, linkInk = 0x33FF00;

}  // namespace

FlowerTotal FlowerTotal::add(Sprite* window, const Look& look, Callback<void()> askRanking) {
    FlowerTotal head;
    addLabel(window, tr("flower_num"), look.caption, {.size = look.textSize, .color = captionInk});  // Total
    head.icon = window->add(make<GameImage>(), look.icon);
    head.icon->setWidth(look.iconSize);
    head.icon->setHeight(look.iconSize);
    head.count = window->add(
        TextUtils::createTipsTextField(
            0, "", {.size = look.textSize, .color = countInk, .width = look.count.width, .height = look.count.height}),
        look.count.topLeft());
    if (look.rankAsLink) {
        const auto link = addLabel(window, tr("check_flower_rank"), {look.rank.x, look.rank.y},  // Check Flower Rank
                                   {.size = look.linkSize, .color = linkInk, .touchable = true, .markup = true});
        // The link's own text is dropped, since the label holds a single way to go. The callback
        // is captured by value because it runs long after add has returned.
        link->linkActivated.connect(window, [askRanking](const std::string&) { askRanking(); });
    } else {
        window->add(Button::create(tr("flower_rank"), {window, [askRanking] { askRanking(); }}), look.rank);  // Rank
    }
    // Copies of the Refs go out; the window already has both as children.
    return head;
}
