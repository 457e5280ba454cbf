/*
 * Slides in a stage's description, practice and possible drops, and turns the drops over on pages.
 * setData takes a copy of the drops, refills the pages already made and gives the pager a count
 * with a callback; page() makes further pages when asked and keeps them for later stages. A press
 * on a drop's icon sends the request for its tooltip. Phone and tablet differ just in their look
 * table, their right edge and the tablet's page navigator. setData writes into nodes that build
 * makes, so build has to come first.
 */
#include "view/campaign/GuanQiaSlipContent.h"

#include <algorithm>

#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "utils/Joins.h"
#include "utils/TextUtils.h"
#include "view/common/Labels.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/AskedTips.h"

namespace {

constexpr int rewardText = 531;  // Rw
constexpr double slideTime = 0.3;
constexpr double margin = 10, iconSize = 64;
constexpr Point navigatorPlace{100, 80};

namespace phone {
// The base keeps a reference to its look, so a look must outlive the panel, as these constants do.
// Four cells of 100 fill the page of 400 exactly.
constexpr GuanQiaSlipContentBase::Look look{
    .background = "tuitu_honor_bg",
    .cellFrame = "itemBlackBg",
    .perPage = 4,
    .textSize = 18,
    .cellSpacing = 100,
    .pageWidth = 400,
    .slipWidth = 130,
    .window = {400, 130},
};
}  // namespace phone

namespace tablet {
constexpr GuanQiaSlipContentBase::Look look{
    .background = "webMissionAwardBg",
    .cellFrame = "webItemIconBg",
    .perPage = 3,
    .textSize = 14,
    .cellSpacing = 115,
    .pageWidth = 350,
    .slipWidth = 50,
    .window = {360, 115},
};
}  // namespace tablet

}  // namespace

// The id and the props are kept because the tooltip request sends both of them.
void ItemImg::setItem(const DropItemInfo& drop) {
    templateId_ = drop.itemTemplateId;
    props_ = drop.props;
    setImagePath(PathProxy::getItemIcon(drop.photo));
}

// The id 0 marks an empty cell: showTips then asks for nothing.
void ItemImg::clearItem() {
    templateId_ = 0;
    props_.clear();
    dispose();
}

void ItemImg::showTips(Event& event) {
    if (templateId_ == 0) return;
    AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
    ItemCGMessage::CG_GET_ITEM_INFO_TIPS(templateId_, props_);
}

// The pointer to the frame's key is stored as it is, so the string must live until build has read
// it; the looks pass literals.
HonorItem::HonorItem(const char* frame, int textSize, double nameWidth)
    : frame_(frame), textSize_(textSize), nameWidth_(nameWidth) {}

void HonorItem::build() {
    const char* const frame = frame_;
    const int textSize = textSize_;
    const auto box = make<Bitmap>(EmbedResource::getEmbedResource(frame));
    // The name, wider than the frame, is centred under it and begins at the cell's left, so that the page's window
    // cuts no name of its own and shows none of the next page's.
    const double width = nameWidth_, overhang = std::max(0.0, (width - box->width()) / 2);
    // With a name 96 wide and a frame of 70, the overhang is 13: the frame starts at 13 and the
    // name at 13 + (70 - 96) / 2 = 0. A frame wider than the name has no overhang, and the name
    // moves inward instead.
    add(box, {overhang, 0});
    icon_ = make<ItemImg>();
    icon_->setSize(iconSize, iconSize);
    add(icon_, {overhang + (box->width() - iconSize) / 2, (box->height() - iconSize) / 2});
    name_ = addLabel(this, "", {overhang + (box->width() - width) / 2, box->height() + 2, width, textSize * 1.4},
                     {.size = textSize, .color = 0xFFFFFF, .align = Align::Center, .markup = true});
    name_->setShrinkToFit(true);
}

void HonorItem::setData(const DropItemInfo& drop) {
    icon_->setItem(drop);
    // A name too long for its cell is cut in its middle; the item's tooltip names it whole.
    showName(name_, drop.dropItemName,
             [&](const std::string& name) { return inQualityColor(name, drop.dropItemRarity, {.size = textSize_}); });
}

// The frame stays, so a page that is not full shows empty frames after its last drop.
void HonorItem::clearData() {
    icon_->clearItem();
    name_->setText("");
}

void GuanQiaSlipContentBase::build() {
    background_ = add(make<Bitmap>(EmbedResource::getEmbedResource(look_.background)));
    const double inner = background_->width() - 2 * margin;
    description_ = addLabel(this, "", {margin, margin, inner, look_.textSize * 3.2},
                            {.size = look_.textSize, .color = 0xFFFFFF, .multiline = true, .bold = true});
    const double labelY = margin + look_.textSize * 3.4;
    // The caption keeps its gold: on the reward's dark ground the text field's own black reads at 1.4 : 1.
    const auto caption = addLabel(this, Joins::caption(tr(rewardText)), {margin, labelY}, {.color = 0xFFE08A});
    // No wider than a page, so that nothing of the next one shows.
    const Rect window{0, 0, std::min(look_.window.width, look_.pageWidth), look_.window.height};
    pager_ = add(ViewScrollHolder::create(
                     {.pageWidth = look_.pageWidth, .dots = true, .slipWidth = look_.slipWidth, .window = window}),
                 {margin, labelY + std::max(caption->height(), look_.textSize * 1.6)});
    pager_->buttomBarPostionYOffset = look_.textSize * 1.6;  // below the names
    // Made here but not added: setData puts the two on the panel only for a stage that gives
    // practice.
    practiceIcon_ = make<Bitmap>(EmbedResource::getEmbedResource("yueliIcon"));
    practiceValue_ = TextUtils::createTextField("", {.color = 0xFFFFFF});
    practiceIcon_->setPosition(inner / 2, labelY);
    practiceValue_->setPosition(inner / 2 + practiceIcon_->width() + 4, labelY);
    setY(StageManager::stageHeight() - background_->height() * scaleY());
}

// The flag is raised even when the container has gone, though nothing is shown then. Each call
// starts the slide afresh from outside the right edge: with the edge at 640 and a background 400
// wide, x runs from 640 to 240. The height is read again, in case the stage has changed since
// build.
void GuanQiaSlipContentBase::show() {
    onShow_ = true;
    if (!container_) return;
    container_->addChild(this);
    setY(StageManager::stageHeight() - background_->height() * scaleY());
    setX(rightEdge());
    Tween::to(this, slideTime).x(rightEdge() - background_->width() * scaleX());
}

void GuanQiaSlipContentBase::hide() {
    onShow_ = false;
    removeFromParent();
}

void GuanQiaSlipContentBase::setData(const MissionEnemyInfoData& stage, const std::vector<DropItemInfo>& drops) {
    // Pages beyond the new stage's count are emptied too, so that none holds a drop of an earlier
    // stage.
    for (const auto& made : pages_) {
        for (const auto& cell : made->cells) cell->clearData();
    }
    description_->setText(stage.enemyDes);
    if (stage.exp > 0) {
        addChild(practiceIcon_);
        addChild(practiceValue_);
        practiceValue_->setText(std::to_string(stage.exp));
    } else {
        practiceIcon_->removeFromParent();
        practiceValue_->removeFromParent();
    }
    drops_ = drops;
    // Rounded up: 5 drops at 4 a page give (5 + 3) / 4 = 2. No drops still give one page, of empty
    // frames.
    const int count = std::max(1, int((drops_.size() + std::size_t(look_.perPage) - 1) / std::size_t(look_.perPage)));
    // Only pages that exist are filled here; page() fills the others as it makes them.
    for (int p = 0; p < std::min(count, int(pages_.size())); ++p) fill(*pages_[std::size_t(p)], p);
    pager_->resetList({count, {this, &GuanQiaSlipContentBase::page}});
}

// Pages are made in order up to the one asked for, so that a page's place in pages_ is always its
// index.
Ref<Node> GuanQiaSlipContentBase::page(int index) {
    while (int(pages_.size()) <= index) {
        const auto made = make<ListItem>();
        for (int i = 0; i < look_.perPage; ++i) {
            made->cells.push_back(made->add(make<HonorItem>(look_.cellFrame, look_.textSize, look_.cellSpacing - 4),
                                            {i * look_.cellSpacing, 0}));
        }
        // The whole row of drops takes the swipes, the room between and beside them too; the dots stay below it.
        made->graphics().beginFill(0, 0).drawRect(0, 0, look_.pageWidth, made->height()).endFill();
        pages_.push_back(made);
        fill(*made, int(pages_.size()) - 1);
    }
    return pages_[std::size_t(index)];
}

// Page 1 at 4 a page begins at drop 4: of 6 drops it shows 4 and 5, and its last two cells are
// cleared.
void GuanQiaSlipContentBase::fill(ListItem& made, int index) {
    for (int i = 0; i < look_.perPage; ++i) {
        const std::size_t drop = std::size_t(index * look_.perPage + i);
        drop < drops_.size() ? made.cells[std::size_t(i)]->setData(drops_[drop])
                             : made.cells[std::size_t(i)]->clearData();
    }
}

GuanQiaSlipContent::GuanQiaSlipContent(Sprite* container) : GuanQiaSlipContentBase(phone::look, container) {}

// The phone's layout is 640 wide before scaling; the tablet goes by the whole stage.
double GuanQiaSlipContent::rightEdge() const { return 640 * GameConfig::layoutScale(); }

WebGuanQiaSlipContent::WebGuanQiaSlipContent(Sprite* container) : GuanQiaSlipContentBase(tablet::look, container) {}

void WebGuanQiaSlipContent::build() {
    // The base makes the pager that the next call moves.
    GuanQiaSlipContentBase::build();
    resetViewScrollHolderWebPageNavPosition(navigatorPlace.x, navigatorPlace.y);
}

void WebGuanQiaSlipContent::resetViewScrollHolderWebPageNavPosition(double x, double y) {
    pages()->resetWebPageNavPosition(x, y);
}

double WebGuanQiaSlipContent::rightEdge() const { return StageManager::stageWidth(); }
