/*
 * Shows the recipe book as a scrolling column with one row for each group: a badge beside the
 * group's recipes, learned ones coloured apart from the others. initPanel sets up the frame and an
 * empty scroller and has to run before setData, which builds the whole column anew and hands it to
 * the scroller. addGroup lays out one row and returns its height, from which setData finds the
 * place of the next.
 */
#include "view/chips/ChipSkillBookPanel.h"

#include <algorithm>
#include <span>

#include "components/Pictures.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "platform/text/Markup.h"
#include "resource/EmbedResource.h"
#include "utils/TextUtils.h"
#include "view/chips/ChipList.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

constexpr Color learnedColor = 0x33FF00, plainColor = 0xFFFFFF, unlearnedColor = 0x808080;
constexpr double rowPadding = 10, rowGap = 2;
constexpr int learned = 1;

const ChipSkillBookPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                             .frame = {10, 66, 500, 460},
                                             .scroller = {20, 76, 480, 440},
                                             .rowX = 25,
                                             .textX = 90,
                                             .textWidth = 360,
                                             .textSize = 24,
                                             .recipeSize = 23,
                                             .leading = 3,
                                             .badgePrefix = "chip",
                                             .divider = "line",
                                             .dividerX = 0,
                                             .dividerWidth = 480};

const ChipSkillBookPanelBase::Look webLook{.background = "web328_381PanelBg",
                                           .frame = {14, 54, 300, 307},
                                           .scroller = {14, 60, 300, 295},
                                           .rowX = 25,
                                           .textX = 50,
                                           .textWidth = 200,
                                           .textSize = 14,
                                           .recipeSize = 13,
                                           .leading = 3,
                                           .badgePrefix = "webChip",
                                           .divider = "webLine",
                                           .dividerX = 25,
                                           .dividerWidth = 268};

}  // namespace

ChipSkillBookPanel::ChipSkillBookPanel() : ChipSkillBookPanelBase(phoneLook) {}
WebChipSkillBookPanel::WebChipSkillBookPanel() : ChipSkillBookPanelBase(webLook) {}

void ChipSkillBookPanelBase::initPanel() {
    initBackground(look_.background);
    setTitle(tr(20161));  // Recipe
    showCloseBtn({this, &ChipSkillBookPanelBase::afterClose});
    addFrame(this, "blackRectBg", look_.frame);
    scroller_ =
        add(make<Scroller>(look_.scroller.size(), DirectionType::VERTICAL, make<Sprite>()), look_.scroller.topLeft());
}

void ChipSkillBookPanelBase::willShow() { initBackground(look_.background); }

void ChipSkillBookPanelBase::setData(const std::vector<ChipCompsitBooks>& groups) {
    // Chip levels are few; a longer answer is cut at the most levels that the chip screen offers.
    const std::size_t shown = std::min(groups.size(), std::size_t(ChipList::maxChipLevels));
    const auto content = make<Sprite>();
    double y = 0;
    // One allowance for all groups together, which addGroup reduces through the reference. Once it
    // is used up, later groups still get a row and a badge but no recipes.
    std::size_t recipesLeft = mostRecipes;
    for (std::size_t i = 0; i < shown; ++i) {
        // y moves past the row and its gap: a first row 60 high puts the divider and the next row
        // at 62. The last row has no divider after it.
        y += addGroup(content, groups[i], y, recipesLeft) + rowGap;
        if (i + 1 == shown) break;
        const auto line = addPicture(content, look_.divider, {look_.dividerX, y});
        line->setWidth(look_.dividerWidth);
    }
    // The new content replaces the former one whole, and the scroller is updated only once every
    // row is in place.
    scroller_->setViewport(content);
    scroller_->update();
}

double ChipSkillBookPanelBase::addGroup(Sprite* content, const ChipCompsitBooks& group, double y,
                                        std::size_t& recipesLeft) const {
    std::string text;
    // With 5 recipes left and 8 in the group, 5 are taken and none remain. The minimum also keeps
    // first(taken) within the list.
    const std::size_t taken = std::min(group.chipCompsitBook.size(), recipesLeft);
    recipesLeft -= taken;
    for (const ChipCompsitBook& recipe : std::span(group.chipCompsitBook).first(taken)) {
        const std::string desc = escapeMarkup(recipe.desc);
        // A learned recipe has its text in white and only the mark in green; one not learned is
        // grey throughout, mark included.
        text += recipe.studyOrNot == learned
                    ? colored(desc, plainColor, {.size = look_.recipeSize}) +
                          colored(tr(20157), learnedColor, {.size = look_.recipeSize})        // (Learned)
                    : colored(desc + tr(20158), unlearnedColor, {.size = look_.recipeSize});  // (Not learned)
        text += "<br>";
    }
    const auto row = content->add(make<Sprite>(), {look_.rowX, y});
    const auto lines =
        addLabel(row, "", {look_.textX, 0, look_.textWidth},
                 {.size = look_.textSize, .color = plainColor, .multiline = true, .leading = look_.leading});
    lines->setMarkup(text);
    // A group without recipes counts as no text at all, whatever height the empty field reports.
    const double textHeight = text.empty() ? 0 : lines->height();
    // A level without a badge of its own shows none.
    const auto badge = row->add(make<Bitmap>());
    // The badge is found by prefix and group type, as "chip3" on the phone for type 3. If there is
    // no such picture, the bitmap stays empty and counts as 0 high below.
    if (const auto picture = EmbedResource::findEmbedResource(look_.badgePrefix + std::to_string(group.type))) {
        badge->setImage(picture);
    }
    const double pictureHeight = badge->image() ? badge->height() : 0;
    // The taller part sets the row's height and the other is centred on it. A badge of 80 beside
    // text of 40 exceeds 40 + 20, so the text goes to 20 and the row is 80 high. A badge of 30
    // beside text of 60 goes to 10 + 15 = 25, the text to 10, and the row is again 80.
    if (pictureHeight > textHeight + 2 * rowPadding) {
        badge->setY(0);
        lines->setY((pictureHeight - textHeight) / 2);
    } else {
        badge->setY(rowPadding + (textHeight - pictureHeight) / 2);
        lines->setY(rowPadding);
    }
    return std::max(textHeight + 2 * rowPadding, pictureHeight);
}

// On the web look, closing the recipe book leads back to the chip panel.
void WebChipSkillBookPanel::afterClose() { Doors::back(PanelType::PANEL_CHIP); }
