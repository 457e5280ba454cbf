/*
 * Fills a cell of the gem bag with icon, name and stars, and turns gestures into callbacks
 * carrying the cell's index. The parts are built once and reused for every gem that setData
 * brings.
 */
#include "view/gems/GemItemGrid.h"

#include "net/message/data/CommonItem.h"
#include "shell/touch/CursorManager.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"
#include "view/gems/GemItem.h"
#include "view/gems/GemStars.h"

namespace {

constexpr GemItemGridBase::Look phoneLook{
    .name = {-26, 82, 134, 30}, .nameSize = 22, .boldName = true, .starSide = 24, .starsY = -6, .swiped = true};
constexpr GemItemGridBase::Look tabletLook{
    .name = {-8, 46, 70, 19}, .nameSize = 13, .boldName = false, .starSide = 17, .starsY = -11, .swiped = false};

}  // namespace

GemItemGridBase::GemItemGridBase(const Look& look) : ItemGrid(ItemGridType::WEB_GEM_ITEM), look_(look) {
    bagId = GemItem::gemBagId;
}

GemItemGrid::GemItemGrid() : GemItemGridBase(phoneLook) {}

WebGemItemGrid::WebGemItemGrid() : GemItemGridBase(tabletLook) {}

void GemItemGridBase::build() {
    // Has to come first, as the stars are centred on the background's width.
    ItemGrid::build();
    icon_ = make<GemItem>();
    // Reads index at the tap, so the owner may number the cell after making it.
    icon_->setDoubleClickHandler({this, [this](Event&) { doubleTapped(index); }});
    // A gem still held at the pick-up is dragged; a swipe from it that is let go sooner turns the page.
    swipesItsPage = icon_->swipesItsPage = look_.swiped;
    name_ = addLabel(this, "", look_.name, {.size = look_.nameSize, .align = Align::Center, .bold = look_.boldName});
    stars_ = add(make<GemStars>(look_.starSide), {getBg()->width() / 2, look_.starsY});
}

void GemItemGridBase::setData(const CommonItem* gem) {
    icon_->setData(gem, type());
    icon_->tips = TipsContent::getGemTipsInfo(gem);
    if (gem) {
        showName(name_, gem->name,
                 [quality = gem->rarity](const std::string& name) { return inQualityColor(name, quality); });
    } else {
        name_->setMarkup("");
    }
    stars_->showStar(gem ? gem->addonAttrs.size() : 0);
    // Comes after the resets above, so an emptied cell keeps no tip, name or stars from its last
    // gem.
    if (!gem) return clear();
    setItem(icon_);
    addChild(stars_);  // in front of the icon
}

void GemItemGridBase::touchUp(Event&) {
    const IItem* dragged = CursorManager::getInstance()->item;
    // A release with nothing dragged, or with the gem that belongs to this very cell, reports
    // nothing.
    if (dragged && !isPlaceOf(*dragged)) dropped(*dragged, index);
}
