/*
 * Draws one position of a watch, with the inlaid gem's icon, a star for each attribute and a reset
 * button, and passes what the player does to its owner through callbacks. The two final classes
 * call layOut() with their own measures, and the tablet's adds texts beside the cell through
 * describe(). setData() keeps a copy of the gem, and the texts, the taps and getData() all work
 * from that copy.
 */
#include "view/gems/EmbedPosItemGrid.h"

#include <fmt/format.h>

#include "components/Button.h"
#include "components/TipsHost.h"
#include "lang/Texts.h"
#include "net/message/data/CommonItem.h"
#include "shell/touch/CursorManager.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/gems/GemItem.h"
#include "view/gems/GemStars.h"

struct EmbedPosItemGridBase::Look {
    const char* resetSkin;
    Rect reset;
    int resetSize;
    double starSide;
    double starsOver;  // the width that the stars' row is centred over, from the cell's left
    int lockTipWidth;
};

namespace {

constexpr double starsY = -11;

// The tablet's texts beside a position.
// 100 wide, so that the texts of the two columns keep 4 apart.
constexpr double textWidth = 100, textRightOfCell = 60, textLeftOfCell = -6 - textWidth;

/// What the icon needs of an inlaid gem, and what a drop target reads of it.
Ref<const CommonItem> asItem(const DiamondInfo& gem) {
    // Only these three fields are filled; names, attributes and tips are taken from the
    // DiamondInfo itself.
    const auto item = make<CommonItem>();
    item->bagId = GemItem::inlaidBagId;
    item->index = s16(gem.position);
    item->icon = gem.iconId;
    return item;
}

constexpr EmbedPosItemGridBase::Look embedPosItemGridLook{.resetSkin = "buttonshortRed",
                                                          .reset = {3, 84, 80, 42},
                                                          .resetSize = 24,
                                                          .starSide = 26,
                                                          .starsOver = 80,
                                                          .lockTipWidth = 285};
constexpr EmbedPosItemGridBase::Look webEmbedPosItemGridLook{.resetSkin = "webCommerceLittleBtnBg",
                                                             .reset = {-6, 50, 58, 26},
                                                             .resetSize = 14,
                                                             .starSide = 19,
                                                             .starsOver = 50,
                                                             .lockTipWidth = 200};

}  // namespace

std::string gemAttributeLines(const DiamondInfo& gem, std::string_view separator) {
    std::string lines;
    // At most GemStars::STARTS attributes get a line, and the rest are dropped. The test reads the
    // room before lowering it, so a room of 2 lets two lines through and stops at the third.
    int room = GemStars::STARTS;
    for (const auto& [key, value, quality] : gem.propertyList) {
        if (room-- == 0) break;
        lines += inQualityColor(fmt::format("{}{}{}", StringUtil::getAttrNameByKey(key), separator, value), quality) +
                 "<br>";
    }
    return lines;
}

void EmbedPosItemGrid::build() {
    layOut(embedPosItemGridLook);
    // Locked from the start, so that until refreshPos() opens it the position shows the tip on why
    // it is locked.
    setEnable(false);
}

void WebEmbedPosItemGrid::build() {
    layOut(webEmbedPosItemGridLook);
    // Odd positions are in the right column, where the texts go on the cell's left: they start at
    // -106, are 100 wide and end 6 short of it. In the left column they start at 60.
    const bool rightColumn = index % 2 == 1;
    const double x = rightColumn ? textLeftOfCell : textRightOfCell;
    const Align align = rightColumn ? Align::Right : Align::Left;
    name_ = addLabel(this, "", {x, 0, textWidth, 21}, {.size = 13, .align = align});
    lines_ = addLabel(this, "", {x, 25, textWidth, 84}, {.size = 13, .align = align, .multiline = true, .leading = 4});
}

void WebEmbedPosItemGrid::describe() {
    const auto& gem = getData();
    if (gem) {
        showName(name_, gem->name,
                 [quality = gem->rarityId](const std::string& name) { return inQualityColor(name, quality); });
    } else {
        name_->setMarkup("");
    }
    lines_->setMarkup(gem ? gemAttributeLines(*gem, " ") : "");
    // The tip is emptied along with the texts, as the same icon object is used again for the next
    // gem.
    icon_->tips = gem ? TipsContent::getEmbedGemTipsInfo(*gem) : "";
}

EmbedPosItemGridBase::EmbedPosItemGridBase(int position) : ItemGrid(ItemGridType::WEB_EMBED_GEM_ITEM) {
    // Set in the constructor because build() already needs it to choose the text's side.
    index = position;
}

void EmbedPosItemGridBase::layOut(const Look& look) {
    ItemGrid::build();
    lockTipWidth_ = look.lockTipWidth;
    // Made once but not yet shown: setData() puts it into the cell when there is a gem.
    icon_ = make<GemItem>();
    icon_->setDoubleClickHandler({this, [this](Event&) { doubleTapped(index); }});
    // Placed at the middle of the width: 40 on the phone and 25 on the tablet.
    stars_ = add(make<GemStars>(look.starSide), {look.starsOver / 2, starsY});
    const ButtonOptions button{
        .skin = look.resetSkin, .size = look.resetSize, .color = 0xFFFFFF, .stretch = look.reset.size()};
    reset_ = add(Button::create(tr("xi_lian"), {this, [this] { resetTapped(index); }}, button),
                 look.reset.topLeft());  // Reset
    reset_->setVisible(false);
}

void EmbedPosItemGridBase::setData(const DiamondInfo* gem) {
    // The copy must be renewed before describe(), which reads it through getData().
    gem_ = gem ? std::optional(*gem) : std::nullopt;
    reset_->setVisible(gem);
    stars_->showStar(gem ? gem->propertyList.size() : 0);
    // Called before the early return below, so that an emptied position loses its texts too.
    describe();
    if (!gem) return clear();
    icon_->setData(asItem(*gem), type());
    setItem(icon_);
    addChild(stars_);  // in front of the icon
}

void EmbedPosItemGridBase::touchUp(Event&) {
    // A release with nothing on the cursor is no drop. The position does not check whether it is
    // open, since the server decides what a drop does.
    if (const IItem* dragged = CursorManager::getInstance()->item) dropped(*dragged, index);
}

void EmbedPosItemGridBase::tapItem(Event&) {
    // An empty position reports no tap, so the selection stays where it was.
    if (gem_) tapped(index);
}

void EmbedPosItemGridBase::showTips(Event& event) {
    // Only a locked position answers here: position 3 shows entry 7602 + 3, which is 7605.
    if (!enable()) TipsHost::showDicTips(START_TIP_ID + index, event.stagePoint, lockTipWidth_);
}
